#pragma once

#include <QString>

class CCustSectionList;
class CNyCustSection;
class QComboBox;

/// The item data of "All Customization Files". Every other entry holds the index of its working copy.
inline constexpr int kAllFilesEntry = -1;

/// Refills the combo that chooses which files a tree shows, and selects its first entry, that of all files.
void FillFileCombo(QComboBox& combo, const CCustSectionList& sections);

/// What a file combo calls the main file.
QString GetMainFileEntry(const CNyCustSection& main);

QString GetTrimmedFileNameFromPath(const QString& path);
