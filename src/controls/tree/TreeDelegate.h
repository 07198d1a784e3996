#pragma once

#include <QStyledItemDelegate>

class CCuiTreeCtrl;

/// Edits the labels of a CCuiTreeCtrl. The typed text goes to the tree, whose owner decides; it never reaches the
/// item from here.
class CTreeDelegate final : public QStyledItemDelegate
{
public:
    explicit CTreeDelegate(CCuiTreeCtrl* tree);

    using QStyledItemDelegate::initStyleOption;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QString displayText(const QVariant& value, const QLocale& locale) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CCuiTreeCtrl* m_pTree;
};
