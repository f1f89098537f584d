#pragma once

#include "CallContext.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "FacadeOp.h"
#include "Rights.h"

#include <QStringList>
#include <QVariantHash>

#include <utility>

// What the administration's facades (units, casebook types, access levels) share.
namespace qor {

// The rows of the select in the fields given, its parameters bound by name.
FacadeDataSet SelectRows(CallContext& context, const QString& sql, const QList<FieldDef>& fields,
                         const QVariantHash& bindings = {});

// FacadeError(code) unless the select, bound by name, gives a row.
void RequireRow(CallContext& context, const QString& sql, const QVariantHash& bindings, int code);

// The record a save operation stores: the first row; FacadeProtocolError for none.
const DataSet& SavedRecord(DataSet& rows);
// The record's key: 0 for a new record (the field null or 0).
int SavedKey(const DataSet& record, const QString& keyField);
// The text of the record's field; empty for a null or a missing field.
QString TextOf(const DataSet& record, const QString& field);
// FacadeError(code) when a text field of the record holds more than the size of its definition
// among fields; a memo or file field beyond kStoredTextLimit or kStoredFileLimit
// (StoredLimits.h) is refused with that limit's code.
void RequireTextsFit(const DataSet& record, const QList<FieldDef>& fields, int code);

// A kind of record the administration names in its events: the select of its name by :id and
// the code for an unknown one.
struct TNamedRecord {
    QString select;
    int unknownCode;
};
extern const TNamedRecord kUnitRecord;        // 1032
extern const TNamedRecord kJournalTypeRecord; // 1035
extern const TNamedRecord kUserRecord;        // 1054, the newest user data's name
extern const TNamedRecord kAccessLevelRecord; // 1038
// The record's name; FacadeError(record.unknownCode) when there is none of that id.
QString NameOf(CallContext& context, const TNamedRecord& record, int id);

// Runs the deletes in order in the call's transaction; when a reference refuses one (a foreign
// key of another table), FacadeError(inUseCode), and the transaction rolls back.
void DeleteUnlessInUse(CallContext& context, const QStringList& deletes, const QVariantHash& bindings, int inUseCode);

} // namespace qor
