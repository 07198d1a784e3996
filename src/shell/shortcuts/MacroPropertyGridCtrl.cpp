/*
 * Shows a command's properties in a read-only grid with a help box below it. One table, kRows,
 * drives both: ShowCommand builds the grid from it, and OnNotify uses the id of the selected row
 * to find the label and help text there. A new property therefore needs just one more table entry.
 */
#include "shell/shortcuts/MacroPropertyGridCtrl.h"

#include "base/strings/Shortcuts.h"
#include "controls/ControlIds.h"
#include "controls/grid/PropertiesCells.h"
#include "controls/grid/PropertiesInfoShow.h"
#include "controls/grid/PropertiesList.h"
#include "model/Commands.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kHelpHeight = 80;

// The values double as the numbers under which the grid's categories are added, and tie each row
// to its category.
enum Group
{
    kGroupCommand = 1,
    kGroupAdvanced,
    kGroupImages,
};

// The getter is a member function pointer, so ShowCommand can read each value in one loop without
// a case for each property.
struct Row
{
    Group group;
    PropertyId id;
    ResString label;
    ResString help;
    /// Null for a row that stays empty.
    QString (CNyMenuMacro::*value)() const;
};

// Rows appear in this order within their category. Each id may occur only once, because OnNotify
// takes the first entry that matches.
constexpr Row kRows[] = {
    {kGroupCommand, kPropTags, kStrPickerTags, kStrPickerTagsHelp, nullptr},
    {kGroupCommand, kPropMacro, kStrPickerMacro, kStrPickerMacroHelp, &CNyMenuMacro::GetMacro},
    {kGroupCommand, kPropName, kStrPickerName, kStrPickerNameHelp, &CNyMenuMacro::GetName},
    {kGroupCommand, kPropCommandDisplayName, kStrPickerDisplayName, kStrPickerDisplayNameHelp,
     &CNyMenuMacro::GetDisplayName},
    {kGroupCommand, kPropDescription, kStrPickerDescription, kStrPickerDescriptionHelp, &CNyMenuMacro::GetDescription},
    {kGroupAdvanced, kPropElementId, kStrPickerElementId, kStrPickerElementIdHelp, &CNyMenuMacro::GetElementId},
    {kGroupImages, kPropLargeImage, kStrPickerLargeImage, kStrPickerLargeImageHelp, &CNyMenuMacro::GetLargeImage},
    {kGroupImages, kPropSmallImage, kStrPickerSmallImage, kStrPickerSmallImageHelp, &CNyMenuMacro::GetSmallImage},
};

} // namespace

CMacroPropertyGridCtrl::CMacroPropertyGridCtrl(QWidget* parent)
    : QWidget(parent), m_pGrid(new PropertiesList(this)), m_pHelp(new CPropertiesInfoShow(this))
{
    // Makes this widget the receiver of the grid's notifications, which arrive in OnNotify.
    m_pGrid->SetOwner(this, IDC_PROPERTIES, "IDC_PROPERTIES");
    m_pHelp->setFixedHeight(kHelpHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(m_pGrid);
    column->addWidget(m_pHelp);
    // Shows the labels with empty values until a command is selected.
    ShowCommand(nullptr);
}

void CMacroPropertyGridCtrl::ShowCommand(const CNyMenuMacro* command)
{
    // The grid is rebuilt for each command. The categories go in before the rows that name them,
    // and the layout is done once at the end.
    m_pGrid->RemoveAll();
    m_pGrid->AddCategory(kGroupCommand, LoadResString(kStrPickerCommand));
    m_pGrid->AddCategory(kGroupAdvanced, LoadResString(kStrPickerAdvanced));
    m_pGrid->AddCategory(kGroupImages, LoadResString(kStrPickerImages));
    for (const Row& row : kRows) {
        // Both tests are needed: without a command there is no object to call, and the tags row
        // has no getter.
        const QString text = command && row.value ? (command->*row.value)() : QString();
        m_pGrid->AddProperty(row.group, LoadResString(row.label),
                             {.text = text, .propertyId = row.id, .readOnly = true});
    }
    m_pGrid->Relayout();
}

int CMacroPropertyGridCtrl::OnNotify(const Notification& notification)
{
    if (notification.code == PLN_SELECT) {
        // The result is used without a check for the end of the table. This relies on ShowCommand
        // giving each property an id from kRows, so a property added to the grid in another way
        // needs its entry there too.
        const Row& row = *std::ranges::find(kRows, GetValueCell(notification)->m_nPropertyId, &Row::id);
        m_pHelp->m_title->setText(LoadResString(row.label));
        m_pHelp->m_text->setText(LoadResString(row.help));
    }
    return 0;
}
