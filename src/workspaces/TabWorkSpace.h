#pragma once

#include "controls/TabPage.h"

class CCustSectionList;

/// The Workspaces page: which elements of the loaded files each workspace of the main file shows.
class CTabWorkSpace final : public CTabPage
{
public:
    CTabWorkSpace(QWidget* parent, CCustSectionList&) : CTabPage(parent) {}

    void ReloadFiles() {}

private:
    int OnNotify(const Notification&) override { return 0; }
    void OnSize(QSize) override {}
};
