/*
 * Works a ribbon panel preview with the mouse and compares the panel's model, the selection and
 * the signals afterwards. The fixture builds one panel in a file and hands the file to the section
 * list, where the preview looks things up. Items are dragged within the preview, and commands are
 * dragged in from outside through the drag manager; a change goes to the model, then the preview
 * rebuilds its elements, then the signal is sent. Later tests rebuild the preview themselves and
 * look at the text, image and size of single elements.
 */
#include "controls/ribbon/CuiPanelPreviewWnd.h"

#include "controls/ribbon/DropIndicator.h"
#include "controls/ribbon/RibbonButtons.h"
#include "controls/ribbon/RibbonColors.h"
#include "files/CustSectionList.h"
#include "rules/CommandImport.h"
#include "services/Document.h"
#include "services/DragData.h"
#include "services/Images.h"
#include "support/host/TestHost.h"
#include "support/model/FileBuilder.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Rows are joined with '|', a sub-panel is in brackets, and the panel break is '/'.
QString Describe(const CNyList<CNyRibbonItem>& items, const QString& joint = "|")
{
    QStringList parts;
    for (const CNyRibbonItem* item : items) {
        // Items in a row are joined with blanks, while a sub-panel falls back to '|' for its rows.
        // "A B C [D|E]|/|F" is thus a row of three items and a sub-panel of two rows, then the
        // break, then a row with F.
        if (const auto* row = dynamic_cast<const CNyRibbonRow*>(item))
            parts << Describe(row->Items(), " ");
        else if (const auto* subPanel = dynamic_cast<const CNyRibbonRowPanel*>(item))
            parts << '[' + Describe(subPanel->Items()) + ']';
        else
            parts << (item->GetType() == kRibbonItemPanelBreak ? "/" : item->GetText());
    }
    return parts.join(joint);
}

// Searches depth first and returns the first match or null. For a row or a sub-panel the result of
// the inner search replaces a match on its own text, so containers themselves are not found.
CNyRibbonItem* FindByText(const CNyList<CNyRibbonItem>& items, const QString& text)
{
    for (CNyRibbonItem* item : items) {
        CNyRibbonItem* found = item->GetText() == text ? item : nullptr;
        if (const auto* row = dynamic_cast<const CNyRibbonRow*>(item))
            found = FindByText(row->Items(), text);
        else if (const auto* subPanel = dynamic_cast<const CNyRibbonRowPanel*>(item))
            found = FindByText(subPanel->Items(), text);
        if (found)
            return found;
    }
    return nullptr;
}

class PanelPreview : public testing::Test
{
protected:
    // A point of the window outside the preview, whereas kMargin is inside the preview but on no
    // item.
    static constexpr QPoint kNowhere{500, 300};
    static constexpr QPoint kMargin{1, 1};
    static constexpr char kUnchanged[] = "A B C [D|E]|/|F";

    void SetUp() override
    {
        // The section list takes the file over, and the builder goes on adding panels and commands
        // to it afterwards.
        sections.Append(main.Take());
        preview.m_pSections = &sections;
        QObject::connect(&preview, &CCuiPanelPreviewWnd::ElementSelected,
                         [this](const CNyRibbonItem* item) { heard << "select " + TextOf(item); });
        QObject::connect(&preview, &CCuiPanelPreviewWnd::PanelChanged, [this](const CNyRibbonItem* item) {
            EXPECT_TRUE(preview.FindElementByItem(item)) << "the preview rebuilds itself first";
            heard << "changed " + TextOf(item);
        });
        edit.move(400, 0);
        window.resize(600, 400);
        ShowNewPanel();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void ShowNewPanel()
    {
        panel = main.Panel("Draw", {{"A", "B", "C"}, {"F"}});
        // The builder leaves the panel break at the end; moving it from index 2 to 1 puts it
        // between the two rows, as in kUnchanged.
        panel->Items().Move(2, 1);
        main.SubPanel(panel->GetRowAt(0), {{"D"}, {"E"}});
        preview.SetPanel(panel);
    }

    static QString TextOf(const CNyRibbonItem* item) { return item ? item->GetText() : "nothing"; }
    QStringList Heard() { return std::exchange(heard, {}); }

    CNyRibbonItem* Item(const QString& text) const { return FindByText(panel->Items(), text); }
    /// The point of a zone that is closest to the other zones.
    QPoint At(const QString& text, PreviewDropZone zone = kDropLeft) const
    {
        const QRect rect = preview.FindElementByItem(Item(text))->GetRect();
        const int middle = rect.left() + rect.width() / 2;
        // Indexed by the zone, so the order must match PreviewDropZone: left, right, above, below.
        // The points lie close to the borders between zones: two pixels below the top still means
        // above, three already means left.
        const QPoint points[] = {{middle, rect.top() + 3},
                                 {middle + 1, rect.bottom() - 2},
                                 {middle, rect.top() + 2},
                                 {middle, rect.bottom() - 1}};
        return points[zone];
    }

    // The preview sits at the window's origin, so its element rectangles can be used as window
    // points without mapping.
    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, from);
        QTest::mouseMove(window.windowHandle(), to);
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, to);
    }
    // The mouse moves by a pixel between press and release, so that a slightly unsteady hand still
    // makes a click.
    void Click(QPoint point) { Drag(point, point + QPoint(1, 1)); }

    /// Drags a command over `via` and releases it at `to`.
    DropEffect DropCommand(const QString& group, const QString& id, QPoint via, QPoint to)
    {
        auto data = std::make_unique<CNyDragData>(kDragDataCommands);
        // The fourth field names the group of the command's file and the fifth its id, the two by
        // which the preview finds the command.
        data->GetStrings().append({{}, {}, {}, group, id, {}, {}});
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, kNowhere);
        // DoDragDrop does not return before the release, so the moves are queued first and run
        // while it waits. The captured references stay valid because this function is still
        // waiting too.
        QTimer::singleShot(0, [&] {
            QTest::mouseMove(window.windowHandle(), via);
            EXPECT_EQ(ShowsIndicator(), preview.m_bEditable);
            QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, to);
        });
        return GetDragManager()->DoDragDrop(std::move(data));
    }

    // Draws the preview and looks for a pixel in the exact colour of the drop indicator, so
    // nothing else in the preview may use that colour. Reading the image as one run of QRgb needs
    // 32-bit pixels.
    bool ShowsIndicator()
    {
        const QImage image = preview.grab().toImage();
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
        return std::count(pixels, pixels + image.width() * image.height(), kRibbonDropIndicator.rgb()) > 0;
    }

    template <typename ItemType>
    ItemType* Add(const QString& id, const QString& text)
    {
        // Appends to the first row of the model; the preview shows the item only after the rebuild
        // in Shown().
        auto* item = static_cast<CNyRibbonRow*>(panel->GetRowAt(0))->InsertItem<ItemType>(kAppend);
        item->SetId(id);
        item->SetText(text);
        return item;
    }
    template <typename Element>
    const Element& Shown(const CNyRibbonItem* item)
    {
        // The rebuild brings in changes made to the model since the last one. It also replaces the
        // elements, so a returned reference should not be kept across the next call. An element of
        // another type makes the cast throw.
        preview.Rebuild();
        return dynamic_cast<const Element&>(*preview.FindElementByItem(item));
    }
    static bool Is(const QPixmap& image, const QString& name, ImageSize size)
    {
        // Two null images compare equal, so the first check keeps a missing image from passing for
        // the expected one.
        return !image.isNull() && image.toImage() == zelkLoadImage({}, name, size).pixmap.toImage();
    }

    TestHost host;
    FileBuilder main{"MAIN"};
    CCustSectionList sections;
    CNyRibbonPanelSource* panel = nullptr;
    QStringList heard;
    // The edit and the preview are children of the window but also members. Declared after it,
    // they are destroyed before it and leave its list of children, so the window does not try to
    // delete them.
    QWidget window;
    QLineEdit edit{&window};
    CCuiPanelPreviewWnd preview{&window};
};

TEST_F(PanelPreview, ClicksSelectAndDeselect)
{
    Click(At("D"));
    EXPECT_EQ(preview.GetSelectedItem(), Item("D"));
    // A second click on the selected item clears the selection without a signal. The one "select
    // nothing" follows "select B" and comes from the click on the margin.
    Click(At("D"));
    EXPECT_EQ(preview.GetSelectedItem(), nullptr);
    // Even a drag that ends outside the preview selects the item it started from.
    Drag(At("B"), kNowhere);
    Click(kMargin);
    EXPECT_THAT(Heard(), ElementsAre("select D", "select B", "select nothing"));
}

TEST_F(PanelPreview, AClickCountsAlthoughTakingTheFocusRebuildsThePreview)
{
    edit.setFocus();
    QTest::keyClicks(&edit, "x");
    // The press takes the focus from the edit, whose handler rebuilds the preview before the press
    // is dealt with. An element looked up earlier would be gone by then.
    QObject::connect(&edit, &QLineEdit::editingFinished, &preview, [this] {
        heard << "commit";
        preview.Rebuild();
    });
    Click(At("B"));
    EXPECT_THAT(Heard(), ElementsAre("commit", "select B"));
}

TEST_F(PanelPreview, DraggingMovesAnItemToTheZone)
{
    // Left and right put the item into the target's row, above and below give it a row of its own.
    // The row it leaves stays even if it is empty: F to the right of D ends in "/|" with nothing
    // behind it, and D below E gives "[|E|D]".
    const std::tuple<QString, QString, PreviewDropZone, QString> cases[] = {
        {"A", "C", kDropLeft, "B A C [D|E]|/|F"},  {"A", "C", kDropRight, "B C A [D|E]|/|F"},
        {"C", "A", kDropLeft, "C A B [D|E]|/|F"},  {"F", "D", kDropRight, "A B C [D F|E]|/|"},
        {"A", "B", kDropAbove, "A|B C [D|E]|/|F"}, {"A", "B", kDropBelow, "B C [D|E]|A|/|F"},
        {"A", "F", kDropAbove, "B C [D|E]|/|A|F"}, {"A", "F", kDropBelow, "B C [D|E]|/|F|A"},
        {"A", "E", kDropAbove, "B C [D|A|E]|/|F"}, {"D", "E", kDropBelow, "A B C [|E|D]|/|F"},
    };
    for (const auto& [moved, target, zone, result] : cases) {
        ShowNewPanel();
        Drag(At(moved), At(target, zone));
        EXPECT_EQ(Describe(panel->Items()), result);
        // The moved item becomes the selected one, but no separate "select" is sent for that.
        EXPECT_THAT(Heard(), ElementsAre("changed " + moved));
        EXPECT_EQ(preview.GetSelectedItem(), Item(moved));
    }
}

TEST_F(PanelPreview, AnItemThatWouldLandWhereItIsStays)
{
    // Right of A and left of C are both the place B already has, and the third target is B itself.
    // Such a drag sends no signal at all, not even a selection.
    for (const QPoint to : {At("A", kDropRight), At("C", kDropLeft), At("B", kDropBelow)})
        Drag(At("B"), to);
    EXPECT_EQ(Describe(panel->Items()), kUnchanged);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_FALSE(ShowsIndicator());
}

TEST_F(PanelPreview, ADroppedCommandOfAnotherFileIsImported)
{
    FileBuilder partial("AEC");
    partial.Command("Door");
    sections.Append(partial.Take());

    // The group is written in lower case while the file is called "AEC", so the lookup must ignore
    // case.
    EXPECT_EQ(DropCommand("aec", "ID_Door", At("A"), At("F", kDropBelow)), kDropMove);
    EXPECT_EQ(Describe(panel->Items()), "A B C [D|E]|/|F|Door");
    // The button must refer to a macro in the panel's own file, which shows that the command was
    // copied there.
    EXPECT_TRUE(FindMacroById(main.File(), static_cast<CNyRibbonCommandButton*>(Item("Door"))->GetMacroId()));
    EXPECT_THAT(Heard(), ElementsAre("changed Door"));
    EXPECT_EQ(preview.GetSelectedItem(), Item("Door"));
}

TEST_F(PanelPreview, ADragThatComesToNothingLeavesNoTrace)
{
    // Released outside the preview, released on its margin, an id the file does not have, and a
    // group that no file has.
    const std::tuple<QString, QString, QPoint> cases[] = {
        {"MAIN", "ID_A", kNowhere}, {"MAIN", "ID_A", kMargin}, {"MAIN", "ID_Gone", At("B")}, {"GONE", "ID_A", At("B")}};
    for (const auto& [group, id, to] : cases) {
        DropCommand(group, id, At("B"), to);
        EXPECT_FALSE(ShowsIndicator());
    }
    // A plain click must work as usual afterwards, which it would not if part of a drag were still
    // pending.
    Click(At("B"));
    EXPECT_THAT(Heard(), ElementsAre("select B"));
    EXPECT_EQ(Describe(panel->Items()), kUnchanged);
}

TEST_F(PanelPreview, AReadOnlyPreviewOnlySelects)
{
    preview.m_bEditable = false;
    EXPECT_EQ(DropCommand("MAIN", "ID_A", At("B"), At("B")), kDropNone);
    Drag(At("A"), At("F"));
    EXPECT_THAT(Heard(), ElementsAre("select A"));
    EXPECT_EQ(Describe(panel->Items()), kUnchanged);
}

TEST_F(PanelPreview, ItemsAndPanelsMayGoBehindItsBack)
{
    // The points are taken while both items exist, since At() needs an item and its element.
    const QPoint a = At("A");
    const QPoint f = At("F");
    // Index 2 is the row with F, behind the break. The preview is not told, so it still has an
    // element for an item that is gone; drags from it or onto it must change nothing.
    panel->RemoveRowAt(2);
    Drag(a, f);
    Drag(f, a);
    DropCommand("MAIN", "ID_A", a, f);
    EXPECT_EQ(Describe(panel->Items()), "A B C [D|E]|/");

    // This destroys the file and the panel in it, so the fixture's panel pointer must not be used
    // from here on.
    sections.Clear();
    EXPECT_EQ(preview.HitTest(a), nullptr);
    Drag(a, f);
    preview.Rebuild();
    EXPECT_FALSE(ShowsIndicator());
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(PanelPreview, TheButtonStyleDecidesOnSizeAndText)
{
    // The line break in the name turns into a blank on the button. The button has no text of its
    // own and so shows the command's name, whereas the toggle brings its own text.
    CNyMenuMacro* command = main.Command("Two\nPoints");
    command->SetSmallImage("ARC");
    command->SetLargeImage("CIRCLE");
    auto* button = Add<CNyRibbonCommandButton>({}, {});
    button->SetMacroId(command->GetElementId());
    auto* toggle = Add<CNyRibbonToggleButton>({}, "Snap");

    // The styles treat the two differently in one case: the large horizontal one hides the text
    // that comes from the command but keeps the toggle's own.
    const std::tuple<RibbonButtonStyle, bool, QString, QString> cases[] = {
        {kButtonStyleLargeVertical, true, "Two Points", "Snap"},
        {kButtonStyleLargeHorizontal, true, "", "Snap"},
        {kButtonStyleSmallWithText, false, "Two Points", "Snap"},
        {kButtonStyleSmallWithoutText, false, "", ""},
    };
    for (const auto& [style, large, text, toggleText] : cases) {
        button->SetButtonStyle(style);
        toggle->SetButtonStyle(style);
        EXPECT_EQ(Shown<CCuiRibbonButton>(toggle).m_strText, toggleText);
        const auto& shown = Shown<CCuiRibbonButton>(button);
        EXPECT_EQ(shown.m_strText, text);
        EXPECT_TRUE(large ? Is(shown.m_image, "CIRCLE", kImageLarge) : Is(shown.m_image, "ARC", kImageSmall));
        EXPECT_TRUE(preview.rect().contains(shown.GetRect()));
    }
}

TEST_F(PanelPreview, ALargeButtonBreaksItsTextWhereThatMakesItNarrowest)
{
    auto* button = Add<CNyRibbonCommandButton>({}, {});
    button->SetButtonStyle(kButtonStyleLargeVertical);
    const auto widthWith = [&](const QString& text) {
        button->SetText(text);
        return Shown<CCuiRibbonButton>(button).GetRect().width();
    };
    // Breaking behind "Dimensions" here, and in front of it in the next text, leaves that word as
    // the widest line, so the button is no wider than with the word alone.
    EXPECT_EQ(widthWith("Dimensions of it"), widthWith("Dimensions"));
    EXPECT_EQ(widthWith("To a Dimensions"), widthWith("Dimensions"));
    // Measuring the lines at each of these blanks would take minutes.
    const QString half = QString("Line ").repeated(10000).trimmed();
    // The best break is the blank in the middle, which leaves two lines of the same width. Taking
    // one character off the second line leaves the first as the widest, so the width must not
    // change.
    EXPECT_EQ(widthWith(half + ' ' + half), widthWith(half + ' ' + half.chopped(1)));
}

TEST_F(PanelPreview, ASplitButtonLooksLikeItsFirstCommand)
{
    auto* split = Add<CNyRibbonSplitButton>({}, "Own");
    split->SetButtonStyle(kButtonStyleSmallWithText);
    split->SetSmallImage("ARC");
    // A separator is no command, so the split button still shows its own text and image.
    split->InsertItem<CNyRibbonSeparator>(kAppend);
    EXPECT_EQ(Shown<CCuiRibbonButton>(split).m_strText, "Own");
    EXPECT_TRUE(Is(Shown<CCuiRibbonButton>(split).m_image, "ARC", kImageSmall));

    main.Command("Circle")->SetSmallImage("CIRCLE");
    split->InsertItem<CNyRibbonCommandButton>(kAppend)->SetMacroId("ID_Circle");
    EXPECT_EQ(Shown<CCuiRibbonButton>(split).m_strText, "Circle");
    // With static text the button keeps its own text, but the image still comes from the first
    // command.
    split->SetBehavior(kBehaviorSplitWithRecentStaticText);
    EXPECT_EQ(Shown<CCuiRibbonButton>(split).m_strText, "Own");
    EXPECT_TRUE(Is(Shown<CCuiRibbonButton>(split).m_image, "CIRCLE", kImageSmall));
}

TEST_F(PanelPreview, BuiltInItemsAreKnownByTheirIds)
{
    // The toggle has neither an image nor a macro set; its id alone has to lead to the image of
    // this command.
    main.Command("QCalc")->SetSmallImage("CALCULATOR");
    const auto* toggle = Add<CNyRibbonToggleButton>("ZkQuickCalcCommandToggleButton", {});
    EXPECT_TRUE(Is(Shown<CCuiRibbonButton>(toggle).m_image, "CALCULATOR", kImageSmall));
    const auto* dropDown = Add<CNyRibbonDataBoundDropDown>("ZkATTMODEDataBoundDropDown", {});
    EXPECT_TRUE(Is(Shown<CCuiRibbonButton>(dropDown).m_image, "RETAIN_ATTRIBUTE", kImageLarge));

    // This id differs from the known one below in case, and the item in type, so the box gets the
    // default width and no value.
    const auto* unknown = Add<CNyRibbonGalleryControl>("layercontrol", {});
    EXPECT_EQ(Shown<CCuiRibbonComboBox>(unknown).GetRect().width(), 160);
    EXPECT_EQ(Shown<CCuiRibbonComboBox>(unknown).GetValue(), "");

    const auto* layers = Add<CNyRibbonControl>("LayerControl", {});
    // The value is read from the current document's database, so it changes with that document and
    // is empty once no document is open.
    qvDocManagerPtr()->GetCurrentDocument()->GetDatabase().clayer = "Walls";
    EXPECT_EQ(Shown<CCuiRibbonComboBox>(layers).GetValue(), "Walls");
    qvDocManagerPtr()->CloseCurrentDocument();
    EXPECT_EQ(Shown<CCuiRibbonComboBox>(layers).GetValue(), "");
}

} // namespace
