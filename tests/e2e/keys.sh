# From the keyboard alone: the tree has the keys when the editor opens, a new toolbar chosen with Enter takes the name
# typed right after it, however fast, Ctrl+C and Ctrl+V copy it, and OK saves both.
start
enter 'cui'
activate "$editor"
xdotool key Down Down Down sleep 0.5 # "Toolbars", below "Quick Access Toolbars" and "Ribbon"
# New Toolbar and its name in one go: the keys after Enter arrive before the command has even run.
xdotool key --delay 0 shift+F10 Return M i n e Return sleep 1
xdotool key ctrl+c Left sleep 0.5 key ctrl+v sleep 1 # back on "Toolbars"
press 170 # OK
expect_closed "$editor"
grep -q '<toolbar [^>]*name="Mine"' "$profile/Support/main.cuix" || fail "the new toolbar is not in the saved file"
grep -q '<toolbar [^>]*name="Copy of Mine"' "$profile/Support/main.cuix" || fail "the pasted toolbar is not in the file"
quit
