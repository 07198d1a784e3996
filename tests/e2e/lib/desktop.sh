# What a scenario has to work with. scripts/e2e sources this on a fresh display, and then the scenario.
#   $work     a temporary folder, which is also the home folder
#   $profile  the profile folder that `start` uses
#   $log      all that the program has written, the command line's history included
set -euo pipefail

work=$(mktemp -d)
profile=$work/profile
log=$work/velmora.log
program=
export HOME=$work XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work XDG_DATA_HOME=$work XDG_CACHE_HOME=$work
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb QT_LOGGING_RULES=velmora.debug=true
export LSAN_OPTIONS=suppressions=$root/tests/e2e/lib/leaks.txt:print_suppressions=0
unset WAYLAND_DISPLAY

fail() {
    echo "FAILED: $*" >&2
    [[ ! -f $log ]] || sed 's/^/    /' "$log" >&2
    exit 1
}

# eventually DESCRIPTION COMMAND...: waits up to 30 seconds for the command to succeed.
eventually() {
    local description=$1 deadline=$((SECONDS + 30))
    shift
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "$description"
        sleep 0.1
    done
}

# window TITLE: prints the id of the visible window whose title matches the regular expression. A search that meets a
# window as it goes, which the X server then refuses to describe, is made again.
window() {
    local found attempt
    for attempt in 1 2 3 4 5; do
        if found=$(xdotool search --onlyvisible --name "$1" 2>"$work/search-errors"); then
            tail -n 1 <<<"$found"
            return 0
        fi
        grep -q 'X Error' "$work/search-errors" || return 1
    done
    return 1
}
no_window() { ! window "$1"; }
# shown TITLE: waits for the window, and prints its id.
shown() {
    eventually "no window \"$1\" opened" window "$1"
    window "$1"
}

# activate TITLE: waits for the window and gives it the keyboard.
activate() { xdotool windowactivate --sync "$(shown "$1")"; }

expect_closed() { eventually "the window \"$1\" stayed open" no_window "$1"; }
expect_log() { eventually "the program did not write \"$1\"" grep -qF -- "$1" "$log"; }

# click TITLE X Y: clicks at a point of the window.
click() { xdotool mousemove --window "$(shown "$1")" "$2" "$3" click 1; }

editor='^Customization Editor$'

# press DISTANCE: clicks the button of the bottom row that lies so far from the dialog's right edge.
press() {
    eval "$(xdotool getwindowgeometry --shell "$(shown "$editor")")"
    click "$editor" $((WIDTH - $1)) $((HEIGHT - 21))
}

# drag TITLE X Y TO_X TO_Y: drags from one point of the window to another, slowly enough to count as a drag.
drag() {
    local id
    id=$(shown "$1")
    xdotool mousemove --window "$id" "$2" "$3" mousedown 1 sleep 0.2 mousemove_relative 20 0 sleep 0.2 \
        mousemove --window "$id" "$4" "$5" sleep 0.2 mouseup 1
}

# enter TEXT: types a line on the command line.
enter() {
    activate 'Velmora$'
    xdotool type -- "$1"
    xdotool key Return
}

# start [ARGUMENT...]: starts the program and waits for its main window.
start() {
    "$APP_DIR/velmora" --profile "$profile" "$@" >"$log" 2>&1 &
    program=$!
    activate 'Velmora$'
}

has_ended() { ! kill -0 "$program"; }

# Closes the main window as a user does, and expects a clean end.
quit() {
    activate 'Velmora$'
    xdotool key alt+F4
    eventually "the program did not end" has_ended
    wait "$program" || fail "the program ended with code $?"
    program=
    expect_log 'module unloaded; commands: []'
}

clean_up() {
    kill $program "$window_manager" 2>/dev/null || true
    wait
    rm -rf "$work"
}

openbox --config-file "$root/tests/e2e/lib/openbox.xml" --startup "touch $work/desktop-ready" >/dev/null 2>&1 &
window_manager=$!
trap clean_up EXIT
# A step that fails says which, with what the program wrote.
trap 'fail "line $LINENO of $(basename "${BASH_SOURCE[0]}") failed: $BASH_COMMAND"' ERR
eventually "the window manager did not start" test -f "$work/desktop-ready"
