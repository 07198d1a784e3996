# A start while another Velmora saves the files says so at once, in a window of its own, and loads the files once that
# save is done; the editor then opens on them, and an OK that meets another save says so in the same window and saves
# once that save is done.
lock=$profile/Support/.velmora.lock

# notice: prints the id of the small window that tells of the wait; a main window without a file has its title too.
notice() {
    local id
    for id in $(xdotool search --onlyvisible --name '^Velmora$'); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        if ((WIDTH < 800)); then
            echo "$id"
            return 0
        fi
    done
    return 1
}
no_notice() { ! notice; }
locked() { ! flock --nonblock "$lock" true; }

start
quit
flock "$lock" sleep 5 &
holder=$!
eventually "the other save did not take the lock" locked
begun=$(date +%s%N)
"$APP_DIR/velmora" --profile "$profile" >"$log" 2>&1 &
program=$!
eventually "no notice of the wait" notice
shown=$((($(date +%s%N) - begun) / 1000000))
echo "The notice of the wait showed $shown ms after the start." >&2
locked || fail "the other save ended before the notice showed"
no_window '^main.cuix - Velmora$' || fail "the files were loaded while another save held them"

wait "$holder"
activate '^main.cuix - Velmora$'
eventually "the notice stayed after the wait" no_notice
enter 'cui'
activate "$editor"
xdotool key Down Down Down sleep 0.5 key shift+F10 Return sleep 1 type 'Mine' # a new toolbar on "Toolbars"
xdotool key Return sleep 0.5
flock "$lock" sleep 2 &
holder=$!
eventually "the other save did not take the lock" locked
press 170 # OK
eventually "no notice of the wait for OK" notice
locked || fail "the other save ended before the notice of OK showed"
wait "$holder"
expect_closed "$editor"
eventually "the notice stayed after the wait for OK" no_notice
grep -q '<toolbar [^>]*name="Mine"' "$profile/Support/main.cuix" || fail "OK did not save once the other save was done"
quit
