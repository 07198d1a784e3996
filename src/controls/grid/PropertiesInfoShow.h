#pragma once

#include <QWidget>

class QLabel;

/// The help box under a property grid: a bold title and a text below it, both shown as plain text.
class CPropertiesInfoShow final : public QWidget
{
public:
    explicit CPropertiesInfoShow(QWidget* parent);

    void Clear();

    QLabel* const m_title;
    QLabel* const m_text;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
