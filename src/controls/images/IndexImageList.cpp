/*
 * Maps record addresses to button images for the whole process. The first image registered creates
 * the map and removing the last one destroys it, so a pointer from Instance() may dangle after a
 * later RegisterItemImage call.
 */
#include "controls/images/IndexImageList.h"

#include "controls/Appearance.h"

#include <memory>

namespace {

std::unique_ptr<CIndexImageList> g_pImageList;

} // namespace

CItemImageKey::~CItemImageKey()
{
    // The null image removes the entry; otherwise a new record at the same address would inherit
    // this image.
    RegisterItemImage(this, {});
}

const CIndexImageList* CIndexImageList::Instance()
{
    return g_pImageList.get();
}

void RegisterItemImage(const CItemImageKey* key, const QPixmap& image)
{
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
    DrawCentred(painter, {topLeft, QSize(kItemImageSize, kItemImageSize)}, GetItemImage(key));
}
