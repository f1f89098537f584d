#pragma once

#include "FacadeSession.h"
#include "LabFacade.h"
#include "LabSetRows.h"
#include "ResultGroups.h"

#include <optional>

namespace qor {

class TZVParty;

// What a result editor enters into the result row; an empty code or LID is stored as none, an
// absent text leaves the row's own.
struct TResultHeadEntry {
    QString comment;
    QString statusCode;
    QString priorityCode;
    QString lid;
    std::optional<int> referredBy; // a user data id
    std::optional<QString> anamnesis;
    std::optional<QString> observersComment;
    std::optional<TStripChange> stripChange;
};

// The entry of the texts an editor shows: the codes of the status and priority texts.
TResultHeadEntry HeadEntryOf(const QString& comment, const QString& statusText, const QString& priorityText, const QString& lid);

// The place of a result set being saved.
struct TResultSaveTarget {
    bool isNew = true;
    int dataRowId = -1;
    int version = -1;
    int orderId = -1; // a new result answering that order
};

// Appends the new result row for the party (with the order it answers) or edits the stored one,
// enters the entry and the signer (the care provider when signing, else none) and posts it.
void WriteResultHead(DataSet& result, const TResultSaveTarget& target, const TZVParty& party, int unitId,
                     const TResultHeadEntry& entry, bool sign);

// Replaces the set's groups and lines by the editor's, gives a new result the laboratory of the
// unit's list and saves the set; answers the DataRowID. Facade errors pass.
int SaveResultSet(const FacadeSession& session, LabFacade::ResultSet& set, const TResultGroups& groups,
                  const TResultSaveTarget& target, DataSet& labs, int addressId);

} // namespace qor
