# What keeps the program from starting is told in one line; an unreadable file is reported and left alone.

# refused TEXT COMMAND...
refused() {
    local text=$1
    shift
    if env -u QT_LOGGING_RULES "$@" >"$log" 2>&1; then fail "\"$*\" succeeded"; fi
    [[ $(wc -l <"$log") == 1 ]] && grep -qF -- "$text" "$log" || fail "\"$*\" did not give one line with \"$text\""
}

refused "Unknown option 'colour'" "$APP_DIR/velmora" --colour
refused 'cannot open a display' env -u DISPLAY "$APP_DIR/velmora"
refused 'cannot create the folder' "$APP_DIR/velmora" --profile /dev/null/profile
env -u DISPLAY "$APP_DIR/velmora" --help | grep -q '^Usage: velmora' || fail "--help needs a display"

# The bare host, in another folder: first without the module, then with it but without any resource file.
mkdir "$work/bare"
cp "$APP_DIR"/velmora "$APP_DIR"/libqv*.so "$work/bare"
refused 'cannot load the module' "$work/bare/velmora" --profile "$profile"
cp "$APP_DIR"/libtailor.so "$work/bare"

echo 'not a customization file' >"$work/broken.cuix"
APP_DIR=$work/bare start "$work/broken.cuix"
expect_log 'ZELK.CUSTACC'
expect_log "Customization file not loaded: $work/broken.cuix"
quit
[[ $(<"$work/broken.cuix") == 'not a customization file' ]] || fail "the unreadable file was changed"

# Told once for each try, the start's and the editor's own before it says why it can't open, and the editor's note
# that there is no file to edit keeps no window from closing.
start --command CUI "$work/broken.cuix"
eventually "no note that there is no file" test "$(xdotool search --onlyvisible --name 'Velmora$' | wc -l)" -ge 2
[[ $(grep -cF "Customization file not loaded: $work/broken.cuix" "$log") == 2 ]] ||
    fail "the refusal was not told once for each try"
xdotool windowactivate --sync "$(xdotool search --onlyvisible --name 'Velmora$' | head -n 1)" key alt+F4
eventually "the program did not end after its main window's close" has_ended
wait "$program" || fail "the program ended with code $?"
program=
