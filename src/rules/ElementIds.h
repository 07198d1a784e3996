#pragma once

#include "model/Fwd.h"

#include <QString>
#include <QStringList>

// An id is a prefix and the smallest number from 1 that no id of its family uses, written with at least four digits.
// Prefixes and ids are compared ignoring case. Without a file the generators give "" and the tests false.

/// The elements, or texts, that share one series of numbers.
enum class IdFamily
{
    Workspace,
    WorkspaceMenuRef,
    WorkspaceToolbarRef,
    WorkspaceTabRef,
    WorkspacePanelRef,
    QuickAccessToolbar,
    Toolbar,
    ToolbarButton,
    ToolbarSeparator,
    ToolbarControl,
    ToolbarFlyout,
    PopMenu,
    PopMenuItem,
    PopMenuRef,
    Accelerator,
    DoubleClick,
    Ribbon,
    TabletMenu,
    TabletMenuItem,
    DigitizerGroup,
    DigitizerButton,
    ImageMenu,
    ImageMenuItem,
    Macro,
    /// The "XLS_" ids of translatable texts.
    Text,
};

/// Every generator and test reads the whole file, which is too slow for an operation that makes many elements.
/// While a scope lives, each family of its file is read once and every generated id counts as used from then on,
/// so draw only the ids that you store. Ids that arrive by CopyFrom must be announced with NoteCopiedIds(), as
/// InsertCopyWithId() does. Scopes nest freely.
class CIdScope
{
public:
    explicit CIdScope(const CNyCustSection* file);
    ~CIdScope();
    Q_DISABLE_COPY_MOVE(CIdScope)

private:
    /// Null when an outer scope already serves the file.
    const CNyCustSection* m_pSection = nullptr;
};

/// Lets an open scope count the ids of a new element and of all it holds, as they are at the next draw or test.
void NoteCopiedIds(CNyObject* copy);

/// Where the search for a free name, `base` and a number, ended last time in the collection: 0 at first. It spares an
/// operation that makes many namesakes from counting up anew for each. Needs an open scope, and lasts as long as that.
int& LastNameNumber(const CNyObject& collection, const QString& base);

QString GenerateId(const CNyCustSection* file, IdFamily family);
bool IsIdUsed(const CNyCustSection* file, IdFamily family, const QString& id);

/// The id for a copy of `source` in `file`: a copy from another file keeps its id unless that is in use.
template <typename Element>
QString IdForCopy(const CNyCustSection* file, IdFamily family, const Element* source)
{
    const bool keep = source->GetCustSection() != file && !IsIdUsed(file, family, source->GetElementId());
    return keep ? source->GetElementId() : GenerateId(file, family);
}

/// `itemType` must be a type of toolbar item. Each type counts its numbers apart.
IdFamily ToolbarItemFamily(int itemType);
IdFamily PopMenuItemFamily(bool isSubMenuRef);

QString FormatIdNumber(int number);

/// Appends `count` different text ids, in ascending order.
void GenerateXlsIds(const CNyCustSection* file, QStringList& ids, int count);

/// "" for an unknown type.
QString GenerateToolbarItemId(const CNyCustSection* file, int itemType);
QString GeneratePopMenuItemId(const CNyCustSection* file, bool isSubMenuRef);
bool IsToolbarItemIdUsed(const CNyCustSection* file, const QString& id, int itemType);
bool IsPopMenuItemIdUsed(const CNyCustSection* file, const QString& id, bool isSubMenuRef);

/// GenerateId() for one family, called as `GenerateToolbarId(file)`.
struct IdGenerator
{
    IdFamily family;
    QString operator()(const CNyCustSection* file) const { return GenerateId(file, family); }
};

inline constexpr IdGenerator GenerateWorkspaceId{IdFamily::Workspace};
inline constexpr IdGenerator GenerateWorkspaceMenuRefId{IdFamily::WorkspaceMenuRef};
inline constexpr IdGenerator GenerateWorkspaceToolbarRefId{IdFamily::WorkspaceToolbarRef};
inline constexpr IdGenerator GenerateWorkspaceTabRefId{IdFamily::WorkspaceTabRef};
inline constexpr IdGenerator GenerateWorkspacePanelRefId{IdFamily::WorkspacePanelRef};
inline constexpr IdGenerator GenerateQuickAccessToolbarId{IdFamily::QuickAccessToolbar};
inline constexpr IdGenerator GenerateToolbarId{IdFamily::Toolbar};
inline constexpr IdGenerator GeneratePopMenuId{IdFamily::PopMenu};
inline constexpr IdGenerator GenerateAcceleratorId{IdFamily::Accelerator};
inline constexpr IdGenerator GenerateDoubleClickId{IdFamily::DoubleClick};
inline constexpr IdGenerator GenerateRibbonId{IdFamily::Ribbon};
inline constexpr IdGenerator GenerateTabletMenuId{IdFamily::TabletMenu};
inline constexpr IdGenerator GenerateTabletMenuItemId{IdFamily::TabletMenuItem};
inline constexpr IdGenerator GenerateDigitizerGroupId{IdFamily::DigitizerGroup};
inline constexpr IdGenerator GenerateDigitizerButtonId{IdFamily::DigitizerButton};
inline constexpr IdGenerator GenerateImageMenuId{IdFamily::ImageMenu};
inline constexpr IdGenerator GenerateImageMenuItemId{IdFamily::ImageMenuItem};
inline constexpr IdGenerator GenerateMacroId{IdFamily::Macro};
inline constexpr IdGenerator GenerateXlsId{IdFamily::Text};

/// IsIdUsed() for one family, called as `IsToolbarIdUsed(file, id)`.
struct IdTest
{
    IdFamily family;
    bool operator()(const CNyCustSection* file, const QString& id) const { return IsIdUsed(file, family, id); }
};

inline constexpr IdTest IsWorkspaceIdUsed{IdFamily::Workspace};
inline constexpr IdTest IsQuickAccessToolbarIdUsed{IdFamily::QuickAccessToolbar};
inline constexpr IdTest IsToolbarIdUsed{IdFamily::Toolbar};
inline constexpr IdTest IsPopMenuIdUsed{IdFamily::PopMenu};
inline constexpr IdTest IsAcceleratorIdUsed{IdFamily::Accelerator};
inline constexpr IdTest IsDoubleClickIdUsed{IdFamily::DoubleClick};
inline constexpr IdTest IsRibbonIdUsed{IdFamily::Ribbon};
inline constexpr IdTest IsTabletMenuIdUsed{IdFamily::TabletMenu};
inline constexpr IdTest IsDigitizerButtonIdUsed{IdFamily::DigitizerButton};
inline constexpr IdTest IsImageMenuIdUsed{IdFamily::ImageMenu};
inline constexpr IdTest IsImageMenuItemIdUsed{IdFamily::ImageMenuItem};
inline constexpr IdTest IsMacroIdUsed{IdFamily::Macro};
