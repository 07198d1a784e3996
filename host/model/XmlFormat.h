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

private:
    int m_nElements = 0;
    qint64 m_nTabletPlaces = 0;
};

/// Fills a new section. Throws FileError.
void ReadXml(const QByteArray& content, CNyCustSection& section);

/// Throws FileError.
QByteArray WriteXml(const CNyCustSection& section);
/// The same text, handed to `put` in pieces, so that it is never whole in memory. Throws FileError, or what `put`
/// throws.
void WriteXml(const CNyCustSection& section, const std::function<void(QByteArrayView)>& put);
