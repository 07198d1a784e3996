#include "shell/Commands.h"

void CmdCui() {}

void CmdCuiExport() {}

void CmdCuiImport() {}

void CmdQuickCui() {}

void CmdCustAcc() {}
