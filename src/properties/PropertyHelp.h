#pragma once

#include "properties/PropertyPageKind.h"

#include <optional>

class CPropertiesInfoShow;
class PropertiesEdit;

/// Shows the cell's label as the title of the help box, and below it the help text of its property on that page. For a
/// property without one the previous text stays. The pages of workspaces have no kind, as they share no property.
void ShowPropertyHelp(CPropertiesInfoShow& help, const PropertiesEdit& cell, std::optional<PropertyPageKind> page = {});
