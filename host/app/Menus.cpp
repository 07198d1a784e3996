/*
 * Turns pull-down menus and toolbars of the model into Qt menus and toolbar buttons. Submenus and
 * flyouts start empty and are filled by the matching Fill when first opened, which creates the
 * next level just as lazily. The path handed down from level to level stops menus that lead back
 * to themselves.
 */
#include "app/Menus.h"

#include "app/Workspace.h"
#include "model/Model.h"

#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

/// The menus or toolbars that lead to an entry. One that is already on the path would open without end.
using Path = QList<const CNyObject*>;

// Declared ahead because CreateLazyMenu calls them, and they in turn come back to it for the next
// level.
void Fill(QMenu& menu, const CNyPopMenu& source, const Path& path, const MacroRunner& run);
void Fill(QMenu& menu, const CNyToolbar& source, const Path& path, const MacroRunner& run);

/// The menu of a pull-down menu or toolbar; disabled when that is missing or on the path.
template <class Source>
QMenu* CreateLazyMenu(const Source* source, const Path& path, const MacroRunner& run, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    // If A holds B and B refers back to A, filling B passes on the path A, B, so the inner A is
    // disabled.
    menu->setEnabled(source && !path.contains(source));
    const auto fill = [menu, path, run, live = CNyRef<const Source>(source)] {
        if (live)
            Fill(*menu, *live, path + Path{live.Get()}, run);
    };
    // Filled once only; later openings show the same entries, and a second fill would double them.
    QObject::connect(menu, &QMenu::aboutToShow, menu, fill, Qt::SingleShotConnection);
    return menu;
}

QAction* CreateNamedAction(const auto& item, const QString& label, const MacroRunner& run, QObject* parent)
{
    return CreateCommandAction(ResolveCommand(item, item.GetMacroId()), run, parent, {label, item.GetName()});
}

void Fill(QMenu& menu, const CNyPopMenu& source, const Path& path, const MacroRunner& run)
{
    const CNyPopMenuRoot* menus = source.GetCustSection()->GetMenuGroup()->GetPopMenus();
    for (const CNyPopMenuItemBase* item : source.Items()) {
        if (const auto* reference = dynamic_cast<const CNyPopMenuRef*>(item)) {
            const CNyPopMenu* target = menus->FindById(reference->GetPopMenuId());
            QMenu* subMenu = CreateLazyMenu(target, path, run, &menu);
            // The reference's own name wins; the target's name stands in when that is empty.
            subMenu->setTitle(item->GetName().isEmpty() && target ? target->GetName() : item->GetName());
            menu.addMenu(subMenu);
        } else if (item->IsSeparator()) {
            menu.addSeparator();
        } else {
            // Whatever is neither a reference nor a separator is cast unchecked, so a new kind of
            // entry needs a branch before this one.
            menu.addAction(CreateNamedAction(static_cast<const CNyPopMenuItem&>(*item), item->GetName(), run, &menu));
        }
    }
}

// Looks past separators, controls and nested flyouts to the first button, and gives that one's
// result without trying later buttons. Null when there is no toolbar or no button.
const CNyMenuMacro* FirstCommandOf(const CNyToolbar* toolbar)
{
    for (int i = 0; toolbar && i < toolbar->GetItemCount(); ++i) {
        if (const auto* button = dynamic_cast<const CNyToolbarButton*>(toolbar->GetItemAt(i)))
            return ResolveCommand(*button, button->GetMacroId());
    }
    return nullptr;
}

QAction* CreateFlyoutAction(const CNyToolbarFlyout& flyout, const Path& path, const MacroRunner& run, QWidget* parent)
{
    const CNyToolbar* target = ResolveFlyout(flyout);
    QAction* action = CreateLazyMenu(target, path, run, parent)->menuAction();
    const QString name = flyout.GetName().isEmpty() && target ? target->GetName() : flyout.GetName();
    action->setText(PlainLabel(name));
    action->setToolTip(PlainToolTip(name));
    // Without an icon of its own, a flyout borrows that of its target's first button.
    if (flyout.GetUseOwnIcon())
        action->setIcon(LoadElementIcon(flyout, flyout.GetSmallImage(), flyout.GetLargeImage()));
    else if (const CNyMenuMacro* command = FirstCommandOf(target))
        action->setIcon(LoadElementIcon(*command, command->GetSmallImage(), command->GetLargeImage()));
    return action;
}

/// Null for a separator and a control.
QAction* CreateToolbarAction(const CNyToolbarItemBase& item, const Path& path, const MacroRunner& run, QWidget* parent)
{
    if (const auto* button = dynamic_cast<const CNyToolbarButton*>(&item))
        return CreateNamedAction(*button, PlainLabel(item.GetName()), run, parent);
    const auto* flyout = dynamic_cast<const CNyToolbarFlyout*>(&item);
    return flyout ? CreateFlyoutAction(*flyout, path, run, parent) : nullptr;
}

void Fill(QMenu& menu, const CNyToolbar& source, const Path& path, const MacroRunner& run)
{
    for (const CNyToolbarItemBase* item : source.Items()) {
        // A control has no action, so inside a menu it appears as a separator.
        if (QAction* action = CreateToolbarAction(*item, path, run, &menu))
            menu.addAction(action);
        else
            menu.addSeparator();
    }
}

} // namespace

QMenu* CreateMenu(const CNyPopMenu& source, const MacroRunner& run, QWidget* parent)
{
    QMenu* menu = CreateLazyMenu(&source, {}, run, parent);
    menu->setTitle(source.GetName());
    return menu;
}

void AddToolbarItem(QToolBar& bar, const CNyToolbarItemBase& item, const MacroRunner& run)
{
    // The path starts with the item's parent, so a flyout that leads straight back to it is
    // disabled.
    if (QAction* action = CreateToolbarAction(item, {item.GetParent()}, run, &bar)) {
        if (action->icon().isNull())
            action->setIcon(DefaultButtonIcon());
        bar.addAction(action);
        // The button exists only once the action is in the bar. A flyout has no command of its
        // own, so a plain click must open its menu.
        static_cast<QToolButton*>(bar.widgetForAction(action))->setPopupMode(QToolButton::InstantPopup);
    } else if (const auto* control = dynamic_cast<const CNyToolbarControl*>(&item)) {
        bar.addWidget(CreateHostControl(control->GetControlId(), &bar));
    } else {
        bar.addSeparator();
    }
}
