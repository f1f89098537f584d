#pragma once

#include <QList>
#include <QString>

namespace qor {

class Database;

// Whose casebook choice: the user, the unit the user is logged on at, the patient and the
// casebook (journal type).
struct CasebookChoiceKey {
    int userId = 0;
    int sessionUnitId = 0;
    int patientId = 0;
    int journalTypeId = 0;
};

// The units whose entries, and whose patient-private entries, the user chose to see.
struct CasebookUnits {
    QList<int> units;
    QList<int> privateUnits;
};

// The stored choice; empty lists when there is none.
CasebookUnits LoadCasebookUnits(Database& database, const CasebookChoiceKey& key);
// The reason for seeing units' private entries ("C" consent, "E" emergency) and its text.
struct PrivateEntriesReason {
    QString code;
    QString text;
};

// Logs a new choice, one entry per unit, the private ones with the reason.
void LogCasebookUnits(Database& database, const CasebookChoiceKey& key, const CasebookUnits& choice,
                      const PrivateEntriesReason& reason);
// Replaces the stored choice. The lists hold each unit once.
void StoreCasebookUnits(Database& database, const CasebookChoiceKey& key, const CasebookUnits& choice);

} // namespace qor
