#include "rules/ImageMenuAction.h"

#include "rules/ActionShapes.h"
#include "rules/Collections.h"
#include "rules/CommandImport.h"

namespace {

class CImageMenuRootActionImpl final : public CNyImageMenuRootAction
{
public:
    CImageMenuRootActionImpl(CNyImageMenuRoot* collection, CNyCustSection* file)
        : CNyAction(file), m_pCollection(file ? collection : nullptr)
    {}

    CNyImageMenu* AddNew() override
    {
        if (!m_pCollection)
            return nullptr;
        CNyImageMenu* menu = m_pCollection->Insert(kAppend, GenerateImageMenuId(m_pSection));
        menu->SetName(GenerateImageMenuName(m_pSection));
        menu->SetNameXlsId(GenerateXlsId(m_pSection));
        return menu;
    }

    ActionResult Paste() override
    {
        return m_pCollection ? PasteAtEnd(m_pSection, CanPaste(), CopiesInto(this)) : kActionInvalidArgument;
    }

    bool CanPaste() const override { return ClipboardHolds({kClipImageTileMenu}); }

    CNyImageMenu* InsertCopy(CNyImageMenu* source, int position) override
    {
        if (!m_pCollection || !source)
            return nullptr;
        const CIdScope ids(m_pSection);
        const QString id = IdForCopy(m_pSection, IdFamily::ImageMenu, source);
        const QString name = NameForCopy(m_pSection, source, IsImageMenuNameUsed, GenerateImageMenuName);
        const QString nameTextId = GenerateXlsId(m_pSection);
        CNyImageMenu* copy = InsertCopyWithId(m_pCollection, position, source, id);
        copy->SetName(name);
        copy->SetNameXlsId(nameTextId);
        for (CNyImageMenuItem* tile : copy->Items())
            ImportCommandOf(tile, source->GetCustSection());
        return copy;
    }

    ActionResult Remove(CNyImageMenu* menu) override { return RemoveIfPresent(m_pCollection, menu); }

private:
    CNyRef<CNyImageMenuRoot> m_pCollection;
};

class CImageMenuActionImpl final : public CNyImageMenuAction
{
public:
    CImageMenuActionImpl(CNyImageMenu* menu, CNyCustSection* file) : CNyAction(file), m_pMenu(file ? menu : nullptr) {}

    ActionResult Rename(const QString& name) override { return RenameElement(m_pMenu, name); }
    ActionResult Delete() override { return CollectionRule()->Remove(m_pMenu); }
    ActionResult Copy(bool startNew) override { return CopyToClipboard(kClipImageTileMenu, m_pMenu, startNew); }

    CNyImageMenu* Duplicate() override
    {
        return DuplicateElement(kClipImageTileMenu, ImageMenusOf(m_pSection), m_pMenu,
                                [this](int position) { return CollectionRule()->InsertCopy(m_pMenu, position); });
    }

    ActionResult Paste() override
    {
        if (!m_pMenu)
            return kActionInvalidArgument;
        if (GetClipboardKind() == kClipImageTileMenu)
            return CollectionRule()->Paste();
        return PasteAtEnd(m_pSection, CanPaste(), ItemsOrCommandsInto<CNyImageMenuItem>(this));
    }

    bool CanPaste() const override
    {
        return ClipboardHolds({kClipImageTileMenu, kClipImageTileMenuItem, kClipCommand});
    }

    CNyImageMenuItem* InsertItemCopy(CNyImageMenuItem* source, int position) override
    {
        if (!m_pMenu || !source)
            return nullptr;
        const QString id = IdForCopy(m_pSection, IdFamily::ImageMenuItem, source);
        CNyImageMenuItem* copy = InsertCopyWithId(m_pMenu, position, source, id);
        copy->SetNameXlsId(GenerateXlsId(m_pSection));
        ImportCommandOf(copy, source->GetCustSection());
        return copy;
    }

    ActionResult RemoveItem(CNyImageMenuItem* tile) override { return RemoveFrom(m_pMenu, tile); }

    CNyImageMenuItem* InsertCommand(CNyMenuMacro* command, int position) override
    {
        command = m_pMenu ? ImportCommand(m_pSection, command) : nullptr;
        if (!command)
            return nullptr;
        CNyImageMenuItem* tile = m_pMenu->Items().Insert(position, GenerateImageMenuItemId(m_pSection));
        tile->SetName(command->GetName());
        tile->SetNameXlsId(GenerateXlsId(m_pSection));
        tile->SetMacroId(command->GetElementId());
        return tile;
    }

    CNyImageMenu* MoveTo(CNyImageMenuRoot* target, int position) override
    {
        return MoveElement(ImageMenusOf(m_pSection), m_pMenu, target, position, [&](CNyCustSection* targetFile) {
            return GetImageMenuRootAction(target, targetFile)->InsertCopy(m_pMenu, position);
        });
    }

private:
    CNyImageMenuRootAction* CollectionRule() const
    {
        return GetImageMenuRootAction(ImageMenusOf(m_pSection), m_pSection);
    }

    CNyRef<CNyImageMenu> m_pMenu;
};

class CImageMenuItemActionImpl final : public CNyImageMenuItemAction
{
public:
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
        CNyImageMenu* source = m_pMenu ? m_pMenu.Get() : static_cast<CNyImageMenu*>(m_pTile->GetParent());
        return MoveElement(source, m_pTile, target, position, [&](CNyCustSection* targetFile) {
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

CNyImageMenuItemAction* GetImageMenuItemAction(CNyImageMenuItem* tile, CNyCustSection* file, CNyImageMenu* menu)
{
    return BindAction<CImageMenuItemActionImpl>(tile, file, menu);
}
