/*
 * Checks that an icon button reads its icon only when it comes into view, and that it then shows
 * the icon set last.
 */
#include "controls/IconButton.h"
#include "base/Icons.h"
#include "base/strings/Common.h"
#include "platform/Paths.h"

#include <QImage>
#include <QTest>
#include <gmock/gmock.h>

namespace {

struct IconButton : testing::Test
{
    void SetUp() override { OpenResourceLibraries(qvutGetZelkAppDir()); }
    void TearDown() override { CloseResourceLibraries(); }

    static QImage Image(const QIcon& icon) { return icon.pixmap(16).toImage(); }
};

TEST_F(IconButton, ReadsNoIconOutOfViewAndShowsTheLastOneSetFromTheMomentItShows)
{
    QWidget window;
    CIconButton button(&window, "IDC_BUTTON", kIconSearch, kStrFilterCommands);
    button.SetIcon(kIconClearSearch);
    // Two icons have been set by now, and neither may have been loaded before the button is shown.
    EXPECT_TRUE(button.icon().isNull());

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_FALSE(Image(button.icon()).isNull());
    EXPECT_EQ(Image(button.icon()), Image(LoadResIcon(kIconClearSearch)));
    button.SetIcon(kIconSearch);
    EXPECT_EQ(Image(button.icon()), Image(LoadResIcon(kIconSearch)));
    // Makes sure that the two icons differ; if they looked alike, the comparisons above would
    // prove nothing.
    EXPECT_NE(Image(button.icon()), Image(LoadResIcon(kIconClearSearch)));
}

} // namespace
