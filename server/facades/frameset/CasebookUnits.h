#pragma once

#include <QList>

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
// Replaces the stored choice. The lists hold each unit once.
void StoreCasebookUnits(Database& database, const CasebookChoiceKey& key, const CasebookUnits& choice);

} // namespace qor
