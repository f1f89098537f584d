#include "XmlParser.h"

#include "XmlError.h"
#include "XmlErrorLog.h"
#include "XmlLibrary.h"
#include "XmlLibxml.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xinclude.h>

#include <climits>
#include <memory>

namespace qor {

namespace {

constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_BIG_LINES;

using ParserContext = std::unique_ptr<xmlParserCtxt, XmlFree<xmlParserCtxt, xmlFreeParserCtxt>>;

XmlErrorLog& LogOf(void* parserContext)
{
    return *static_cast<XmlErrorLog*>(static_cast<xmlParserCtxtPtr>(parserContext)->_private);
}

void Refuse(void* parserContext, const QString& reason)
{
    auto* context = static_cast<xmlParserCtxtPtr>(parserContext);
    LogOf(context).Add(reason, xmlSAX2GetLineNumber(context), xmlSAX2GetColumnNumber(context));
    xmlStopParser(context);
}

// Called as soon as "<!DOCTYPE name ExternalID" is read, before an internal subset or an
// external one is looked at.
void RefuseDoctype(void* parserContext, const xmlChar*, const xmlChar*, const xmlChar*)
{
    Refuse(parserContext, QStringLiteral("DOCTYPE is not allowed"));
}

bool IsXIncludeNamespace(const xmlChar* uri)
{
    return uri != nullptr && (xmlStrEqual(uri, XINCLUDE_NS) || xmlStrEqual(uri, XINCLUDE_OLD_NS));
}

void StartElementUnlessXInclude(void* parserContext, const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri,
                                int namespaceCount, const xmlChar** namespaces, int attributeCount, int defaultedCount,
                                const xmlChar** attributes)
{
    if (IsXIncludeNamespace(uri)) {
        Refuse(parserContext, QStringLiteral("XInclude is not allowed"));
        return;
    }
    xmlSAX2StartElementNs(parserContext, localName, prefix, uri, namespaceCount, namespaces, attributeCount, defaultedCount,
                          attributes);
}

// Structured errors come with the parser context, which leads to the log.
void ForwardToLog(void* parserContext, xmlErrorPtr error)
{
    XmlErrorLog::CollectStructured(&LogOf(parserContext), error);
}

void CheckSize(const QByteArray& bytes, qint64 maxBytes)
{
    if (bytes.isEmpty())
        throw XmlError(QStringLiteral("The XML document is empty"));
    if (bytes.size() > maxBytes || bytes.size() > INT_MAX)
        throw XmlError(QStringLiteral("The XML document is larger than %1 bytes").arg(maxBytes));
}

ParserContext NewContext(const QByteArray& bytes, const XmlParseSettings& settings, XmlErrorLog& log)
{
    ParserContext context(xmlCreateMemoryParserCtxt(bytes.constData(), int(bytes.size())));
    if (!context)
        throw XmlError(QStringLiteral("The XML parser cannot start"));
    xmlCtxtUseOptions(context.get(), kParseOptions | (settings.ignoreDeclaredEncoding ? XML_PARSE_IGNORE_ENC : 0));
    if (settings.dict != nullptr) {
        xmlDictFree(context->dict);
        context->dict = settings.dict;
        xmlDictReference(settings.dict);
    }
    context->_private = &log;
    context->sax->serror = ForwardToLog;
    context->sax->internalSubset = RefuseDoctype;
    context->sax->startElementNs = StartElementUnlessXInclude;
    return context;
}

} // namespace

xmlDocPtr ParseUntrusted(const QByteArray& bytes, const XmlParseSettings& settings)
{
    EnsureXmlLibraries();
    CheckSize(bytes, settings.maxBytes);
    XmlErrorLog log;
    // Also catches what libxml2 reports without the parser context (encoding conversion).
    XmlErrorScope strayErrors(log);
    ParserContext context = NewContext(bytes, settings, log);
    xmlParseDocument(context.get());
    std::unique_ptr<xmlDoc, XmlFree<xmlDoc, xmlFreeDoc>> doc(context->myDoc);
    context->myDoc = nullptr;
    if (!context->wellFormed || !log.IsEmpty() || !doc)
        log.ThrowFirst(QStringLiteral("The XML document is not well-formed"));
    return doc.release();
}

} // namespace qor
