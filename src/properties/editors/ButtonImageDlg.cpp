/*
 * Shows a command's image beside a list of pictures and assigns the one that was clicked. A click
 * arrives in OnNotify, which remembers the picture in m_pChosen and refreshes the name and the
 * preview. The command itself stays unchanged until OnOK combines m_pChosen with the checked radio
 * button. OnBrowse adds a file to m_images and fills the list again, but does not choose the new
 * picture.
 */
#include "properties/editors/ButtonImageDlg.h"

#include "base/strings/Editors.h"
#include "controls/DialogControls.h"
#include "controls/images/PictureList.h"
#include "controls/images/ShowPictureWnd.h"
#include "files/CustSectionList.h"
#include "lists/ButtonImages.h"
#include "model/CustSection.h"
#include "properties/editors/ImageFiles.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr QSize kDialogSize{570, 270};
constexpr QRect kNameRect{12, 12, 238, 22};
constexpr QRect kFirstTargetRect{12, 46, 120, 22};
constexpr QPoint kPreviewPosition{140, 47};
constexpr QRect kBrowseRect{12, 128, 192, 24};
constexpr QRect kButtonsRect{12, 234, 238, 24};
// The list takes the rest of the dialog: 570 - 263 = 307 wide and 270 - 3 = 267 high, which leaves
// one pixel free at the right and at the bottom.
constexpr QRect kPicturesRect{262, 2, kDialogSize.width() - 263, kDialogSize.height() - 3};

constexpr int kPreviewCellSize = 4;
constexpr int kMainFileIndex = 0;

} // namespace

CButtonImageDlg::CButtonImageDlg(QWidget* parent, const CCustSectionList& sections, CButtonImages& images,
                                 CNyMenuMacro& command)
    : CQvUiDialog(parent),
      m_sections(sections),
      m_images(images),
      m_pCommand(&command),
      m_pImageName(CreateNameLabel(this, "IDC_IMAGE_NAME", command.GetSmallImage())),
      m_pTargets(new QButtonGroup(this)),
      m_pPreview(new CShowPictureWnd(kPreviewCellSize, this)),
      m_pPictures(new PictureListFrame(this, this))
{
    setWindowTitle(LoadResString(kStrImageEditorTitle));
    resize(kDialogSize);
    m_pImageName->setGeometry(kNameRect);
    m_pPreview->move(kPreviewPosition);
    m_pPictures->setGeometry(kPicturesRect);
    AddTargetButtons();

    auto* browse = new QPushButton(LoadResString(kStrImageEditorBrowse), this);
    browse->setAutoDefault(false);
    browse->setGeometry(kBrowseRect);
    connect(browse, &QPushButton::clicked, this, &CButtonImageDlg::OnBrowse);

    QDialogButtonBox* buttons = CreateOkCancelButtons(this);
    buttons->setGeometry(kButtonsRect);
    SetControlProperty(
        {{m_pPictures, kAnchorWiden, 100}, {m_pPictures, kAnchorHeighten, 100}, {buttons, kAnchorMoveDown, 100}});

    // The preview starts with the small image, like the name label and the first radio button. The
    // command must belong to a section, whose file path the preview needs.
    ShowPreview(*command.GetCustSection(), command.GetSmallImage());
    m_pPictures->SetPictures(images.GetPictures());
}

void CButtonImageDlg::AddTargetButtons()
{
    constexpr std::pair<Target, ResString> kTargets[] = {
        {kTargetSmall, kStrImageEditorSmall}, {kTargetLarge, kStrImageEditorLarge}, {kTargetBoth, kStrImageEditorBoth}};
    QRect rect = kFirstTargetRect;
    for (const auto& [target, label] : kTargets) {
        auto* button = new QRadioButton(LoadResString(label), this);
        button->setGeometry(rect);
        // The target serves as the button's id, so OnOK gets its bits straight from checkedId.
        m_pTargets->addButton(button, target);
        // The tops are 46, 68 and 90; the last button ends at 112, above Browse at 128.
        rect.translate(0, rect.height());
    }
    // One button has to be checked from the start: checkedId gives -1 for none, and its bits would
    // match both targets.
    m_pTargets->button(kTargetSmall)->setChecked(true);
}

void CButtonImageDlg::ShowPreview(const CNyCustSection& file, const QString& imageName)
{
    m_pPreview->Clear();
    m_pPreview->ShowImageFile(imageName, file.GetFilePath());
}

int CButtonImageDlg::OnNotify(const Notification& notification)
{
    if (notification.code != PICN_SELECT)
        return 0;
    m_pChosen = m_pPictures->m_pList->GetChosenPicture();
    // m_nData is the index of the picture's file in the section list. If there is no such file,
    // the picture is still chosen, but the name and the preview stay as they were.
    if (const CNyCustSection* file = m_sections.GetAt(m_pChosen->m_nData)) {
        m_pImageName->setText(m_pChosen->m_strFileName);
        ShowPreview(*file, m_pChosen->m_strName);
    }
    return 0;
}

void CButtonImageDlg::OnBrowse()
{
    const QString chosen = ChooseImageFile(this);
    // A cancelled file dialog and a profile without an icon folder both end here, with the list
    // unchanged.
    const std::optional<QString> path = chosen.isEmpty() ? std::nullopt : CopyToIconFolder(chosen);
    if (!path)
        return;
    const CNyImage image{zelkLoadImage({}, *path, kImageSmall).pixmap, CNyImage::kBitmap};
    // m_pChosen is a plain pointer to a picture and is kept across this call, so adding one must
    // not move those already there.
    m_images.AddPictureInfo(*path, *path, image, kMainFileIndex);
    m_pPictures->SetPictures(m_images.GetPictures());
    m_pPictures->ScrollToEnd();
}

void CButtonImageDlg::OnOK()
{
    // OK without a click on a picture leaves the command's images alone.
    if (m_pChosen && m_pCommand) {
        const int target = m_pTargets->checkedId();
        // kTargetBoth is 3 and passes both tests, 3 & 1 and 3 & 2; the other targets pass one
        // each.
        if (target & kTargetSmall)
            m_pCommand->SetSmallImage(m_pChosen->m_strName);
        if (target & kTargetLarge)
            m_pCommand->SetLargeImage(m_pChosen->m_strPath);
    }
    CQvUiDialog::OnOK();
}
