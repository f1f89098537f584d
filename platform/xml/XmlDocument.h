#pragma once

#include "XmlNode.h"

#include <QByteArray>
#include <QString>

struct _xmlDoc;

namespace qor {

// Larger input is refused before it is parsed.
inline constexpr qint64 kXmlDefaultMaxBytes = qint64(64) * 1024 * 1024;

struct XmlWriteOptions {
    // <?xml version="1.0" encoding="UTF-8"?> before the root.
    bool declaration = true;
    bool indent = false;
};

// An XML document that owns its nodes; movable, not copyable.
//
// Parsing is safe for untrusted input: a document with a DOCTYPE (and so any entity
// declaration) or an XInclude element is refused before anything is expanded, and nothing
// is loaded from files or the network. CDATA sections read as text. Errors throw XmlError
// with the line and the parser's text.
//
// The layer may be used from several threads; one document by one thread at a time.
class XmlDocument {
public:
    static XmlDocument Parse(const QByteArray& bytes, qint64 maxBytes = kXmlDefaultMaxBytes);
    // Text that is already decoded: an encoding in its declaration is ignored.
    static XmlDocument ParseText(const QString& text, qint64 maxBytes = kXmlDefaultMaxBytes);
    static XmlDocument ParseFile(const QString& fileName, qint64 maxBytes = kXmlDefaultMaxBytes);
    // A new document with only its root element; rootName may carry a prefix ("m:Message").
    static XmlDocument Create(const QString& rootName, const QString& namespaceUri = {});

    XmlDocument(XmlDocument&& other) noexcept;
    XmlDocument& operator=(XmlDocument&& other) noexcept;
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;
    ~XmlDocument();

    // Null when the document has no root element (a moved-from document, some stylesheet results).
    XmlNode Root() const;

    // UTF-8, ending with a line break.
    QByteArray ToBytes(const XmlWriteOptions& options = {}) const;
    QString ToString(const XmlWriteOptions& options = {}) const;

private:
    explicit XmlDocument(_xmlDoc* doc);
    void Free() noexcept;

    _xmlDoc* m_doc;

    friend struct XmlAccess;
};

} // namespace qor
