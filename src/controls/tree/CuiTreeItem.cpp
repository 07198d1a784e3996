/*
 * Serves an item's label and icon from its own fields, and gives out references that notice its
 * deletion. Qt's reads and edits arrive in data and setData, which divert the label's roles to
 * those fields and leave the rest to the base class. The first CTreeItemRef to an item makes its
 * life token, later ones share it, and the destructor marks it dead for them all.
 */
#include "controls/tree/CuiTreeItem.h"

#include "controls/tree/CuiTreeCtrl.h"

namespace {

constexpr int kCuiTreeItemType = QTreeWidgetItem::UserType;

} // namespace

CCuiTreeItem::CCuiTreeItem(QString text, int image)
    : QTreeWidgetItem(kCuiTreeItemType), m_nImage(image), m_strText(std::move(text))
{}

CCuiTreeItem::CCuiTreeItem(QString&& text, int image, CuiNodeData&& data)
    : QTreeWidgetItem(kCuiTreeItemType), m_nImage(image), m_strText(std::move(text)), m_node{std::move(data), this}
{}

CCuiTreeItem::~CCuiTreeItem()
{
    // Marked before the release, after which the token may no longer be there to write to.
    if (m_pLifeToken) {
        m_pLifeToken->isAlive = false;
        CNyLifeToken::Release(m_pLifeToken);
    }
}

CCuiTreeItem* CCuiTreeItem::From(QTreeWidgetItem* item)
{
    return item && item->type() == kCuiTreeItemType ? static_cast<CCuiTreeItem*>(item) : nullptr;
}

const CCuiTreeItem* CCuiTreeItem::From(const QTreeWidgetItem* item)
{
    return item && item->type() == kCuiTreeItemType ? static_cast<const CCuiTreeItem*>(item) : nullptr;
}

void CCuiTreeItem::SetText(const QString& text)
{
    if (m_strText == text)
        return;
    m_strText = text;
    emitDataChanged();
}

void CCuiTreeItem::SetImage(int image)
{
    if (std::exchange(m_nImage, image) != image)
        emitDataChanged();
}

QVariant CCuiTreeItem::data(int column, int role) const
{
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_strText;
    // Outside a tree there is nobody to turn the index into an icon. The cast relies on such items
    // living in a CCuiTreeCtrl.
    if (role == Qt::DecorationRole && treeWidget())
        return static_cast<const CCuiTreeCtrl*>(treeWidget())->GetIcon(m_nImage);
    return QTreeWidgetItem::data(column, role);
}

void CCuiTreeItem::setData(int column, int role, const QVariant& value)
{
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        SetText(value.toString());
    else
        QTreeWidgetItem::setData(column, role, value);
}

CuiTreeNode* GetNode(const QTreeWidgetItem* item)
{
    const CCuiTreeItem* treeItem = CCuiTreeItem::From(item);
    return treeItem ? treeItem->GetNode() : nullptr;
}

CTreeItemRef::CTreeItemRef(QTreeWidgetItem* item)
{
    CCuiTreeItem* treeItem = CCuiTreeItem::From(item);
    if (!treeItem)
        return;
    if (!treeItem->m_pLifeToken)
        treeItem->m_pLifeToken = new CNyLifeToken;
    m_item = {item, treeItem->m_pLifeToken};
}
