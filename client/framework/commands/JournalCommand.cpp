/*
 * Reads and writes the journal part of a command and the work-for part nested in it. ParseFields
 * takes a command already split at "#", consumes the journal field and the flag fields behind it,
 * and returns where the rest begins, so that the caller can go on from there. ToString writes the
 * same fields, each closed by "#", so that further parts can simply be appended. Both classes give
 * an empty text until a setter or a successful read marks them assigned.
 */
#include "JournalCommand.h"

#include "CommandText.h"
#include "DateUtils.h"

#include <QDateTime>
#include <QLocale>

namespace qor {
namespace {

const QChar kFieldDelimiter = u':';
const QChar kStepSeparator = u'#';
const QLatin1String kWorkForKey("WorkFor");
const QLatin1String kJournalKey("Journal");
const QLatin1String kCodeNumberMark("CoNr");
const QLatin1String kNoPopUp("NoPopUp");
const QLatin1String kNoMacro("NoMacro");
const QLatin1String kShow("Show");
const QLatin1String kSilent("Silent");

// The second test is needed because section() returns the whole text when there is no ":", so a
// bare "Journal" would otherwise pass as a journal field.
bool HasKey(const QString& field, QLatin1String key)
{
    return field.section(kFieldDelimiter, 0, 0).compare(key, Qt::CaseInsensitive) == 0 && field.contains(kFieldDelimiter);
}

bool SameWord(const QString& text, QLatin1String word)
{
    return text.compare(word, Qt::CaseInsensitive) == 0;
}

int ReadInteger(const QString& text, const QString& field)
{
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    if (!isNumber)
        throw ECommandError(QStringLiteral("Invalid number in command field: %1").arg(field));
    return value;
}

// The locale's short form as written, a date typed in its field order, or an ISO date.
QDate ReadDate(const QString& text, const QString& field)
{
    // The order decides ambiguous input: the locale's reading wins over the flexible one, and ISO
    // is tried last.
    QDate date = QLocale().toDate(text, QLocale::ShortFormat);
    if (date.isValid() || TryStrToDateFlexible(text, date))
        return date;
    date = QDate::fromString(text.trimmed(), Qt::ISODate);
    if (!date.isValid())
        throw ECommandError(QStringLiteral("Invalid date in command field: %1").arg(field));
    return date;
}

bool ReadShowMode(const QString& text, const QString& field)
{
    if (SameWord(text, kShow))
        return true;
    if (SameWord(text, kSilent))
        return false;
    throw ECommandError(QStringLiteral("Invalid work-for mode in command field: %1").arg(field));
}

} // namespace

void TZVWorkForCommand::SetUserID(int userID)
{
    m_userID = userID;
    m_assigned = true;
}

bool TZVWorkForCommand::IsWorkForField(const QString& field)
{
    return HasKey(field, kWorkForKey);
}

void TZVWorkForCommand::Parse(const QString& field)
{
    // "WorkFor:12:2024-05-01:Show" gives the four parts for user 12, that date and show mode on.
    // One ":" more or less is refused.
    const QStringList parts = field.split(kFieldDelimiter);
    if (parts.size() != 4 || !SameWord(parts[0], kWorkForKey))
        throw ECommandError(QStringLiteral("Invalid work-for field: %1").arg(field));
    m_userID = ReadInteger(parts[1], field);
    m_date = ReadDate(parts[2], field);
    m_show = ReadShowMode(parts[3], field);
    // Set last, so a field that fails to read does not mark the part assigned, although the user
    // id or date may already have been replaced.
    m_assigned = true;
}

QString TZVWorkForCommand::ToString() const
{
    if (!m_assigned)
        return QString();
    return kWorkForKey + kFieldDelimiter + QString::number(m_userID) + kFieldDelimiter +
           DateToShortStr(false, QDateTime(m_date, QTime(0, 0))) + kFieldDelimiter + (m_show ? kShow : kSilent) + kStepSeparator;
}

void TZVWorkForCommand::Clear()
{
    *this = TZVWorkForCommand();
}

void TZVOpenJournalCommand::SetJournalTypeID(int journalTypeID)
{
    m_journalTypeID = journalTypeID;
    m_assigned = true;
}

void TZVOpenJournalCommand::SetPatientID(int patientID)
{
    m_patientID = patientID;
    // ToString prefers a code number to the patient id, so one left over here would hide the new
    // id.
    m_codeNumber.clear();
    m_assigned = true;
}

void TZVOpenJournalCommand::SetCodeNumber(const QString& codeNumber)
{
    m_codeNumber = codeNumber;
    m_assigned = true;
}

qsizetype TZVOpenJournalCommand::ParseFields(const QStringList& fields, qsizetype index)
{
    // Clearing first keeps flags or a code number of an earlier read out of this one, also when no
    // journal field follows.
    Clear();
    if (index >= fields.size() || !HasKey(fields[index], kJournalKey))
        return index;
    ParseJournalField(fields[index]);
    // The text can only switch the default macro off, so a missing "NoMacro" has to mean on. This
    // differs from a newly created part, where it is off.
    m_runDefaultMacro = true;
    ++index;
    // The flags may come in any order; the first field that is none of them ends the journal part.
    while (index < fields.size() && ParseFlagField(fields[index]))
        ++index;
    return index;
}

void TZVOpenJournalCommand::ParseJournalField(const QString& field)
{
    const QString journalType = field.section(kFieldDelimiter, 1, 1);
    // Takes everything after the second ":", so a code number may hold colons itself:
    // "Journal:3:CoNrA:7" gives code number "A:7".
    const QString party = field.section(kFieldDelimiter, 2);
    m_journalTypeID = ReadInteger(journalType, field);
    // A bare "CoNr" without a number behind it falls through to ReadInteger and throws.
    if (party.startsWith(kCodeNumberMark, Qt::CaseInsensitive) && party.size() > kCodeNumberMark.size())
        m_codeNumber = party.mid(kCodeNumberMark.size());
    else
        m_patientID = ReadInteger(party, field);
    m_assigned = true;
}

bool TZVOpenJournalCommand::ParseFlagField(const QString& field)
{
    if (SameWord(field, kNoPopUp)) {
        m_showPopUps = false;
        return true;
    }
    if (SameWord(field, kNoMacro)) {
        m_runDefaultMacro = false;
        return true;
    }
    if (TZVWorkForCommand::IsWorkForField(field)) {
        m_workFor.Parse(field);
        return true;
    }
    return false;
}

QString TZVOpenJournalCommand::ToString() const
{
    if (!m_assigned)
        return QString();
    // With type 3 and patient 17 the field becomes "Journal:3:17#"; with code number "A7" it
    // becomes "Journal:3:CoNrA7#".
    const QString party = m_codeNumber.isEmpty() ? QString::number(m_patientID) : kCodeNumberMark + m_codeNumber;
    QString text = kJournalKey + kFieldDelimiter + QString::number(m_journalTypeID) + kFieldDelimiter + party + kStepSeparator;
    if (!m_showPopUps)
        text += kNoPopUp + kStepSeparator;
    if (!m_runDefaultMacro)
        text += kNoMacro + kStepSeparator;
    return text + m_workFor.ToString();
}

void TZVOpenJournalCommand::Clear()
{
    *this = TZVOpenJournalCommand();
}

} // namespace qor
