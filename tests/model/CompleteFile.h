#pragma once

#include "model/Fwd.h"

#include <memory>

/// A file with every kind of element, in which every field holds a value of its own.
std::unique_ptr<CNyCustSection> MakeCompleteFile();

/// Checks each of those values through its getter, independently of the model's own description of its fields.
void ExpectCompleteFile(CNyCustSection& file);
