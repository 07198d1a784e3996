/*
 * Draws one ribbon panel from a tree of elements and turns mouse, keyboard and drop input into a
 * selection or a model edit. A press records its element, a move sets m_ptDrag once the gesture is
 * a drag, and the release runs FinishMove or FinishClick before EndGesture clears the state. The
 * element pointers point into m_pRibbonPanel and end with it at a Rebuild, so code that crosses a
 * rebuild or a signal keeps the item and finds its element again afterwards.
 */
#include "controls/ribbon/CuiPanelPreviewWnd.h"

#include "controls/Appearance.h"
#include "controls/Input.h"
#include "controls/ribbon/DropIndicator.h"
#include "controls/ribbon/PanelEdits.h"
#include "controls/ribbon/PanelPreviewBuilder.h"
#include "controls/ribbon/RibbonColors.h"
#include "controls/ribbon/RibbonGroups.h"
#include "files/CustSectionList.h"
#include "model/Ribbon.h"
#include "rules/CommandImport.h"
#include "services/DragData.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The panel is laid out at (2, 3), and the window is 8 pixels wider and 7 higher than it: a panel
// of 100 by 80 gives 108 by 87.
constexpr QMargins kPanelMargins{2, 3, 6, 4};

CNyRibbonItem* ItemOf(const CCuiRibbonElement* element)
{
    return element ? element->m_pItem.Get() : nullptr;
}

PanelDropSite SiteAt(const CCuiRibbonElement& element, QPoint point)
{
    return {element.m_pItem, GetDropZone(element.GetRect(), point)};
}

} // namespace

CCuiPanelPreviewWnd::CCuiPanelPreviewWnd(QWidget* parent) : QWidget(parent)
{
    // Tab reaches it. A press takes the focus before it arrives, so that a value being typed elsewhere is committed
    // first.
    setFocusPolicy(Qt::StrongFocus);
    // Moves must arrive with no button down too, or the highlight could not follow the pointer.
    setMouseTracking(true);
}

// Defaulted here, since the header only declares CCuiRibbonPanel and the unique_ptr needs the full
// type to delete it.
CCuiPanelPreviewWnd::~CCuiPanelPreviewWnd() = default;

void CCuiPanelPreviewWnd::SetPanel(CNyRibbonPanelSource* panel)
{
    m_pPanel = panel;
    Rebuild();
}

void CCuiPanelPreviewWnd::Rebuild()
{
    m_pHot = m_pSelected = m_pPrevSelected = m_pPressed = nullptr;
    m_pRibbonPanel = m_pPanel ? BuildPanelPreview(*m_pPanel) : nullptr;
    if (m_pRibbonPanel)
        FitToPanel();
    update();
}

void CCuiPanelPreviewWnd::FitToPanel()
{
    m_pRibbonPanel->Layout({kPanelMargins.left(), kPanelMargins.top()}, fontMetrics());
    setFixedSize(m_pRibbonPanel->GetRect().size().grownBy(kPanelMargins));
    show();
}

// Null as soon as the model panel is gone, even though the drawn copy in m_pRibbonPanel still
// exists. Painting and hit tests go through here, so a panel that has ended is neither shown nor
// hit.
const CCuiRibbonPanel* CCuiPanelPreviewWnd::GetShownPanel() const
{
    return m_pPanel ? m_pRibbonPanel.get() : nullptr;
}

const CCuiRibbonElement* CCuiPanelPreviewWnd::HitTest(QPoint point) const
{
    const CCuiRibbonPanel* panel = GetShownPanel();
    return panel ? panel->GetRows().HitTest(point) : nullptr;
}

const CCuiRibbonElement* CCuiPanelPreviewWnd::FindElementByItem(const CNyRibbonItem* item) const
{
    const CCuiRibbonPanel* panel = GetShownPanel();
    return panel ? panel->GetRows().FindElementByItem(item) : nullptr;
}

CNyRibbonItem* CCuiPanelPreviewWnd::GetSelectedItem() const
{
    return ItemOf(m_pSelected);
}

void CCuiPanelPreviewWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kPageBackground);
    const CCuiRibbonPanel* panel = GetShownPanel();
    if (!panel)
        return;
    panel->OnDraw(painter, m_pHot, m_bPanelHighlighted);
    if (const CCuiRibbonElement* target = m_bEditable && m_ptDrag ? HitTest(*m_ptDrag) : nullptr)
        DrawDropIndicator(painter, *target, GetDropZone(target->GetRect(), *m_ptDrag));
    if (m_pSelected)
        DrawFrame(painter, m_pSelected->GetRect(), kRibbonSelectionFrame);
    if (hasFocus())
        DrawFocusFrame(painter, m_pSelected ? m_pSelected->GetRect().adjusted(-2, -2, 2, 2) : rect());
}

void CCuiPanelPreviewWnd::HighlightPanelAt(std::optional<QPoint> point)
{
    const CCuiRibbonPanel* panel = GetShownPanel();
    m_bPanelHighlighted = panel && point && panel->GetRect().contains(*point);
    m_pHot = point ? HitTest(*point) : nullptr;
    update();
}

void CCuiPanelPreviewWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // FinishClick compares the two to tell a second click. The press already shows its element as
    // selected, but ElementSelected waits for the release.
    m_pPrevSelected = m_pSelected;
    m_pSelected = m_pPressed = HitTest(event->pos());
    m_ptPress = event->pos();
    m_ptDrag.reset();
    update();
}

// A drag starts at the drag distance or on leaving the pressed element, whichever comes first.
// From then on m_ptDrag follows the pointer, even back to where the press was.
void CCuiPanelPreviewWnd::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->pos();
    if (!event->buttons().testFlag(Qt::LeftButton)) {
        HighlightPanelAt(point);
    } else if (m_pPressed) {
        // A hand that shakes during a click must not turn it into a drag.
        if (m_ptDrag || IsDragDistance(m_ptPress, point) || !m_pPressed->GetRect().contains(point))
            m_ptDrag = point;
        update();
    }
}

void CCuiPanelPreviewWnd::keyPressEvent(QKeyEvent* event)
{
    const CCuiRibbonPanel* panel = GetShownPanel();
    const int step = event->key() == Qt::Key_Right || event->key() == Qt::Key_Down ? 1
                     : event->key() == Qt::Key_Left || event->key() == Qt::Key_Up  ? -1
                                                                                   : 0;
    if (!panel || step == 0 || event->modifiers() != Qt::NoModifier || m_pPressed) {
        QWidget::keyPressEvent(event);
        return;
    }
    std::vector<const CCuiRibbonElement*> leaves;
    panel->GetRows().CollectLeaves(leaves);
    if (leaves.empty())
        return;
    const auto current = std::ranges::find(leaves, m_pSelected);
    const auto last = static_cast<int>(leaves.size()) - 1;
    // With five leaves, Right on index 4 gives clamp(5, 0, 4) = 4 and changes nothing. With no
    // leaf selected, Right or Down starts at 0, and Left or Up at 4.
    const int next = current == leaves.end() ? (step > 0 ? 0 : last)
                                             : std::clamp(static_cast<int>(current - leaves.begin()) + step, 0, last);
    if (leaves[next] == m_pSelected)
        return;
    // As a click does; the receiver may rebuild the preview, which ends the elements.
    m_pSelected = leaves[next];
    const CNyRef<CNyRibbonItem> selected = GetSelectedItem();
    Q_EMIT ElementSelected(selected);
    m_pSelected = FindElementByItem(selected);
    update();
}

void CCuiPanelPreviewWnd::leaveEvent(QEvent*)
{
    HighlightPanelAt(std::nullopt);
}

void CCuiPanelPreviewWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const CCuiRibbonElement* target = HitTest(event->pos());
    // A drag released where there is no element counts as a click on the pressed element, as does
    // a drag in a preview that is not editable.
    const bool moved = m_bEditable && target && m_pPressed && m_ptDrag;
    EndGesture(moved ? FinishMove(*target, event->pos()) : FinishClick(), event->pos());
}

// A drop that would change nothing leaves the panel as it is and ends with nothing selected.
// `target` ends in AnnounceChange and must not be used after it.
CNyRef<CNyRibbonItem> CCuiPanelPreviewWnd::FinishMove(const CCuiRibbonElement& target, QPoint point)
{
    const PanelDropSite site = SiteAt(target, point);
    if (!WouldMove(ItemOf(m_pPressed), site))
        return nullptr;
    CNyRef<CNyRibbonItem> moved = MoveRibbonItem(*ItemOf(m_pPressed), site);
    AnnounceChange(moved);
    return moved;
}

CNyRef<CNyRibbonItem> CCuiPanelPreviewWnd::FinishClick()
{
    // A second click on the selected element deselects it.
    if (m_pSelected == m_pPrevSelected)
        return nullptr;
    CNyRef<CNyRibbonItem> clicked = GetSelectedItem();
    Q_EMIT ElementSelected(clicked);
    return clicked;
}

void CCuiPanelPreviewWnd::AnnounceChange(CNyRibbonItem* item)
{
    // Rebuilt before the signal, so that a receiver finds elements that match the edited model. A
    // null item comes here too, because a refused edit may already have added a row.
    Rebuild();
    Q_EMIT PanelChanged(item);
}

void CCuiPanelPreviewWnd::EndGesture(const CNyRibbonItem* selected, QPoint point)
{
    // Looks the item up in the panel as it is now, since the edit or a receiver may have rebuilt
    // it. A null item, or one that is no longer in the panel, leaves nothing selected.
    m_pSelected = FindElementByItem(selected);
    m_pPressed = nullptr;
    m_ptDrag.reset();
    HighlightPanelAt(point);
}

bool CCuiPanelPreviewWnd::CanAcceptDrag(const CNyDrag&, Qt::KeyboardModifiers)
{
    return m_bEditable;
}

void CCuiPanelPreviewWnd::OnDropWndDragOver(QPoint point, Qt::KeyboardModifiers)
{
    m_ptDrag = point;
    update();
}

void CCuiPanelPreviewWnd::OnDropWndDragLeave()
{
    m_ptDrag.reset();
    update();
}

bool CCuiPanelPreviewWnd::OnDropWndDrop(const CNyDragData& data, QPoint point)
{
    OnDropWndDragLeave();
    const CommandDragRecord dragged = data.GetStrings().value(0);
    const CNyCustSection* file = m_pSections ? m_pSections->FindByMenuGroupName(dragged.menuGroupName) : nullptr;
    if (!m_bEditable || !file)
        return false;

    CNyMenuMacro* command = FindMacroById(file, dragged.elementId);
    if (const CCuiRibbonElement* target = HitTest(point); command && ItemOf(target)) {
        const CNyRef<CNyRibbonItem> inserted = InsertRibbonCommand(*command, SiteAt(*target, point));
        AnnounceChange(inserted);
        EndGesture(inserted, point);
    }
    // Also true when the command is not found or no element is under the point; nothing changes
    // then.
    return true;
}
