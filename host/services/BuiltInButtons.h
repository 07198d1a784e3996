#pragma once

#include "model/Fwd.h"

#include <QString>
#include <QStringList>

// The ribbon buttons that the host implements itself name no command. Their id says which commands they stand for.

/// The element id of the command behind a button or toggle button; empty when the host doesn't know the item.
QString GetBuiltInCommandId(const CNyRibbonItem& item);

/// The element ids of the commands that a data-bound drop-down offers; none when the host doesn't know the item.
QStringList GetBuiltInChoiceIds(const CNyRibbonItem& item);
