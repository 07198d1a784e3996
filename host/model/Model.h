#pragma once

// The whole model, for code that works on many kinds of element. Headers should make do with Fwd.h and Ref.h.

#include "model/Accelerators.h"
#include "model/Commands.h"
#include "model/CustSection.h"
#include "model/DoubleClickActions.h"
#include "model/Legacy.h"
#include "model/Menus.h"
#include "model/QuickAccessToolbars.h"
#include "model/Ref.h"
#include "model/Ribbon.h"
#include "model/Toolbars.h"
#include "model/Workspaces.h"
