#pragma once

#include "XmlDocument.h"
#include "XmlResolver.h"

#include <QByteArray>
#include <QMap>
#include <QString>

struct _xsltStylesheet;

namespace qor {

// Parameter name -> value; a value is always passed as a string, never read as XPath.
using XsltParameters = QMap<QString, QString>;

// A compiled XSLT stylesheet. The stylesheet text is parsed like any untrusted document.
// xsl:include, xsl:import and document() read only through the resolver (none: refused;
// names with a scheme other than file: are refused as network access before it is asked);
// a refused load fails the compilation or the transformation. Transformations may not write
// files, create directories or use the network. Errors throw XmlError with libxslt's text.
//
// A transformation does not change the compiled stylesheet and has its own context, so one
// XmlStylesheet may transform from several threads at once. libxslt marks the nodes of the
// source document while it runs, so a source document is used by one thread at a time.
class XmlStylesheet {
public:
    explicit XmlStylesheet(const QByteArray& xslt, XmlResolver resolver = {});
    ~XmlStylesheet();
    XmlStylesheet(XmlStylesheet&& other) noexcept;
    XmlStylesheet& operator=(XmlStylesheet&& other) noexcept;
    XmlStylesheet(const XmlStylesheet&) = delete;
    XmlStylesheet& operator=(const XmlStylesheet&) = delete;

    // The result as the stylesheet's xsl:output describes it (method, indentation, declaration);
    // an encoding it names shows only in the declaration.
    QString TransformToString(const XmlDocument& source, const XsltParameters& parameters = {}) const;
    XmlDocument Transform(const XmlDocument& source, const XsltParameters& parameters = {}) const;

private:
    void Free() noexcept;

    _xsltStylesheet* m_stylesheet;
    XmlResolver m_resolver;
};

} // namespace qor
