#pragma once

#include <QByteArray>
#include <QString>

/// What the file at `path` holds, or "(none)" when it can't be read, which no test writes.
QByteArray ReadContent(const QString& path);
/// Writes `content` into the file at `path`, made anew or cut to it; the test fails where it can't.
void WriteContent(const QString& path, const QByteArray& content);
