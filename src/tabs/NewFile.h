#pragma once

#include "model/Fwd.h"

#include <memory>

/// An unmodified file without a path that holds only an empty command group and the default legacy elements.
std::unique_ptr<CNyCustSection> CreateNewFile();
