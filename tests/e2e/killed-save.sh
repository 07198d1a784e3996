# Velmora killed during OK and started again at once, as a user does after a hang: the start loads the file as it was
# before OK or as OK wrote it, whole, and leaves nothing beside it.
main=$profile/Support/main.cuix

# Whether the window is gone.
gone() { ! xdotool search --onlyvisible --name 'Velmora$' | grep -qx "$1"; }

start
quit
previous=$(grep -o '<menuGroup name="MAIN" displayName="[^"]*"' "$main" | sed 's/.*displayName="//; s/"$//')
for delay in 0.01 0.05 0.1 0.2 0.4; do
    start --command CUI
    activate "$editor"
    click "$editor" 950 133
    xdotool key ctrl+a
    xdotool type -- "Killed $delay"
    killed=$(window 'Velmora$')
    press 170 # OK
    sleep "$delay"
    kill -9 "$program"

    # The next start, without waiting for the killed process to be reaped.
    "$APP_DIR/velmora" --profile "$profile" >"$log" 2>&1 &
    program=$!
    eventually "the killed window stayed" gone "$killed"
    activate 'Velmora$'
    expect_log 'ZELK.CUSTACC'
    ! grep -q 'not loaded' "$log" || fail "the file was not whole after a kill $delay s into OK"
    shown=$(grep -o '<menuGroup name="MAIN" displayName="[^"]*"' "$main")
    [[ $shown == "<menuGroup name=\"MAIN\" displayName=\"Killed $delay\"" ||
        $shown == "<menuGroup name=\"MAIN\" displayName=\"$previous\"" ]] || fail "main.cuix holds $shown"
    [[ $shown == *"Killed $delay"* ]] && previous="Killed $delay"
    left=$(find "$profile" -name '.*velmora-*' -o -name '*.unsaved-*')
    [[ -z $left ]] || fail "left beside the files: $left"
    quit
done
