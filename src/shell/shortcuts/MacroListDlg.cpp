/*
 * Runs the command picker: a search box, a filter and a command list on the left, and the
 * properties of the selected command on the right. A change to the search text or the filter leads
 * to ApplyFilter, which refills the list; the list's selection signal then updates the property
 * grid. OK copies the selected command into the public member, which the caller reads after the
 * dialog has closed.
 */
#include "shell/shortcuts/MacroListDlg.h"

#include "base/strings/Editors.h"
#include "controls/DialogControls.h"
#include "shell/shortcuts/MacroListCtrl.h"
#include "shell/shortcuts/MacroPropertyGridCtrl.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr QSize kDialogSize{840, 480};
// The widths add up to the dialog's: 10 + 420 + 8 + 392 + 10 = 840.
constexpr QRect kCommandsRect{10, 8, 420, 428};
constexpr QRect kPropertiesRect{438, 8, 392, 428};
constexpr QRect kButtonsRect{630, 446, 200, 24};

} // namespace

// The two group boxes are created first because the other controls take them as parents. The
// header's member order decides this, not the order written here.
CMacroListDlg::CMacroListDlg(QWidget* parent)
    : CQvUiDialog(parent),
      m_pCommandsBox(new QGroupBox(LoadResString(kStrPickerCommandsBox), this)),
      m_pPropertiesBox(new QGroupBox(LoadResString(kStrPickerPropertiesBox), this)),
      m_pSearch(new QLineEdit(m_pCommandsBox)),
      m_pFilter(new CMacroFilterComboBox(m_pCommandsBox)),
      m_pList(new CMacroListCtrl(m_pCommandsBox)),
      m_pGrid(new CMacroPropertyGridCtrl(m_pPropertiesBox))
{
    setWindowTitle(LoadResString(kStrPickerTitle));
    m_pSearch->setObjectName("IDC_PICKER_SEARCH");
    m_pSearch->setPlaceholderText(LoadResString(kStrPickerSearch));
    m_pSearch->setFocus();
    m_pSearch->installEventFilter(this);
    LayOut();

    connect(m_pSearch, &QLineEdit::textChanged, this, &CMacroListDlg::ApplyFilter);
    connect(m_pFilter, &QComboBox::currentIndexChanged, this, &CMacroListDlg::ApplyFilter);
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this,
            [this] { m_pGrid->ShowCommand(m_pList->GetSelectedCommand()); });
    // The signals were connected after the combo had been filled, so the first fill has to be
    // asked for. It comes after the connections so that the selection of the first row reaches the
    // property grid.
    ApplyFilter();
}

void CMacroListDlg::LayOut()
{
    auto* commands = new QVBoxLayout(m_pCommandsBox);
    commands->addWidget(m_pSearch);
    commands->addWidget(m_pFilter);
    commands->addWidget(m_pList);
    (new QVBoxLayout(m_pPropertiesBox))->addWidget(m_pGrid);

    QDialogButtonBox* buttons = CreateOkCancelButtons(this);
    resize(kDialogSize);
    m_pCommandsBox->setGeometry(kCommandsRect);
    m_pPropertiesBox->setGeometry(kPropertiesRect);
    buttons->setGeometry(kButtonsRect);
    // Both boxes share the extra width equally. The right one also moves by the half that the left
    // one grows, which keeps the gap between them.
    SetControlProperty({{m_pCommandsBox, kAnchorWiden, 50},
                        {m_pCommandsBox, kAnchorHeighten, 100},
                        {m_pPropertiesBox, kAnchorMoveRight, 50},
                        {m_pPropertiesBox, kAnchorWiden, 50},
                        {m_pPropertiesBox, kAnchorHeighten, 100},
                        {buttons, kAnchorMoveRight, 100},
                        {buttons, kAnchorMoveDown, 100}});
}

void CMacroListDlg::ApplyFilter()
{
    m_pList->ShowCommands(m_pFilter->GetFilter(), m_pSearch->text());
}

bool CMacroListDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the casts, since events of other kinds pass through here too. Down
    // with a modifier is left to the search box.
    const bool down = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down &&
                      static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier;
    if (watched != m_pSearch || !down)
        return CQvUiDialog::eventFilter(watched, event);
    // The focus moves but the selection stays where it is. Returning true keeps the key press from
    // the search box.
    m_pList->setFocus(Qt::TabFocusReason);
    return true;
}

void CMacroListDlg::OnOK()
{
    // Read before the base class ends the dialog. Cancel doesn't come through here, so the member
    // then stays unset.
    m_pSelectedCommand = m_pList->GetSelectedCommand();
    CQvUiDialog::OnOK();
}
