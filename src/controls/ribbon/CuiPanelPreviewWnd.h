#pragma once

#include "controls/DropTarget.h"
#include "model/Fwd.h"
#include "model/Ref.h"
#include "model/RibbonItems.h"

#include <QWidget>

#include <memory>
#include <optional>

class CCuiRibbonElement;
class CCuiRibbonPanel;
class CCustSectionList;

/// Shows one ribbon panel as the ribbon would. The user picks an item with a click or the arrow keys, drags it to
/// another place in the panel, or drops a command on the panel; the preview edits the model itself and then says so.
class CCuiPanelPreviewWnd final : public QWidget, public CDropWnd
{
    Q_OBJECT

public:
    explicit CCuiPanelPreviewWnd(QWidget* parent = nullptr);
    ~CCuiPanelPreviewWnd() override;

    /// Shows the panel, and the window at the size that fits it. Null empties the window, as does the panel's end.
    void SetPanel(CNyRibbonPanelSource* panel);
    CNyRibbonPanelSource* GetPanel() const { return m_pPanel; }
    /// Reads the panel again, which leaves nothing selected.
    void Rebuild();

    /// Elements last until the next rebuild. Rows and sub-panels are never found.
    const CCuiRibbonElement* HitTest(QPoint point) const;
    const CCuiRibbonElement* FindElementByItem(const CNyRibbonItem* item) const;
    CNyRibbonItem* GetSelectedItem() const;

    QWidget* GetWnd() override { return this; }
    bool CanAcceptDrag(const CNyDrag& drag, Qt::KeyboardModifiers keyState) override;
    void OnDropWndDragOver(QPoint point, Qt::KeyboardModifiers keyState) override;
    void OnDropWndDragLeave() override;
    bool OnDropWndDrop(const CNyDragData& data, QPoint point) override;

    /// The working copies, in which dropped commands are looked up.
    const CCustSectionList* m_pSections = nullptr;
    /// While false the preview takes no drops, and a drag inside it is a click.
    bool m_bEditable = true;

Q_SIGNALS:
    // A receiver may call SetPanel or Rebuild.

    /// The user clicked this item; null for a click on nothing while an item was selected.
    void ElementSelected(CNyRibbonItem* item);
    /// The preview has edited its panel. `item` is the one that was moved or made; null when that failed.
    void PanelChanged(CNyRibbonItem* item);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const CCuiRibbonPanel* GetShownPanel() const;
    void FitToPanel();
    void HighlightPanelAt(std::optional<QPoint> point);
    CNyRef<CNyRibbonItem> FinishMove(const CCuiRibbonElement& target, QPoint point);
    CNyRef<CNyRibbonItem> FinishClick();
    void AnnounceChange(CNyRibbonItem* item);
    void EndGesture(const CNyRibbonItem* selected, QPoint point);

    CNyRef<CNyRibbonPanelSource> m_pPanel;
    std::unique_ptr<CCuiRibbonPanel> m_pRibbonPanel;
    const CCuiRibbonElement* m_pHot = nullptr;
    const CCuiRibbonElement* m_pSelected = nullptr;
    /// The selection when the left button went down.
    const CCuiRibbonElement* m_pPrevSelected = nullptr;
    const CCuiRibbonElement* m_pPressed = nullptr;
    bool m_bPanelHighlighted = false;
    QPoint m_ptPress;
    /// Where an element or a command is being dragged over the preview.
    std::optional<QPoint> m_ptDrag;
    CDropTarget m_dropTarget{this};
};
