#pragma once

#include <QString>

#include <optional>

class QWidget;

// Image files that the user gives to a button are copied into the profile's icon folder, where the host looks first.

/// Asks for an image file, starting beside `current` when that is a file; empty when the user cancels.
QString ChooseImageFile(QWidget* parent, const QString& current = {});

/// Whether an image value names a file, and not one of the host's own images.
bool IsImageFileName(const QString& value);

/// Copies the file into the icon folder, in place of one with the same name. Gives the full path of the copy, or that
/// of the file itself when it can't be copied. Nothing when the profile has no icon folder.
std::optional<QString> CopyToIconFolder(const QString& path);

/// The text to store for an image file that was typed or chosen: a bare name must be in the icon folder, and a path is
/// copied there. Gives the file's name, or its full path when it can't be copied. Nothing when there is no such file,
/// or no icon folder.
std::optional<QString> ImportImageFile(const QString& value);
