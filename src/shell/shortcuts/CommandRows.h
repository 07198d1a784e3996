#pragma once

#include "model/Commands.h"
#include "model/Ref.h"

#include <QTreeWidget>

#include <optional>

struct ListColumn;

/// A row that shows a command's name and small image in its first column. The image is loaded when the row is first
/// painted, so that a list of many thousands opens at once.
class CCommandRow : public QTreeWidgetItem
{
public:
    CCommandRow(CNyMenuMacro& command, const QStringList& otherTexts);

    QVariant data(int column, int role) const override;
    /// By the texts of the sort column. Letter case counts.
    bool operator<(const QTreeWidgetItem& other) const override;

    const CNyRef<CNyMenuMacro> m_pCommand;

private:
    mutable std::optional<QIcon> m_icon;
};

/// A flat list of such rows, of which one can be selected.
class CCommandRowList : public QTreeWidget
{
public:
    CCommandRowList(QWidget* parent, const QList<ListColumn>& columns);

    /// Replaces all rows. Each one goes on top of the one before it.
    void SetRows(QList<QTreeWidgetItem*> rows);
    /// Null when none is selected.
    CCommandRow* GetSelectedRow() const;
    CNyMenuMacro* GetSelectedCommand() const;
};
