/*
 * Checks the program's texts and icons as its resource libraries give them, and the fallbacks that
 * stand in when a library cannot be read. The libraries are shared globals, so the fixture opens
 * them before each test and closes them after it. FormatText works without them and is tested
 * without the fixture.
 */
#include "base/Icons.h"
#include "base/ResString.h"
#include "base/strings/CommandNames.h"
#include "base/strings/Common.h"
#include "base/strings/ElementNames.h"
#include "base/strings/Messages.h"
#include "base/strings/Search.h"
#include "base/strings/Shortcuts.h"
#include "base/strings/WorkspaceHelp.h"
#include "platform/Paths.h"
#include "platform/ResourceLibrary.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <climits>

namespace {

constexpr int kLastStringId = 65535;

class Resources : public testing::Test
{
protected:
    void SetUp() override { OpenResourceLibraries(qvutGetZelkAppDir()); }
    void TearDown() override { CloseResourceLibraries(); }
};

QImage Render(const QIcon& icon)
{
    return icon.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
}

/// Fails for an icon that draws nothing, or the same as another of `icons`.
void ExpectVisibleAndDistinct(const QMap<QString, QIcon>& icons)
{
    QImage blank(16, 16, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    // Begins with a null and a blank image, so an icon that gives no picture or an empty one fails
    // just as a repeated one does.
    QList<QImage> seen{QImage(), blank};
    for (const auto [name, icon] : icons.asKeyValueRange()) {
        const QImage image = Render(icon);
        EXPECT_FALSE(seen.contains(image)) << qPrintable(name);
        seen.append(image);
    }
}

} // namespace

// Without a library LoadResString gives the text from the header, and the library's copy has to
// equal it to the last character.
TEST_F(Resources, TheTableKeepsEveryCharacterOfATextInTheHeaders)
{
    // A trailing blank, a tab, line breaks, quotes, several literals, brackets and semicolons.
    for (const ResString& text : {kStrCopyOf, kStrNameInUse, kStrUnableToSave, kStrHelpPaletteWidth, kStrNoMainFile,
                                  kStrShortcutUnassigned, kStrImageFileFilter})
        EXPECT_EQ(g_hResStrings->LoadString(text.id), LoadResString(text, nullptr)) << text.id;
}

TEST_F(Resources, TheProgramSpeaksOneLanguage)
{
    EXPECT_EQ(LoadResString(kStrAccelKeysColumn), "Keys");
    EXPECT_EQ(FormatResString(kStrPickerFileCommands, "MAIN"), "MAIN Commands");

    const QRegularExpression chinese("\\p{Han}");
    // Goes through the whole range of ids, so that texts no constant names are covered too. An id
    // without a text loads as an empty string and passes.
    for (int id = 1; id <= kLastStringId; ++id)
        EXPECT_FALSE(g_hResStrings->LoadString(id).contains(chinese)) << id;
}

TEST_F(Resources, AnIdWithSeveralFallbacksShowsEachOfThem)
{
    EXPECT_EQ(FormatResString(kStrErrorWritingFile, "a.cuix"), "Error writing file 'a.cuix'.");
    EXPECT_EQ(FormatResString(kStrFileWriteProtected, "a.cuix"), "Customization file 'a.cuix' is write protected.");
}

TEST_F(Resources, CommandNamesHaveALibraryOfTheirOwn)
{
    EXPECT_EQ(g_hKeywordRes->LoadString(kStrCommandCustAcc.id), "CUSTACC");
    EXPECT_EQ(g_hResStrings->LoadString(kStrCommandCustAcc.id), "");
}

TEST_F(Resources, MissingOrDamagedFilesLeaveTheFallbacksAndNoIcons)
{
    // Shows that the icon was there before, so that its absence at the end is due to the other
    // folder.
    ASSERT_FALSE(LoadResIcon(kIconDialog).isNull());
    const QTemporaryDir folder;
    QFile damaged(folder.filePath("tailorres.rcc"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("This is not a resource library.");
    damaged.close();

    OpenResourceLibraries(folder.path());

    // The library has "Keys" for this id, so the Chinese text can only be the fallback.
    EXPECT_EQ(LoadResString(kStrAccelKeysColumn), "按键");
    EXPECT_EQ(LoadResString(kStrCommandCui, g_hKeywordRes.get()), "CUI");
    EXPECT_EQ(LoadResString(ResString{kStrCopyOf.id, nullptr}), "");
    EXPECT_TRUE(LoadResIcon(kIconDialog).isNull());
}

TEST_F(Resources, AnArgumentIsNeverReadAsAFormat)
{
    // The first argument holds placeholders itself. The 2 and the 3 must pass over them and fill
    // those of the message.
    EXPECT_EQ(FormatResString(kStrCommandFoundInNode, "50%d %s %1", 2, 3),
              "Command found in tree node '50%d %s %1' (2/3).");
}

TEST(FormatText, FillsThePlaceholdersInTurnAndLeavesTheRestAsItIs)
{
    // Each format gets the arguments a and b. In "%s%s%s" the third place has none left and stays.
    // A doubled percent sign is no escape: in "%%s %x" the first sign is kept and "%s" becomes a,
    // which gives "%a %x".
    const std::pair<const char16_t*, QString> cases[] = {
        {u"%s of %d", "a of b"}, {u"%s%s%s", "ab%s"}, {u"100%", "100%"},         {u"%%s %x", "%a %x"}, {u"", ""},
        {u"%d%", "a%"},          {u"%", "%"},         {u"no place", "no place"},
    };
    for (const auto& [format, text] : cases)
        EXPECT_EQ(FormatText(format, {u"a", u"b"}), text) << QStringView(format).toString().toStdString();
    EXPECT_EQ(FormatText(u"%s and %s", {}), "%s and %s");
    // The lowest number has no positive counterpart, so writing it by negating it first would
    // overflow.
    EXPECT_EQ(FormatText(u"%d, %d, %d, %d", {FormatArgument(0), FormatArgument(-45), FormatArgument(LLONG_MAX),
                                             FormatArgument(LLONG_MIN)}),
              "0, -45, 9223372036854775807, -9223372036854775808");
}

TEST_F(Resources, EveryKindOfTreeNodeHasAnIconOfItsOwn)
{
    QMap<QString, QIcon> icons;
    for (int id = kIconFile; id <= kIconImageTileMenuItem; ++id) {
        // Ids within the range that have no icon are passed over; the check after the loop makes
        // sure that some were found.
        if (const QIcon icon = LoadResIcon(id); !icon.isNull())
            icons.insert(QString::number(id), icon);
    }
    ASSERT_FALSE(icons.isEmpty());
    ExpectVisibleAndDistinct(icons);
}

TEST_F(Resources, EveryIconOfTheHostIsADrawingOfItsOwn)
{
    QMap<QString, QIcon> icons;
    for (const QFileInfo& file : QDir(":/host/icons").entryInfoList())
        icons.insert(file.baseName(), QIcon(file.filePath()));
    // A folder that cannot be found lists no files, and the comparison would then pass without
    // having seen an icon.
    ASSERT_TRUE(icons.contains("DEFAULTICON"));
    ExpectVisibleAndDistinct(icons);
}
