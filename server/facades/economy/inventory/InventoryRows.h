#pragma once

#include "DataSetTypes.h"
#include "Dispatcher.h"
#include "EditableTable.h"
#include "FacadeOp.h"

#include <QCborArray>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <utility>

namespace qor {
class CallContext;
class DataSet;
} // namespace qor

namespace qor::inventory {

// A value read beside a table's own fields, by a subselect on the row.
struct Joined {
    QString expression;
    FieldDef field;
};

using Bindings = QList<std::pair<QString, QVariant>>;

// The table's rows (its own fields, then the joined ones) under the condition and order; a
// system administrator's only.
QCborArray TableRows(CallContext& context, const EditableTable& table, const QString& condition, const Bindings& bindings = {},
                     const QList<Joined>& joined = {});
QCborArray NoRows(CallContext& context, const EditableTable& table);
// The name of the term the column holds, as the field.
Joined TermNameOf(const char* column, const char* field);

// The public value of a field of the delta row at hand.
using RowValue = std::function<QVariant(const QString& field)>;

// How a table takes a saved delta: the fields that may not repeat a stored row, and the check of
// each new or changed row's values (a FacadeError when they are refused).
struct SavedTable {
    const EditableTable& table;
    QStringList uniqueFields = {};
    std::function<void(const RowValue& value)> check = {};
};

// Checks the new and changed rows and writes the delta; the keys of the new rows, in delta order.
QList<qint64> SaveRows(CallContext& context, const SavedTable& saved, const DataSet& delta);

// Every operation of the inventory's upkeep is the system administrator's.
inline constexpr FacadeCaller kUpkeep = FacadeCaller::SystemAdministrator;

template <typename Op>
void RegisterSave(Dispatcher& dispatcher, const Op& op, const SavedTable& saved)
{
    dispatcher.Register(op, kUpkeep,
                        [&saved](CallContext& context, const FacadeDataSet& rows) { SaveRows(context, saved, *rows); });
}

template <typename Op>
void RegisterNew(Dispatcher& dispatcher, const Op& op, const EditableTable& table)
{
    dispatcher.Register(op, kUpkeep, [&table](CallContext& context) { return NoRows(context, table); });
}

} // namespace qor::inventory
