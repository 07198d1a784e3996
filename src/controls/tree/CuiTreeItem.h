#pragma once

#include "model/Object.h"

#include <QTreeWidgetItem>

#include <utility>

struct CuiTreeNode;

/// The one class of item that a CCuiTreeCtrl holds. It keeps its label and the index of its icon itself, which
/// is far cheaper than the variants of the base class in a tree of a hundred thousand items.
class CCuiTreeItem final : public QTreeWidgetItem
{
public:
    CCuiTreeItem(QString text, int image);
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
    CuiTreeNode* GetNode() const { return m_pNode; }

    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant& value) override;

private:
    friend class CCuiTreeCtrl;
    friend class CTreeItemRef;

    // The index first, where it fills the end of the base class: an item of 136 bytes takes 144 of the heap, one of
    // 144 takes 160, and a large file's tree has half a million of them.
    int m_nImage;
    QString m_strText;
    CuiTreeNode* m_pNode = nullptr;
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
