/*
 * Builds the rows and categories that several pages share, each pairing a value read now with a
 * writer that runs later, when the user commits an edit. A writer returns whether the edit was
 * accepted; most store straight into the element, while renames and small images go through the
 * edits object. Writers keep references to elements and edits, so these must outlive the table.
 * Lists travel as one text, joined for the cell and split again on the way back.
 */
#include "properties/pages/CommonRows.h"

#include "base/strings/CommandList.h"
#include "base/strings/PropertyValues.h"
#include "model/Commands.h"
#include "platform/Paths.h"
#include "properties/PropertyEdits.h"
#include "properties/RenameMessages.h"
#include "properties/editors/ImageFiles.h"
#include "properties/editors/TextEditors.h"
#include "rules/MacroAction.h"

namespace {

// Splits at the exact separator, a comma and a blank, then trims each piece and drops the empty
// ones. "a, , b" gives "a" and "b", whereas "a,b" stays a single piece because its comma has no
// blank after it.
QStringList SplitList(const QString& text)
{
    QStringList pieces;
    for (const QString& piece : text.split(kListSeparator)) {
        if (const QString trimmed = piece.trimmed(); !trimmed.isEmpty())
            pieces.append(trimmed);
    }
    return pieces;
}

using RenameCheck = bool (*)(QWidget*, ActionResult, const QString&);

// `check` judges the result of the rename and says whether it stands. Passing it in lets the pages
// of a command and those of an entry share this writer but judge the result differently.
PropertyWriter<QString> RenameCommand(CNyMenuMacro& command, CPropertyEdits& edits, QTreeWidgetItem* item,
                                      RenameCheck check)
{
    return [&command, &edits, item, check](const QString& name) {
        // The rename is an argument of `check`, so it has already been tried when its result is
        // judged. A refusal returns before the shown name is touched.
        if (!check(edits.GetWindow(), GetMenuMacroAction(&command, command.GetCustSection())->Rename(name), name))
            return false;
        edits.ShowCommandName(command, item);
        return true;
    };
}

PropertyRow TagsRow(CNyMenuMacro& command)
{
    // Any text is accepted. An empty one splits into no pieces and so clears the tags.
    const auto write = [&command](const QString& text) {
        command.SetTags(SplitList(text));
        return true;
    };
    return EditorRow(kStrPropTags, kPropTags, command.GetTags().join(kListSeparator), write, kButtonTags);
}

} // namespace

PropertyRow NameRow(const PageContext& context, const QString& name, std::function<ActionResult(const QString&)> rename,
                    const ResString& label)
{
    // The context is copied because the caller's may be a temporary that dies once the page is
    // built. The copy still refers to the same node and edits, which must live as long as the row.
    // `rename` runs first, and `FinishRename` decides from its result whether the edit is
    // accepted.
    return TextRow(label, kPropName, name, [context, rename = std::move(rename)](const QString& newName) {
        return context.edits.FinishRename(context.node.item, rename(newName), newName);
    });
}

PropertyRow ElementIdRow(const QString& elementId)
{
    return ReadOnlyRow(kStrPropElementId, kPropElementId, elementId);
}

PropertyRow AliasesRow(CNyAliasedElement& element, PropertyWriter<QStringList> write)
{
    // An empty writer is replaced here, before the lambda copies it; calling an empty function
    // object would throw.
    if (!write)
        write = WriteWith(element, &CNyAliasedElement::SetAliases);
    // The whole text is turned to upper case before it is split, so "ab, cd" is written as "AB"
    // and "CD" whichever writer is used.
    const auto writeText = [write](const QString& text) { return write(SplitList(text.toUpper())); };
    return EditorRow(kStrPropAliases, kPropAliases, element.GetAliases().join(kListSeparator), writeText,
                     kButtonAliases);
}

PropertyRow ImageRow(PropertyId id, const QString& image, PropertyWriter<QString> write)
{
    // The name of an image file is first imported, and what the import returns is stored in place
    // of the typed text. If it returns nothing, `write` is not called and the edit is refused.
    // Other text is passed on unchanged.
    const auto writeText = [write = std::move(write)](const QString& text) {
        const std::optional<QString> stored = IsImageFileName(text) ? ImportImageFile(text) : text;
        return stored && write(*stored);
    };
    // The cell shows the file name without its folder, so the shown text can differ from the
    // stored one. Any id but kPropSmallImage gets the label of the large image.
    return TextRow(id == kPropSmallImage ? kStrPropSmallImage : kStrPropLargeImage, id, FileNameOf(image), writeText,
                   kButtonImage);
}

PropertyCategory IdCategory(const QString& elementId)
{
    return {kStrGroupAdvanced, {ElementIdRow(elementId)}};
}

PropertyCategory SeparatorCategory()
{
    return {kStrGroupGeneral, {ReadOnlyRow(kStrPropIsSeparator, kPropIsSeparator, LoadResString(kStrValueYes))}};
}

PropertyRow CommandNameRow(CNyMenuMacro& command, CPropertyEdits& edits, QTreeWidgetItem* item)
{
    return TextRow(kStrPropName, kPropName, command.GetName(), RenameCommand(command, edits, item, CheckRenameResult));
}

PropertyRow MacroRow(CNyMenuMacro& command)
{
    return TextRow(kStrPropMacro, kPropMacro, command.GetMacro(), WriteWith(command, &CNyMenuMacro::SetMacro),
                   kButtonMacro);
}

PropertyCategory CommandCategoryAfter(std::vector<PropertyRow> firstRows, CNyMenuMacro& command)
{
    // The given rows are moved in first and the command's own appended, so callers decide only
    // what stands at the top.
    PropertyCategory category{kStrCommand, std::move(firstRows)};
    category.rows.insert(
        category.rows.end(),
        {DescriptionRow(command),
         TranslatableRow(kStrPropCommandDisplayName, kPropCommandDisplayName, command, &CNyMenuMacro::GetDisplayName,
                         &CNyMenuMacro::SetDisplayName, &CNyMenuMacro::SetDisplayNameXlsId),
         MacroRow(command), TagsRow(command)});
    return category;
}

PropertyCategory EntryCommandCategory(const PageContext& context, CNyMenuMacro& command)
{
    // Unlike the row made by `CommandNameRow`, this one judges the result with
    // `CheckCommandRenameResult`, because on an entry's page the command's name appears beside the
    // entry's own.
    const auto rename = RenameCommand(command, context.edits, context.node.item, CheckCommandRenameResult);
    return CommandCategoryAfter({TextRow(kStrPropCommandName, kPropCommandName, command.GetName(), rename)}, command);
}

PropertyCategory CommandImagesCategory(CNyMenuMacro& command, CPropertyEdits& edits)
{
    // Only the small image goes through the edits object; the large one is written straight to the
    // command.
    const auto setSmallImage = [&command, &edits](const QString& image) { return edits.SetSmallImage(command, image); };
    return {kStrGroupImages,
            {ImageRow(kPropSmallImage, command.GetSmallImage(), setSmallImage),
             ImageRow(kPropLargeImage, command.GetLargeImage(), WriteWith(command, &CNyMenuMacro::SetLargeImage))}};
}

// Only `nameRow` edits the entry. All other rows read and write the command itself, which the
// entry merely refers to by id.
PropertyTable CommandEntryTable(const PageContext& context, PropertyRow nameRow, CNyMenuMacro& command)
{
    return {{kStrGroupDisplay, {std::move(nameRow)}},
            EntryCommandCategory(context, command),
            IdCategory(command.GetElementId()),
            CommandImagesCategory(command, context.edits)};
}
