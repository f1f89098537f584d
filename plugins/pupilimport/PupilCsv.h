#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <variant>

namespace qor {

// One pupil of an import file.
struct TImportedPupil {
    QString CodeNumber; // twelve digits, the birth date first
    QString Name;
    QString Sex; // "M" or "F"
    QDate BirthDate;
    QString Grade; // at most two characters; may be empty

    bool operator==(const TImportedPupil&) const = default;
};

// Why a file was refused, at its first faulty line (1 is the header).
struct TPupilCsvError {
    int Line = 0;
    QString Reason;

    QString Text() const;
};

// Reads an import file strictly: UTF-8 text, lines ending in LF or CRLF, the header
// "CodeNumber;Name;Sex;BirthDate;Grade" and then one pupil a line with exactly those five fields,
// separated by ";" and not quoted; the birth date as yyyy-MM-dd and the first eight digits of the
// code number; no code number twice. A blank line is allowed only at the end. Every pupil or the
// first fault, never a part.
std::variant<QList<TImportedPupil>, TPupilCsvError> ReadPupilCsv(const QByteArray& content);

inline constexpr char kPupilCsvHeader[] = "CodeNumber;Name;Sex;BirthDate;Grade";

} // namespace qor
