#pragma once

#include "rules/ElementIds.h"

#include <functional>

// Knows where a file keeps the ids of each family. The generators and the tests both read through it.

/// Is never called for an empty id.
using IdVisitor = std::function<void(IdFamily, const QString&)>;

/// Visits every id of the family in the file.
void ForEachId(const CNyCustSection& file, IdFamily family, const IdVisitor& visit);

/// Visits the ids, of all families, of one element and of everything it holds.
void ForEachIdOf(const CNyObject& element, const IdVisitor& visit);
