#pragma once

#include <QString>

#include <functional>

class QWidget;

// How both pages ask for a customization file. An empty path means that the user backed out or was refused.

QString ChooseFileToOpen(QWidget* parent);

/// The path always ends in ".cuix". The user is asked before a file is replaced, and refused one that `isLoaded`.
QString ChooseFileToSave(QWidget* parent, const std::function<bool(const QString&)>& isLoaded);
