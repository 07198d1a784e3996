#pragma once

#include "controls/grid/PropertyId.h"

#include <QString>

#include <optional>

class CPropertyEdits;
struct PropertyPage;

/// Runs the modal editor behind a "..." button of the page on the row's value. It gives the text for the row, which
/// is then committed as if it had been typed; nothing when the user cancels.
std::optional<QString> RunPropertyEditor(PropertyButtonKind kind, const QString& value, const PropertyPage& page,
                                         CPropertyEdits& edits);
