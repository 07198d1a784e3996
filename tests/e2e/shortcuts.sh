# A shortcut that is added with CUSTACC is saved, and runs its command in the host at once.
start
enter 'custacc'
activate '^Keyboard Shortcuts$'
click '^Keyboard Shortcuts$' 485 22 # Add...
activate '^Choose a Command$'
xdotool type 'revision'
xdotool key Tab Tab space Return # past the filter, to the only row
activate '^Shortcut Keys$'
xdotool key ctrl+shift+F5 Return
expect_closed '^Shortcut Keys$'
click '^Keyboard Shortcuts$' 400 398 # OK
expect_closed '^Keyboard Shortcuts$'
grep 'CTRL+SHIFT' "$profile/Support/main.cuix" | grep -q '"F5"' || fail "the shortcut is not in the file"

activate 'Velmora$'
xdotool key ctrl+shift+F5
expect_log 'Command: _cloud'
quit
