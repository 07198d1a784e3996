# A first start loads the module and the installed files; the window takes commands; the module unloads cleanly.
start
expect_log 'module loaded; commands: [ZELK.CUI ZELK.CUIEXPORT ZELK.CUIIMPORT ZELK.QUICKCUI ZELK.CUSTACC]'
activate '^main.cuix - Velmora$'
cmp "$profile/Support/main.cuix" "$APP_DIR/UserDataCache/Support/main.cuix" || fail "the profile has no main file"

enter 'circle'
expect_log 'Command: circle'
click 'Velmora$' 25 105 # Line, the first button of the ribbon
expect_log 'Command: _line'
xdotool key ctrl+n
expect_log 'Command: _new'
quit
