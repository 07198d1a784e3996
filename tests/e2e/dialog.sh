# The editor opens from the command line, ends by its buttons and its close box, and can be opened again.
start

enter 'cui'
activate "$editor"
press 85 # Cancel
expect_closed "$editor"

enter 'cuiimport'
activate "$editor"
press 170 # OK
expect_closed "$editor"

enter 'quickcui'
activate "$editor"
xdotool key alt+F4
expect_closed "$editor"

cmp "$profile/Support/main.cuix" "$APP_DIR/UserDataCache/Support/main.cuix" || fail "looking at the file changed it"

# The program takes an open dialog down with it.
enter 'cuiexport'
activate "$editor"
quit
