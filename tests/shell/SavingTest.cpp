// What Apply and OK write when files can't be written, or when something else writes them too.

#include "shell/CUIDlg.h"
#include "support/editor/EditorDriver.h"
#include "support/model/FileBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gmock/gmock.h>

#include <sys/stat.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kFiles[] = {"main.cuix", "extra.cuix", "more.cuix"};

struct Saving : testing::Test
{
    void Open() { editor.Open(main.File(), {extra.File(), more.File()}); }

    void AddToolbar(const QString& name, const QString& group = {})
    {
        FileBuilder(*editor.File(group)).Toolbar(name);
        editor.Dialog().UpdateApplyButton();
    }

    std::vector<QString> SavedToolbars(const QString& name) const
    {
        return NamesOf(*editor.Saved(name)->GetMenuGroup()->GetToolbars());
    }

    QByteArray Bytes(const QString& name) const
    {
        QFile file(editor.host.Path(name));
        // A file that can't be opened reads as empty, so a comparison with known content fails
        // rather than crashes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /// Size, time and inode change with any write, even one of the same bytes.
    QString Identity(const QString& name) const
    {
        // The structure starts as zeros, so a failed stat does not put random numbers into the
        // text.
        struct stat status = {};
        ::stat(QFile::encodeName(editor.host.Path(name)).constData(), &status);
        return QString("%1 %2 %3").arg(status.st_ino).arg(status.st_mtim.tv_nsec).arg(status.st_size);
    }

    QStringList FilesInFolder() const
    {
        // Hidden and system entries are included so that a temporary file left by a save shows up
        // too. The names come sorted, which the exact comparison below relies on.
        return QDir(editor.host.Path(".")).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    EditorDriver editor;
    FileBuilder main{"MAIN"};
    FileBuilder extra{"EXTRA"};
    FileBuilder more{"MORE"};
};

TEST_F(Saving, AFileThatSomethingElseChangedIsReplacedOnlyWhenTheUserSaysSo)
{
    const QString question = "'main.cuix' has been changed on disk since it was opened here. Do you want to replace "
                             "those changes with these?";
    // The two writers differ in what they leave to notice: the first changes the content and its
    // length, the second only one letter. "MAIN" and "MAIX" are equally long, so a check of the
    // size would miss it.
    const std::function<void(Saving&)> otherWriters[] = {
        // Another Velmora on the same profile saves its own copy.
        [](Saving& test) {
            CNyCustSection other;
            ASSERT_TRUE(other.Load(test.editor.host.Path("main.cuix")));
            FileBuilder(other).Toolbar("Theirs");
            ASSERT_TRUE(other.Save());
        },
        // Another program changes bytes in place, and the size stays.
        [](Saving& test) {
            QFile file(test.editor.host.Path("main.cuix"));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            QByteArray content = file.readAll();
            content.replace("MAIN", "MAIX");
            file.seek(0);
            file.write(content);
        },
    };
    for (const QString button : {"OK", "Apply"}) {
        for (const auto& writeOther : otherWriters) {
            SCOPED_TRACE(button.toStdString());
            Open();
            AddToolbar("Mine");
            writeOther(*this);
            const QByteArray theirs = Bytes("main.cuix");

            // No has to leave everything as it was: their bytes on disk, no backup, and the edits
            // still waiting in the open dialog.
            editor.prompts.WillAnswer(Answer::No);
            editor.Press(button);
            EXPECT_THAT(editor.prompts.TakeMessages(), ElementsAre(question));
            ASSERT_TRUE(editor.IsOpen());
            EXPECT_EQ(Bytes("main.cuix"), theirs);
            EXPECT_FALSE(QFile::exists(editor.host.Path("main.cuix.bak")));
            EXPECT_TRUE(editor.IsEnabled("Apply")) << "the edits are kept";

            // The answer No must not count as settled, so the same press asks the same question
            // again before it writes.
            editor.prompts.WillAnswer(Answer::Yes);
            editor.Press(button);
            EXPECT_THAT(editor.prompts.TakeMessages(), ElementsAre(question));
            EXPECT_THAT(SavedToolbars("main.cuix"), ElementsAre("Mine"));
            EXPECT_EQ(Bytes("main.cuix.bak"), theirs) << "the backup holds what the other one wrote";
            EXPECT_EQ(editor.IsOpen(), button == "Apply");
            if (editor.IsOpen())
                editor.Press("Cancel");
            // The next round expects that no backup exists after No, so the one made here has to
            // go.
            QFile::remove(editor.host.Path("main.cuix.bak"));
        }
    }
}

TEST_F(Saving, AFileThatWasOnlyTouchedOrIsOursAgainIsNotAskedAbout)
{
    Open();
    AddToolbar("Mine");
    editor.Press("Apply");
    // Copied over with the same bytes: a new inode and time, the same content.
    const QByteArray ours = Bytes("main.cuix");
    QFile::remove(editor.host.Path("main.cuix"));
    QFile file(editor.host.Path("main.cuix"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ours);
    file.close();

    AddToolbar("More");
    editor.Press("OK");
    EXPECT_THAT(editor.prompts.TakeMessages(), IsEmpty());
    EXPECT_THAT(SavedToolbars("main.cuix"), ElementsAre("Mine", "More"));
}

TEST_F(Saving, AFailureOnTheSecondOfThreeFilesLeavesAllThreeAsTheyWere)
{
    Open();
    AddToolbar("Main");
    AddToolbar("Extra", "EXTRA");
    AddToolbar("More", "MORE");
    QStringList before;
    for (const char* name : kFiles)
        before << Identity(name);
    // The protected file is the middle one, so there is a file on either side that could wrongly
    // be written. Changing permissions does not alter the size, the modification time or the
    // inode, so the identities taken before still hold.
    QFile::setPermissions(editor.host.Path("extra.cuix"), QFile::ReadOwner);

    for (const QString button : {"Apply", "OK"}) {
        SCOPED_TRACE(button.toStdString());
        editor.prompts.WillAnswer(Answer::Ok);
        editor.Press(button);
        EXPECT_EQ(editor.prompts.TakeMessages().value(0), "Customization file 'extra.cuix' is write protected.");
        EXPECT_EQ(editor.host.History().last(), editor.host.Path("extra.cuix") + ": The file is read-only.");
        ASSERT_TRUE(editor.IsOpen());
        QStringList after;
        for (const char* name : kFiles)
            after << Identity(name);
        EXPECT_EQ(after, before);
        // The filter finds ".cuix" anywhere in a name, so "main.cuix.bak" or a temporary name
        // built on it would appear here as well.
        EXPECT_THAT(FilesInFolder().filter(".cuix"), ElementsAre("extra.cuix", "main.cuix", "more.cuix"))
            << "no backup, and nothing left beside the files";
    }

    editor.Press("Cancel");
    EXPECT_THAT(SavedToolbars("main.cuix"), IsEmpty());
}

TEST_F(Saving, AnUntouchedFileIsNotRewrittenAndCantBlockTheSave)
{
    Open();
    // The partial file is protected but never edited, so the save has no reason to open it for
    // writing and must not fail over it.
    QFile::setPermissions(editor.host.Path("extra.cuix"), QFile::ReadOwner);
    const QString untouched = Identity("more.cuix");
    AddToolbar("Main");
    editor.Press("Apply");
    EXPECT_THAT(editor.prompts.TakeMessages(), IsEmpty());
    AddToolbar("Again");
    editor.Press("OK");

    EXPECT_FALSE(editor.IsOpen());
    EXPECT_THAT(SavedToolbars("main.cuix"), ElementsAre("Main", "Again"));
    // The identity would differ even after a write of the same bytes, so this shows that the file
    // was left out of both saves.
    EXPECT_EQ(Identity("more.cuix"), untouched);
    EXPECT_TRUE(QFile::exists(editor.host.Path("main.cuix.bak")));
    EXPECT_FALSE(QFile::exists(editor.host.Path("extra.cuix.bak"))) << "backups follow what is written";
    EXPECT_FALSE(QFile::exists(editor.host.Path("more.cuix.bak")));
}

} // namespace
