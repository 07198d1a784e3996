#pragma once

#include "model/Fwd.h"

#include <QString>

/// A flyout's toolbar reference, read as "GROUP.alias". Without a dot the group is empty.
struct FlyoutReference
{
    QString group;
    QString alias;
};

/// Splits at the last dot.
FlyoutReference SplitFlyoutReference(const QString& reference);

/// The toolbar of `file` that a flyout of that file shows: the text after the last dot when the text before it is
/// the file's group, and failing that the whole text, because an alias may itself hold a dot.
CNyToolbar* FindOwnFlyoutToolbar(const CNyCustSection* file, const QString& reference);
