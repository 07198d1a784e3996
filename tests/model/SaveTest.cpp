/*
 * Saves, loads and backs up a section in a temporary folder and checks both the bytes on disk and
 * the state left in memory. The fixture saves a file, remembers its bytes and then edits the
 * section, so disk and memory differ when a test body begins. Tests of failing saves run the
 * failure and then one shared check that nothing moved. The partial file tests use the same
 * fixture but look at how stored relative paths are matched with full ones.
 */
#include "FileTest.h"
#include "model/XmlFormat.h"
#include "platform/FileTransaction.h"
#include "support/model/FileBuilder.h"

#include <QDateTime>
#include <QDir>
#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

using testing::ElementsAre;

namespace {

/// Makes writes beyond a file size fail, as they would on a full disk.
class FullDisk
{
public:
    // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write returns an error instead, so the ignoring has to come before the limit is
    // set.
    explicit FullDisk(rlim_t size) : m_previousHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_previousLimit);
        // Only the soft limit is lowered. A process without privileges could not raise the hard
        // limit again, and the destructor has to restore the old value.
        const rlimit limit{size, m_previousLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
    {
        // The limit goes back first, so that it is never in force while the signal can end the
        // process.
        setrlimit(RLIMIT_FSIZE, &m_previousLimit);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    void (*m_previousHandler)(int);
    rlimit m_previousLimit{};
};

/// Starts with a saved file that has been edited since.
class Save : public FileTest
{
protected:
    Save()
    {
        EXPECT_TRUE(m_file.SaveAs(Path()));
        m_saved = Read(Path());
        // Sets the modified flag and makes the section differ from m_saved, so an accidental write
        // shows up in the bytes.
        m_file.GetMenuGroup()->SetName("EDITED");
    }

    // Expects that the last call failed, that the section was modified before it, and that its
    // path was Path(). A failed save under another name must not take over that name either.
    void ExpectNothingSaved() const
    {
        EXPECT_EQ(Read(Path()), m_saved);
        // The lock of the folder's saves stays; nothing else of the save does.
        EXPECT_THAT(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden),
                    ElementsAre(".velmora.lock", "main.cuix"));
        EXPECT_TRUE(m_file.IsModified());
        EXPECT_EQ(m_file.GetFilePath(), Path());
        EXPECT_NE(m_file.GetLastError(), "");
    }

    CNyCustSection m_file;
    QByteArray m_saved;
};

using PartialFiles = Save;

} // namespace

TEST_F(Save, AWriteThatFailsHalfWayLeavesTheOldFile)
{
    // A short file fails only when its buffer is flushed, a long one already while it is written.
    for (const int length : {100, 100'000}) {
        m_file.GetMenuGroup()->SetDisplayName(QString(length, 'x'));
        // The limit lives only as long as this lambda. The checks after it, and the test's own
        // output, run without it. The name alone fills the limit of 100 or 100,000 bytes, so the
        // XML around it always goes over.
        const auto saveOnFullDisk = [&] {
            const FullDisk disk(length);
            return m_file.Save();
        };
        EXPECT_FALSE(saveOnFullDisk());
        ExpectNothingSaved();
    }
    // The failures must leave the section able to save: the same object succeeds once there is
    // room, and the old error text is cleared.
    EXPECT_TRUE(m_file.Save());
    EXPECT_FALSE(m_file.IsModified());
    EXPECT_EQ(m_file.GetLastError(), "");
}

TEST_F(Save, ReadingTheFileAgainCountsAsAChangeAndAFailedReadDoesNot)
{
    const quint64 edited = m_file.GetChangeCount();
    ASSERT_TRUE(m_file.Load(Path()));
    const quint64 read = m_file.GetChangeCount();
    EXPECT_GT(read, edited);
    EXPECT_FALSE(m_file.Load(Path("missing.cuix")));
    EXPECT_EQ(m_file.GetChangeCount(), read);
}

TEST_F(Save, FailsOnAReadOnlyFileAndOnAPathThatTakesNoFile)
{
    QFile::setPermissions(Path(), QFile::ReadOwner);
    // In turn: the read-only file itself, a file in a folder that does not exist, the folder in
    // place of a file, and no path.
    for (const QString& path : {Path(), Path("missing/main.cuix"), m_folder.path(), QString()}) {
        EXPECT_FALSE(m_file.SaveAs(path));
        ExpectNothingSaved();
    }
}

TEST_F(Save, TheBackupCopiesTheFileOnDiskAndFollowsThePath)
{
    ASSERT_TRUE(m_file.WriteBackupFile());
    // The backup equals the first save although the name in memory is now EDITED: it is taken from
    // the disk, not from the model.
    EXPECT_EQ(Read(m_file.GetBackupFilePath()), m_saved);
    EXPECT_TRUE(m_file.IsModified());
    EXPECT_TRUE(CNyCustSection().Load(m_file.GetBackupFilePath()));

    // No file exists at the new path, so there is nothing to copy, and the backup path now belongs
    // to the new name.
    m_file.SetFilePath(Path("other.cuix"));
    EXPECT_FALSE(m_file.WriteBackupFile());
    EXPECT_FALSE(QFile::exists(m_file.GetBackupFilePath()));
}

TEST_F(Save, AFileOfManyMegabytesIsWrittenAndBackedUpWhole)
{
    // Written and copied in pieces: commands close themselves after many pieces have gone to the disk, a macro spans
    // pieces, and the stamp hashes the same bytes as a later look at the disk.
    FileBuilder large("LARGE");
    for (int i = 0; i < 20'000; ++i)
        large.Command(QString("Command%1").arg(i));
    large.Command("Long")->SetMacro(QString(3'000'000, 'm'));
    for (int i = 0; i < 1'000; ++i)
        large.Toolbar(QString("Toolbar%1").arg(i));
    const QByteArray text = WriteXml(*large.File());
    ASSERT_GT(text.size(), 5'000'000);
    ASSERT_TRUE(text.contains("macro=\"^C^C_command19999 \"/>\n"));

    ASSERT_TRUE(large.File()->SaveAs(Path("large.cuix")));
    EXPECT_EQ(Read(Path("large.cuix")), text);
    QFile saved(Path("large.cuix"));
    ASSERT_TRUE(saved.open(QIODevice::ReadWrite));
    // Moves the time a minute ahead while the bytes stay the same. A check that went by the time
    // alone would report a change here.
    ASSERT_TRUE(saved.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    saved.close();
    EXPECT_EQ(large.File()->CheckDiskFile(), DiskChange::kUnchanged);

    CFileTransaction backup(Path("large.cuix"));
    large.File()->StageBackup(backup);
    backup.Commit();
    EXPECT_EQ(Read(large.File()->GetBackupFilePath()), text);
    // Keeps the length the same, so that only the content can give the change away.
    Write(text.left(text.size() - 2) + "X\n", "large.cuix");
    EXPECT_EQ(large.File()->CheckDiskFile(), DiskChange::kChanged);
}

TEST_F(PartialFiles, AFullPathMatchesAStoredRelativeOne)
{
    m_file.AddPartialFile("more\\a.cuix");
    m_file.AddPartialFile("../b.cuix");
    m_file.AddPartialFile("elsewhere.cuix");
    CNyCustSection partial;
    // Without a path the section is refused; with the path of an entry that is already stored it
    // is refused as a duplicate.
    EXPECT_FALSE(m_file.AddPartialSection(&partial));
    partial.SetFilePath(Path("more/a.cuix"));
    EXPECT_FALSE(m_file.AddPartialSection(&partial));

    m_file.SetModified(false);
    // The stored entry lies in the folder more, so the same name beside the main file is no match,
    // and a miss must not mark the section as modified.
    EXPECT_FALSE(m_file.RemovePartialFile(Path("a.cuix")));
    EXPECT_FALSE(m_file.IsModified());
    EXPECT_TRUE(m_file.ReplacePartialFile(Path("more/a.cuix"), Path("c.cuix")));
    EXPECT_TRUE(m_file.IsModified());
    EXPECT_TRUE(m_file.RemovePartialFile(QDir::cleanPath(Path("../b.cuix"))));
    // No elsewhere.cuix exists beside the main file, and the name is enough to match the full
    // path. The next test has such a file, and there it is not.
    EXPECT_TRUE(m_file.RemovePartialFile("/support/elsewhere.cuix"));
    EXPECT_EQ(m_file.GetPartialFileCount(), 1);
    EXPECT_EQ(m_file.GetPartialFilePath(0), Path("c.cuix"));
}

TEST_F(PartialFiles, ANamesakeInAnotherFolderIsAnotherFile)
{
    // With this file on disk the stored relative name means the one beside the main file, so the
    // full path into another folder counts as a separate entry.
    Write(m_saved, "tools.cuix");
    m_file.AddPartialFile("tools.cuix");
    EXPECT_TRUE(m_file.AddPartialFile("/other/tools.cuix"));
    EXPECT_TRUE(m_file.RemovePartialFile("/other/tools.cuix"));
    EXPECT_EQ(m_file.GetPartialFilePath(0), "tools.cuix");
}

TEST_F(Save, KeepsALinkAndThePermissionsOfTheFileItReplaces)
{
    const QFileDevice::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QFile::setPermissions(Path(), permissions);
    ASSERT_TRUE(QFile::link(Path(), Path("link.cuix")));
    m_file.SetFilePath(Path("link.cuix"));
    ASSERT_TRUE(m_file.Save()) << m_file.GetLastError().toStdString();

    EXPECT_TRUE(QFileInfo(Path("link.cuix")).isSymLink());
    EXPECT_NE(Read(Path()), m_saved);
    // Qt reports the rights of the current user next to those of the owner, hence the two added
    // flags.
    EXPECT_EQ(QFile::permissions(Path()), permissions | QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(m_file.CheckDiskFile(), DiskChange::kUnchanged);
}
