#pragma once

#include <QString>

// Stored paths may come from a system that separates with '\', so both separators are read and '/' is written.

/// The path with every '\' turned into '/'.
QString WithForwardSlashes(QString path);

/// What follows the last separator; the whole path when it has none.
QString FileNameOf(const QString& path);

/// What precedes the last separator; empty when the path has none.
QString FolderOf(const QString& path);

/// Whether two paths name the same file, however they are spelled. Empty paths name no file.
bool qvutPathIsSame(const QString& first, const QString& second);

bool qvutPathIsAbsolute(const QString& path);

/// The application folder: the executable, the module, the resource libraries and the installed files.
QString qvutGetZelkAppDir();

/// Looks for the file `name` in `folder`; when it is there, `found` takes its full path.
bool qvutFindOnPath(QString& found, const QString& folder, const QString& name);
