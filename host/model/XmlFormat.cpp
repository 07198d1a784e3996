#include "model/XmlFormat.h"

#include "model/Legacy.h"

#include <cstdlib>
#include <typeinfo>

namespace {

bool IsTooLarge(const CNyTabletMenu& menu)
{
    const auto exceeds = [](qint64 count) { return std::abs(count) > CNyTabletMenu::kMaxCellCount; };
    return exceeds(menu.GetRowCount()) || exceeds(menu.GetColumnCount()) || exceeds(menu.GetCellCount());
}

} // namespace

QString CFileLimits::Admit(const CNyObject& object, int depth)
{
    if (depth > kMaxDepth)
        return "The elements are nested too deeply.";
    if (++m_nElements > kMaxElements)
        return "The file holds too many elements.";
    if (typeid(object) == typeid(CNyTabletMenu) && IsTooLarge(static_cast<const CNyTabletMenu&>(object)))
        return "A tablet menu is too large.";
    return {};
}
