// What the random user does in the lists, the previews and the property grid.

#include "RandomUser.h"

#include "Journal.h"
#include "controls/grid/PropertiesCells.h"
#include "controls/grid/PropertiesList.h"
#include "controls/list/CuiListCtrl.h"
#include "controls/ribbon/CuiPanelPreviewWnd.h"
#include "controls/toolbar/CuiToolBar.h"
#include "shell/CUIDlg.h"

#include <QPointer>
#include <QScrollBar>

// Makes the random user's moves in lists, previews and the property grid. A move asks Any for a
// widget, works it through the hands, and returns false when it finds nothing to act on, so that
// MakeMove draws another. EditProperty and EditKeys only choose a cell; Edit does the work for
// both. An action can rebuild the grid or end the dialog while it runs, so Edit holds its cell in
// a QPointer and looks again after the click.
bool RandomUser::ClickRow()
{
    auto* list = Any<CCuiListCtrl>();
    return list && m_hands.Click(m_hands.AnyRow(*list));
}

bool RandomUser::UseRowMenu()
{
    auto* list = Any<CCuiListCtrl>();
    return list && Hands::Click(m_hands.AnyRow(*list), Qt::RightButton);
}

bool RandomUser::EditRow()
{
    auto* list = Any<CCuiListCtrl>();
    if (!list || !m_hands.DoubleClick(m_hands.AnyRow(*list)))
        return false;
    // The mode is read after the double click, which may have opened the edit. A key edit gets a
    // key press instead of text.
    if (list->m_nEditMode == kListEditKeys)
        m_hands.PressAnyKey();
    else
        m_hands.Enter(m_dice.Text());
    m_hands.FinishTyping();
    return true;
}

bool RandomUser::UsePreview()
{
    QWidget* preview = Any<CCuiToolBar>();
    if (!preview)
        preview = Any<CCuiPanelPreviewWnd>();
    if (!preview)
        return false;
    const user::Spot from = m_hands.AnySpotOf(*preview);
    if (m_dice.Percent(25)) {
        m_hands.Click(from);
    } else {
        m_journal.Count("drag: in " + preview->objectName());
        Drag(from, [to = m_hands.AnySpotOf(*preview)] { return to; });
    }
    return true;
}

bool RandomUser::EditProperty()
{
    const auto* grid = Any<PropertiesList>();
    return grid && Edit(m_dice.OneOf(grid->GetValueCells()));
}

bool RandomUser::EditKeys()
{
    const auto* grid = Any<PropertiesList>();
    return grid && Edit(grid->FindValueCell(kPropKeys));
}

bool RandomUser::Edit(PropertiesEdit* value)
{
    const QPointer<PropertiesEdit> cell = value;
    auto* grid = Any<PropertiesList>();
    if (!cell || !cell->isVisible() || !grid)
        return false;
    // Scrolling comes before the spot is worked out, since IsSeen turns down a cell that is cut
    // off.
    grid->verticalScrollBar()->setValue(cell->y());
    const bool byButton = cell->m_pButton && m_dice.Percent(50);
    const user::Spot spot = user::CentreOf(byButton ? static_cast<QWidget*>(cell->m_pName) : cell.get());
    if (!IsSeen(spot))
        return false;
    m_journal.Count(QString::asprintf("property: %03d ", cell->m_nPropertyId) + cell->m_pName->GetName());
    user::Click(spot);
    if (byButton) {
        // The click on the name may have deleted or retired the cell. Press is then given null and
        // does nothing, but the click was made, so the move counts.
        m_hands.Press(cell && !cell->IsRetired() ? cell->m_pButton : nullptr);
        return true;
    }
    if (!cell || !m_editor.IsOpen())
        return true;
    bool isNumber = false;
    cell->text().toInt(&isNumber);
    // Some cells open a list instead of a text edit. One time in ten it stays open for ReturnTo to
    // close.
    if (auto* dropDown = Any<PropertiesComBox>()) {
        if (m_dice.Percent(90))
            m_hands.Pick(dropDown);
    } else {
        // A cell that reads 25 gets a number four times in five, else free text; one that doesn't
        // parse as a number gets text.
        m_hands.Enter(isNumber && m_dice.Percent(80) ? m_dice.Number() : m_dice.Text());
        m_hands.FinishTyping();
    }
    return true;
}

bool RandomUser::Search()
{
    auto* edit = m_editor.Dialog().findChild<QWidget*>("IDC_COMMAND_SEARCH");
    if (!edit->isVisible() || !IsSeen(user::CentreOf(edit)))
        return false;
    user::Click(user::CentreOf(edit));
    // A search that finds nothing leaves the moves in the list nothing to do.
    m_hands.Enter(m_dice.Percent(20) ? m_dice.Text() : QString("e").left(m_dice.Below(2)));
    return true;
}
