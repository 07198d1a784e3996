/*
 * Checks that preparing a new profile copies each installed file unchanged into the support folder
 * even when setting file modes fails with one of three error codes.
 */
#include "services/Profile.h"
#include "support/core/NoModes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    // A file that can't be opened reads as "(none)", so a missing copy differs from an empty
    // installed file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

TEST(Profile, ANewProfileIsFilledOnAFileSystemThatKeepsNoModes)
{
    const QStringList installed = QDir(GetInstalledFilesFolder()).entryList(QDir::Files);
    ASSERT_THAT(installed, testing::Contains("main.cuix"));
    for (const int code : {ENOSYS, EOPNOTSUPP, EPERM}) {
        const QTemporaryDir folder;
        const CNyProfileManager profile(folder.filePath("profile"));
        const pid_t process = fork();
        if (process == 0) {
            // The failure stays inside the forked child. If Prepare hangs, the alarm kills the
            // child, so WIFEXITED is false and the test fails instead of blocking.
            alarm(20);
            QString error;
            _exit(!FailModeChanges(code) ? 2 : profile.Prepare(error) ? 0 : 1);
        }
        int status = 0;
        waitpid(process, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "setting a mode answered " << code;
        for (const QString& name : installed)
            EXPECT_TRUE(ReadBytes(profile.GetSupportFolder() + '/' + name) ==
                        ReadBytes(GetInstalledFilesFolder() + '/' + name))
                << name.toStdString() << ", setting a mode answered " << code;
    }
}

} // namespace
