#pragma once

#include "controls/ribbon/CuiRibbonElement.h"

#include <QPixmap>
#include <QString>

#include <array>

/// Every button-like element. A large one has its text in two lines below the image, a small one beside it.
class CCuiRibbonButton final : public CCuiRibbonElement
{
public:
    void OnDraw(QPainter& painter, const CCuiRibbonElement* hot) const override;

    QString m_strText;
    QPixmap m_image;
    bool m_bLarge = false;
    /// Shows the arrow of a drop-down list.
    bool m_bHasMenu = false;

private:
    QSize GetRegularSize(const QFontMetrics& metrics) override;
    int GetSecondLineWidth(const QFontMetrics& metrics, const QString& line) const;
    int BreakLines(const QFontMetrics& metrics);
    void DrawLarge(QPainter& painter) const;
    void DrawSmall(QPainter& painter) const;

    std::array<QString, 2> m_lines;
};

/// A vertical line between two elements of a row.
class CCuiRibbonSeparatorButton final : public CCuiRibbonElement
{
public:
    void OnDraw(QPainter& painter, const CCuiRibbonElement* hot) const override;

private:
    QSize GetRegularSize(const QFontMetrics& metrics) override;
};

/// What a combo box shows of the current drawing.
enum PreviewValueKind
{
    kValueNone = 0,
    kValueColor = 1,
    kValueLayer = 2,
    kValueLineweight = 3,
    kValueLinetype = 4,
    kValueTextStyle = 5,
    kValueDimStyle = 6,
    kValueMLeaderStyle = 7,
    kValueNamedView = 8,
    kValueUcs = 9,
    kValuePlotStyle = 11,
    kValueWorkspace = 12,
};

/// A control or gallery: a closed combo box with the drawing's value at the time it was made, after an optional image.
class CCuiRibbonComboBox final : public CCuiRibbonElement
{
public:
    CCuiRibbonComboBox(PreviewValueKind valueKind, int width, QPixmap image);

    const QString& GetValue() const { return m_strValue; }
    void OnDraw(QPainter& painter, const CCuiRibbonElement* hot) const override;

private:
    QSize GetRegularSize(const QFontMetrics& metrics) override;
    int GetImageWidth() const;

    QString m_strValue;
    int m_nWidth;
    QPixmap m_image;
};
