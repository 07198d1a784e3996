/*
 * Keeps at most one pixmap for a key, looked up by the key's address. The list is created with the
 * first image and destroyed with the last, so Instance() is null while there are none, and its
 * result must not be kept across RegisterItemImage().
 */
#include "controls/IndexImageList.h"

#include <QPainter>

#include <memory>

namespace {

std::unique_ptr<CIndexImageList> g_pImageList;

} // namespace

// Otherwise a new key at the same address would find the image of the dead one.
CItemImageKey::~CItemImageKey()
{
    RegisterItemImage(this, {});
}

const CIndexImageList* CIndexImageList::Instance()
{
    return g_pImageList.get();
}

void RegisterItemImage(const CItemImageKey* key, const QPixmap& image)
{
    // A null image means removal.
    if (!image.isNull()) {
        if (!g_pImageList)
            g_pImageList = std::make_unique<CIndexImageList>();
        g_pImageList->m_images.insert(key, image);
    } else if (g_pImageList) {
        g_pImageList->m_images.remove(key);
        if (g_pImageList->m_images.isEmpty())
            g_pImageList.reset();
    }
}

QPixmap GetItemImage(const CItemImageKey* key)
{
    return g_pImageList ? g_pImageList->m_images.value(key) : QPixmap();
}

bool HasItemImage(const CItemImageKey* key)
{
    return !GetItemImage(key).isNull();
}

void DrawItemImage(QPainter& painter, const CItemImageKey* key, QPoint topLeft)
{
    const QPixmap image = GetItemImage(key);
    if (image.isNull())
        return;
    const QRect square(topLeft, QSize(kItemImageSize, kItemImageSize));
    QRect target(QPoint(), image.deviceIndependentSize().toSize().boundedTo(square.size()));
    target.moveCenter(square.center());
    painter.drawPixmap(target, image);
}
