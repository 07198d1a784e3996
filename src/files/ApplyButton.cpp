/*
 * Climbs from a page through its parent widgets to the nearest CApplyButtonOwner; without one,
 * nothing happens.
 */
#include "files/ApplyButton.h"

#include <QWidget>

void UpdateApplyButton(QWidget* page)
{
    for (QWidget* widget = page; widget; widget = widget->parentWidget()) {
        if (auto* owner = dynamic_cast<CApplyButtonOwner*>(widget))
            return owner->UpdateApplyButton();
    }
}
