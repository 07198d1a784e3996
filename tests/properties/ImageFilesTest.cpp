/*
 * Imports images through ImportImageFile into a real folder under a TestHost and checks two
 * results: the string handed back for storing and the bytes that end up in the icon folder. That
 * folder is a profile setting, which the fixture points at "icons" before each test body runs, and
 * some tests point it elsewhere midway.
 */
#include "properties/editors/ImageFiles.h"

#include "platform/DiskFile.h"
#include "services/Profile.h"
#include "support/host/TestHost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

struct ImageFiles : testing::Test
{
    ImageFiles() { SetIconFolder(host.Path("icons")); }

    void SetIconFolder(const QString& folder)
    {
        host.System().GetProfileSettings().SetString(kGeneralConfigurationSection, kIconFilePathSetting, folder);
    }

    QString Write(const QString& name, const QByteArray& content)
    {
        ReplaceFile(host.Path(name), content);
        return host.Path(name);
    }

    TestHost host;
};

TEST_F(ImageFiles, APathIsCopiedOverAFileOfTheSameNameAndStoredByItsName)
{
    EXPECT_EQ(ImportImageFile(Write("my.png", "first")), "my.png");
    // Backslashes in the source path must lead to the same file, and the newer bytes must replace
    // the first copy.
    EXPECT_EQ(ImportImageFile(Write("my.png", "second").replace(u'/', u'\\')), "my.png");
    EXPECT_EQ(ReadWholeFile(host.Path("icons/my.png")), "second");

    // Both values already name the file inside the icon folder, so an import must not copy it over
    // itself and lose its content.
    for (const QString& copy : {QString("my.png"), host.Path("icons/../icons/my.png")}) {
        EXPECT_EQ(ImportImageFile(copy), "my.png");
        EXPECT_EQ(ReadWholeFile(host.Path("icons/my.png")), "second");
    }
}

TEST_F(ImageFiles, AFileThatCannotBeCopiedIsStoredByItsFullPath)
{
    ImportImageFile(Write("my.png", "older"));
    // The earlier copy turns read-only, so the second import can't overwrite it and has to return
    // the full source path.
    QFile::setPermissions(host.Path("icons/my.png"), QFile::ReadOwner);
    EXPECT_EQ(ImportImageFile(Write("my.png", "newer")), host.Path("my.png"));
    EXPECT_EQ(ReadWholeFile(host.Path("icons/my.png")), "older");
}

TEST_F(ImageFiles, ARelativeFolderIsTheProfilesWhereverTheProgramStarted)
{
    const QString started = QDir::currentPath();
    QDir().mkpath(host.Path("elsewhere"));
    QDir::setCurrent(host.Path("elsewhere"));
    SetIconFolder("My Icons");
    const QString copy = host.System().GetProfileManager().GetFolder() + "/My Icons/my.png";
    EXPECT_EQ(*GetIconFolder() + "/my.png", copy);
    EXPECT_EQ(ImportImageFile(Write("my.png", "image")), "my.png");
    EXPECT_EQ(ReadWholeFile(copy), "image");
    EXPECT_FALSE(QFileInfo::exists(host.Path("elsewhere/My Icons")));
    // The current directory belongs to the whole process, so later tests would inherit the change.
    QDir::setCurrent(started);
}

TEST_F(ImageFiles, WhatNamesNoFileIsRefused)
{
    const QString outside = Write("outside.png", "image");
    QDir().mkdir(host.Path("folder.png"));
    // Seen from "icons", "../outside.png" leads to an existing file and is still refused, as is a
    // folder with an image's name.
    for (const QString& value :
         {QString("outside.png"), QString("../outside.png"), host.Path("gone.png"), host.Path("folder.png")})
        EXPECT_FALSE(ImportImageFile(value)) << value.toStdString();

    SetIconFolder("");
    EXPECT_FALSE(ImportImageFile(outside));
    EXPECT_FALSE(CopyToIconFolder(outside));
}

} // namespace
