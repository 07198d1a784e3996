# After OK the host shows the workspace that was made current, with the toolbar that was ticked into it.

# choose_on_classic KEY...: opens the menu of the workspace "Classic" and presses the keys.
choose_on_classic() {
    xdotool mousemove --window "$(shown "$editor")" 610 104 click 3 sleep 0.5 key "$@" sleep 0.5
}

start
enter 'cui'
activate "$editor"
click "$editor" 260 22 # the Workspaces tab
choose_on_classic Down Down Down Return # Set Current
choose_on_classic Down Return # Customize Workspace
click "$editor" 36 148 # opens "Toolbars"
click "$editor" 76 166 # the box of "Zoom"
press 170 # OK
expect_closed "$editor"

activate 'Velmora$'
click 'Velmora$' 252 289 # the first button of Zoom, which floats
expect_log "Command: '_zoom _window"
quit
