#pragma once

#include "base/KeyCombination.h"
#include "model/Accelerators.h"
#include "model/Ref.h"
#include "services/UiDialog.h"

class CCustSectionList;
class CGetKeyEdit;
class QLabel;

/// The editor of a shortcut's keys. It shows at once which command has the keys that are pressed, and warns before it
/// accepts those of another shortcut. It leaves the shortcut itself unchanged.
class CAcceleratorDia final : public CQvUiDialog
{
public:
    CAcceleratorDia(QWidget* parent, const CCustSectionList& sections, const CNyMenuAccelerator& shortcut);

    /// The modifiers are "NONE" when none was held.
    KeyCombination GetKeys() const;

private:
    void keyPressEvent(QKeyEvent* event) override;
    void OnOK() override;
    void OnKeysChanged();

    const CCustSectionList& m_sections;
    const CNyRef<const CNyMenuAccelerator> m_pAccelerator;
    CGetKeyEdit* const m_pKeyEdit;
    QLabel* const m_pOwnerName;
    bool m_bAssignedToOther = false;
};
