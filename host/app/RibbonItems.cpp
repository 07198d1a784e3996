/*
 * Builds the Qt widgets for ribbon panels and quick access toolbars. CreateRibbonPanel hands each
 * top-level item to CreateRibbonItem, which picks a builder by the item's type. Rows and row
 * panels go through CreateGroup, which calls CreateRibbonItem again, so nesting in the model
 * becomes nesting of widgets. Buttons get their text and icon from a QAction made for the command
 * that CommandOf or ResolveCommand finds. No state is kept between calls, and the MacroRunner is
 * just passed down to the actions.
 */
#include "app/RibbonItems.h"

#include "app/Workspace.h"
#include "model/Model.h"
#include "services/BuiltInButtons.h"
#include "services/LoadedSections.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

namespace {

constexpr int kItemSpacing = 1;
constexpr int kTitleHeight = 18;
constexpr QMargins kPanelMargins(4, 3, 4, 0);

QBoxLayout* CreateBox(QBoxLayout::Direction direction, QWidget* widget)
{
    auto* box = new QBoxLayout(direction, widget);
    box->setContentsMargins({});
    box->setSpacing(kItemSpacing);
    return box;
}

QToolButton* CreateFlatButton(QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QToolButton* CreateButton(QAction* action, int style, QWidget* parent)
{
    // The fallback icon goes on the action, because a button with a default action shows that
    // action's icon.
    if (action->icon().isNull())
        action->setIcon(DefaultButtonIcon());
    QToolButton* button = CreateFlatButton(parent);
    button->setDefaultAction(action);
    const bool isLarge = style == kButtonStyleLargeVertical || style == kButtonStyleLargeHorizontal;
    button->setIconSize(isLarge ? kLargeIconSize : kSmallIconSize);
    // Style 0 puts the text under the icon and style 3 keeps Qt's icon-only default. Every other
    // code, even one without a name, puts the text beside the icon, which is large only for style
    // 1.
    if (style == kButtonStyleLargeVertical)
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    else if (style != kButtonStyleSmallWithoutText)
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

/// A command button names its command; the host's own buttons stand for one, or share their id with one.
const CNyMenuMacro* CommandOf(const CNyRibbonItem& item)
{
    // For a command button the search ends here: when its macro id resolves to nothing, the result
    // is null and the item's own id is not tried.
    if (const auto* button = dynamic_cast<const CNyRibbonCommandButton*>(&item))
        return ResolveCommand(item, button->GetMacroId());
    const QString builtIn = GetBuiltInCommandId(item);
    return GetLoadedSections().FindMacroById(builtIn.isEmpty() ? item.GetId() : builtIn);
}

QAction* CreateItemAction(const CNyRibbonItem& item, const CNyMenuMacro* command, const MacroRunner& run,
                          QWidget* parent)
{
    // The command supplies the starting values. The item's own text and a list button's images
    // then replace them, but only where the item has some.
    QAction* action = CreateCommandAction(command, run, parent);
    if (!item.GetText().isEmpty())
        action->setText(PlainLabel(item.GetText()));
    if (const auto* list = dynamic_cast<const CNyRibbonListButton*>(&item)) {
        if (const QIcon icon = LoadElementIcon(item, list->GetSmallImage(), list->GetLargeImage()); !icon.isNull())
            action->setIcon(icon);
    }
    return action;
}

QWidget* CreateSplitButton(const CNyRibbonSplitButton& split, const MacroRunner& run, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    // The face is the command that the button itself shows. If the primary command can't be
    // resolved, the loop below takes the first item that has a command: with items A (none), B and
    // C, the face becomes B.
    const CNyMenuMacro* face = ResolveCommand(split, split.GetPrimaryCommand()->GetMacroId());
    for (const CNyRibbonItem* item : split.Items()) {
        if (item->GetType() == kRibbonItemSeparator) {
            menu->addSeparator();
            continue;
        }
        menu->addAction(CreateItemAction(*item, CommandOf(*item), run, menu));
        face = face ? face : CommandOf(*item);
    }
    QToolButton* button = CreateButton(CreateItemAction(split, face, run, parent), split.GetButtonStyle(), parent);
    button->setMenu(menu);
    // With these two behaviours a click anywhere opens the menu. With any other code the main part
    // runs the face command and only the arrow opens the menu.
    const bool onlyDrops =
        split.GetBehavior() == kBehaviorDropDown || split.GetBehavior() == kBehaviorDropDownWithRecent;
    button->setPopupMode(onlyDrops ? QToolButton::InstantPopup : QToolButton::MenuButtonPopup);
    return button;
}

QWidget* CreateDataBoundDropDown(const CNyRibbonDataBoundDropDown& item, const MacroRunner& run, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    for (const QString& id : GetBuiltInChoiceIds(item)) {
        // Choices whose command no loaded file has are left out of the menu.
        if (const CNyMenuMacro* command = GetLoadedSections().FindMacroById(id))
            menu->addAction(CreateCommandAction(command, run, menu));
    }
    QToolButton* button =
        CreateButton(CreateItemAction(item, CommandOf(item), run, parent), item.GetButtonStyle(), parent);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    return button;
}

QWidget* CreateSeparator(QFrame::Shape shape, QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameStyle(shape);
    // Without a shadow the line is painted in the foreground colour, so this role sets its colour.
    line->setForegroundRole(QPalette::Mid);
    return line;
}

QWidget* CreateGroup(const CNyList<CNyRibbonItem>& items, QBoxLayout::Direction direction, const MacroRunner& run,
                     QWidget* parent)
{
    auto* group = new QWidget(parent);
    QBoxLayout* box = CreateBox(direction, group);
    for (const CNyRibbonItem* item : items) {
        // Without an alignment a widget fills its cell, so a separator reaches the full height of
        // its row. With AlignTop a widget keeps its own height at the upper edge.
        const bool stretches = item->GetType() == kRibbonItemSeparator || item->GetType() == kRibbonItemRow;
        box->addWidget(CreateRibbonItem(*item, run, group), 0, stretches ? Qt::Alignment() : Qt::AlignTop);
    }
    // The stretch takes up the spare space, which keeps the items packed at the start.
    box->addStretch();
    return group;
}

QLayout* CreateTitleRow(const CNyRibbonPanelSource& panel, QWidget* slideOut, const MacroRunner& run, QWidget* parent)
{
    // The row has no parent until the caller adds it to the panel's layout, so the label and
    // buttons are given their parent widget explicitly.
    QBoxLayout* row = CreateBox(QBoxLayout::LeftToRight, nullptr);
    auto* title = new QLabel(panel.GetText().isEmpty() ? panel.GetName() : panel.GetText(), parent);
    // Otherwise Qt would guess the format and could render a title that looks like markup as rich
    // text.
    title->setTextFormat(Qt::PlainText);
    title->setAlignment(Qt::AlignCenter);
    title->setForegroundRole(QPalette::Shadow);
    title->setFixedHeight(kTitleHeight);
    row->addWidget(title, 1);

    const auto addCornerButton = [&](const QString& sign) {
        QToolButton* button = CreateFlatButton(parent);
        button->setFixedSize(kTitleHeight, kTitleHeight);
        button->setText(sign);
        row->addWidget(button);
        return button;
    };
    if (slideOut) {
        QToolButton* button = addCornerButton(u"▾"_qs);
        button->setToolTip("More");
        auto* menu = new QMenu(button);
        auto* content = new QWidgetAction(menu);
        // The action takes ownership of the slide-out and moves it out of the panel into the menu.
        // The menu belongs to the button, so all of it still goes when the panel does.
        content->setDefaultWidget(slideOut);
        menu->addAction(content);
        // The menu opens below the panel's lower left corner, not below the small button.
        QObject::connect(button, &QToolButton::clicked, menu,
                         [=] { menu->popup(parent->mapToGlobal(parent->rect().bottomLeft())); });
        // A click inside an embedded widget doesn't close the menu by itself. The search also
        // reaches buttons in nested rows, but only those that exist by now, so the slide-out must
        // be filled before this call.
        for (const QToolButton* inner : slideOut->findChildren<QToolButton*>())
            QObject::connect(inner, &QToolButton::triggered, menu, &QMenu::close);
    }
    if (const CNyMenuMacro* command = ResolveCommand(panel, panel.GetDialogBoxLauncher()->GetMacroId())) {
        QToolButton* button = addCornerButton(u"↘"_qs);
        // The action is not made the button's default action, since that would replace the arrow
        // sign with the command's text or icon. Its tool tip and the click are therefore wired by
        // hand.
        const QAction* action = CreateCommandAction(command, run, button);
        button->setToolTip(action->toolTip());
        QObject::connect(button, &QToolButton::clicked, action, &QAction::trigger);
    }
    return row;
}

} // namespace

QWidget* CreateRibbonItem(const CNyRibbonItem& item, const MacroRunner& run, QWidget* parent)
{
    // The static casts below rely on each type code matching the item's actual class.
    switch (item.GetType()) {
    case kRibbonItemRow:
        return CreateGroup(static_cast<const CNyRibbonRow&>(item).Items(), QBoxLayout::LeftToRight, run, parent);
    case kRibbonItemRowPanel:
        return CreateGroup(static_cast<const CNyRibbonRowPanel&>(item).Items(), QBoxLayout::TopToBottom, run, parent);
    case kRibbonItemSplitButton:
        return CreateSplitButton(static_cast<const CNyRibbonSplitButton&>(item), run, parent);
    case kRibbonItemDataBoundDropDown:
        return CreateDataBoundDropDown(static_cast<const CNyRibbonDataBoundDropDown&>(item), run, parent);
    case kRibbonItemControl:
    case kRibbonItemGalleryControl:
        return CreateHostControl(item.GetId(), parent);
    case kRibbonItemSeparator:
    // CreateRibbonPanel handles the breaks at the top level itself, so only one nested in a row or
    // held by another container gets here, and it is drawn as a line.
    case kRibbonItemPanelBreak:
        return CreateSeparator(QFrame::VLine, parent);
    default:
        // Codes without a case of their own land here too, so the item need not be a button. One
        // without a button style is shown small and without text.
        const auto* button = dynamic_cast<const CNyRibbonButtonBase*>(&item);
        return CreateButton(CreateItemAction(item, CommandOf(item), run, parent),
                            button ? button->GetButtonStyle() : kButtonStyleSmallWithoutText, parent);
    }
}

QWidget* CreateRibbonPanel(const CNyRibbonPanelSource& panel, const MacroRunner& run, QWidget* parent)
{
    auto* widget = new QWidget(parent);
    QBoxLayout* frame = CreateBox(QBoxLayout::LeftToRight, widget);
    QBoxLayout* column = CreateBox(QBoxLayout::TopToBottom, nullptr);
    // The margins belong to the inner column, so the separator to its right runs along the panel's
    // whole edge.
    column->setContentsMargins(kPanelMargins);
    frame->addLayout(column);
    frame->addWidget(CreateSeparator(QFrame::VLine, widget));

    QWidget* slideOut = nullptr;
    QLayout* rows = column;
    // The first break redirects all later rows to the slide-out, and further breaks do nothing.
    // The items A, break, B, break, C leave A in the panel and put B and C in the slide-out.
    for (const CNyRibbonItem* row : panel.Items()) {
        if (row->GetType() != kRibbonItemPanelBreak) {
            rows->addWidget(CreateRibbonItem(*row, run, slideOut ? slideOut : widget));
        } else if (!slideOut) {
            slideOut = new QWidget(widget);
            rows = CreateBox(QBoxLayout::TopToBottom, slideOut);
        }
    }
    // A break with no rows after it would otherwise give the title a button that opens an empty
    // menu.
    if (slideOut && rows->isEmpty())
        delete std::exchange(slideOut, nullptr);
    // The stretch pushes the title to the bottom, however few rows there are. The title row comes
    // last because it connects the buttons of the finished slide-out.
    column->addStretch();
    column->addLayout(CreateTitleRow(panel, slideOut, run, widget));
    return widget;
}
