/*
 * Applies a replacement to the model objects that search hits point to. For each hit it finds the
 * object that owns the property, checks that the tree shows it where that matters, and rewrites
 * the whole property once.
 */
#include "search/Replacer.h"

#include "search/FoundNodes.h"

namespace {

void ReplaceInElement(CNyNamedElement& element, FindPropertyCode property, const Replacement& texts)
{
    // Replaces every occurrence, not just the one the hit reported.
    const auto replaceText = [&](QString text) {
        return text.replace(texts.search, texts.replacement, texts.sensitivity);
    };
    switch (property) {
    case kFindName:
    case kFindCommandName:
        element.SetName(replaceText(element.GetName()));
        break;
    case kFindDescription:
    case kFindCommandDescription: {
        // The cast relies on CSearch, which reports descriptions only for toolbars, menus and
        // commands.
        auto& described = static_cast<CNyDescribedElement&>(element);
        described.SetDescription(replaceText(described.GetDescription()));
        break;
    }
    case kFindMacro: {
        auto& command = static_cast<CNyMenuMacro&>(element);
        command.SetMacro(replaceText(command.GetMacro()));
        break;
    }
    }
}

CNyNamedElement* GetPropertyOwner(const _findlist& result)
{
    const bool isElements = result.property == kFindName || result.property == kFindDescription;
    return isElements ? result.element.As<CNyNamedElement>() : result.command.Get();
}

bool NeedsNode(const _findlist& result)
{
    return !result.IsInCommandList() && (result.property == kFindName || result.property == kFindCommandName);
}

} // namespace

void CReplacer::Replace(std::span<const _findlist> results, const Replacement& texts, QTreeWidgetItem* root)
{
    CFoundNodes nodes(root);
    for (const _findlist& result : results) {
        CNyNamedElement* owner = GetPropertyOwner(result);
        // The record comes last, so a hit without a node does not block a later hit on the same
        // property. Without it, "Line" to "Polyline" ignoring case would turn a name listed twice
        // into "PolyPolyline".
        if (owner && (!NeedsNode(result) || nodes.Find(result)) && m_rewritten.emplace(owner, result.property).second)
            ReplaceInElement(*owner, result.property, texts);
    }
}
