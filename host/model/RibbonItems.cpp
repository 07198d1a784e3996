/*
 * Range checks for ribbon setters; a refused value leaves the field unchanged.
 */
#include "model/RibbonItems.h"

bool CNyRibbonControl::AssignWidth(int& field, int width)
{
    // kUnsetWidth itself passes, which clears a width.
    if (width < kUnsetWidth)
        return false;
    Assign(field, width);
    return true;
}

bool CNyRibbonRowPanel::SetResizePriority(int priority)
{
    if (priority < kMinResizePriority || priority > kMaxResizePriority)
        return false;
    Assign(m_nResizePriority, priority);
    return true;
}
