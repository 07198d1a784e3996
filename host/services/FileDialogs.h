#pragma once

#include "platform/Prompts.h"

/// Asks for a file through Prompts(), and starts where the files are: where `request.startPath` is, when it is a full
/// path in a folder that exists, else in the folder last chosen in the same dialog, else in the profile's Support
/// folder. The folder of the chosen file is remembered for `dialog` in the profile's settings.
QString ChooseFileFrom(QWidget* parent, FileRequest request, const QString& dialog);
