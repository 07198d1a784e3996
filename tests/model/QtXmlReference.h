#pragma once

#include "model/Fwd.h"

#include <QByteArray>

/// Reads a file as ReadXml does, on QXmlStreamReader. Throws FileError.
void ReadWithQt(const QByteArray& content, CNyCustSection& section);
