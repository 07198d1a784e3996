#pragma once

#include <QHash>
#include <QPixmap>

class QPainter;

inline constexpr int kItemImageSize = 16;

/// The base of every record that can have a button image: a row of the command list, a picture of the picker.
/// The record's address is the key of its image, so a copy starts without one, and the image goes with the record.
class CItemImageKey
{
protected:
    CItemImageKey() = default;
    CItemImageKey(const CItemImageKey&) = default;
    CItemImageKey& operator=(const CItemImageKey&) = default;
    ~CItemImageKey();
};

/// The small button images of the whole process, by record. It exists only while it holds an image.
class CIndexImageList
{
public:
    /// Null while no record has an image.
    static const CIndexImageList* Instance();

    qsizetype GetImageCount() const { return m_images.size(); }

private:
    friend void RegisterItemImage(const CItemImageKey* key, const QPixmap& image);
    friend QPixmap GetItemImage(const CItemImageKey* key);

    QHash<const CItemImageKey*, QPixmap> m_images;
};

/// Gives the record this image in place of any it had. A null image frees the record's image.
void RegisterItemImage(const CItemImageKey* key, const QPixmap& image);

/// Null when the record has none.
QPixmap GetItemImage(const CItemImageKey* key);
bool HasItemImage(const CItemImageKey* key);

/// Draws the record's image, if it has one, in the square of kItemImageSize pixels at `topLeft`.
void DrawItemImage(QPainter& painter, const CItemImageKey* key, QPoint topLeft);
