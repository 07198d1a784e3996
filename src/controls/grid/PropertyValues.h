#pragma once

#include "controls/grid/PropertyId.h"

#include <QStringList>

#include <optional>

// The values of the drop-down properties. The grid's lists, the pages and the commits all read one table, and load its
// texts anew each time, so they agree in any language. "Control" stores a name, not a code: see ControlElements.h.

/// The texts that the property's list offers, in their order; none for a property without a list.
QStringList GetPropertyChoices(PropertyId propertyId);

/// The text that a page shows for a stored code. Each property has its own text, or none, for a code it doesn't list.
QString PropertyCodeToText(PropertyId propertyId, int code);

/// The code to store for a text, whatever its letter case; nothing for a text that the property doesn't list.
std::optional<int> PropertyTextToCode(PropertyId propertyId, const QString& text);
