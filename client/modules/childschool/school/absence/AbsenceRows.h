#pragma once

#include "BusFlags.h"

#include <QColor>
#include <QDate>
#include <QString>

namespace qor {

class DataSet;

// The absence frames and minis hear the module's messages also while their party is inactive.
inline constexpr TBusFlags kAbsenceEndpointFlags = kBusClearQueueAfterDelivery | kBusDeliverWhilePartyInactive |
                                                   kBusIgnoreJournalSenders;

// When an absence lies against today, by calendar dates.
enum class TAbsenceTime { Current, Future, Previous };

// Current: started on or before today and open or ending today or later; future: starting after
// today; previous: ended before today.
TAbsenceTime AbsenceTimeOf(const QDate& starts, const QDate& ends, const QDate& today);
// Of the current record's StartDate and EndDate.
TAbsenceTime AbsenceTimeOf(const DataSet& absence, const QDate& today);

// A comment on one line: carriage returns dropped, line feeds as blanks.
QString CommentLine(const QString& comment);
// The date field in the short date form; empty for null.
QString DayText(const DataSet& absence, const QString& field);
// "start  -  end" in the short date form.
QString FromToText(const DataSet& absence);
// The date of a command's parameter line, in the short date form (or another the user types);
// qor::Exception when it is none.
QDate ParamDate(const QString& text);

} // namespace qor
