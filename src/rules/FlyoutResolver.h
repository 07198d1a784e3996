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

/// The toolbar that an item shows in its own file. Null unless it is a flyout whose toolbar is there.
CNyToolbar* ShownToolbarOf(const CNyToolbarItemBase* item);

/// The alias by which a flyout names the toolbar: its first that is not empty. "" when there is none.
QString FlyoutAliasOf(const CNyToolbar* toolbar);
