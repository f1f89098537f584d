/*
 * Turns the bytes of a pupil list into checked records, or into the first fault with its line
 * number. The bytes are decoded, split into lines and compared with the header; then each line is
 * checked alone by Pupil, and ReadPupilCsv adds the checks that need the whole file. The first
 * fault ends the reading, so a caller never gets part of a list.
 */
#include "PupilCsv.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringConverter>

#include <optional>

namespace qor {

namespace {

constexpr int kFieldCount = 5;
constexpr int kMaxNameLength = 200;
constexpr int kMaxGradeLength = 2;

std::optional<QString> Decoded(const QByteArray& content)
{
    // Stateless makes a character cut off at the end of the file an error; otherwise the decoder
    // would keep the partial bytes for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(content);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QStringList Lines(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // Only blank lines at the end go. One in the middle stays, so line numbers hold, and is
    // refused later for having 1 field instead of 5.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The pupil of one line, or the reason it is refused.
std::variant<TImportedPupil, QString> Pupil(const QString& line)
{
    static const QRegularExpression codeNumber(QStringLiteral("^\\d{12}$"));
    static const QRegularExpression isoDate(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    // CRLF pairs are gone by now, so a carriage return found here stood alone.
    if (line.contains(QLatin1Char('"')) || line.contains(QLatin1Char('\r')))
        return QStringLiteral("quotes and carriage returns are not allowed");
    const QStringList fields = line.split(QLatin1Char(';'));
    if (fields.size() != kFieldCount)
        return QStringLiteral("%1 fields instead of %2").arg(fields.size()).arg(kFieldCount);
    TImportedPupil pupil{fields[0], fields[1], fields[2], {}, fields[4]};
    if (!codeNumber.match(pupil.CodeNumber).hasMatch())
        return QStringLiteral("the code number is not twelve digits");
    if (pupil.Name.trimmed().isEmpty() || pupil.Name != pupil.Name.trimmed() || pupil.Name.size() > kMaxNameLength)
        return QStringLiteral("the name is empty, longer than %1 characters or has blanks around it").arg(kMaxNameLength);
    if (pupil.Sex != QLatin1String("M") && pupil.Sex != QLatin1String("F"))
        return QStringLiteral("the sex is neither M nor F");
    // The pattern comes first because the date parser alone is less strict about what follows the
    // date. "2013-02-30" fits the pattern but gives an invalid date, which the next check refuses.
    if (isoDate.match(fields[3]).hasMatch())
        pupil.BirthDate = QDate::fromString(fields[3], Qt::ISODate);
    if (!pupil.BirthDate.isValid())
        return QStringLiteral("the birth date is not a date yyyy-MM-dd");
    // Birth date 2013-05-14 needs a code number that starts with 20130514.
    if (pupil.BirthDate.toString(QStringLiteral("yyyyMMdd")) != pupil.CodeNumber.left(8))
        return QStringLiteral("the code number does not start with the birth date");
    if (pupil.Grade.size() > kMaxGradeLength || pupil.Grade != pupil.Grade.trimmed())
        return QStringLiteral("the grade is longer than %1 characters or has blanks around it").arg(kMaxGradeLength);
    return pupil;
}

} // namespace

QString TPupilCsvError::Text() const
{
    return QStringLiteral("Line %1: %2.").arg(Line).arg(Reason);
}

std::variant<QList<TImportedPupil>, TPupilCsvError> ReadPupilCsv(const QByteArray& content)
{
    const std::optional<QString> text = Decoded(content);
    if (!text)
        return TPupilCsvError{1, QStringLiteral("the file is not UTF-8 text")};
    const QStringList lines = Lines(*text);
    if (lines.isEmpty() || lines.first() != QLatin1String(kPupilCsvHeader))
        return TPupilCsvError{1, QStringLiteral("the header is not \"%1\"").arg(QLatin1String(kPupilCsvHeader))};
    QList<TImportedPupil> pupils;
    QSet<QString> codeNumbers;
    for (int index = 1; index < lines.size(); ++index) {
        const int lineNumber = index + 1;
        std::variant<TImportedPupil, QString> pupil = Pupil(lines.at(index));
        if (const QString* reason = std::get_if<QString>(&pupil))
            return TPupilCsvError{lineNumber, *reason};
        TImportedPupil& read = std::get<TImportedPupil>(pupil);
        if (codeNumbers.contains(read.CodeNumber))
            return TPupilCsvError{lineNumber, QStringLiteral("the code number is listed twice")};
        // The code number is stored before the record is moved into the list, as the move may
        // leave it empty.
        codeNumbers.insert(read.CodeNumber);
        pupils.append(std::move(read));
    }
    if (pupils.isEmpty())
        return TPupilCsvError{static_cast<int>(lines.size()) + 1, QStringLiteral("the file lists no pupil")};
    return pupils;
}

} // namespace qor
