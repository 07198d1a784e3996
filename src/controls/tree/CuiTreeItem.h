#pragma once

#include <QTreeWidgetItem>

#include <memory>

struct CuiTreeNode;

/// The one class of item that a CCuiTreeCtrl holds. It keeps its label and the index of its icon itself, which
/// is far cheaper than the variants of the base class in a tree of a hundred thousand items.
class CCuiTreeItem final : public QTreeWidgetItem
{
public:
    CCuiTreeItem(QString text, int image);

    /// Null for null and for an item of another class.
    static CCuiTreeItem* From(QTreeWidgetItem* item);
    static const CCuiTreeItem* From(const QTreeWidgetItem* item);

    const QString& GetText() const { return m_strText; }
    void SetText(const QString& text);
    /// See CCuiTreeCtrl::GetImageIndex.
    int GetImage() const { return m_nImage; }
    void SetImage(int image);
    CuiTreeNode* GetNode() const { return m_pNode; }

    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant& value) override;

private:
    friend class CCuiTreeCtrl;
    friend class CTreeItemRef;

    QString m_strText;
    int m_nImage;
    CuiTreeNode* m_pNode = nullptr;
    /// Expires with this item. Made on demand, because most items are never remembered.
    std::shared_ptr<QTreeWidgetItem*> m_pLifeToken;
};

/// The record of an item of any tree; null for null and for an item that has none yet.
CuiTreeNode* GetNode(const QTreeWidgetItem* item);

/// An item that is remembered beyond the current call. It reads null once the item is deleted, and converts to and
/// compares as the raw pointer.
class CTreeItemRef
{
public:
    CTreeItemRef(QTreeWidgetItem* item = nullptr);

    QTreeWidgetItem* Get() const;
    operator QTreeWidgetItem*() const { return Get(); }
    QTreeWidgetItem* operator->() const { return Get(); }
    CuiTreeNode* Node() const { return GetNode(Get()); }

private:
    std::weak_ptr<QTreeWidgetItem*> m_lifeToken;
};
