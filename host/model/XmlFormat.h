#pragma once

// The file format, which docs/file-format.md describes.

#include "model/Fwd.h"

#include <QByteArray>
#include <QLatin1String>
#include <QString>

#include <functional>

inline constexpr int kFormatVersion = 1;
inline constexpr QLatin1String kVersionAttribute("version");
/// Holds the text of each element of a text list.
inline constexpr QLatin1String kValueAttribute("value");

/// A UTF-16 code unit that XML can't carry is written as "{#001B}".
inline constexpr QLatin1String kEscapeStart("{#");
inline constexpr int kEscapeDigits = 4;
inline constexpr char kEscapeEnd = '}';

/// Counts the elements of one file as it is read or written. Both directions apply the same limits, so that nothing
/// is saved that can't be loaded.
class CFileLimits
{
public:
    static constexpr int kMaxDepth = 200;
    static constexpr int kMaxElements = 1'000'000;

    /// Why the file can't take that object at that depth; empty when it can.
    QString Admit(const CNyObject& object, int depth);
    /// The same for an element of a text list, which is no object but counts as much.
    QString AdmitText(int depth);

    /// Adds what another reader counted of a part of the same file. Counts only grow, so when the sum is within the
    /// limits, so was every count on the way to it.
    void Add(const CFileLimits& part)
    {
        m_nElements += part.m_nElements;
        m_nTabletPlaces += part.m_nTabletPlaces;
    }
    bool IsWithinLimits() const { return ElementsFit() && TabletPlacesFit(); }

private:
    bool ElementsFit() const { return m_nElements <= kMaxElements; }
    bool TabletPlacesFit() const { return m_nTabletPlaces <= kMaxElements; }

    int m_nElements = 0;
    qint64 m_nTabletPlaces = 0;
};

/// How a file is read. A large one has its large lists read on several threads, each thread a run of consecutive
/// children; the file that results, and the error, are those of reading it on one thread.
struct CXmlReadOptions
{
    /// Content smaller than this is read on one thread, and so is every list that is.
    qsizetype parallelFrom = 256 * 1024;
    /// The threads that read a list, the calling one among them; 0 for min(4, hardware threads), 1 for none but it.
    int threads = 0;

    /// What happened, for tests: lists read on several threads, and lists whose runs were read and then read again
    /// on one thread, because a run failed or the limits might have been met; whether the quick pass outlined the
    /// file, which it doesn't try for a small one or on one thread, and can't for one whose ends it can't tell, which
    /// is then read on one thread; and lists read on one thread because a comment stands among their children.
    struct Report
    {
        enum class Outline
        {
            kNotTried,
            kMade,
            kRefused,
        };
        int parallelLists = 0;
        int rereadLists = 0;
        Outline outline = Outline::kNotTried;
        int commentedLists = 0;
    };
    Report* report = nullptr;
};

/// Fills a new section. Throws FileError.
void ReadXml(const QByteArray& content, CNyCustSection& section);
void ReadXml(const QByteArray& content, CNyCustSection& section, const CXmlReadOptions& options);

/// Throws FileError.
QByteArray WriteXml(const CNyCustSection& section);
/// The same text, handed to `put` in pieces, so that it is never whole in memory. Throws FileError, or what `put`
/// throws.
void WriteXml(const CNyCustSection& section, const std::function<void(QByteArrayView)>& put);
