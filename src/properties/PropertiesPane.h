#pragma once

class CNotifyWnd;
class CPropertiesInfoShow;
class PropertiesList;
class QRect;
class QWidget;
class StretchShrinkWnd;

/// The "Properties" pane of the Elements and the Workspaces page: the grid, its two sort buttons and the help box.
/// The windows belong to the page.
struct PropertiesPane
{
    PropertiesPane(QWidget* page, CNotifyWnd* owner, const QRect& rect);

    StretchShrinkWnd* const pane;
    PropertiesList* const propList;
    CPropertiesInfoShow* const propHelp;
};
