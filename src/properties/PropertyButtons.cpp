#include "properties/PropertyButtons.h"

#include "model/Commands.h"
#include "properties/PropertyEdits.h"
#include "properties/editors/AcceleratorDia.h"
#include "properties/editors/ImageFiles.h"
#include "properties/editors/TextEditors.h"
#include "properties/pages/PropertyPage.h"

namespace {

/// What the dialog hands back after OK.
template <class Dialog>
std::optional<QString> Run(Dialog&& dialog, QString (Dialog::*getResult)() const)
{
    return dialog.DoModal() ? std::optional((dialog.*getResult)()) : std::nullopt;
}

std::optional<QString> EditKeys(const CNyMenuAccelerator& shortcut, CPropertyEdits& edits)
{
    CAcceleratorDia dialog(edits.GetWindow(), edits.GetSections(), shortcut);
    if (!dialog.DoModal())
        return std::nullopt;
    edits.m_chosenKeys = dialog.GetKeys();
    return edits.m_chosenKeys.ToText();
}

} // namespace

std::optional<QString> RunPropertyEditor(PropertyButtonKind kind, const QString& value, const PropertyPage& page,
                                         CPropertyEdits& edits)
{
    QWidget* window = edits.GetWindow();
    switch (kind) {
    case kButtonMacro:
        return Run(CLStringDialog(window, value), &CLStringDialog::GetText);
    case kButtonImage:
        if (const QString path = ChooseImageFile(window, value); !path.isEmpty())
            return path;
        break;
    case kButtonKeys:
        if (page.shortcut)
            return EditKeys(*page.shortcut, edits);
        break;
    case kButtonAliases:
        return Run(CCuiAliasDlg(window, value), &CCuiAliasDlg::GetText);
    case kButtonTags:
        if (page.command)
            return Run(CCuiTagsDlg(window, value, page.command->GetName()), &CCuiTagsDlg::GetTags);
        break;
    case kButtonNone:
        break;
    }
    return std::nullopt;
}
