#pragma once

#include "controls/Notify.h"
#include "model/Fwd.h"

class CPropertiesInfoShow;
class PropertiesList;

/// The command picker's read-only view of a command, above a box that explains the row that was clicked.
class CMacroPropertyGridCtrl final : public QWidget, private CNotifyWnd
{
public:
    explicit CMacroPropertyGridCtrl(QWidget* parent);

    /// Without a command the rows have no values.
    void ShowCommand(const CNyMenuMacro* command);

private:
    int OnNotify(const Notification& notification) override;

    PropertiesList* const m_pGrid;
    CPropertiesInfoShow* const m_pHelp;
};
