#include "model/XmlFormat.h"

#include "model/Legacy.h"

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

namespace {

bool IsTooLarge(const CNyTabletMenu& menu)
{
    const auto exceeds = [](qint64 count) { return std::abs(count) > CNyTabletMenu::kMaxCellCount; };
    return exceeds(menu.GetRowCount()) || exceeds(menu.GetColumnCount()) || exceeds(menu.GetCellCount());
}

} // namespace

QString CFileLimits::AdmitText(int depth)
{
    if (depth > kMaxDepth)
        return "The elements are nested too deeply.";
    ++m_nElements;
    if (!ElementsFit())
        return "The file holds too many elements.";
    return {};
}

QString CFileLimits::Admit(const CNyObject& object, int depth)
{
    if (QString reason = AdmitText(depth); !reason.isEmpty())
        return reason;
    if (typeid(object) != typeid(CNyTabletMenu))
        return {};
    const auto& menu = static_cast<const CNyTabletMenu&>(object);
    if (IsTooLarge(menu))
        return "A tablet menu is too large.";
    // A menu's size takes a few bytes of the file, but the editor makes every row and cell that it calls for.
    m_nTabletPlaces += std::max({menu.GetRowCount(), menu.GetCellCount(), 0});
    return TabletPlacesFit() ? QString() : "The tablet menus have too many cells.";
}
