#pragma once

class QTextEdit;
struct CuiNodeData;

/// Whether the node is a category, or a folder of "Ribbon" or "Legacy", which have a description in place of a page.
bool HasCategoryDescription(const CuiNodeData& node);

void ShowCategoryDescription(QTextEdit& infoBox, const CuiNodeData& node);
