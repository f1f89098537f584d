#pragma once

#include <QString>

namespace qor {

class Database;

// The folded forms of a patient's name ("Family, Given") that the name search compares: the
// family name before the first comma and the given names after it, each in Unicode
// compatibility form, case-folded, trimmed and with inner blanks collapsed to one.
struct PatientNameKey {
    QString family;
    QString given;

    bool operator==(const PatientNameKey&) const = default;
};

// The key of a name; a search text folds the same way.
PatientNameKey NameKeyOf(const QString& name);

// Writes the name key of the patient (columns family_key, given_key of patients). Whoever
// inserts a patient or changes a patient's name calls it in the same transaction, or the
// patient cannot be found by name.
void StorePatientNameKey(Database& database, qint64 patientId, const QString& name);
// Writes the key of every named patient that has none yet (rows written before the keys
// existed, or by demo data written directly).
void StoreMissingPatientNameKeys(Database& database);

} // namespace qor
