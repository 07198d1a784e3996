#pragma once

#include "model/Codes.h"
#include "model/List.h"

/// Anything inside a ribbon panel or a quick access toolbar.
class CNyRibbonItem : public CNyElement
{
public:
    virtual RibbonItemType GetType() const = 0;

    /// Says which of the host's widgets the item is. This is not the element id.
    QString GetId() const { return m_strId; }
    void SetId(const QString& id) { Assign(m_strId, id); }
    QString GetText() const { return m_strText; }
    void SetText(const QString& text) { Assign(m_strText, text); }
    QString GetKeyTip() const { return m_strKeyTip; }
    void SetKeyTip(const QString& text) { Assign(m_strKeyTip, text); }

private:
    friend class CNySchema;
    QString m_strId;
    QString m_strText;
    QString m_strKeyTip;
};

/// A place for one command that is a fixed part of its owner and stands outside the owner's item list.
class CNyRibbonCommandHolder : public CNyWithCommand<CNyElement>
{
public:
    /// A CommandHolderKind.
    int GetCommandKind() const { return m_nCommandKind; }
    void SetCommandKind(int value) { Assign(m_nCommandKind, value); }

private:
    friend class CNySchema;
    int m_nCommandKind = kHolderKindMacro;
};

/// The small button in the corner of a panel.
class CNyRibbonDialogBoxLauncher final : public CNyRibbonCommandHolder
{
public:
    QString GetKeyTip() const { return m_strKeyTip; }
    void SetKeyTip(const QString& text) { Assign(m_strKeyTip, text); }

private:
    friend class CNySchema;
    QString m_strKeyTip;
};

/// The primary command of a split button.
class CNyRibbonSplitButtonCommand final : public CNyRibbonCommandHolder
{};

/// What all five kinds of button have.
class CNyRibbonButtonBase : public CNyRibbonItem
{
public:
    /// A RibbonButtonStyle.
    int GetButtonStyle() const { return m_nButtonStyle; }
    void SetButtonStyle(int value) { Assign(m_nButtonStyle, value); }
    QString GetTooltipTitle() const { return m_strTooltipTitle; }
    void SetTooltipTitle(const QString& text) { Assign(m_strTooltipTitle, text); }
    const QString& GetTooltipTitleXlsId() const { return m_strTooltipTitleXlsId; }
    void SetTooltipTitleXlsId(const QString& id) { Assign(m_strTooltipTitleXlsId, id); }

private:
    friend class CNySchema;
    int m_nButtonStyle = kButtonStyleSmallWithoutText;
    QString m_strTooltipTitle;
    QString m_strTooltipTitleXlsId;
};

/// A button that the host knows by its id.
class CNyRibbonButton final : public CNyRibbonButtonBase
{
public:
    static constexpr RibbonItemType kType = kRibbonItemButton;
    RibbonItemType GetType() const override { return kType; }
};

/// An on/off button that the host knows by its id.
class CNyRibbonToggleButton final : public CNyRibbonButtonBase
{
public:
    static constexpr RibbonItemType kType = kRibbonItemToggleButton;
    RibbonItemType GetType() const override { return kType; }
};

/// A button that runs a command.
class CNyRibbonCommandButton final : public CNyWithCommand<CNyRibbonButtonBase>
{
public:
    static constexpr RibbonItemType kType = kRibbonItemCommandButton;
    RibbonItemType GetType() const override { return kType; }

    QString GetGroupName() const { return m_strGroupName; }
    void SetGroupName(const QString& name) { Assign(m_strGroupName, name); }
    const QString& GetGroupNameXlsId() const { return m_strGroupNameXlsId; }
    void SetGroupNameXlsId(const QString& id) { Assign(m_strGroupNameXlsId, id); }

private:
    friend class CNySchema;
    QString m_strGroupName;
    QString m_strGroupNameXlsId;
};

/// What the two kinds of button with a list have.
class CNyRibbonListButton : public CNyWithImages<CNyRibbonButtonBase>
{
public:
    /// A RibbonListStyle.
    int GetListStyle() const { return m_nListStyle; }
    void SetListStyle(int value) { Assign(m_nListStyle, value); }

private:
    friend class CNySchema;
    int m_nListStyle = kListStyleIconText;
};

/// A button whose list the host fills.
class CNyRibbonDataBoundDropDown final : public CNyRibbonListButton
{
public:
    static constexpr RibbonItemType kType = kRibbonItemDataBoundDropDown;
    RibbonItemType GetType() const override { return kType; }
};

/// A drop-down of command buttons and separators; it holds no other type.
class CNyRibbonSplitButton final : public CNyItemContainer<CNyRibbonListButton, CNyRibbonItem>
{
public:
    static constexpr RibbonItemType kType = kRibbonItemSplitButton;
    RibbonItemType GetType() const override { return kType; }

    CNyRibbonSplitButtonCommand* GetPrimaryCommand() const { return m_pPrimaryCommand.get(); }
    QString GetDescription() const { return m_strDescription; }
    void SetDescription(const QString& text) { Assign(m_strDescription, text); }
    const QString& GetDescriptionXlsId() const { return m_strDescriptionXlsId; }
    void SetDescriptionXlsId(const QString& id) { Assign(m_strDescriptionXlsId, id); }
    /// A SplitButtonBehavior.
    int GetBehavior() const { return m_nBehavior; }
    void SetBehavior(int value) { Assign(m_nBehavior, value); }
    bool GetGrouped() const { return m_bGrouped; }
    void SetGrouped(bool value) { Assign(m_bGrouped, value); }

private:
    friend class CNySchema;
    QString m_strDescription;
    QString m_strDescriptionXlsId;
    int m_nBehavior = kBehaviorDropDownWithRecent;
    bool m_bGrouped = false;
    std::unique_ptr<CNyRibbonSplitButtonCommand> m_pPrimaryCommand = MakePart<CNyRibbonSplitButtonCommand>();
};

class CNyRibbonSeparator final : public CNyRibbonItem
{
public:
    static constexpr RibbonItemType kType = kRibbonItemSeparator;
    RibbonItemType GetType() const override { return kType; }

    /// A RibbonSeparatorStyle.
    int GetSeparatorStyle() const { return m_nSeparatorStyle; }
    void SetSeparatorStyle(int value) { Assign(m_nSeparatorStyle, value); }

private:
    friend class CNySchema;
    int m_nSeparatorStyle = kSeparatorStyleLine;
};

/// One of the host's built-in controls, such as the layer list.
class CNyRibbonControl : public CNyWithImages<CNyRibbonItem>
{
public:
    static constexpr int kUnsetWidth = -1;
    static constexpr RibbonItemType kType = kRibbonItemControl;
    RibbonItemType GetType() const override { return kType; }

    /// The setters refuse a width below kUnsetWidth.
    int GetMinWidth() const { return m_nMinWidth; }
    bool SetMinWidth(int width) { return AssignWidth(m_nMinWidth, width); }
    int GetMaxWidth() const { return m_nMaxWidth; }
    bool SetMaxWidth(int width) { return AssignWidth(m_nMaxWidth, width); }

private:
    friend class CNySchema;
    bool AssignWidth(int& field, int width);

    int m_nMinWidth = kUnsetWidth;
    int m_nMaxWidth = kUnsetWidth;
};

/// A control that offers its choices as pictures.
class CNyRibbonGalleryControl final : public CNyRibbonControl
{
public:
    static constexpr RibbonItemType kType = kRibbonItemGalleryControl;
    RibbonItemType GetType() const override { return kType; }

    /// A GalleryDisplayMode.
    int GetDisplayMode() const { return m_nDisplayMode; }
    void SetDisplayMode(int value) { Assign(m_nDisplayMode, value); }

private:
    friend class CNySchema;
    int m_nDisplayMode = kGalleryWindow;
};

/// One of the host's built-in quick access commands, named by its id.
class CNyQuickAccessToolbarStandardItem final : public CNyRibbonItem
{
public:
    static constexpr RibbonItemType kType = kRibbonItemStandardItem;
    RibbonItemType GetType() const override { return kType; }
};

/// The rows after it show only when the panel is slid out.
class CNyRibbonPanelBreak final : public CNyRibbonItem
{
public:
    static constexpr RibbonItemType kType = kRibbonItemPanelBreak;
    RibbonItemType GetType() const override { return kType; }
};

/// A row of a panel or sub-panel. It holds every type but rows and breaks.
class CNyRibbonRow final : public CNyItemContainer<CNyRibbonItem, CNyRibbonItem>
{
public:
    static constexpr RibbonItemType kType = kRibbonItemRow;
    RibbonItemType GetType() const override { return kType; }
};

/// A panel or sub-panel: a container that calls its children rows.
template <class Base>
class CNyRowContainer : public CNyContainer<Base, CNyRibbonItem>
{
public:
    int GetRowCount() const { return this->Items().GetCount(); }
    CNyRibbonItem* GetRowAt(int index) const { return this->Items().GetAt(index); }
    bool RemoveRowAt(int index) { return this->Items().RemoveAt(index); }
    /// Null when this container can't hold the type.
    CNyRibbonItem* InsertRow(int position, int type) { return this->Items().InsertOfType(position, type); }
    CNyRibbonRow* InsertRow(int position) { return static_cast<CNyRibbonRow*>(InsertRow(position, kRibbonItemRow)); }
};

/// A sub-panel: rows stacked inside a row. It holds rows only.
class CNyRibbonRowPanel final : public CNyRowContainer<CNyRibbonItem>
{
public:
    static constexpr int kMinResizePriority = 1;
    static constexpr int kDefaultResizePriority = 100;
    static constexpr int kMaxResizePriority = 1000;
    static constexpr RibbonItemType kType = kRibbonItemRowPanel;
    RibbonItemType GetType() const override { return kType; }

    int GetResizePriority() const { return m_nResizePriority; }
    /// Refuses a priority outside the range above.
    bool SetResizePriority(int priority);
    /// A SubPanelResizeStyle.
    int GetResizeStyle() const { return m_nResizeStyle; }
    void SetResizeStyle(int value) { Assign(m_nResizeStyle, value); }
    bool GetTopJustify() const { return m_bTopJustify; }
    void SetTopJustify(bool value) { Assign(m_bTopJustify, value); }

private:
    friend class CNySchema;
    int m_nResizeStyle = kResizeAsNeeded;
    bool m_bTopJustify = true;
    int m_nResizePriority = kDefaultResizePriority;
};
