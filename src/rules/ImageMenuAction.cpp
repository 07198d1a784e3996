/*
 * Carries out the edits on image tile menus at three levels: the collection, one menu and one
 * tile. Each level passes work up to the next, a tile to its menu and a menu to its collection, so
 * that duplicating, pasting and moving tiles share InsertItemCopy(). A tile refers to its command
 * by id, so whatever adds a tile also brings the command into the receiving file. The getters at
 * the end bind an action to an element and its file.
 */
#include "rules/ImageMenuAction.h"

#include "rules/ActionBases.h"
#include "rules/Collections.h"
#include "rules/CommandImport.h"

namespace {

class CImageMenuRootActionImpl final
    : public CCollectionActionBase<CNyImageMenuRootAction, CNyImageMenuRoot, kClipImageTileMenu>
{
public:
    using CCollectionActionBase::CCollectionActionBase;

    CNyImageMenu* AddNew() override
    {
        if (!m_pCollection)
            return nullptr;
        CNyImageMenu* menu = m_pCollection->Insert(kAppend, GenerateImageMenuId(m_pSection));
        menu->SetName(GenerateImageMenuName(m_pSection));
        menu->SetNameXlsId(GenerateXlsId(m_pSection));
        return menu;
    }

    CNyImageMenu* InsertCopy(CNyImageMenu* source, int position) override
    {
        if (!m_pCollection || !source)
            return nullptr;
        // Lives until the method returns, so one scope spans the menu copy and the command imports
        // of its tiles.
        const CIdScope ids(m_pSection);
        CNyImageMenu* copy = InsertNamedCopy(m_pCollection.Get(), position, source, IdFamily::ImageMenu,
                                             IsImageMenuNameUsed, GenerateImageMenuName);
        // The copied tiles still refer to commands of the source's file, so that file is passed
        // along to find them.
        for (CNyImageMenuItem* tile : copy->Items())
            ImportCommandOf(tile, source->GetCustSection());
        return copy;
    }

    ActionResult Remove(CNyImageMenu* menu) override { return RemoveIfPresent(m_pCollection, menu); }
};

class CImageMenuActionImpl final
    : public CMemberActionBase<CNyImageMenuAction, ImageMenusOf, GetImageMenuRootAction, kClipImageTileMenu>
{
public:
    using CMemberActionBase::CMemberActionBase;

    ActionResult Rename(const QString& name) override { return RenameElement(m_pElement, name); }
    ActionResult Delete() override { return CollectionRule()->Remove(m_pElement); }

    ActionResult Paste() override
    {
        if (!m_pElement)
            return kActionInvalidArgument;
        // A menu cannot go inside a menu, so copied menus are pasted by the collection. Tiles and
        // commands are appended to this menu instead.
        if (GetClipboardKind() == kClipImageTileMenu)
            return CollectionRule()->Paste();
        return PasteAtEnd(m_pSection, CanPaste(), ItemsOrCommandsInto<CNyImageMenuItem>(this));
    }

    bool CanPaste() const override
    {
        // Has to accept menus as well, because Paste() forwards them to the collection.
        return ClipboardHolds({kClipImageTileMenu, kClipImageTileMenuItem, kClipCommand});
    }

    CNyImageMenuItem* InsertItemCopy(CNyImageMenuItem* source, int position) override
    {
        if (!m_pElement || !source)
            return nullptr;
        const QString id = IdForCopy(m_pSection, IdFamily::ImageMenuItem, source);
        CNyImageMenuItem* copy = InsertCopyWithId(m_pElement, position, source, id);
        // Gives the copy a name text id of its own, so that it does not share one with the source.
        copy->SetNameXlsId(GenerateXlsId(m_pSection));
        ImportCommandOf(copy, source->GetCustSection());
        return copy;
    }

    ActionResult RemoveItem(CNyImageMenuItem* tile) override { return RemoveFrom(m_pElement, tile); }

    CNyImageMenuItem* InsertCommand(CNyMenuMacro* command, int position) override
    {
        // From here on "command" is the one in this file, which may be a different object from the
        // argument. A null result, from a missing menu or a failed import, ends the method before
        // a tile is inserted.
        command = m_pElement ? ImportCommand(m_pSection, command) : nullptr;
        if (!command)
            return nullptr;
        CNyImageMenuItem* tile = m_pElement->Items().Insert(position, GenerateImageMenuItemId(m_pSection));
        tile->SetName(command->GetName());
        tile->SetNameXlsId(GenerateXlsId(m_pSection));
        tile->SetMacroId(command->GetElementId());
        return tile;
    }
};

class CImageMenuItemActionImpl final : public CNyImageMenuItemAction
{
public:
    // Without a file the tile is dropped too, so a test of m_pTile covers both. The menu may be
    // null.
    CImageMenuItemActionImpl(CNyImageMenuItem* tile, CNyCustSection* file, CNyImageMenu* menu)
        : CNyAction(file), m_pMenu(menu), m_pTile(file ? tile : nullptr)
    {}

    ActionResult Rename(const QString& name) override { return RenameElement(m_pTile, name); }
    ActionResult Delete() override { return MenuRule()->RemoveItem(m_pTile); }
    ActionResult Copy(bool startNew) override { return CopyToClipboard(kClipImageTileMenuItem, m_pTile, startNew); }
    bool CanPaste() const override { return ClipboardHolds({kClipImageTileMenuItem, kClipCommand}); }

    CNyImageMenuItem* Duplicate() override
    {
        if (!m_pMenu)
            return nullptr;
        return DuplicateElement(kClipImageTileMenuItem, m_pMenu, m_pTile,
                                [this](int position) { return MenuRule()->InsertItemCopy(m_pTile, position); });
    }

    ActionResult Paste() override
    {
        if (!m_pTile || !m_pMenu)
            return kActionInvalidArgument;
        return PasteAfter(m_pSection, CanPaste(), IndexIn(m_pMenu, m_pTile),
                          ItemsOrCommandsInto<CNyImageMenuItem>(MenuRule()));
    }

    CNyImageMenuItem* MoveTo(CNyImageMenu* target, int position) override
    {
        if (!m_pTile)
            return nullptr;
        // Without a bound menu the tile's parent is taken as the source. The cast relies on a
        // tile's parent being an image menu.
        CNyImageMenu* source = m_pMenu ? m_pMenu.Get() : static_cast<CNyImageMenu*>(m_pTile->GetParent());
        return MoveElement(source, m_pTile, target, position, [&](CNyCustSection* targetFile) {
            // Uses the action of the target menu and its file, not MenuRule(), so that the ids and
            // the command are made for the file that receives the tile.
            return GetImageMenuAction(target, targetFile)->InsertItemCopy(m_pTile, position);
        });
    }

private:
    CNyImageMenuAction* MenuRule() const { return GetImageMenuAction(m_pMenu, m_pSection); }

    CNyRef<CNyImageMenu> m_pMenu;
    CNyRef<CNyImageMenuItem> m_pTile;
};

} // namespace

CNyImageMenuRootAction* GetImageMenuRootAction(CNyImageMenuRoot* collection, CNyCustSection* file)
{
    return BindAction<CImageMenuRootActionImpl>(collection, file);
}

CNyImageMenuAction* GetImageMenuAction(CNyImageMenu* menu, CNyCustSection* file)
{
    return BindAction<CImageMenuActionImpl>(menu, file);
}

// With a null menu, Duplicate() returns null and Paste() returns kActionInvalidArgument, while
// MoveTo() falls back on the tile's parent.
CNyImageMenuItemAction* GetImageMenuItemAction(CNyImageMenuItem* tile, CNyCustSection* file, CNyImageMenu* menu)
{
    return BindAction<CImageMenuItemActionImpl>(tile, file, menu);
}
