#pragma once

#include "base/ResString.h"
#include "properties/PropertiesPane.h"

#include <QRect>

class CCuiListCtrl;
class CSplitterBar;
class QPushButton;
class QTextEdit;

/// The right column of the Elements page. It shows either the Information pane, or the Properties pane, alone or below
/// a preview or the keyboard-shortcut list. The windows belong to the page.
class CRightColumn
{
public:
    CRightColumn(QWidget* page, CNotifyWnd* owner, const QRect& rect);

    void ShowInformation();
    void ShowPropertiesAlone(bool collapsible);
    void ShowPropertiesBelowPreview(const ResString& caption);
    void ShowPropertiesBelowShortcuts();

    void Place(const QRect& rect);
    /// The compact dialog hides the column, which meanwhile keeps track of what it would show.
    void SetHidden(bool hidden);
    int GetWidth() const;

    StretchShrinkWnd* const m_panePreview;
    StretchShrinkWnd* const m_paneShortcuts;
    StretchShrinkWnd* const m_paneInfo;
    CSplitterBar* const m_splitterRight;

    // The Tab key visits the controls in this order.
    CCuiListCtrl* const m_listShortcuts;
    QTextEdit* const m_infoBox;
    const PropertiesPane m_paneProperties;
    QPushButton* const m_btnResetDefaults;

private:
    void Arrange(StretchShrinkWnd* upper, StretchShrinkWnd* lower, bool collapsible);
    void UpdateVisibility();

    StretchShrinkWnd* m_pUpper = nullptr;
    StretchShrinkWnd* m_pLower = m_paneProperties.pane;
    bool m_bHidden = false;
};
