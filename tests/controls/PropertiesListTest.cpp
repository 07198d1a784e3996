/*
 * Exercises the property grid as a user would: clicks go through the dialog's window and keys to
 * the focused widget. The grid notifies the fixture, which logs value changes and button presses
 * in reports and newly active lines in activeLines. For a value change the result of onChange is
 * returned to the grid, where 0 refuses the value. Tests swap onChange to refuse, alter or refill
 * during a commit. Fill() rebuilds the cells, so a cell has to be looked up again afterwards.
 */
#include "controls/grid/PropertiesList.h"

#include "controls/grid/PropertiesCells.h"
#include "controls/grid/PropertiesListClient.h"
#include "support/host/TestHost.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A grid in a dialog, between a text field and the dialog's default button.
class PropertyGrid : public testing::Test, private CNotifyWnd
{
protected:
    PropertyGrid()
    {
        dialog.resize(400, 340);
        elsewhere.setGeometry(0, 310, 100, 25);
        ok.setGeometry(300, 310, 100, 25);
        // A Return key that slips through the grid would press this button and close the dialog,
        // which the isVisible() checks detect.
        QObject::connect(&ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        grid.setGeometry(0, 0, 400, 300);
        grid.SetOwner(this, 1, "grid");
        Fill();
        dialog.show();
        // Focus and key handling need an active window, not merely an exposed one.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    void Fill()
    {
        // Makes Fill() repeatable, also while a cell is being edited or is committing.
        grid.RemoveAll();
        grid.AddCategory(1, "General");
        grid.AddProperty(1, "Name", {.text = "Line", .propertyId = kPropName});
        grid.AddProperty(1, "Macro", {.text = "_line ", .propertyId = kPropMacro, .buttonCode = kButtonMacro});
        grid.AddProperty(1, "id", {.text = "ID_1", .propertyId = kPropElementId, .readOnly = true});
        grid.AddCategory(2, "Appearance");
        grid.AddProperty(2, "Orientation", {.text = "top", .propertyId = kPropOrientation, .plainText = false});
        grid.AddProperty(2, "Control", {.text = "UCS Control", .propertyId = kPropControl, .plainText = false});
        // Rows are added without being positioned, so the layout is updated once at the end.
        grid.Relayout();
    }

    int OnNotify(const Notification& notification) override
    {
        PropertiesEdit& cell = *GetValueCell(notification);
        const QString& name = cell.m_pName->GetName();
        if (notification.code == PLN_SELECT) {
            activeLines << name;
            return 0;
        }
        if (notification.code != PLN_VALUECHANGED) {
            reports << "button " + name;
            return 0;
        }
        // Logged before onChange runs, because onChange may refill the grid and replace the line.
        reports << name + "=" + cell.GetValue();
        return onChange(cell);
    }

    // Expects the property to be in the grid, as a missing cell would be dereferenced.
    PropertiesEdit& Cell(PropertyId id) { return *grid.FindValueCell(id); }

    /// Through the window, which finds the widget under the pointer and moves the focus as for a real click.
    void Click(const QWidget& widget, QPoint point = {5, 8})
    {
        QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, widget.mapTo(&dialog, point));
    }

    void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    void Type(PropertyId id, const QString& text)
    {
        Click(Cell(id));
        // Selects the old text so that the typed text replaces it.
        Cell(id).selectAll();
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    QComboBox* DropDown()
    {
        // Combo boxes may exist without being shown, so visibility decides. The result is null
        // when the active line has no list.
        for (auto* combo : grid.findChildren<QComboBox*>()) {
            if (combo->isVisible())
                return combo;
        }
        return nullptr;
    }

    void Pick(PropertyId id, const QString& text)
    {
        Click(Cell(id));
        QComboBox* combo = DropDown();
        combo->showPopup();
        combo->view()->setCurrentIndex(combo->model()->index(combo->findText(text), 0));
        // Return in the popup confirms the choice the way a user does, so the grid's own handling
        // runs.
        QTest::keyClick(combo->view(), Qt::Key_Return);
    }

    /// The headers and the visible names, from top to bottom.
    QStringList Lines()
    {
        // The map sorts by vertical position, which gives the order on screen whatever order the
        // grid stores its lines in.
        QMap<int, QString> lines;
        for (const auto& header : grid.GetClient()->GetHeaders())
            lines[header.top] = "[" + header.title + "]";
        for (const PropertiesEdit* cell : grid.GetValueCells()) {
            if (cell->isVisible())
                lines[cell->y()] = cell->m_pName->GetName();
        }
        return lines.values();
    }

    // Empties the log as well, so that the next check sees new reports only.
    QStringList TakeReports() { return std::exchange(reports, {}); }

    // Declared first, so it outlives the dialog and the grid.
    TestHost host;
    QStringList reports;
    /// Each line that became the active one.
    QStringList activeLines;
    // Accepts every value unless a test replaces it.
    std::function<int(PropertiesEdit&)> onChange = [](PropertiesEdit&) { return 1; };
    QDialog dialog;
    PropertiesList grid{&dialog};
    QLineEdit elsewhere{&dialog};
    QPushButton ok{"OK", &dialog};
};

TEST_F(PropertyGrid, ShowsBothOrdersAndCollapsesCategories)
{
    EXPECT_THAT(Lines(), ElementsAre("[General]", "Name", "Macro", "id", "[Appearance]", "Orientation", "Control"));

    Type(kPropName, "Arc");
    // Hits the first header. Collapsing hides the cell being edited, so its text has to be
    // committed first.
    Click(*grid.GetClient(), {8, 8});
    EXPECT_THAT(TakeReports(), ElementsAre("Name=Arc"));
    EXPECT_THAT(Lines(), ElementsAre("[General]", "[Appearance]", "Orientation", "Control"));
    // Two headers of 20 pixels are left above this row.
    EXPECT_EQ(Cell(kPropOrientation).y(), 40);

    grid.LayoutAlphabetical();
    // Upper case sorts before lower case, which puts "id" last. Rows of the collapsed category are
    // listed too.
    EXPECT_THAT(Lines(), ElementsAre("Control", "Macro", "Name", "Orientation", "id"));
    Click(Cell(kPropName));
    Press(Qt::Key_Tab);
    // Tab follows the order shown. By category, Macro would be next.
    EXPECT_TRUE(Cell(kPropOrientation).hasFocus());

    grid.LayoutCategorized();
    // The category is still collapsed after the change of order, and a click on its title opens it
    // again.
    Click(*grid.GetClient(), {30, 8});
    EXPECT_EQ(Lines().size(), 7);
}

TEST_F(PropertyGrid, ATakenIndexMovesLaterCategoriesAndRowsUp)
{
    // Index 1 is taken, so General becomes category 2 and Appearance category 3.
    grid.AddCategory(1, "First");
    // A row uses two indexes, one for the name and the next for the value. Orientation moves from
    // 1 and 2 to 3 and 4, which is why SetRowValue() below addresses it with 4.
    EXPECT_TRUE(grid.AddRow(3, {.index = 1, .text = "Rows"}));
    EXPECT_TRUE(grid.AddRow(3, {.index = 2, .text = "1", .propertyId = kPropRows}));
    // There is no category 4, so the row is refused.
    EXPECT_FALSE(grid.AddRow(4, {}));
    grid.Relayout();
    EXPECT_THAT(Lines(), ElementsAre("[First]", "[General]", "Name", "Macro", "id", "[Appearance]", "Rows",
                                     "Orientation", "Control"));

    grid.SetRowValue(3, 4, "Left");
    EXPECT_EQ(Cell(kPropOrientation).text(), "Left");
    // Values set by code are not pending edits, so there is nothing to report.
    EXPECT_TRUE(grid.CommitPendingEdit());
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(PropertyGrid, CommitsATypedValueOnceHoweverItsCellIsLeft)
{
    const std::function<void()> waysToLeave[] = {
        [&] { Press(Qt::Key_Return); },   [&] { Press(Qt::Key_Tab); },       [&] { Click(elsewhere); },
        [&] { Click(Cell(kPropMacro)); }, [&] { grid.CommitPendingEdit(); }, [&] { grid.LayoutAlphabetical(); },
    };
    for (const auto& leave : waysToLeave) {
        Fill();
        // Differs from "Line" only in case once the spaces are trimmed, which still counts as a
        // change.
        Type(kPropName, " LINE  ");
        leave();
        EXPECT_THAT(reports, ElementsAre("Name=LINE"));
        // Moves the focus once more, which would expose a second report of the same value.
        Click(elsewhere);
        EXPECT_THAT(TakeReports(), ElementsAre("Name=LINE"));
        EXPECT_EQ(Cell(kPropName).text(), "LINE");
        EXPECT_TRUE(Cell(kPropName).font().bold());
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST_F(PropertyGrid, NeverTrimsOrCutsAMacroAndReportsNothingUnchanged)
{
    // The cell now holds spaces that trimming would remove. Visiting it without typing must not
    // turn that difference into a change.
    grid.SetRowValue(1, 2, " padded ");
    for (const PropertyId id : {kPropName, kPropMacro})
        Click(Cell(id));
    Type(kPropElementId, "x");
    Press(Qt::Key_Return);
    Type(kPropName, "dropped");
    // Escape drops the edit and must stop there, since a QDialog closes on it.
    Press(Qt::Key_Escape);
    Click(elsewhere);
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_TRUE(dialog.isVisible());

    Type(kPropMacro, "_arc ");
    Press(Qt::Key_Enter);
    // Longer than the 32767 characters a QLineEdit takes by default, and with a line break, so the
    // value must not pass through the editor's text.
    const QString longMacro = QString(40000, u'x') + "\n ";
    Cell(kPropMacro).CommitValue(longMacro);
    EXPECT_TRUE(reports == QStringList({"Macro=_arc ", "Macro=" + longMacro}));
}

TEST_F(PropertyGrid, ARefusalBringsBackTheValueAsTheOwnerLastLeftIt)
{
    onChange = [](PropertiesEdit& cell) {
        // The owner accepts "Circle" but stores "Cir", which becomes the value a later refusal
        // goes back to.
        cell.SetValue(cell.GetValue().left(3), false);
        return 1;
    };
    Type(kPropName, "Circle");
    Press(Qt::Key_Return);

    // Whatever the owner does meanwhile, such as showing a message box, the value is not reported again.
    onChange = [this](PropertiesEdit&) {
        // Taking the focus away makes the cell lose it in the middle of its own commit. Neither
        // this nor the nested CommitPendingEdit() may report "Taken" again.
        elsewhere.setFocus();
        grid.CommitPendingEdit();
        return 0;
    };
    Type(kPropName, "Taken");
    EXPECT_FALSE(grid.CommitPendingEdit());
    EXPECT_THAT(reports, ElementsAre("Name=Circle", "Name=Taken"));
    EXPECT_EQ(Cell(kPropName).text(), "Cir");
    EXPECT_FALSE(Cell(kPropName).font().bold());
}

TEST_F(PropertyGrid, HeldNotificationsAndARefillReportNothing)
{
    Type(kPropName, "Dropped");
    Fill();
    // The edited cell is gone after the refill, so the grid itself takes the focus.
    EXPECT_TRUE(grid.hasFocus());
    grid.m_bHoldNotify = true;
    Click(*Cell(kPropName).m_pName);
    // A commit that cannot be reported counts as failed and the old text returns.
    EXPECT_FALSE(Cell(kPropName).CommitValue("Held"));
    EXPECT_EQ(Cell(kPropName).text(), "Line");
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(PropertyGrid, TheActiveLineShowsItsButtonWhichCommitsBeforeItReports)
{
    const PropertiesEdit& macro = Cell(kPropMacro);
    EXPECT_FALSE(macro.m_pButton->isVisible());
    // Drops whatever lines became active before this point.
    activeLines.clear();
    Click(*macro.m_pName);
    EXPECT_TRUE(macro.m_pName->IsSelected());
    EXPECT_EQ(macro.m_pButton->x(), macro.x() + macro.width());

    Type(kPropMacro, "_arc");
    Click(*macro.m_pButton);
    // Two tabs lead back to the button without leaving the line, so Space presses it a second
    // time.
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Space);
    EXPECT_THAT(reports, ElementsAre("Macro=_arc", "button Macro", "button Macro"));
    EXPECT_THAT(activeLines, testing::Each("Macro"));

    Click(elsewhere);
    EXPECT_FALSE(macro.m_pName->IsSelected());
    EXPECT_FALSE(macro.m_pButton->isVisible());
}

TEST_F(PropertyGrid, ADropDownReportsOnlyAnotherChoice)
{
    Click(Cell(kPropOrientation));
    EXPECT_EQ(DropDown()->currentText(), "Top");
    Click(Cell(kPropControl));
    // "UCS Control" is not among the choices, so nothing is selected, yet the cell keeps its text.
    EXPECT_EQ(DropDown()->currentIndex(), -1);
    Click(Cell(kPropName));
    EXPECT_EQ(DropDown(), nullptr);
    Cell(kPropControl).setFocus();
    QTest::keyClicks(&Cell(kPropControl), "x");
    EXPECT_EQ(Cell(kPropControl).text(), "UCS Control");

    Pick(kPropOrientation, "Left");
    // Choosing the current value again gives no second report.
    Pick(kPropOrientation, "Left");
    onChange = [](PropertiesEdit&) { return 0; };
    Pick(kPropOrientation, "Right");
    Click(*Cell(kPropName).m_pName);
    EXPECT_THAT(reports, ElementsAre("Orientation=Left", "Orientation=Right"));
    EXPECT_EQ(activeLines.last(), "Name");
    EXPECT_EQ(Cell(kPropOrientation).text(), "Left");
    EXPECT_TRUE(Cell(kPropOrientation).isVisible());
}

TEST_F(PropertyGrid, TheOwnerMayRefillTheGridInsideACommit)
{
    onChange = [this](PropertiesEdit& cell) {
        const QPointer<QWidget> sender = &cell;
        Fill();
        // Runs pending deleteLater() calls at once. The committing cell is still on the call stack
        // and must survive this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(sender);
        return 1;
    };
    Type(kPropName, "A");
    Press(Qt::Key_Return);
    Type(kPropName, "B");
    Click(*Cell(kPropMacro).m_pName);
    Type(kPropMacro, "C");
    // The commit refills the grid, so the button that was clicked belongs to a discarded line and
    // reports nothing.
    Click(*Cell(kPropMacro).m_pButton);
    Pick(kPropOrientation, "Left");

    EXPECT_THAT(reports, ElementsAre("Name=A", "Name=B", "Macro=C", "Orientation=Left"));
    EXPECT_EQ(Cell(kPropName).text(), "Line");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // One editor for each of the five properties, so the discarded cells have been deleted.
    EXPECT_EQ(grid.findChildren<QLineEdit*>().size(), 5);
}

TEST_F(PropertyGrid, ScrollsWhenTooSmallAndItsColumnsCanBeDragged)
{
    const QWidget* bar = grid.findChild<QWidget*>("columnBar");
    const QPoint grip = bar->mapTo(&dialog, QPoint(0, 30));
    const int valueLeft = Cell(kPropName).x();
    QTest::mousePress(dialog.windowHandle(), Qt::LeftButton, {}, grip);
    QTest::mouseRelease(dialog.windowHandle(), Qt::LeftButton, {}, grip - QPoint(50, 0));
    // The dragged column width has to survive a refill.
    Fill();
    EXPECT_EQ(Cell(kPropName).x(), valueLeft - 50);

    grid.resize(400, 102);
    // The rows need 2 * 20 + 5 * 19 = 135 pixels and the view shows 100, which leaves a range of
    // 35.
    EXPECT_EQ(grid.verticalScrollBar()->maximum(), 2 * 20 + 5 * 19 - 100);
    QWheelEvent notch({}, {}, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.viewport(), &notch);
    EXPECT_EQ(grid.GetClient()->y(), -5);

    // Collapsing General removes three rows: 135 - 57 = 78 fits, so the scroll offset must return
    // to 0.
    Click(*grid.GetClient(), {8, 8});
    EXPECT_EQ(grid.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(grid.GetClient()->y(), 0);
}

} // namespace
