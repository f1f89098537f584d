#pragma once

#include <QDate>
#include <QString>

class QComboBox;
class QSpinBox;

namespace qor {

class DataSet;
struct FacadeSession;

// How a new prescription goes out; carried as the data of combo items, stored as one letter.
enum TPrescOutputType : int {
    otNone = 0,
    otPrinter = 1,
    otTelephone = 2,
    otEPrescription = 3,
};

// The kind of a dispense-interval period, carried as the data of combo items.
enum TIntervalPeriodKind : int {
    ipDay = 1,
    ipWeek = 2,
    ipMonth = 3,
};

// "None", "Printer", "Telephone prescription" and, for kind below 2, "e-Prescription"; each item's
// data is its output type. The selection is the caller's.
void FillOutputTypeCombo(QComboBox& combo, int kind);
QString OutputTypeLetter(int outputType);
// Exact comparison; otNone for anything unknown.
int OutputTypeFromLetter(const QString& letter);

// "day"/"week"/"month" for a count of 1, the plural from 2 on, nothing below 1; the selected
// index stays when it was above 0, else the first item is selected.
void FillIntervalPeriodCombo(QComboBox& combo, int count);
// The period text of a stored letter ("D", "W", "M"); empty for another letter.
QString IntervalPeriodText(const QString& letter, int count);
// The spin's maximum after the selected period: 366 days, 52 weeks, 12 months.
void SetIntervalSpinLimit(const QComboBox& periodCombo, QSpinBox& intervalSpin);
// Whether the last of the dispenses falls within a year of the start.
bool IsDispenseIntervalWithinYear(int dispenses, int interval, int periodKind, const QDate& startDate);
// "One" to "Twelve"; empty otherwise.
QString NumberWord(int n);

// Whether a data row version was sent: 0 never, 1 sent but not in this version, 2 this version
// was sent. sentVersions has one row per sent message with its "Version".
int SentVersionState(DataSet& sentVersions, int version);
// The same for the versions of the row the server says were sent. Facade errors pass.
int GetSentVersionState(const FacadeSession& session, int dataRowId, int version);

} // namespace qor
