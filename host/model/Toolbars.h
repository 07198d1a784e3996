#pragma once

#include "model/Codes.h"
#include "model/List.h"

/// An item of a toolbar.
class CNyToolbarItemBase : public CNyNamedElement
{
public:
    virtual ToolbarItemType GetType() const = 0;
};

/// A button that runs a command.
class CNyToolbarButton final : public CNyWithCommand<CNyToolbarItemBase>
{
public:
    static constexpr ToolbarItemType kType = kToolbarItemButton;
    ToolbarItemType GetType() const override { return kType; }
};

class CNyToolbarSeparator final : public CNyToolbarItemBase
{
public:
    static constexpr ToolbarItemType kType = kToolbarItemSeparator;
    ToolbarItemType GetType() const override { return kType; }
};

/// One of the host's built-in controls, such as the layer list.
class CNyToolbarControl final : public CNyToolbarItemBase
{
public:
    static constexpr ToolbarItemType kType = kToolbarItemControl;
    ToolbarItemType GetType() const override { return kType; }

    QString GetControlId() const { return m_strControlId; }
    void SetControlId(const QString& id) { Assign(m_strControlId, id); }

private:
    friend class CNySchema;
    QString m_strControlId;
};

/// A button that opens another toolbar.
class CNyToolbarFlyout final : public CNyWithImages<CNyToolbarItemBase>
{
public:
    static constexpr ToolbarItemType kType = kToolbarItemFlyout;
    ToolbarItemType GetType() const override { return kType; }

    /// An alias of the toolbar shown, with or without "GROUP." in front.
    QString GetToolbarRef() const { return m_strToolbarRef; }
    void SetToolbarRef(const QString& text) { Assign(m_strToolbarRef, text); }
    bool GetUseOwnIcon() const { return m_bUseOwnIcon; }
    void SetUseOwnIcon(bool value) { Assign(m_bUseOwnIcon, value); }
    QString GetAuxText() const { return m_strAuxText; }
    void SetAuxText(const QString& text) { Assign(m_strAuxText, text); }
    const QString& GetAuxTextXlsId() const { return m_strAuxTextXlsId; }
    void SetAuxTextXlsId(const QString& id) { Assign(m_strAuxTextXlsId, id); }

private:
    friend class CNySchema;
    QString m_strToolbarRef;
    bool m_bUseOwnIcon = false;
    QString m_strAuxText;
    QString m_strAuxTextXlsId;
};

/// A toolbar, with the place it takes when a workspace first shows it.
class CNyToolbar final : public CNyItemContainer<CNyAliasedElement, CNyToolbarItemBase>
{
public:
    /// Whether the toolbar is added to workspaces.
    bool GetDefaultDisplay() const { return m_bDefaultDisplay; }
    void SetDefaultDisplay(bool value) { Assign(m_bDefaultDisplay, value); }
    /// A DockOrientation.
    int GetOrientation() const { return m_nOrientation; }
    void SetOrientation(int value) { Assign(m_nOrientation, value); }
    int GetDefaultX() const { return m_nDefaultX; }
    void SetDefaultX(int value) { Assign(m_nDefaultX, value); }
    int GetDefaultY() const { return m_nDefaultY; }
    void SetDefaultY(int value) { Assign(m_nDefaultY, value); }
    int GetRows() const { return m_nRows; }
    void SetRows(int value) { Assign(m_nRows, value); }

private:
    friend class CNySchema;
    bool m_bDefaultDisplay = true;
    int m_nOrientation = kOrientationFloating;
    int m_nDefaultX = 0;
    int m_nDefaultY = 0;
    int m_nRows = 1;
};

/// The toolbars of a file.
class CNyToolbarRoot final : public CNyCollection<CNyToolbar>
{};
