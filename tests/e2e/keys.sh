# From the keyboard alone: the tree has the keys when the editor opens, a new toolbar chosen with Enter at once takes
# the name typed next, Ctrl+C and Ctrl+V copy it, and OK saves both.
start
enter 'cui'
activate "$editor"
xdotool key Down Down Down sleep 0.5 # "Toolbars", below "Quick Access Toolbars" and "Ribbon"
xdotool key shift+F10 sleep 1 key Return sleep 2 # New Toolbar, whose label then opens
xdotool type 'Mine'
xdotool key Return sleep 1
xdotool key ctrl+c Left sleep 0.5 key ctrl+v sleep 1 # back on "Toolbars"
press 170 # OK
expect_closed "$editor"
grep -q '<toolbar [^>]*name="Mine"' "$profile/Support/main.cuix" || fail "the new toolbar is not in the saved file"
grep -q '<toolbar [^>]*name="Copy of Mine"' "$profile/Support/main.cuix" || fail "the pasted toolbar is not in the file"
quit
