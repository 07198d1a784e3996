# With the real pop-up menu and message box: a refused name is reported once, the tree keeps the keyboard, and OK saves
# the new toolbar under the name typed next.
start
enter 'cui'
activate "$editor"
xdotool mousemove --window "$(shown "$editor")" 100 148 click 3 sleep 1 # "Toolbars"
xdotool key Down Return sleep 2 # New Toolbar, whose label then opens
xdotool key BackSpace Return
activate 'Text Length'
xdotool key Return
expect_closed 'Text Length'

activate "$editor"
xdotool key F2 type 'Mine'
xdotool key Return
press 170 # OK
expect_closed "$editor"
grep -q '<toolbar [^>]*name="Mine"' "$profile/Support/main.cuix" || fail "the new toolbar is not in the saved file"
quit
