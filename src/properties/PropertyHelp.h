#pragma once

#include "controls/PropertyId.h"
#include "properties/PropertyPageKind.h"

class CPropertiesInfoShow;
class QString;

/// Shows the label as the title of the help box, and below it the help text of that property on that page. For a
/// property without one the previous text stays.
void ShowPropertyHelp(CPropertiesInfoShow& help, const QString& label, PropertyId id, PropertyPageKind page);
