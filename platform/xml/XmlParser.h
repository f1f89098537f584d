#pragma once

// Inside the xml layer only.

#include <QByteArray>

#include <libxml/tree.h>

namespace qor {

struct XmlParseSettings {
    qint64 maxBytes;
    // Decoded text: the encoding named in the declaration is ignored.
    bool ignoreDeclaredEncoding = false;
    // The dictionary the document is to share (libxslt's), or nullptr for its own.
    xmlDictPtr dict = nullptr;
};

// Parses untrusted bytes into a document the caller owns. Refuses any DOCTYPE (so no DTD
// or entity is ever read or expanded) and any XInclude element; never uses the network.
// Throws XmlError.
xmlDocPtr ParseUntrusted(const QByteArray& bytes, const XmlParseSettings& settings);

} // namespace qor
