#pragma once

#include "model/Fwd.h"

#include <QIcon>
#include <QSize>
#include <QString>

#include <functional>

class QAction;
class QObject;
class QWidget;

inline constexpr QSize kSmallIconSize(16, 16);
inline constexpr QSize kLargeIconSize(32, 32);

/// Runs a macro, once the input event that asked for it has been handled.
using MacroRunner = std::function<void(const QString&)>;

/// The name that an element gives its action in place of its command's: the action's text, and what its tooltip
/// shows as plain text.
struct OwnName
{
    QString text;
    QString toolTip;
};

/// An action that runs the command's macro, with its name, description and images. It keeps nothing of the model.
/// For a missing command it is disabled. An own name with a text stands for the command's.
QAction* CreateCommandAction(const CNyMenuMacro* command, const MacroRunner& run, QObject* parent,
                             const OwnName& ownName = {});

/// The images that an element names, in both sizes; null when neither is found.
QIcon LoadElementIcon(const CNyObject& element, const QString& smallImage, const QString& largeImage);

/// One of the host's own icons, in both sizes.
QIcon LoadHostIcon(const QString& name);

/// The icon of a button that has no image.
QIcon DefaultButtonIcon();

/// The drop-down list for one of the host's controls, such as the layer list, showing the drawing's current value.
QWidget* CreateHostControl(const QString& controlId, QWidget* parent);

/// A text from a file as a label, in which '&' marks no key.
QString PlainLabel(QString text);

/// A text from a file as a tooltip, in which '<' starts no markup.
QString PlainToolTip(const QString& text);
