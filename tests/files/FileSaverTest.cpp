/*
 * Checks the text that explains a failed write to the user, built from the path, the kind of file,
 * the error code and the system's own message. The first test runs through codes with fixed paths;
 * the second changes real permissions, because for EACCES the text also depends on whether the
 * file or its folder refuses the write.
 */
#include "files/FileSaver.h"
#include "platform/FileTransaction.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>

TEST(FileSaver, AFailedWriteIsExplainedByItsCause)
{
    // The path is cut down to its file name. EIO has no wording of its own, so the system's
    // message follows the colon as it was passed in.
    const struct
    {
        int code;
        bool isBackup;
        const char* text;
    } cases[] = {
        {EACCES, false, "Customization file 'main.cuix' is write protected."},
        {EROFS, false, "Customization file 'main.cuix' is write protected."},
        {ENOSPC, false, "Customization file 'main.cuix' can't be saved: there is no space left on the disk."},
        {EISDIR, false, "Customization file 'main.cuix' can't be saved: a folder of that name is in the way."},
        {ENOENT, false, "Customization file 'main.cuix' can't be saved: its folder doesn't exist."},
        {EIO, false, "Customization file 'main.cuix' can't be saved: Input/output error"},
        {EACCES, true, "The backup file 'main.cuix' can't be written: it is write protected."},
        {ENOSPC, true, "The backup file 'main.cuix' can't be written: there is no space left on the disk."},
        {EISDIR, true, "The backup file 'main.cuix' can't be written: a folder of that name is in the way."},
        {ENOENT, true, "The backup file 'main.cuix' can't be written: its folder doesn't exist."},
        {EIO, true, "The backup file 'main.cuix' can't be written: Input/output error"},
    };
    for (const auto& [code, isBackup, text] : cases)
        EXPECT_EQ(WriteFailureText("/home/me/main.cuix", isBackup, code, "Input/output error"), text) << code;
    // A lock file in the way is named by the reason, and is no fault of the file.
    EXPECT_EQ(WriteFailureText("/home/me/.velmora.lock", false, CSaveLock::kUnusableCode,
                               "/home/me/.velmora.lock is a link; remove it."),
              "Your customization files can't be saved: /home/me/.velmora.lock is a link; remove it.");
}

TEST(FileSaver, AFolderThatCantBeWrittenIsNamedAsTheCause)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("main.cuix");
    QFile file(path);
    // The file has to exist and be writable, so that the folder is left as the only cause.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const auto writable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // Without the write right nothing can be created in the folder; the right to enter it stays,
    // so the file in it can still be examined.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(WriteFailureText(path, false, EACCES, ""),
              "Customization file 'main.cuix' can't be saved: its folder " + folder.path() + " can't be written.");
    EXPECT_EQ(WriteFailureText(path, true, EACCES, ""),
              "The backup file 'main.cuix' can't be written: its folder " + folder.path() + " can't be written.");
    // A file that is read-only itself is the cause, wherever it is.
    QFile::setPermissions(path, QFile::ReadOwner);
    // The folder is still read-only here, yet the file's own protection is named first.
    EXPECT_EQ(WriteFailureText(path, false, EACCES, ""), "Customization file 'main.cuix' is write protected.");
    // Also lets the temporary folder be removed with its content at the end.
    QFile::setPermissions(folder.path(), writable);
    EXPECT_EQ(WriteFailureText(path, false, EACCES, ""), "Customization file 'main.cuix' is write protected.");
}
