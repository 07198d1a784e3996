#include "rules/ActionShapes.h"

ActionResult RenameElement(CNyNamedElement* element, const QString& name, NameTest isUsed)
{
    if (!element)
        return kActionInvalidArgument;
    if (const ActionResult result = CheckElementName(name, false); result != kActionOk)
        return result;
    if (isUsed && isUsed(element->GetCustSection(), name))
        return kActionNameInUse;
    element->SetName(name);
    return kActionOk;
}

ActionResult CopyToClipboard(ElementClipboardKind kind, CNyObject* element, bool startNew)
{
    if (!element)
        return kActionInvalidArgument;
    PutElementOnClipboard(kind, element, startNew);
    return kActionOk;
}

CCopyTextIds::CCopyTextIds(const CNyCustSection* file, const CNyDescribedElement* source)
{
    GenerateXlsIds(file, m_ids, source->GetDescription().isEmpty() ? 1 : 2);
}

void CCopyTextIds::ApplyTo(CNyDescribedElement* copy) const
{
    copy->SetNameXlsId(m_ids.first());
    if (m_ids.size() > 1)
        copy->SetDescriptionXlsId(m_ids.last());
}

ActionResult PasteEntries(const CNyCustSection* file, bool canPaste,
                          const std::function<ActionResult(const ClipboardEntry&)>& paste)
{
    if (!canPaste)
        return kActionNothingToPaste;
    const CIdScope ids(file);
    const ElementClipboardKind kind = GetClipboardKind();
    for (CNyObject* element : GetClipboardEntries()) {
        if (const ActionResult result = paste({kind, element}); result != kActionOk)
            return result;
    }
    return kActionOk;
}

ActionResult PasteSingleEntry(const CNyCustSection* file, bool canPaste,
                              const std::function<ActionResult(const ClipboardEntry&)>& paste)
{
    return PasteEntries(file, canPaste && GetClipboardEntries().size() == 1, paste);
}

namespace {

ActionResult PasteAt(const CNyCustSection* file, bool canPaste, int position, const PasteInsert& insert)
{
    return PasteEntries(file, canPaste, [&](const ClipboardEntry& entry) {
        return insert(entry, position) ? kActionOk : kActionInvalidArgument;
    });
}

} // namespace

ActionResult PasteAtEnd(const CNyCustSection* file, bool canPaste, const PasteInsert& insert)
{
    return PasteAt(file, canPaste, kAppend, insert);
}

ActionResult PasteAfter(const CNyCustSection* file, bool canPaste, int index, const PasteInsert& insert)
{
    return canPaste && index < 0 ? kActionNotFound : PasteAt(file, canPaste, index + 1, insert);
}
