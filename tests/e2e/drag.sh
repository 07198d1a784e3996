# A command that is dragged onto a toolbar is in the saved file after OK, and on the host's toolbar.
last_of_draw() { sed -n '/<toolbar [^>]*name="Draw"/,/<\/toolbar>/p' "$profile/Support/main.cuix" | tail -n 2; }

start
enter 'cui'
activate "$editor"
click "$editor" 36 148 # opens "Toolbars"
drag "$editor" 60 479 110 292 # About, the first command, onto "Draw"
press 170 # OK
expect_closed "$editor"
[[ $(last_of_draw) == *'<button '*'command="ID_About"'* ]] || fail "the saved toolbar ends with: $(last_of_draw)"

activate 'Velmora$'
click 'Velmora$' 16 547 # the end of Draw, at the left edge
expect_log 'Command: _about'
quit
