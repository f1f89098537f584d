#pragma once

// Inside the xml layer only.

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdarg>

struct _xmlError;

namespace qor {

// The errors one operation gets from libxml2 and libxslt.
class XmlErrorLog {
public:
    struct Entry {
        QString text;
        int line = 0;
        int column = 0;
    };

    void Add(QString text, int line = 0, int column = 0);
    void AddFormatted(const char* format, va_list args);

    // Callbacks: libxml2's structured errors (warnings are left out) and libxslt's
    // printf-style text, which arrives in pieces and is kept line by line.
    static void CollectStructured(void* log, _xmlError* error);
    static void CollectFormatted(void* log, const char* format, ...);

    bool IsEmpty() const { return Entries().isEmpty(); }
    QList<Entry> Entries() const;
    // "line 3: <text>" per entry ("<text>" when the line is unknown).
    QStringList Texts() const;

    // XmlError of the first entry, or of fallback when there is none.
    [[noreturn]] void ThrowFirst(const QString& fallback) const;
    // XmlError of all entries, one per line, positioned at the first.
    [[noreturn]] void ThrowAll(const QString& fallback) const;

private:
    QList<Entry> m_entries;
    QString m_pending;
};

} // namespace qor
