#pragma once

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

/// The controls of the find pane, laid out in it and owned by it. The object name of each is the name of its id.
struct FindControls
{
    explicit FindControls(QWidget& pane);

    QComboBox* const findWhat;
    QLabel* const replaceLabel;
    QComboBox* const replaceWith;
    QCheckBox* const ignoreCase;
    QCheckBox* const restrictFiles;
    QComboBox* const fileScope;
    QLabel* const status;
    QPushButton* const findNext;
    QPushButton* const findUsages;
    QPushButton* const replace;
    QPushButton* const replaceAll;
    QPushButton* const close;
};
