#include "shell/shortcuts/CommandRows.h"

#include "controls/images/IndexImageList.h"
#include "controls/list/ListModel.h"
#include "model/CustSection.h"
#include "services/System.h"
#include "services/UiService.h"

#include <QHeaderView>

#include <algorithm>

namespace {

/// A command without an image gets a clear one, which keeps the names in line.
QIcon LoadIconOf(const CNyMenuMacro& command)
{
    QIcon icon = CNySystem::instance().GetUiService().LoadCommandIcon(command.GetCustSection()->GetFilePath(),
                                                                      command.GetSmallImage());
    if (icon.isNull()) {
        QPixmap clear(kItemImageSize, kItemImageSize);
        clear.fill(Qt::transparent);
        icon.addPixmap(clear);
    }
    return icon;
}

} // namespace

CCommandRow::CCommandRow(CNyMenuMacro& command, const QStringList& otherTexts)
    : QTreeWidgetItem(QStringList(command.GetName()) + otherTexts), m_pCommand(&command)
{}

QVariant CCommandRow::data(int column, int role) const
{
    if (column != 0 || role != Qt::DecorationRole || !m_pCommand)
        return QTreeWidgetItem::data(column, role);
    if (!m_icon)
        m_icon = LoadIconOf(*m_pCommand);
    return *m_icon;
}

bool CCommandRow::operator<(const QTreeWidgetItem& other) const
{
    const int column = treeWidget()->sortColumn();
    return text(column) < other.text(column);
}

CCommandRowList::CCommandRowList(QWidget* parent, const QList<ListColumn>& columns) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setIconSize({kItemImageSize, kItemImageSize});
    header()->setSectionsMovable(false);
    setColumnCount(static_cast<int>(columns.size()));
    for (int column = 0; column < columnCount(); ++column) {
        headerItem()->setText(column, columns[column].heading);
        setColumnWidth(column, columns[column].width);
    }
}

void CCommandRowList::SetRows(QList<QTreeWidgetItem*> rows)
{
    clear();
    std::ranges::reverse(rows);
    addTopLevelItems(rows);
}

CCommandRow* CCommandRowList::GetSelectedRow() const
{
    return static_cast<CCommandRow*>(selectedItems().value(0));
}

CNyMenuMacro* CCommandRowList::GetSelectedCommand() const
{
    const CCommandRow* row = GetSelectedRow();
    return row ? row->m_pCommand.Get() : nullptr;
}
