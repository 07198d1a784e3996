#pragma once

#include <QFont>

class QWidget;

/// The font of pane captions, the property grid and its help box.
QFont ControlFont(QFont::Weight weight = QFont::Normal);

/// Fills the widget with the window colour and frames it, one pixel wide. For use in its paint event.
void PaintFramedBackground(QWidget& widget);
