#pragma once

#include "XmlDocument.h"
#include "XmlResolver.h"

#include <QByteArray>
#include <QStringList>

struct _xmlSchema;

namespace qor {

// A compiled XML schema (XSD). The schema text is parsed like any untrusted document;
// xs:include and xs:import are read only through the resolver (none: they are refused) and
// a refused one fails the compilation. Compile errors throw XmlError.
//
// Validation does not change the compiled schema and every call has its own validation
// context, so one XmlSchema may validate from several threads at once (libxml2 allows a
// compiled schema to be shared by validation contexts); each document is still used by one
// thread at a time.
class XmlSchema {
public:
    explicit XmlSchema(const QByteArray& xsd, const XmlResolver& resolver = {});
    ~XmlSchema();
    XmlSchema(XmlSchema&& other) noexcept;
    XmlSchema& operator=(XmlSchema&& other) noexcept;
    XmlSchema(const XmlSchema&) = delete;
    XmlSchema& operator=(const XmlSchema&) = delete;

    // The errors, "line 3: <text>" each; empty when the document is valid.
    QStringList Validate(const XmlDocument& document) const;
    // Throws XmlError of the first error when the document is not valid.
    void ValidateOrThrow(const XmlDocument& document) const;

private:
    void Free() noexcept;

    // libxml2's compiled schema points into the schema document, so it stays alive too.
    XmlDocument m_source;
    _xmlSchema* m_schema;
};

} // namespace qor
