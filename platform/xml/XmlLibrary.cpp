#include "XmlLibrary.h"

#include "XmlDocument.h"
#include "XmlErrorLog.h"
#include "XmlLibxml.h"
#include "XmlParser.h"

#include <QDebug>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlschemastypes.h>
#include <libxslt/documents.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltutils.h>

#include <cstdarg>

namespace qor {

namespace {

thread_local XmlResolverScope* t_resolverScope = nullptr;
thread_local XmlErrorScope* t_errorScope = nullptr;

// External entities and the schemas xs:include / xs:import name.
xmlParserInputPtr LoadEntityThroughResolver(const char* url, const char*, xmlParserCtxtPtr context)
{
    XmlResolverScope* scope = XmlResolverScope::Current();
    if (scope == nullptr || url == nullptr)
        return nullptr;
    const std::optional<QByteArray> bytes = scope->Resolve(QString::fromUtf8(url));
    if (!bytes)
        return nullptr;
    xmlParserInputBufferPtr buffer = xmlParserInputBufferCreateMem(bytes->constData(), int(bytes->size()),
                                                                   XML_CHAR_ENCODING_NONE);
    if (buffer == nullptr)
        return nullptr;
    xmlParserInputPtr input = xmlNewIOInputStream(context, buffer, XML_CHAR_ENCODING_NONE);
    if (input == nullptr) {
        xmlFreeParserInputBuffer(buffer);
        return nullptr;
    }
    // The name is the base of the names inside it.
    input->filename = reinterpret_cast<const char*>(xmlStrdup(reinterpret_cast<const xmlChar*>(url)));
    return input;
}

// Stylesheets xsl:include / xsl:import name and documents document() reads.
xmlDocPtr LoadDocumentThroughResolver(const xmlChar* uri, xmlDictPtr dict, int, void*, xsltLoadType)
{
    XmlResolverScope* scope = XmlResolverScope::Current();
    if (scope == nullptr || uri == nullptr)
        return nullptr;
    const QString name = FromXmlChars(uri);
    const std::optional<QByteArray> bytes = scope->Resolve(name);
    if (!bytes)
        return nullptr;
    try {
        xmlDocPtr doc = ParseUntrusted(*bytes, {kXmlDefaultMaxBytes, false, dict});
        // libxslt finds loaded documents and import cycles by their URL.
        doc->URL = xmlStrdup(uri);
        return doc;
    } catch (const std::exception& error) {
        scope->AddProblem(QStringLiteral("\"%1\" cannot be read: %2").arg(name, QString::fromUtf8(error.what())));
        return nullptr;
    }
}

void RouteXsltText(void*, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    if (XmlErrorLog* log = XmlErrorScope::CurrentLog()) {
        log->AddFormatted(format, args);
    } else {
        XmlErrorLog stray;
        stray.AddFormatted(format, args);
        qWarning().noquote() << "libxslt:" << stray.Texts().join(QLatin1Char(' '));
    }
    va_end(args);
}

} // namespace

void EnsureXmlLibraries()
{
    static const bool ready = [] {
        xmlInitParser();
        xmlSchemaInitTypes();
        xsltInit();
        xmlSetExternalEntityLoader(LoadEntityThroughResolver);
        xsltSetLoaderFunc(LoadDocumentThroughResolver);
        xsltSetGenericErrorFunc(nullptr, RouteXsltText);
        return true;
    }();
    Q_UNUSED(ready);
}

XmlResolverScope::XmlResolverScope(const XmlResolver& resolver) : m_resolver(resolver), m_outer(t_resolverScope)
{
    t_resolverScope = this;
}

XmlResolverScope::~XmlResolverScope()
{
    t_resolverScope = m_outer;
}

XmlResolverScope* XmlResolverScope::Current()
{
    return t_resolverScope;
}

std::optional<QByteArray> XmlResolverScope::Resolve(const QString& name)
{
    std::optional<QByteArray> bytes;
    if (m_resolver) {
        try {
            bytes = m_resolver(name);
        } catch (const std::exception& error) {
            AddProblem(QStringLiteral("Loading \"%1\" failed: %2").arg(name, QString::fromUtf8(error.what())));
            return std::nullopt;
        } catch (...) {
            AddProblem(QStringLiteral("Loading \"%1\" failed").arg(name));
            return std::nullopt;
        }
    }
    if (!bytes) {
        AddProblem(QStringLiteral("Loading \"%1\" is not allowed").arg(name));
    } else if (bytes->size() > kXmlDefaultMaxBytes) {
        AddProblem(QStringLiteral("\"%1\" is larger than %2 bytes").arg(name).arg(kXmlDefaultMaxBytes));
        return std::nullopt;
    }
    return bytes;
}

XmlErrorScope::XmlErrorScope(XmlErrorLog& log)
    : m_log(log), m_outer(t_errorScope), m_previousStructuredContext(xmlStructuredErrorContext),
      m_previousStructured(xmlStructuredError), m_previousGenericContext(xmlGenericErrorContext),
      m_previousGeneric(xmlGenericError)
{
    xmlSetStructuredErrorFunc(&m_log, XmlErrorLog::CollectStructured);
    xmlSetGenericErrorFunc(&m_log, XmlErrorLog::CollectFormatted);
    t_errorScope = this;
}

XmlErrorScope::~XmlErrorScope()
{
    xmlSetStructuredErrorFunc(m_previousStructuredContext, m_previousStructured);
    xmlSetGenericErrorFunc(m_previousGenericContext, m_previousGeneric);
    t_errorScope = m_outer;
}

XmlErrorLog* XmlErrorScope::CurrentLog()
{
    return t_errorScope != nullptr ? &t_errorScope->m_log : nullptr;
}

} // namespace qor
