#pragma once

/// Which command opened the customization dialog.
enum class CuiDialogMode
{
    kModeCui = 0,
    kModeExport = 1, ///< On the Transfer tab, with the main file on the left.
    kModeImport = 2, ///< On the Transfer tab, with the main file on the right.
    kModeQuick = 3,  ///< In the compact layout.
};
