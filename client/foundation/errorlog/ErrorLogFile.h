#pragma once

#include "ErrorLogEntry.h"

#include <QList>
#include <QString>

namespace qor {

// The error log file. Every operation holds an exclusive lock on the file, so processes of the
// same user that write and flush at the same time neither interleave nor lose entries.
// Failures of the file system throw qor::Exception.
class ErrorLogFile {
public:
    explicit ErrorLogFile(QString path);

    // The log of the user running the process: GetUserLogDir() + "ERR_" + the operating-system
    // account name + ".log". The account name is known before any login and is no patient data;
    // characters other than letters, digits, ".", "_" and "-" become "_".
    static ErrorLogFile ForCurrentUser();

    const QString& Path() const { return m_path; }

    // Appends the entry's line in one write; creates the file with mode 0600.
    void Append(const ErrorLogEntry& entry) const;

    // The entries in file order; none when there is no file.
    QList<ErrorLogEntry> Entries() const;

    // Removes the first line equal to entry.Line: the other lines are written to a new file that
    // replaces the log by rename, or the log is deleted when no line is left.
    // False when the log holds no such line.
    bool Remove(const ErrorLogEntry& entry) const;

private:
    QString m_path;
};

} // namespace qor
