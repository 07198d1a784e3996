/*
 * Runs CSearch directly on files built in memory and checks which hits it reports and in which
 * order. Add puts a file into the shared `sections` and returns a builder for the stored copy or
 * object, so a test can go on filling it. Find and Usages each make a fresh CSearch over that list
 * and search MAIN alone, the first by text and the second by the command that an element runs, so
 * no results carry over between calls.
 */
#include "search/Search.h"
#include "files/CustSectionList.h"
#include "support/host/TestHost.h"
#include "support/model/FileBuilder.h"

#include <QRegularExpression>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

struct Search : testing::Test
{
    FileBuilder Add(const QString& group) { return FileBuilder(*sections.Append(FileBuilder(group).Take())); }

    /// The messages in short: "tree node 'Draw' Name 0".
    QStringList Find(const QString& text, SearchOptions options = {}, Qt::CaseSensitivity cases = Qt::CaseInsensitive)
    {
        CSearch search(sections, options, text, cases);
        search.SearchSection(*main.File());
        // A message of another form doesn't match and stays whole, so it shows up in full when a
        // test fails.
        static const QRegularExpression message("^Search string found in (.*) property '(.*)' at position (\\d+)\\.$");
        QStringList hits;
        for (_findlist& result : search.TakeResults())
            hits << result.message.replace(message, "\\1 \\2 \\3");
        return hits;
    }

    // Gives the elements instead of messages, so that elements with the same label can be told
    // apart. The pointers are not owned.
    std::vector<const CNyObject*> Usages(const QString& text)
    {
        CSearch search(sections, {}, text, Qt::CaseInsensitive);
        search.CollectCommandUsage(*main.File());
        std::vector<const CNyObject*> elements;
        for (const _findlist& result : search.TakeResults())
            elements.push_back(result.element);
        return elements;
    }

    TestHost host;
    // Must stand above `main`, whose initializer already calls Add and appends to this list.
    CCustSectionList sections;
    FileBuilder main = Add("MAIN");
};

TEST_F(Search, GoesThroughEveryKindOfElementAndThenTheCommands)
{
    // The elements are added in a different order from the expected hits, so the order checked is
    // that of the search itself.
    main.Tab("Zoom tab", {"Zoom panel"});
    main.Panel("Zoom panel", {{">Zoom"}});
    main.QuickAccessToolbar("Quick zoom");
    main.DoubleClick("Zoomable", "Zoom");
    main.Menu("Zoom context", "POP500");
    // The label drops both the ampersand and the "(Z)", which leaves "Zoom " with a space at its
    // end.
    main.Menu("&Zoom (Z)", "POP1", {"Zoom"})->SetDescription("To zoom");
    main.Toolbar("View", {"Zoom"})->SetDescription("All zooms");
    main.Command("Zoom")->SetDescription("Can zoom");

    EXPECT_THAT(Find("zoom"),
                ElementsAre("tree node 'View' Description 4", "tree node 'Zoom' Name 0",
                            "tree node 'Zoom context' Name 0", "tree node 'Zoom ' Name 0",
                            "tree node 'Zoom ' Description 3", "tree node 'Zoom' Name 0", "tree node 'Zoomable' Name 0",
                            "tree node 'Zoom' Command Name 0", "tree node 'Zoom' Description 4",
                            "tree node 'Zoom' Macro 5", "tree node 'Quick zoom' Name 6",
                            "tree node 'Zoom panel' Name 0", "tree node 'Zoom' Name 0", "tree node 'Zoom' Name 0",
                            "tree node 'Zoom tab' Name 0", "tree node 'Zoom panel' Name 0",
                            "command 'Zoom' Command Name 0", "command 'Zoom' Description 4", "command 'Zoom' Macro 5"));
    // With case observed, the command's name "Zoom" drops out, while its description and the
    // lower-case name in its macro remain.
    EXPECT_THAT(Find("zoom", {.searchElements = false}, Qt::CaseSensitive),
                ElementsAre("command 'Zoom' Description 4", "command 'Zoom' Macro 5"));
    // Descriptions and macros also hold "zoom" in this case, so the single hit shows that
    // `findOnly` compares just the names of tree nodes.
    EXPECT_THAT(Find("zoom", {.findOnly = true}, Qt::CaseSensitive), ElementsAre("tree node 'Quick zoom' Name 6"));
}

TEST_F(Search, OfTheMadeUpLabelsComparesOnlySomeOnTheRibbon)
{
    main.Toolbar("Draw", {"-", "#LayerControl"});
    main.Menu("Draw", "POP1", {"-"});
    auto* row = static_cast<CNyRibbonRow*>(main.Panel("Draw", {{"-"}})->GetRowAt(0));
    row->InsertItem<CNyRibbonSplitButton>(kAppend);

    // A toolbar, a menu and a ribbon row each hold a separator, but only the ribbon's is compared
    // by its label.
    EXPECT_THAT(Find("-"), ElementsAre("tree node '--' Name 0"));
    EXPECT_THAT(Find("Launcher"), ElementsAre("tree node 'Panel Dialog Box Launcher' Name 17"));
    EXPECT_THAT(Find("Primary"), ElementsAre("tree node 'Primary Command' Name 0"));
    EXPECT_THAT(Find("Row") + Find("Layer"), IsEmpty());
}

TEST_F(Search, ReportsAHitOncePerPathAndStopsAtACycle)
{
    main.Toolbar("A", {"Line", ">B"});
    main.Toolbar("B", {">A"});
    main.Menu("Top", "POP1", {">Sub", ">Sub"});
    main.Menu("Sub", {}, {"Line", ">Top", ">Sub"});

    // A gives one path to Line, and B gives another through A; the flyouts leading back are not
    // followed. Top reaches Sub twice and adds two more, which makes four.
    EXPECT_THAT(Find("Line", {.findOnly = true}), SizeIs(4));
    EXPECT_THAT(Usages("Line"), SizeIs(4));
    // The entry in Sub that leads back to Top closes a cycle and is not reported as a second hit.
    EXPECT_THAT(Find("Top"), SizeIs(1));
}

TEST_F(Search, StaysInItsFileBelowAFlyout)
{
    main.Toolbar("Draw", {">EXTRA.Walls"})->GetItemAt(0)->SetName("Wall tools");
    main.Command("Wall");
    Add("EXTRA").Toolbar("Walls", {"Wall"});

    // The flyout button belongs to MAIN and is hit by its own name. The toolbar it opens lies in
    // EXTRA, so nothing below it counts.
    EXPECT_THAT(Find("Wall", {.findOnly = true}), ElementsAre("tree node 'Wall tools' Name 0"));
    EXPECT_THAT(Usages("Wall"), IsEmpty());
}

TEST_F(Search, UsagesGoByTheCommandsNameAndReachEveryRibbonItemThatRunsOne)
{
    CNyRibbonPanelSource* panel = main.Panel("Line", {{">Line"}});
    panel->GetDialogBoxLauncher()->SetMacroId("ID_Line");
    auto* splitButton =
        static_cast<CNyRibbonSplitButton*>(static_cast<CNyRibbonRow*>(panel->GetRowAt(0))->GetItemAt(0));
    splitButton->GetPrimaryCommand()->SetMacroId("ID_Line");
    const CNyRibbonRowPanel* subPanel = main.SubPanel(panel->GetRowAt(0), {{"Line"}});
    const CNyToolbar* toolbar = main.Toolbar("Line", {"Line", "Arc"});
    // The names are crossed on purpose: the button called "Stroke" runs Line and counts, the one
    // called "Line" runs Arc and doesn't.
    toolbar->GetItemAt(0)->SetName("Stroke");
    toolbar->GetItemAt(1)->SetName("Line");
    // "Polyline" contains "Line" when case is ignored, so this entry is expected too: part of a
    // command's name is enough.
    const CNyPopMenu* menu = main.Menu("Line", "POP1", {"Polyline"});
    const CNyQuickAccessToolbar* quick = main.QuickAccessToolbar("Quick", {"Arc", "Line", ">Polyline"});

    EXPECT_THAT(Usages("Line"),
                ElementsAre(toolbar->GetItemAt(0), menu->GetItemAt(0), quick->GetItemAt(1),
                            static_cast<CNyRibbonSplitButton*>(quick->GetItemAt(2))->GetItemAt(0),
                            panel->GetDialogBoxLauncher(), splitButton->GetPrimaryCommand(), splitButton->GetItemAt(0),
                            static_cast<CNyRibbonRow*>(subPanel->GetRowAt(0))->GetItemAt(0)));
}

} // namespace
