#pragma once

#include "base/strings/PropertyLabels.h"
#include "properties/pages/NodePages.h"
#include "rules/ActionTypes.h"
#include "rules/ElementIds.h"

// The rows and categories that recur on the pages.

/// The name of the node's element. `rename` calls the element's rule.
PropertyRow NameRow(const PageContext& context, const QString& name, std::function<ActionResult(const QString&)> rename,
                    const ResString& label = kStrPropName);
PropertyRow ElementIdRow(const QString& elementId);
/// Without a writer any aliases are stored.
PropertyRow AliasesRow(CNyAliasedElement& element, PropertyWriter<QStringList> write = {});

/// A text that translators know by an id, which it gets when it stops being empty.
template <class Element, class Owner>
PropertyRow TranslatableRow(const ResString& label, PropertyId id, Element& element, QString (Owner::*get)() const,
                            void (Owner::*set)(const QString&), void (Owner::*setXlsId)(const QString&))
{
    return TextRow(label, id, (element.*get)(), [=, target = &element](const QString& text) {
        if ((target->*get)().isEmpty() && !text.isEmpty())
            (target->*setXlsId)(GenerateXlsId(target->GetCustSection()));
        (target->*set)(text);
        return true;
    });
}

template <class Element>
PropertyRow DescriptionRow(Element& element)
{
    return TranslatableRow(kStrPropDescription, kPropDescription, element, &Element::GetDescription,
                           &Element::SetDescription, &Element::SetDescriptionXlsId);
}

/// Shows the file name of the image alone. `id` says which of the two images it is.
PropertyRow ImageRow(PropertyId id, const QString& image, PropertyWriter<QString> write);

template <class Element>
PropertyCategory ImagesCategory(Element& element)
{
    return {kStrGroupImages,
            {ImageRow(kPropSmallImage, element.GetSmallImage(), WriteWith(element, &Element::SetSmallImage)),
             ImageRow(kPropLargeImage, element.GetLargeImage(), WriteWith(element, &Element::SetLargeImage))}};
}

/// "Advanced" with nothing but an element id.
PropertyCategory IdCategory(const QString& elementId);
/// The only category of a separator in a menu or toolbar.
PropertyCategory SeparatorCategory();

// The rows of a command.

/// On the pages that are about the command itself; the page of an entry has a "Command Name" instead.
PropertyRow CommandNameRow(CNyMenuMacro& command, CPropertyEdits& edits, QTreeWidgetItem* item = nullptr);
PropertyRow MacroRow(CNyMenuMacro& command);
/// "Command": the given rows, then the command's description, display name, macro and tags.
PropertyCategory CommandCategoryAfter(std::vector<PropertyRow> firstRows, CNyMenuMacro& command);
/// The same, starting with "Command Name".
PropertyCategory EntryCommandCategory(const PageContext& context, CNyMenuMacro& command);
PropertyCategory CommandImagesCategory(CNyMenuMacro& command, CPropertyEdits& edits);
/// The table of a menu entry or toolbar button.
PropertyTable CommandEntryTable(const PageContext& context, PropertyRow nameRow, CNyMenuMacro& command);
