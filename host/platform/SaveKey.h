#pragma once

#include <QByteArray>
#include <QString>

// What every Velmora of one user shares, whatever its profile: the secret that proves a save's journal this user's
// own, and the folder that holds the locks and journals of saves whose main file lies in a folder they can't write.
// Both live in the user's state folder ($XDG_STATE_HOME/velmora, else ~/.local/state/velmora), which only the user
// may read.

/// The user's state folder for saves, made when there is none. Throws FileError, naming it, when it can't be made or
/// others may read it.
QString UserSaveFolder();

/// The secret of this user's journals: made once, readable by the user alone. Throws FileError naming its file when
/// it can't be read or made, or when others could read it.
QByteArray JournalKey();
