#include "services/Images.h"

#include "platform/DiskFile.h"
#include "platform/Paths.h"
#include "services/CommandLine.h"
#include "services/Profile.h"
#include "services/System.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <span>
#include <utility>

namespace {

constexpr int kSmallPixels = 16;
constexpr int kLargePixels = 32;
constexpr const char* kExtensions[] = {"", ".png", ".bmp", ".ico", ".rle", ".dib"};
// A bitmap without its file header has no signature, so it is tried last.
constexpr const char* kFormats[] = {"png", "bmp", "ico", "dib"};
/// What a picture may take once decoded.
constexpr int kMaxDecodedMegabytes = 128;
constexpr qint64 kBytesPerPixel = 4;
constexpr qint64 kMegabyte = 1024 * 1024;
constexpr char16_t kLastAscii = 0x7F;

QSize DeviceSize(ImageSize size)
{
    const int pixels = size == kImageSmall ? kSmallPixels : kLargePixels;
    return QSize(pixels, pixels) * qApp->devicePixelRatio();
}

QPixmap ToPixmap(QImage image)
{
    image.setDevicePixelRatio(qApp->devicePixelRatio());
    return QPixmap::fromImage(std::move(image));
}

/// Of the pictures in an icon file, the smallest that is large enough, else the largest.
QImage ReadBestPicture(QImageReader& reader, int width)
{
    QImage best = reader.read();
    for (int i = 1; !best.isNull() && i < reader.imageCount() && reader.jumpToImage(i); ++i) {
        const QImage other = reader.read();
        if (best.width() < width ? other.width() > best.width()
                                 : other.width() >= width && other.width() < best.width())
            best = other;
    }
    return best;
}

struct Decoded
{
    CNyImage image;
    /// Why there is none.
    QString refusal;
};

Decoded Decode(QByteArray content, QSize size)
{
    QString refusal;
    for (const char* format : kFormats) {
        QBuffer buffer(&content);
        QImageReader reader(&buffer, format);
        reader.setAutoDetectImageFormat(false);
        reader.setAllocationLimit(kMaxDecodedMegabytes);
        const QSize pixels = reader.canRead() ? reader.size() : QSize();
        if (const QImage image = ReadBestPicture(reader, size.width()); !image.isNull()) {
            return {{ToPixmap(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)),
                     qstrcmp(format, "ico") == 0 ? CNyImage::kIcon : CNyImage::kBitmap}};
        }
        // The first format that knows the picture's size says why it was refused.
        if (refusal.isEmpty() && pixels.isValid() && !pixels.isEmpty()) {
            const qint64 bytes = qint64(pixels.width()) * pixels.height() * kBytesPerPixel;
            refusal = bytes > kMaxDecodedMegabytes * kMegabyte
                          ? QString("its picture of %1 by %2 pixels would take more than %3 MB once decoded")
                                .arg(QString::number(pixels.width()), QString::number(pixels.height()),
                                     QString::number(kMaxDecodedMegabytes))
                          : QString("its picture can't be decoded");
        }
    }
    return {{}, refusal.isEmpty() ? QString("it is not a PNG, BMP or ICO image") : refusal};
}

/// The text in lower case as QString::toLower() makes it; a name of ASCII characters, as most are, goes without the
/// Unicode tables, which a window's build would consult for every button image that it looks for.
QString LowerCase(QStringView text)
{
    QString lower(text.size(), Qt::Uninitialized);
    QChar* out = lower.data();
    for (const QChar c : text) {
        if (c.unicode() > kLastAscii)
            return text.toString().toLower();
        *out++ = c.unicode() >= u'A' && c.unicode() <= u'Z' ? QChar(c.unicode() - u'A' + u'a') : c;
    }
    return lower;
}

/// A name that QDir::filePath() puts after its folder: none that reads as absolute, or as a path of Qt's resources.
bool IsPlainName(const QString& name)
{
    return !name.startsWith(u'/') && !name.contains(u':');
}

/// What QDir::filePath() puts before a plain name.
QString FolderStart(const QDir& folder)
{
    const QString path = folder.path();
    return path.isEmpty() || path.endsWith(u'/') ? path : path + u'/';
}

} // namespace

CNyImageLoader::CNyImageLoader()
{
    for (const QFileInfo& icon : QDir(":/host/icons").entryInfoList(QDir::Files))
        m_resourcePaths.insert(icon.completeBaseName().toUpper(), icon.filePath());
}

CNyImage CNyImageLoader::Load(const QString& filePath, const QString& imageName, ImageSize size)
{
    if (imageName.isEmpty())
        return {};
    if (const QString resource = m_resourcePaths.value(imageName.toUpper()); !resource.isEmpty())
        return LoadResource(resource, size);
    const QString path = FindImageFile(WithForwardSlashes(filePath), WithForwardSlashes(imageName));
    return path.isEmpty() ? CNyImage() : LoadFile(path, size);
}

QIcon CNyImageLoader::LoadIcon(const QString& filePath, const QString& smallImage, const QString& largeImage)
{
    const auto make = [&] {
        QIcon icon;
        if (const CNyImage image = Load(filePath, smallImage, kImageSmall))
            icon.addPixmap(image.pixmap);
        if (const CNyImage image = Load(filePath, largeImage.isEmpty() ? smallImage : largeImage, kImageLarge))
            icon.addPixmap(image.pixmap);
        return icon;
    };
    if (m_nScopes == 0)
        return make();
    const QStringList key{filePath, smallImage, largeImage};
    auto known = m_memo.icons.constFind(key);
    if (known == m_memo.icons.cend())
        known = m_memo.icons.insert(key, make());
    return *known;
}

QString CNyImageLoader::FindImageFile(const QString& filePath, const QString& name)
{
    // Each candidate ends with the name, so they all have its last part, which is put in lower case once.
    QString lowerTail;
    const auto lowerTailOf = [&] {
        if (lowerTail.isNull())
            lowerTail = LowerCase(QStringView(name).sliced(name.lastIndexOf(u'/') + 1));
        return lowerTail;
    };
    std::array<Candidate, 2> candidates;
    qsizetype count = 0;
    if (qvutPathIsAbsolute(name)) {
        candidates[count++] = {{}, name};
    } else {
        if (const auto iconFolder = IconFolder())
            candidates[count++] = InIconFolder(*iconFolder, name);
        if (!filePath.isEmpty())
            candidates[count++] = BesideFile(filePath, name);
    }
    // Most names are of no file, and a folder's listing tells so before their paths are joined.
    for (const Candidate& candidate : std::span(candidates.data(), count)) {
        if (const std::optional<QSet<QString>> listed = ListFolderOf(candidate);
            listed && !listed->contains(lowerTailOf()))
            continue;
        const QString path = candidate.start + candidate.rest;
        for (const char* extension : kExtensions) {
            // A pipe or a device is taken too, so that the reader can say why it is no image.
            if (const QFileInfo found(path + extension); found.exists() && !found.isDir())
                return path + extension;
        }
    }
    return {};
}

std::optional<QString> CNyImageLoader::IconFolder()
{
    if (m_nScopes == 0)
        return GetIconFolder();
    if (!m_memo.iconFolder)
        m_memo.iconFolder = GetIconFolder();
    return *m_memo.iconFolder;
}

CNyImageLoader::Candidate CNyImageLoader::InIconFolder(const QString& iconFolder, const QString& name)
{
    if (m_nScopes == 0 || !IsPlainName(name))
        return {QDir(WithForwardSlashes(iconFolder)).filePath(name), {}};
    if (!m_memo.iconFolderStart)
        m_memo.iconFolderStart = FolderStart(QDir(WithForwardSlashes(iconFolder)));
    return {*m_memo.iconFolderStart, name};
}

CNyImageLoader::Candidate CNyImageLoader::BesideFile(const QString& filePath, const QString& name)
{
    if (m_nScopes == 0 || !IsPlainName(name))
        return {QFileInfo(filePath).dir().filePath(name), {}};
    auto start = m_memo.fileFolders.constFind(filePath);
    if (start == m_memo.fileFolders.cend())
        start = m_memo.fileFolders.insert(filePath, FolderStart(QFileInfo(filePath).dir()));
    return {*start, name};
}

std::optional<QSet<QString>> CNyImageLoader::ListFolderOf(const Candidate& candidate)
{
    if (m_nScopes == 0)
        return std::nullopt;
    // The folder is the path up to its last slash, which lies in the rest if that has one.
    QString folder;
    if (const qsizetype slash = candidate.rest.lastIndexOf(u'/'); slash >= 0) {
        folder = candidate.start + candidate.rest.first(slash + 1);
    } else if (const qsizetype startSlash = candidate.start.lastIndexOf(u'/'); startSlash >= 0) {
        folder = startSlash + 1 == candidate.start.size() ? candidate.start : candidate.start.first(startSlash + 1);
    }
    if (folder.isEmpty() || !qvutPathIsAbsolute(folder))
        return std::nullopt;
    auto listed = m_memo.folders.constFind(folder);
    if (listed == m_memo.folders.cend()) {
        std::optional<QSet<QString>> names;
        if (const QFileInfo info(folder); !info.exists()) {
            names.emplace();
        } else if (info.isDir() && info.isReadable()) {
            // In lower case, for the folder may be on a file system that ignores it; hidden and broken entries are
            // listed too, for the disk has the last word on each name that is listed.
            names.emplace();
            const QStringList entries =
                QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString& entry : entries) {
                const QString lower = LowerCase(entry);
                names->insert(lower);
                for (const char* extension : kExtensions) {
                    if (*extension && lower.endsWith(QLatin1String(extension)))
                        names->insert(lower.chopped(qstrlen(extension)));
                }
            }
        }
        listed = m_memo.folders.insert(folder, std::move(names));
    }
    return *listed;
}

CNyImage CNyImageLoader::LoadResource(const QString& path, ImageSize size)
{
    CNyImage& cached = m_resources[{path, size}];
    if (!cached) {
        QImage image(DeviceSize(size), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QSvgRenderer(path).render(&painter);
        painter.end();
        cached = {ToPixmap(std::move(image)), CNyImage::kIcon};
    }
    return cached;
}

CNyImage CNyImageLoader::LoadFile(const QString& path, ImageSize size)
{
    QByteArray content;
    try {
        content = ReadWholeFile(path, kMaxImageBytes);
    } catch (const FileError& error) {
        Refuse(path, error.reason);
        return {};
    }
    // A replaced file can have the old one's size and time, so only its content tells; decoding is the costly part.
    const size_t contentHash = qHash(content);
    CachedFile& cached = m_files[{path, size}];
    if (cached.contentHash != contentHash) {
        Decoded decoded = Decode(content, DeviceSize(size));
        cached = {contentHash, std::move(decoded.image), std::move(decoded.refusal)};
    }
    if (cached.image)
        m_refusals.remove(path);
    else
        Refuse(path, cached.refusal);
    return cached.image;
}

void CNyImageLoader::Refuse(const QString& path, const QString& reason)
{
    if (std::exchange(m_refusals[path], reason) != reason)
        qvedPrintLine("Image not loaded: " + path + ": " + reason);
}

CNyImageLookupScope::CNyImageLookupScope() : m_loader(CNySystem::instance().GetImageLoader())
{
    ++m_loader.m_nScopes;
}

CNyImageLookupScope::~CNyImageLookupScope()
{
    if (--m_loader.m_nScopes == 0)
        m_loader.m_memo = {};
}

CNyImage zelkLoadImage(const QString& filePath, const QString& imageName, ImageSize size)
{
    return CNySystem::instance().GetImageLoader().Load(filePath, imageName, size);
}

QIcon zelkLoadIcon(const QString& filePath, const QString& smallImage, const QString& largeImage)
{
    return CNySystem::instance().GetImageLoader().LoadIcon(filePath, smallImage, largeImage);
}
