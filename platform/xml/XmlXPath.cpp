// The XPath part of XmlNode.
#include "XmlNode.h"

#include "XmlError.h"
#include "XmlErrorLog.h"
#include "XmlLibrary.h"
#include "XmlLibxml.h"

#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <memory>

namespace qor {

namespace {

using XPathContext = std::unique_ptr<xmlXPathContext, XmlFree<xmlXPathContext, xmlXPathFreeContext>>;
using XPathObject = std::unique_ptr<xmlXPathObject, XmlFree<xmlXPathObject, xmlXPathFreeObject>>;

XPathContext NewContext(xmlNodePtr node, const XmlNamespaceMap& namespaces)
{
    if (node == nullptr)
        throw XmlError(QStringLiteral("XPath needs a node to start from"));
    XPathContext context(xmlXPathNewContext(node->doc));
    if (!context)
        throw XmlError(QStringLiteral("Out of memory for XPath"));
    context->node = node;
    for (auto it = namespaces.cbegin(); it != namespaces.cend(); ++it) {
        if (xmlXPathRegisterNs(context.get(), XmlChars(it.key().toUtf8()), XmlChars(it.value().toUtf8())) != 0)
            throw XmlError(QStringLiteral("XPath prefix \"%1\" cannot be registered").arg(it.key()));
    }
    return context;
}

XPathObject Evaluate(xmlNodePtr node, const QString& expression, const XmlNamespaceMap& namespaces)
{
    XPathContext context = NewContext(node, namespaces);
    // libxml2 gives its message text only to the thread's handlers, not to the context's.
    XmlErrorLog log;
    XmlErrorScope errors(log);
    XPathObject result(xmlXPathEvalExpression(XmlChars(expression.toUtf8()), context.get()));
    if (!result || !log.IsEmpty()) {
        QStringList reasons;
        for (const XmlErrorLog::Entry& entry : log.Entries())
            reasons.append(entry.text);
        const QString reason = reasons.isEmpty() ? QStringLiteral("Invalid expression") : reasons.join(QStringLiteral("; "));
        throw XmlError(QStringLiteral("%1 in XPath \"%2\"").arg(reason, expression));
    }
    return result;
}

// Namespace nodes are copies that die with the result, and the document node has no
// place among the handles.
bool IsHandleable(xmlNodePtr node)
{
    return node->type != XML_NAMESPACE_DECL && node->type != XML_DOCUMENT_NODE && node->type != XML_HTML_DOCUMENT_NODE;
}

} // namespace

QList<XmlNode> XmlNode::SelectNodes(const QString& expression, const XmlNamespaceMap& namespaces) const
{
    const XPathObject result = Evaluate(m_node, expression, namespaces);
    if (result->type != XPATH_NODESET)
        throw XmlError(QStringLiteral("XPath \"%1\" does not select nodes").arg(expression));
    QList<XmlNode> nodes;
    if (const xmlNodeSet* set = result->nodesetval) {
        for (int i = 0; i < set->nodeNr; ++i) {
            if (IsHandleable(set->nodeTab[i]))
                nodes.append(XmlNode(set->nodeTab[i]));
        }
    }
    return nodes;
}

XmlNode XmlNode::SelectSingleNode(const QString& expression, const XmlNamespaceMap& namespaces) const
{
    const QList<XmlNode> nodes = SelectNodes(expression, namespaces);
    return nodes.isEmpty() ? XmlNode() : nodes.first();
}

QString XmlNode::EvaluateString(const QString& expression, const XmlNamespaceMap& namespaces) const
{
    return TakeXmlString(xmlXPathCastToString(Evaluate(m_node, expression, namespaces).get()));
}

double XmlNode::EvaluateNumber(const QString& expression, const XmlNamespaceMap& namespaces) const
{
    return xmlXPathCastToNumber(Evaluate(m_node, expression, namespaces).get());
}

bool XmlNode::EvaluateBoolean(const QString& expression, const XmlNamespaceMap& namespaces) const
{
    return xmlXPathCastToBoolean(Evaluate(m_node, expression, namespaces).get()) != 0;
}

} // namespace qor
