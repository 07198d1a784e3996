/*
 * Gives each test a temporary folder, deleted along with the test object, and helpers to write
 * files there and read them back.
 */
#pragma once

#include "model/CustSection.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

/// For tests that work with files in a folder of their own.
class FileTest : public testing::Test
{
protected:
    QString Path(const QString& name = "main.cuix") const { return m_folder.filePath(name); }

    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened reads like an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString Write(const QByteArray& content, const QString& name = "main.cuix") const
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    QTemporaryDir m_folder;
};
