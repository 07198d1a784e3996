#pragma once

#include <QString>

#include <optional>

class QWidget;

/// The number that a typed value stands for: digits only, and 0 for an empty text. Anything else, or a number too
/// large to store, is reported to the user and gives nothing.
std::optional<int> CheckPropertyNumber(QWidget* parent, const QString& value);
