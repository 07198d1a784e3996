#pragma once

#include "model/Fwd.h"

#include <QString>

class CCustSectionList;

// What the references of a workspace are called in its tree. Each is resolved afresh among the working copies. The
// text names the group unless that is the main file's, and says so when the element is missing.

QString GetQatReferenceText(const CCustSectionList& sections, const QString& group, const QString& id);
QString GetToolbarReferenceText(const CCustSectionList& sections, const QString& group, const QString& id);
QString GetMenuReferenceText(const CCustSectionList& sections, const QString& group, const QString& id);
QString GetRibbonTabReferenceText(const CCustSectionList& sections, const QString& group, const QString& id);
/// The group is that of the tab reference, whose own text shows it already.
QString GetRibbonPanelReferenceText(const CCustSectionList& sections, const QString& group, const QString& id);

/// Null when the workspace names none, or one that no working copy has.
CNyQuickAccessToolbar* FindQuickAccessToolbar(const CCustSectionList& sections, const CNyWSQATRoot& reference);
