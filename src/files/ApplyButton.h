#pragma once

class QWidget;

/// The window with the Apply button, as its pages see it.
class CApplyButtonOwner
{
public:
    virtual void UpdateApplyButton() = 0;

protected:
    ~CApplyButtonOwner() = default;
};

/// Enables Apply, in the dialog that holds `page`, exactly when a working copy is modified. Every edit ends with this.
void UpdateApplyButton(QWidget* page);
