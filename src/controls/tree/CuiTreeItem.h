#pragma once

#include "controls/tree/CuiTreeNode.h"
#include "model/Object.h"

#include <QTreeWidgetItem>

#include <utility>

/// The one class of item that a CCuiTreeCtrl holds. It keeps its label and the index of its icon itself, which
/// is far cheaper than the variants of the base class in a tree of a hundred thousand items.
class CCuiTreeItem final : public QTreeWidgetItem
{
public:
    CCuiTreeItem(QString text, int image);
    /// With its record, which is not linked to others yet.
    CCuiTreeItem(QString&& text, int image, CuiNodeData&& data);
    CCuiTreeItem(const CCuiTreeItem&) = delete;
    CCuiTreeItem& operator=(const CCuiTreeItem&) = delete;
    ~CCuiTreeItem() override;

    /// Null for null and for an item of another class.
    static CCuiTreeItem* From(QTreeWidgetItem* item);
    static const CCuiTreeItem* From(const QTreeWidgetItem* item);

    const QString& GetText() const { return m_strText; }
    void SetText(const QString& text);
    /// See CCuiTreeCtrl::GetImageIndex.
    int GetImage() const { return m_nImage; }
    void SetImage(int image);
    CuiTreeNode* GetNode() const { return m_node.item ? &m_node : nullptr; }

    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant& value) override;

private:
    friend class CCuiTreeCtrl;
    friend class CTreeItemRef;

    // The index first, where it fills the end of the base class: a tree may hold half a million items, and eight
    // bytes more could cost sixteen of the heap for each.
    int m_nImage;
    QString m_strText;
    /// Belongs to the tree's bookkeeping rather than to what the item shows. Kept here, and not in a block of its
    /// own, because a build makes one of each, and both are read together.
    mutable CuiTreeNode m_node;
    /// Dies with this item. Made on demand, because most items are never remembered.
    CNyLifeToken* m_pLifeToken = nullptr;
};

/// The record of an item of any tree; null for null and for an item that has none yet.
CuiTreeNode* GetNode(const QTreeWidgetItem* item);

/// An item that is remembered beyond the current call. It reads null once the item is deleted, and converts to and
/// compares as the raw pointer.
class CTreeItemRef
{
public:
    CTreeItemRef(QTreeWidgetItem* item = nullptr);

    QTreeWidgetItem* Get() const { return m_item.Get(); }
    operator QTreeWidgetItem*() const { return Get(); }
    QTreeWidgetItem* operator->() const { return Get(); }
    CuiTreeNode* Node() const { return GetNode(Get()); }

private:
    CNyLivePointer<QTreeWidgetItem> m_item;
};
