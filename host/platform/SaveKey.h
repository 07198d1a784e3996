#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What every Velmora of one user shares, whatever its profile: the secret that proves a save's journal this user's
// own, and the folder that holds the locks and journals of saves whose main file lies in a folder they can't write.
// Both live in the user's state folder ($XDG_STATE_HOME/velmora, else ~/.local/state/velmora), which only the user
// may read. Nothing there is changed through a link, nor when it is another user's.

/// The user's state folder for saves, or the folder `levels` below it, one level after the other ("saves", KEY). Each
/// is made when there is none and `create` says so, and made the user's alone where others may read it. Throws
/// FileError naming a folder and saying why, when it can't be made, is a link or no folder, is another user's, or
/// others may read it still; its code is ENOENT when one is missing and `create` says not to make it.
QString UserSaveFolder(const QStringList& levels = {}, bool create = true);

/// The secret of this user's journals: made once, whole, and readable by the user alone; an empty one, which nothing
/// can have been checked with, is made anew, and what Velmoras killed while they made one left is removed. Throws
/// FileError naming the key or its folder and saying why, when it can't be read or made, when others could read it,
/// or when it is another user's.
QByteArray JournalKey();
