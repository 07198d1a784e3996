#pragma once

#include <QStringList>

class Dice;
class TestHost;

enum class FileSet
{
    kInstalled,
    /// A few elements of every kind.
    kSample,
    /// The sample with cycles, with ids that are missing or occur twice, and with odd texts and numbers. Each seed
    /// spoils it differently.
    kHostile,
};

/// What the user may pick in a file dialog. Some of each kind can't be read or written, or are in use.
struct FilesAtHand
{
    QStringList toOpen;
    QStringList toSaveAs;
    QStringList images;
};

QString NameOf(FileSet set);

/// Has the host load a main file with a partial file, and puts further files beside them.
FilesAtHand PrepareFiles(TestHost& host, FileSet set, Dice& dice);
