/*
 * Reads and writes whole files, each opened and closed within one call.
 */
#include "support/core/FileContent.h"

#include <QFile>
#include <gtest/gtest.h>

QByteArray ReadContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

void WriteContent(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // ASSERT_TRUE leaves only this function; the calling test runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(content), content.size()) << path.toStdString();
}
