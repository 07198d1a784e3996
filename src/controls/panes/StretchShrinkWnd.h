#pragma once

#include "controls/panes/SplitterBar.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class CPixelScrollArea;
class QAbstractButton;

/// In place of a margin: the child is not tied to that edge and keeps its width or height.
inline constexpr int kUnanchored = -1;

/// How a child of a pane's client follows the size of the pane.
struct AnchorRecord
{
    QPointer<QWidget> wnd;
    int left = kUnanchored;
    int top = kUnanchored;
    int right = kUnanchored;
    int bottom = kUnanchored;

    /// Row layout: the child keeps its size and its right margin, and later ones share the space left of it.
    bool rowRight = false;
    /// Row layout: a record whose group differs from that of the record before it is placed by its margins.
    int group = 0;
    /// Row layout: the child's share of the space left of the right-anchored children.
    double ratio = 0;
};

/// The part of a pane below its caption, and the parent of the pane's controls.
class SSWndClient final : public QWidget
{
public:
    explicit SSWndClient(QWidget* pane);

    /// Fills the client with one window, which scrolls when it is taller than the client.
    void SetContent(QWidget* content);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CPixelScrollArea* m_pScrollArea = nullptr;
};

/// A pane of a tab page: a caption above a client whose controls are placed by anchors. A click on the caption shrinks
/// the pane to it and hands the space to the neighbour pane; a second click restores both.
class StretchShrinkWnd final : public QWidget
{
public:
    static constexpr int kCaptionHeight = 22;
    /// Between a pane and its neighbour.
    static constexpr int kGap = 15;

    StretchShrinkWnd(const QString& caption, const QRect& rect, QWidget* parent);

    const QString& GetCaption() const { return m_strCaption; }
    void SetCaption(const QString& caption);

    /// Use this in place of setGeometry: it also lays out a hidden pane, whose resize event Qt would put off.
    void Place(const QRect& rect);
    /// Places the child at once, and again on every resize.
    void AddAnchoredChild(const AnchorRecord& record);

    /// Both do nothing unless the pane is collapsible.
    void Collapse();
    void Expand();
    /// Also takes the caption's button out of the Tab order, or puts it back.
    void SetCollapsible(bool collapsible);
    /// Puts controls that were made after the pane's others right after its caption's button in the Tab order.
    void FollowCaptionInTabOrder(const QList<QWidget*>& controls);

    SSWndClient* const m_client;

    bool m_bExpanded = true;
    /// Set with SetCollapsible.
    bool m_bCollapsible = true;
    /// The collapsed caption stays at the pane's bottom edge instead of its top edge.
    bool m_bCollapseDown = false;

    /// Takes the space when this pane collapses.
    StretchShrinkWnd* m_pNeighbour = nullptr;
    /// In a column of three: the further pane whose neighbour this one is.
    StretchShrinkWnd* m_pOuterPane = nullptr;
    CSplitterBar* m_pUpperBar = nullptr;
    CSplitterBar* m_pLowerBar = nullptr;
    /// Where this pane ends, as the user chose it, while it lies above its neighbour. Each pane keeps its own, since
    /// the panes above a bar take turns.
    CChosenSplit m_lowerSplit;
    /// Called when the pane has taken its space back from its neighbour.
    std::function<void()> m_pfnExpanded;

    bool m_bRowLayout = false;
    /// Extra margins of the children that stretch to the right and to the bottom.
    int m_nRightInset = 0;
    int m_nBottomInset = 0;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnSize();
    void LayoutChildren();
    QRect RectByMargins(const AnchorRecord& anchor) const;
    void SyncLinkedPanes();
    void PushCollapsedNeighbour();
    void UpdateBarLimits();
    void ShowBars(bool show);

    QRect CaptionRect() const;
    void SetCaptionHot(bool hot);
    void PaintChevrons(QPainter& painter) const;

    void Toggle();

    QString m_strCaption;
    /// Over the chevrons, so that the keyboard reaches what a click on the caption does.
    QAbstractButton* const m_pToggle;
    bool m_bCaptionHot = false;
    std::vector<AnchorRecord> m_anchors;
    QSize m_laidOutSize;

    /// Where this pane and its neighbour return to when this pane expands.
    QRect m_rcSaved;
    QRect m_rcNeighbourSaved;
    /// Cleared while the neighbour's collapse resizes this pane, which must not change where it returns to.
    bool m_bSyncNeighbour = true;
};
