/*
 * Keeps the clipboard in a function-local static and reaches it through one accessor, which first
 * sweeps out null entries. Putting, removing, replacing and reading thus start from entries that
 * still have their elements, and a list that has run empty counts as kind kClipNone.
 */
#include "rules/Clipboard.h"

#include "model/Ref.h"

#include <algorithm>

namespace {

struct ElementClipboard
{
    ElementClipboardKind kind = kClipNone;
    std::vector<CNyRef<CNyObject>> entries;
};

/// The clipboard, less the entries whose elements have gone since it was last used.
ElementClipboard& Clipboard()
{
    static ElementClipboard clipboard;
    std::erase_if(clipboard.entries, [](const CNyObject* entry) { return !entry; });
    if (clipboard.entries.empty())
        clipboard.kind = kClipNone;
    return clipboard;
}

} // namespace

void PutElementOnClipboard(ElementClipboardKind kind, CNyObject* element, bool startNew)
{
    ElementClipboard& clipboard = Clipboard();
    if (startNew)
        clipboard = {kind};
    // An empty clipboard has kind kClipNone, so a toolbar button put there without startNew is not
    // added. A null element is swept out at the next use.
    if (clipboard.kind == kind)
        clipboard.entries.emplace_back(element);
}

void RemoveElementFromClipboard(const CNyObject* element, ElementClipboardKind kind)
{
    ElementClipboard& clipboard = Clipboard();
    // When this takes the last entry, the kind stays set until the next Clipboard() call resets
    // it.
    if (kind == kClipNone || kind == clipboard.kind)
        std::erase_if(clipboard.entries, [&](const CNyObject* entry) { return entry == element; });
}

void ReplaceElementOnClipboard(CNyObject* newElement, const CNyObject* oldElement)
{
    for (CNyRef<CNyObject>& entry : Clipboard().entries) {
        if (entry == oldElement)
            entry = newElement;
    }
}

void ClearElementClipboard()
{
    Clipboard() = {};
}

ElementClipboardKind GetClipboardKind()
{
    return Clipboard().kind;
}

ElementList<CNyObject> GetClipboardEntries()
{
    const auto& entries = Clipboard().entries;
    // The pointers are copied out, so changing the clipboard does not disturb a caller's loop over
    // the list.
    return {entries.begin(), entries.end()};
}

bool ClipboardHolds(std::initializer_list<ElementClipboardKind> kinds)
{
    return std::ranges::find(kinds, GetClipboardKind()) != kinds.end();
}
