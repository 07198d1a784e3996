#pragma once

#include <QString>

class CCustSectionList;
class QComboBox;

/// The item data of "All Customization Files". Every other entry holds the index of its working copy.
inline constexpr int kAllFilesEntry = -1;

/// Refills the combo that chooses which files a tree shows, and selects its first entry, that of all files.
void FillFileCombo(QComboBox& combo, const CCustSectionList& sections);

QString GetTrimmedFileNameFromPath(const QString& path);
