#pragma once

#include "DataRowEngine.h"
#include "DataSet.h"

#include <QDateTime>
#include <QString>
#include <QVariantHash>
#include <functional>

namespace qor {

class CallContext;

// How a module discontinues its rows: each discontinuation is a data row of its own in the
// discontinuations' engine (its fields: the discontinued row's id, the comment), owned by the
// care provider the client names, whose id the row's next version carries with who
// discontinued it (the session's user, never the client's word), when, and the comment.
struct DataRowDiscontinuation {
    const DataRowEngine& rows;
    const DataRowEngine& discontinuations;
    // The discontinuation row's field naming the discontinued row, and its comment field.
    QString discontinuedRowField;
    QString discontinuationCommentField;
    // The row's fields it sets.
    QString cancelDataRowIDField;
    QString canceledByField;
    QString canceledDateField;
    QString commentField;
    // Server codes: a row discontinued already; a care provider outside the session's unit.
    int discontinuedAlreadyCode;
    int careProviderNotInUnitCode;

    // Discontinues the newest version: 250 for a deleted or unknown row, ConcurrencyError when
    // version is not the newest, then the codes above. afterSave gets the version the save made;
    // alsoSet are further fields of the row the discontinuation sets, by name.
    void Discontinue(CallContext& context, int dataRowId, int version, int careLiableUserId, const QDateTime& date,
                     const QString& comment, const std::function<void(const DataSet& saved)>& afterSave = {},
                     const QVariantHash& alsoSet = {}) const;
};

// The newest user data of a member of the session's unit; notMemberCode for anyone else.
int UnitCareProviderDataId(CallContext& context, int careLiableUserId, int notMemberCode);

} // namespace qor
