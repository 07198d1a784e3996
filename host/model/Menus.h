#pragma once

#include "model/Codes.h"
#include "model/List.h"

/// An entry of a menu.
class CNyPopMenuItemBase : public CNyNamedElement
{
public:
    virtual PopMenuItemType GetType() const = 0;
    bool IsSeparator() const { return GetType() == kMenuItemSeparator; }
    bool IsPopMenuRef() const { return GetType() == kMenuItemSubMenuRef; }
};

/// An entry that runs a command.
class CNyPopMenuItem : public CNyWithCommand<CNyPopMenuItemBase>
{
public:
    static constexpr PopMenuItemType kType = kMenuItemCommand;
    PopMenuItemType GetType() const override { return kType; }

    bool GetAuxFlag() const { return m_bAuxFlag; }
    void SetAuxFlag(bool value) { Assign(m_bAuxFlag, value); }

private:
    friend class CNySchema;
    bool m_bAuxFlag = false;
};

/// A separator. It is a CNyPopMenuItem too, as is every entry that is not a sub-menu.
class CNyPopMenuSeparator final : public CNyPopMenuItem
{
public:
    static constexpr PopMenuItemType kType = kMenuItemSeparator;
    PopMenuItemType GetType() const override { return kType; }
};

/// An entry that shows another menu of the same file as a sub-menu.
class CNyPopMenuRef final : public CNyPopMenuItemBase
{
public:
    static constexpr PopMenuItemType kType = kMenuItemSubMenuRef;
    PopMenuItemType GetType() const override { return kType; }

    QString GetPopMenuId() const { return m_strPopMenuId; }
    void SetPopMenuId(const QString& id) { Assign(m_strPopMenuId, id); }

private:
    friend class CNySchema;
    QString m_strPopMenuId;
};

/// A pull-down menu, a shortcut menu or a sub-menu.
class CNyPopMenu final : public CNyItemContainer<CNyAliasedElement, CNyPopMenuItemBase>
{
public:
    /// The first alias of the form "POP" and digits decides: 1 to 499 is a pull-down menu, any other number or no
    /// number a shortcut menu. A menu without such an alias is a sub-menu.
    MenuKind IsShortcutMenu() const;

    bool GetAuxFlag() const { return m_bAuxFlag; }
    void SetAuxFlag(bool value) { Assign(m_bAuxFlag, value); }

private:
    friend class CNySchema;
    bool m_bAuxFlag = false;
};

/// The menus of a file, of all three kinds.
class CNyPopMenuRoot final : public CNyCollection<CNyPopMenu>
{};
