/*
 * Checks a whole delta for rows of other users and then passes it to ApplyDelta with the spec of
 * the table, whose key is the user and the key sequence together.
 */
#include "AutoCorrections.h"

#include "DataSet.h"
#include "DeltaApply.h"
#include "EditableTable.h"
#include "FacadeError.h"

namespace qor {

namespace {

const TableSpec& AutoCorrectionTable()
{
    static const TableSpec table{QStringLiteral("auto_corrections"),
                                 {QStringLiteral("UserID"), QStringLiteral("KeySequence")},
                                 {{QStringLiteral("UserID"), FieldType::Integer},
                                  {QStringLiteral("KeySequence"), FieldType::String},
                                  {QStringLiteral("Substitute"), FieldType::Memo}},
                                 {}};
    return table;
}

// An empty list passes, since an inserted row has no originals to check. A null UserID does not.
bool BelongsTo(const QList<QVariant>& values, int userIndex, int userId)
{
    return values.isEmpty() || (!values[userIndex].isNull() && values[userIndex].toInt() == userId);
}

} // namespace

const QList<FieldDef>& AutoCorrectionFields()
{
    static const QList<FieldDef> fields = {{QStringLiteral("UserID"), FieldType::Integer, 0, true},
                                           {QStringLiteral("KeySequence"), FieldType::String, 100, true},
                                           {QStringLiteral("Substitute"), FieldType::Memo, 0, false}};
    return fields;
}

int SaveOwnAutoCorrections(Database& database, int userId, const DataSet& delta)
{
    const QList<DeltaRow> rows = delta.DeltaRows();
    if (rows.isEmpty())
        return 0;
    const int user = DeltaField(delta, QStringLiteral("UserID")).Index();
    // A row is refused when its values name user 7 but its originals user 9; otherwise user 7
    // could take it over. The separate loop keeps a later foreign row from leaving earlier ones
    // written.
    for (const DeltaRow& row : rows) {
        if (!BelongsTo(row.values, user, userId) || !BelongsTo(row.originals, user, userId))
            throw FacadeError(kNoWriteAccessCode, QStringLiteral("Autocorrections of another user cannot be saved"));
    }
    ApplyDelta(database, AutoCorrectionTable(), delta);
    return int(rows.size());
}

} // namespace qor
