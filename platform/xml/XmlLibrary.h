#pragma once

// Inside the xml layer only.

#include "XmlResolver.h"

#include <QStringList>

struct _xmlError;

namespace qor {

class XmlErrorLog;

// Sets libxml2 and libxslt up once per process: initialisation, loaders of external
// documents that only read through an XmlResolverScope (and refuse everything outside one),
// and libxslt's error text routed to the XmlErrorScope of the calling thread.
void EnsureXmlLibraries();

// While it lives, documents libxml2 or libxslt load on this thread come from resolver
// (an empty one refuses all); what was refused or failed is kept in Problems().
class XmlResolverScope {
public:
    explicit XmlResolverScope(const XmlResolver& resolver);
    ~XmlResolverScope();
    XmlResolverScope(const XmlResolverScope&) = delete;
    XmlResolverScope& operator=(const XmlResolverScope&) = delete;

    // The innermost scope of this thread, or nullptr.
    static XmlResolverScope* Current();

    std::optional<QByteArray> Resolve(const QString& name);
    void AddProblem(const QString& text) { m_problems.append(text); }
    const QStringList& Problems() const { return m_problems; }

private:
    const XmlResolver& m_resolver;
    QStringList m_problems;
    XmlResolverScope* m_outer;
};

// While it lives, libxml2's errors (structured and plain text) and libxslt's error text
// raised on this thread go to log. libxml2 keeps its handlers per thread; the thread's
// previous ones come back afterwards.
class XmlErrorScope {
public:
    explicit XmlErrorScope(XmlErrorLog& log);
    ~XmlErrorScope();
    XmlErrorScope(const XmlErrorScope&) = delete;
    XmlErrorScope& operator=(const XmlErrorScope&) = delete;

    static XmlErrorLog* CurrentLog();

private:
    XmlErrorLog& m_log;
    XmlErrorScope* m_outer;
    void* m_previousStructuredContext;
    void (*m_previousStructured)(void*, _xmlError*);
    void* m_previousGenericContext;
    void (*m_previousGeneric)(void*, const char*, ...);
};

} // namespace qor
