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
