#pragma once

#include "ScriptedSession.h"

#include <QDate>
#include <QList>
#include <QString>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QDate& date, std::ostream* os)
{
    *os << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : std::string("null date"));
}
QT_END_NAMESPACE

namespace qor::test {

// One code-number type as the server lists it.
struct DefinitionRow {
    QString name;
    bool searchOnly = false;
    QString definition;
};

// "Reserve", search only: "R" and digits, normalised as typed.
QString ReserveDefinition();
// "Person": six birth-date digits YYMMDD (19YY), an optional "-" and two digits, blanks around
// allowed; normalised to the eight digits. Sex from the last digit (odd "M", even "F"). Checks:
// the last two digits are not "00"; a check for letters that never matches digits; a check whose
// formula cannot be evaluated.
QString PersonDefinition();
// "Plain": "P" and digits, normalised to the digits; derives neither birth date nor sex.
QString PlainDefinition();
// Accepts a text matching regCodeNumber, normalised to the whole match.
QString WholeMatchDefinition(const QString& regCodeNumber);

// The session's server answers GetCodeNumberTypes with the rows, in order.
void ServeDefinitions(ScriptedSession& session, const QList<DefinitionRow>& rows);
// The three definitions above, in the order Reserve (search only), Person, Plain.
void ServeStandardDefinitions(ScriptedSession& session);

} // namespace qor::test
