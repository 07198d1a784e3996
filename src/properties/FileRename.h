#pragma once

class CCustSectionList;
class CNyCustSection;
class QString;
class QWidget;

/// Gives the file's customization group a new name, and has the references to it follow. False when the name is
/// refused; the user is told if it is empty or that of another working copy.
bool RenameFile(QWidget* parent, const CCustSectionList& sections, CNyCustSection& file, const QString& name);
