#include "XmlStylesheet.h"

#include "XmlError.h"
#include "XmlErrorLog.h"
#include "XmlLibrary.h"
#include "XmlLibxml.h"
#include "XmlParser.h"

#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/variables.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <memory>
#include <utility>
#include <vector>

namespace qor {

namespace {

using Document = std::unique_ptr<xmlDoc, XmlFree<xmlDoc, xmlFreeDoc>>;
using Stylesheet = std::unique_ptr<xsltStylesheet, XmlFree<xsltStylesheet, xsltFreeStylesheet>>;
using TransformContext = std::unique_ptr<xsltTransformContext, XmlFree<xsltTransformContext, xsltFreeTransformContext>>;
using SecurityPrefs = std::unique_ptr<xsltSecurityPrefs, XmlFree<xsltSecurityPrefs, xsltFreeSecurityPrefs>>;

void CloseOutput(xmlOutputBufferPtr out)
{
    xmlOutputBufferClose(out);
}

using OutputBuffer = std::unique_ptr<xmlOutputBuffer, XmlFree<xmlOutputBuffer, CloseOutput>>;

// Refusals are kept with the loads of the running transformation, so that they fail it
// whatever libxslt itself does with a denied access.
int Refuse(const QString& what)
{
    if (XmlResolverScope* scope = XmlResolverScope::Current())
        scope->AddProblem(what);
    return 0;
}

int RefuseFileWrite(xsltSecurityPrefsPtr, xsltTransformContextPtr, const char* target)
{
    return Refuse(QStringLiteral("Writing \"%1\" is not allowed").arg(QString::fromUtf8(target)));
}

int RefuseDirectory(xsltSecurityPrefsPtr, xsltTransformContextPtr, const char* target)
{
    return Refuse(QStringLiteral("Creating a directory for \"%1\" is not allowed").arg(QString::fromUtf8(target)));
}

int RefuseNetwork(xsltSecurityPrefsPtr, xsltTransformContextPtr, const char* target)
{
    return Refuse(QStringLiteral("Network access to \"%1\" is not allowed").arg(QString::fromUtf8(target)));
}

// Reading files is left to the loader, which only asks the resolver.
SecurityPrefs NewSecurityPrefs()
{
    SecurityPrefs prefs(xsltNewSecurityPrefs());
    if (!prefs)
        throw XmlError(QStringLiteral("Out of memory for a transformation"));
    xsltSetSecurityPrefs(prefs.get(), XSLT_SECPREF_WRITE_FILE, RefuseFileWrite);
    xsltSetSecurityPrefs(prefs.get(), XSLT_SECPREF_CREATE_DIRECTORY, RefuseDirectory);
    xsltSetSecurityPrefs(prefs.get(), XSLT_SECPREF_READ_NETWORK, RefuseNetwork);
    xsltSetSecurityPrefs(prefs.get(), XSLT_SECPREF_WRITE_NETWORK, RefuseNetwork);
    return prefs;
}

xsltStylesheetPtr Compile(const QByteArray& xslt, const XmlResolver& resolver)
{
    Document doc(ParseUntrusted(xslt, {kXmlDefaultMaxBytes}));
    XmlErrorLog log;
    XmlResolverScope loads(resolver);
    XmlErrorScope threadErrors(log);
    Stylesheet stylesheet(xsltParseStylesheetDoc(doc.get()));
    if (stylesheet)
        doc.release(); // the stylesheet owns it now
    if (!loads.Problems().isEmpty())
        throw XmlError(loads.Problems().first());
    if (!stylesheet)
        log.ThrowAll(QStringLiteral("The stylesheet cannot be compiled"));
    return stylesheet.release();
}

// libxslt quotes the values itself, so they are never evaluated.
void PassParameters(xsltTransformContextPtr context, const XsltParameters& parameters, const XmlErrorLog& log)
{
    std::vector<QByteArray> texts;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        texts.push_back(it.key().toUtf8());
        texts.push_back(it.value().toUtf8());
    }
    std::vector<const char*> pointers;
    for (const QByteArray& text : texts)
        pointers.push_back(text.constData());
    pointers.push_back(nullptr);
    if (xsltQuoteUserParams(context, pointers.data()) != 0)
        log.ThrowAll(QStringLiteral("The stylesheet parameters are not accepted"));
}

Document Run(xsltStylesheetPtr stylesheet, const XmlResolver& resolver, const XmlDocument& source,
             const XsltParameters& parameters)
{
    XmlErrorLog log;
    XmlResolverScope loads(resolver);
    XmlErrorScope threadErrors(log);
    const SecurityPrefs security = NewSecurityPrefs();
    TransformContext context(xsltNewTransformContext(stylesheet, XmlAccess::Doc(source)));
    if (!context)
        throw XmlError(QStringLiteral("Out of memory for a transformation"));
    xsltSetTransformErrorFunc(context.get(), &log, XmlErrorLog::CollectFormatted);
    if (xsltSetCtxtSecurityPrefs(security.get(), context.get()) != 0)
        throw XmlError(QStringLiteral("The transformation cannot be secured"));
    PassParameters(context.get(), parameters, log);
    Document result(xsltApplyStylesheetUser(stylesheet, XmlAccess::Doc(source), nullptr, nullptr, nullptr, context.get()));
    if (!loads.Problems().isEmpty())
        throw XmlError(loads.Problems().first());
    if (!result || context->state != XSLT_STATE_OK)
        log.ThrowAll(QStringLiteral("The transformation failed"));
    return result;
}

} // namespace

XmlStylesheet::XmlStylesheet(const QByteArray& xslt, XmlResolver resolver)
    : m_stylesheet(Compile(xslt, resolver)), m_resolver(std::move(resolver))
{
}

XmlStylesheet::~XmlStylesheet()
{
    Free();
}

XmlStylesheet::XmlStylesheet(XmlStylesheet&& other) noexcept
    : m_stylesheet(std::exchange(other.m_stylesheet, nullptr)), m_resolver(std::move(other.m_resolver))
{
}

XmlStylesheet& XmlStylesheet::operator=(XmlStylesheet&& other) noexcept
{
    if (this != &other) {
        Free();
        m_stylesheet = std::exchange(other.m_stylesheet, nullptr);
        m_resolver = std::move(other.m_resolver);
    }
    return *this;
}

void XmlStylesheet::Free() noexcept
{
    if (m_stylesheet != nullptr)
        xsltFreeStylesheet(m_stylesheet);
    m_stylesheet = nullptr;
}

QString XmlStylesheet::TransformToString(const XmlDocument& source, const XsltParameters& parameters) const
{
    const Document result = Run(m_stylesheet, m_resolver, source, parameters);
    // Without an encoder the buffer holds UTF-8 whatever xsl:output names.
    OutputBuffer out(xmlAllocOutputBuffer(nullptr));
    if (!out || xsltSaveResultTo(out.get(), result.get(), m_stylesheet) < 0)
        throw XmlError(QStringLiteral("The transformation result cannot be written"));
    return QString::fromUtf8(reinterpret_cast<const char*>(xmlOutputBufferGetContent(out.get())),
                             qsizetype(xmlOutputBufferGetSize(out.get())));
}

XmlDocument XmlStylesheet::Transform(const XmlDocument& source, const XsltParameters& parameters) const
{
    return XmlAccess::Adopt(Run(m_stylesheet, m_resolver, source, parameters).release());
}

} // namespace qor
