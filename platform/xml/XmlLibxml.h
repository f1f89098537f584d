#pragma once

// Inside the xml layer only: the libxml2 side of the public types.

#include "XmlDocument.h"
#include "XmlNode.h"

#include <QByteArray>
#include <QString>

#include <libxml/tree.h>

namespace qor {

struct XmlAccess {
    static xmlNodePtr Node(const XmlNode& node) { return node.m_node; }
    static XmlNode Wrap(xmlNodePtr node) { return XmlNode(node); }
    static xmlDocPtr Doc(const XmlDocument& document) { return document.m_doc; }
    // Takes ownership of doc.
    static XmlDocument Adopt(xmlDocPtr doc) { return XmlDocument(doc); }
};

// Frees what libxml2 handed over, whatever its type.
template <class T, void (*FreeFn)(T*)>
struct XmlFree {
    void operator()(T* p) const noexcept { FreeFn(p); }
};

inline const xmlChar* XmlChars(const QByteArray& utf8)
{
    return reinterpret_cast<const xmlChar*>(utf8.constData());
}

inline QString FromXmlChars(const xmlChar* text)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

// Converts and frees a string libxml2 allocated for the caller.
QString TakeXmlString(xmlChar* text);

// A new element named name ("local" or "prefix:local") in namespaceUri, placed under parent
// (an element or the document node) before or after one of its children when given, else
// last; a namespace not declared where it stands is declared on it. Throws XmlError for a
// name XML does not allow, before anything is changed.
xmlNodePtr InsertNewElement(xmlNodePtr parent, xmlNodePtr before, xmlNodePtr after, const QString& name,
                            const QString& namespaceUri);

} // namespace qor
