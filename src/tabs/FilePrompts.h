#pragma once

#include <QString>

#include <functional>

class QWidget;

// How both pages ask for a customization file. An empty path means that the user backed out or was refused.

/// The dialogs that remember their folders apart.
enum class FileDialog
{
    kLoad,
    kSaveAs,
    kTransferOpen,
    kTransferSave,
};

/// `current` is the file that the request concerns, in whose folder the dialog starts; it may be empty.
QString ChooseFileToOpen(QWidget* parent, FileDialog dialog, const QString& current = {});

/// The path always ends in ".cuix". The user is asked before a file is replaced, and refused one that `isLoaded`.
QString ChooseFileToSave(QWidget* parent, FileDialog dialog, const std::function<bool(const QString&)>& isLoaded,
                         const QString& current = {});
