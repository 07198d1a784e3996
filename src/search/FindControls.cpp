/*
 * Builds the widgets of the find pane and arranges them as a grid of fields, a status line and a
 * row of buttons. The constructor creates nearly all of them in its initializer list, then lays
 * them out. No signal is connected here and no button is disabled; that is left to the pane that
 * holds the struct.
 */
#include "search/FindControls.h"

#include "base/strings/Search.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

/// Enough for a message that quotes a long name.
constexpr int kStatusLines = 3;
constexpr int kComboCharacters = 36;

// Fits controls whose constructor takes a text and a parent, such as labels, check boxes and
// buttons. A combo box has no such constructor, hence CreateCombo.
template <class Control>
Control* Create(QWidget& pane, const char* name, const ResString& label)
{
    auto* control = new Control(LoadResString(label), &pane);
    control->setObjectName(name);
    return control;
}

QComboBox* CreateCombo(QWidget& pane, const char* name)
{
    auto* combo = new QComboBox(&pane);
    combo->setObjectName(name);
    // No entry, however long, widens the dialog.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(kComboCharacters);
    return combo;
}

QComboBox* CreateHistoryCombo(QWidget& pane, const char* name)
{
    QComboBox* combo = CreateCombo(pane, name);
    combo->setEditable(true);
    // Enter must not add entries by itself, since the pane decides when a text joins the history.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Completion would change the letter case of what is typed.
    combo->setCompleter(nullptr);
    return combo;
}

QLabel* CreateStatusLine(QWidget& pane, const char* name)
{
    auto* label = new QLabel(&pane);
    label->setObjectName(name);
    // A name that contains something like a tag is shown as it is written, not rendered as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // The width of a message is ignored and the height is fixed, so neither a long nor a short
    // text resizes the dialog. With a line spacing of 16 pixels the label is 48 high.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    label->setFixedHeight(kStatusLines * label->fontMetrics().lineSpacing());
    return label;
}

/// So that nothing moves when the page changes.
void KeepPlaceWhenHidden(QWidget& control)
{
    QSizePolicy policy = control.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control.setSizePolicy(policy);
}

} // namespace

// Members are initialized in the order the header declares them, and Qt's default tab order
// follows creation, so moving a member there also moves its place in the tab order.
FindControls::FindControls(QWidget& pane)
    : findWhat(CreateHistoryCombo(pane, "IDC_FIND_WHAT")),
      replaceLabel(Create<QLabel>(pane, "IDC_REPLACE_LABEL", kStrReplaceWith)),
      replaceWith(CreateHistoryCombo(pane, "IDC_REPLACE_WITH")),
      ignoreCase(Create<QCheckBox>(pane, "IDC_IGNORE_CASE", kStrIgnoreCase)),
      restrictFiles(Create<QCheckBox>(pane, "IDC_RESTRICT_FILES", kStrRestrictFiles)),
      fileScope(CreateCombo(pane, "IDC_FILE_SCOPE")),
      status(CreateStatusLine(pane, "IDC_FIND_STATUS")),
      findNext(Create<QPushButton>(pane, "IDC_FIND_NEXT", kStrFindNext)),
      findUsages(Create<QPushButton>(pane, "IDC_FIND_USAGES", kStrFindUsages)),
      replace(Create<QPushButton>(pane, "IDC_REPLACE", kStrReplace)),
      replaceAll(Create<QPushButton>(pane, "IDC_REPLACE_ALL", kStrReplaceAll)),
      close(Create<QPushButton>(pane, "IDC_FIND_CLOSE", kStrFindClose))
{
    // These two are all that row 1 of the grid holds. Without the reserved space the row would
    // collapse on the find page and the rows below would move up.
    KeepPlaceWhenHidden(*replaceLabel);
    KeepPlaceWhenHidden(*replaceWith);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(LoadResString(kStrFindWhat), &pane), 0, 0);
    fields->addWidget(findWhat, 0, 1);
    fields->addWidget(replaceLabel, 1, 0);
    fields->addWidget(replaceWith, 1, 1);
    fields->addWidget(ignoreCase, 2, 0, 1, 2);
    fields->addWidget(restrictFiles, 3, 0);
    fields->addWidget(fileScope, 3, 1);
    fields->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {findNext, findUsages, replace, replaceAll})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(&pane);
    layout->addLayout(fields);
    layout->addWidget(status);
    layout->addLayout(buttons);
}
