/*
 * Creates, parses and binds graph data documents, with the root's name deciding what is accepted.
 */
#include "TSGraphDataXml.h"

#include "XmlError.h"

namespace qor {

namespace {

const QString kRootName = QStringLiteral("GraphData");

} // namespace

TXMLGraphData::TXMLGraphData(XmlNode element) : XmlBindingNode(element)
{
    // The same constant names the root of a new document, so what NewGraphData creates passes this
    // test.
    if (element.LocalName() != kRootName)
        throw XmlError(QStringLiteral("The graph data document's root is \"%1\", not \"GraphData\"").arg(element.LocalName()));
}

IXMLGraphData NewGraphData()
{
    return IXMLGraphData(XmlDocument::Create(kRootName));
}

TXMLGraphData GetGraphData(const XmlDocument& document)
{
    return TXMLGraphData(document.Root());
}

IXMLGraphData LoadGraphData(const QString& text)
{
    return IXMLGraphData(XmlDocument::ParseText(text));
}

} // namespace qor
