/*
 * Turns the notification codes of an element tree into calls of its commands and of the page's
 * handlers. For menus and the Delete key, the commands supply an optional id that goes to
 * runCommand.
 */
#include "tabs/TreeNotify.h"

#include "commands/ElementCommands.h"
#include "controls/tree/CuiTreeCtrl.h"

int RouteElementTreeNotify(int code, const CElementCommands& commands, const ElementTreeHandlers& handlers)
{
    const auto call = [](const std::function<void()>& handler) {
        if (handler)
            handler();
    };
    switch (code) {
    case CTN_SELCHANGED:
        call(handlers.selectionChanged);
        break;
    case CTN_RCLICK:
        // Called without a check, so runCommand must be set.
        handlers.runCommand(commands.OnTreeContextMenu());
        break;
    case CTN_DELETEKEY:
        handlers.runCommand(commands.OnTreeDeleteKey());
        break;
    case CTN_MENUKEY:
        handlers.runCommand(commands.OnTreeMenuKey());
        break;
    case CTN_ENDLABELEDIT:
        // Other codes answer 0.
        return commands.OnTreeEndLabelEdit();
    case CTN_BEGINDRAG:
        call(handlers.beginDrag);
        break;
    case CTN_DROP:
        call(handlers.drop);
        break;
    }
    return 0;
}
