#pragma once

#include "rules/ActionTypes.h"

class QString;
class QWidget;

/// Whether a rename to `name` succeeded. If the name is empty or in use the user is told so; every other refusal is
/// silent.
bool CheckRenameResult(QWidget* parent, ActionResult result, const QString& name);

/// The same for the "Command Name" of an entry, which has its own words for an empty name.
bool CheckCommandRenameResult(QWidget* parent, ActionResult result, const QString& name);
