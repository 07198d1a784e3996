#pragma once

#include <QByteArrayView>

#include <vector>

/// Where one element of a document lies, as a quick pass over its bytes finds it.
struct XmlSpan
{
    /// The `<` of its start tag.
    qsizetype start = 0;
    /// The `<` of its end tag; -1 for an empty element (`<a/>`).
    qsizetype contentEnd = -1;
    /// 0 for the element the pass starts at.
    int depth = 0;
    /// No comment stands directly among its children.
    bool isPlain = true;

    bool operator==(const XmlSpan&) const = default;
};

/// The elements of the one element that starts at `from`, down to `maxDepth`, in document order. Looks at quotes,
/// empty elements, end tags and comments, and at nothing else: names and values are not checked, so the spans are
/// only hints, which a reader has to confirm. Empty when the pass can't tell where something ends, or meets a
/// CDATA section, a DTD or a processing instruction, which a reader refuses anyway. Allocates only the result and a
/// stack as deep as the document. Content of a megabyte or more is looked through in pieces on `threads` threads, the
/// calling one among them, with the same result.
std::vector<XmlSpan> OutlineXml(QByteArrayView content, qsizetype from, int maxDepth, int threads = 1);
