# Neither a refused value at OK nor closing the program costs an edit.
start --command CUI
activate "$editor"

# set_value Y TEXT: types over a value of the main file's page, without Enter.
set_value() {
    click "$editor" 950 "$1"
    xdotool key ctrl+a
    xdotool type -- "$2"
}

set_value 133 'Kept'
set_value 114 'ARCH' # The partial file has this group name.
press 170            # OK
activate '^ZELK$'
xdotool key Return
expect_closed '^ZELK$'

activate 'Velmora$'
xdotool key alt+F4
activate '^ZELK$'
xdotool key alt+n
expect_closed '^ZELK$'

activate "$editor"
press 170 # OK
expect_closed "$editor"
grep -q '<menuGroup name="MAIN" displayName="Kept"' "$profile/Support/main.cuix" || fail "the edit was not saved"
quit
