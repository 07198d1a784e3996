#pragma once

#include "model/RibbonItems.h"

/// The small toolbar beside the ribbon. It holds every type of ribbon item but rows, breaks and sub-panels.
class CNyQuickAccessToolbar final : public CNyItemContainer<CNyAliasedElement, CNyRibbonItem>
{};

/// The quick access toolbars of a file.
class CNyQuickAccessToolbarRoot final : public CNyCollection<CNyQuickAccessToolbar>
{};
