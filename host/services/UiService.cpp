/*
 * Holds the host's main window and loads small command icons, with qvedGetZelkFrame as the short
 * way to the window through CNySystem.
 */
#include "services/UiService.h"

#include "services/Images.h"
#include "services/System.h"

#include <QWidget>

CNyUiService::CNyUiService() = default;

CNyUiService::~CNyUiService() = default;

QIcon CNyUiService::LoadCommandIcon(const QString& basePath, const QString& imageName) const
{
    const CNyImage image = zelkLoadImage(basePath, imageName, kImageSmall);
    return image ? QIcon(image.pixmap) : QIcon();
}

QWidget* CNyUiService::GetFrame() const
{
    // Null again once the window is destroyed, because a QPointer clears itself.
    return m_pFrame;
}

void CNyUiService::SetFrame(QWidget* frame)
{
    m_pFrame = frame;
}

QWidget* qvedGetZelkFrame()
{
    return CNySystem::instance().GetUiService().GetFrame();
}
