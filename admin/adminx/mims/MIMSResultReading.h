#pragma once

#include "XmlBinding.h"

namespace qor {

// How the drug database's answer documents are read: names in no namespace, the first child
// element of a name, absent elements and text attributes read as empty ones.

// The attribute as an integer; a conversion error for one that is absent, empty or no number.
int MIMSIntegerAttribute(const XmlBindingNode& node, const QString& name);

// The answer parsed with its root "Result". A text that is not well-formed fails with the
// parser's reason, "Line" with the line number and the start of that line; another root with
// "Interface not supported".
XmlDocument LoadMIMSResult(const QString& answer);

// A node read for its "reference" alone.
class TXMLMIMSReferenced : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;
    QString Reference() const { return Attribute(QStringLiteral("reference")); }
};

// A node with a "reference" and a "name".
class TXMLMIMSNamed : public TXMLMIMSReferenced {
public:
    using TXMLMIMSReferenced::TXMLMIMSReferenced;
    QString Name() const { return Attribute(QStringLiteral("name")); }
};

// A node with a "count" (read as stored, never compared with its children).
class TXMLMIMSCounted : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;
    int Count() const { return MIMSIntegerAttribute(*this, QStringLiteral("count")); }
};

} // namespace qor
