# From the keyboard alone: the tree has the keys when the editor opens, a new element chosen from a menu takes the name
# typed right after it whole, however fast and however the keys arrive, Ctrl+C and Ctrl+V copy it, and OK saves all.

# burst NAME: the first entry of the selected node's menu and then the name, sent at once as a remote desktop or a macro
# sends them: the keys after Enter arrive before the command has even run, some still addressed to the closed menu.
# Then back to the node, above the new element.
burst() {
    xdotool key --delay 0 shift+F10 Down Return $(sed 's/./& /g' <<<"$1") Return sleep 1 key Left sleep 0.3
}

# saved ELEMENT NAME: whether the saved main file has that element.
saved() { grep -q "<$1 [^>]*name=\"$2\"" "$profile/Support/main.cuix"; }

rounds=(1 2 3 4 5 6 7 8 9)
# The longer the name, the more of it is on its way when the menu closes.
letters=abcdefghijklmnopqrstuvwxyz
start
enter 'cui'
activate "$editor"
xdotool key Down Down Right Down sleep 0.5 # "Tabs", below "Quick Access Toolbars" and "Ribbon"
for round in "${rounds[@]}"; do burst "Tab$round$letters"; done
xdotool key Left Left Left Down sleep 0.5 # "Toolbars", below the folded "Ribbon"
for round in "${rounds[@]}"; do burst "Toolbar$round$letters"; done
xdotool key --delay 0 shift+F10 Return M i n e Return sleep 1 # Enter alone takes the first entry too
xdotool key ctrl+c Left sleep 0.5 key ctrl+v sleep 1 # back on "Toolbars"
click "$editor" 260 22 # the Workspaces tab
click "$editor" 610 68 # "Workspaces"
for round in "${rounds[@]}"; do burst "Workspace$round$letters"; done
press 170 # OK
expect_closed "$editor"
missing=()
for round in "${rounds[@]}"; do
    saved tab "Tab$round$letters" || missing+=("tab Tab$round$letters")
    saved toolbar "Toolbar$round$letters" || missing+=("toolbar Toolbar$round$letters")
    saved workspace "Workspace$round$letters" || missing+=("workspace Workspace$round$letters")
done
((${#missing[@]} == 0)) || fail "not in the saved file: ${missing[*]}"
saved toolbar Mine || fail "the new toolbar is not in the saved file"
saved toolbar 'Copy of Mine' || fail "the pasted toolbar is not in the file"
quit
