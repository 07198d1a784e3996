#pragma once

#include "controls/Notify.h"
#include "model/Commands.h"
#include "model/Ref.h"
#include "services/UiDialog.h"

class CButtonImages;
class CCustSectionList;
class CShowPictureWnd;
class PictureListFrame;
class QButtonGroup;
class QLabel;
struct PictureInfo;

/// The editor of a command's images. It offers those that the commands of the working copies use, and any image file
/// that the user adds. OK gives the picture that was clicked to the command.
class CButtonImageDlg final : public CQvUiDialog, private CNotifyWnd
{
public:
    CButtonImageDlg(QWidget* parent, const CCustSectionList& sections, CButtonImages& images, CNyMenuMacro& command);

private:
    enum Target
    {
        kTargetSmall = 1,
        kTargetLarge = 2,
        kTargetBoth = kTargetSmall | kTargetLarge,
    };

    void AddTargetButtons();
    void ShowPreview(const CNyCustSection& file, const QString& imageName);
    void OnBrowse();
    int OnNotify(const Notification& notification) override;
    void OnOK() override;

    const CCustSectionList& m_sections;
    CButtonImages& m_images;
    const CNyRef<CNyMenuMacro> m_pCommand;
    QLabel* const m_pImageName;
    QButtonGroup* const m_pTargets;
    CShowPictureWnd* const m_pPreview;
    PictureListFrame* const m_pPictures;
    /// The picture that was clicked last. It stays chosen when a file is added to the list.
    const PictureInfo* m_pChosen = nullptr;
};
