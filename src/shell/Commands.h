#pragma once

// The bodies of the module's five commands.

void CmdCui();
void CmdCuiExport();
void CmdCuiImport();
void CmdQuickCui();
void CmdCustAcc();
