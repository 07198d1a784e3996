#pragma once

/// The controls of the pages and their dialogs. The name of an id is also the object name of its control.
enum ControlId
{
    IDC_TRANSFER_TREE_LEFT = 170,
    IDC_TRANSFER_TREE_RIGHT = 171,
    IDC_WS_CUSTOMIZATIONS_TREE = 172,
    IDC_WS_WORKSPACES_TREE = 173,
    IDC_TRANSFER_COMBO_LEFT = 174,
    IDC_TRANSFER_COMBO_RIGHT = 175,
    IDC_PANEL_PREVIEW = 199,
    IDC_FILE_COMBO = 213,
    IDC_CUI_TREE = 216,
    IDC_COMMAND_CATEGORY = 217,
    IDC_COMMAND_SEARCH = 220,
    IDC_COMMAND_LIST = 222,
    IDC_PICTURE_LIST = 223,
    IDC_PROPERTIES = 226,
    IDC_SHORTCUT_LIST = 227,
    IDC_TOOLBAR_PREVIEW = 228,
};
