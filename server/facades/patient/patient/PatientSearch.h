#pragma once

#include <QCborArray>
#include <QDate>
#include <QString>

namespace qor {

class Database;

// The patient searches of the GetPatient facade. Each answers one dataset of search rows:
//   PatientID, Name, CodeNumberType, CodeNumber, BirthDate, DoubleReg, TotalNumberOfPatients
// TotalNumberOfPatients is the number of patients that match, the same on every row, also when
// fewer rows were sent. Rows come by name key (PatientNameKey.h: family, then given names, in
// code point order), then birth date (unknown first), then id. Birth dates match as stored: the
// start of the day, as every writer of patients stores them.

inline constexpr int kDefaultSearchHits = 50;
inline constexpr int kMostSearchHits = 9999;

// The rows a search sends for the hit limit asked: kDefaultSearchHits for 0 or less, at most
// kMostSearchHits.
int SearchHitLimit(int maxHits);

// The search rows' dataset without rows: the answer to a search without criteria.
QCborArray NoPatientsResult();

// The patients whose code number is exactly the text with blanks around it ignored; none for
// an empty one, and never those known by their birth date only (whose code number is a
// placeholder).
QCborArray PatientsByCodeNumber(Database& database, const QString& codeNumber);

// The patients whose family name starts with the text (folded as NameKeyOf folds names) or,
// when the text holds a comma, whose family name starts with the part before it and whose
// given names start with the part after it; with a valid birth date only those born that day.
// At most SearchHitLimit(maxHits) rows. Without a family name part and without a birth date
// nothing matches.
QCborArray PatientsByName(Database& database, const QString& name, const QDate& birthDate, int maxHits);

// The patients born on the day; at most kMostSearchHits rows.
QCborArray PatientsByBirthDate(Database& database, const QDate& birthDate);

// The patients whose code-number history holds the code number (blanks around it ignored)
// while their current code number differs; none for an empty one.
QCborArray PatientsByFormerCodeNumber(Database& database, const QString& codeNumber);

} // namespace qor
