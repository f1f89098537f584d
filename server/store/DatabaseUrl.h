#pragma once

#include "DatabaseKind.h"

#include <QString>
#include <QStringList>

namespace qor {

// Where a database lives, read from its URL:
//   sqlite:/path/file.db          a file (a relative path is taken from the working folder)
//   sqlite::memory:               a private in-memory database, shared by the process's connections
//   postgresql://user:password@host:port/dbname?key=value&...   ("postgres://" too)
// In the PostgreSQL form every part but the scheme may be left out (libpq's defaults apply);
// the query items "host" and "port" stand in for the authority's, so a socket folder reads
// postgresql:///dbname?host=/run/postgresql. Further query items go to libpq as connection
// keywords (sslmode, connect_timeout, options, ...). Parts are percent-decoded.
struct DatabaseUrl {
    DatabaseKind kind = DatabaseKind::SQLite;
    QString path; // SQLite file; empty for memory
    bool memory = false;
    QString host; // PostgreSQL: name, address or socket folder; empty for libpq's default
    int port = -1;
    QString user;
    QString password;
    QString database;
    QStringList options; // further libpq keywords, each "key='value'"
};

// StoreError (Connection) when the text is not such a URL; the message shows it redacted.
DatabaseUrl ParseDatabaseUrl(const QString& url);

// The URL with its password replaced by "***": the only form of it that may be logged or shown.
QString RedactedUrl(const QString& url);

} // namespace qor
