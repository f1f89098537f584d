#pragma once

#include "DataSet.h"
#include "FacadeOp.h"
#include "ToDoFacade.h"
#include "ToDoStore.h"

namespace qor {

class CallContext;

// One row of a save's delta, its values by field name.
class DeltaValues {
public:
    DeltaValues(const DataSet& delta, const DeltaRow& row) : m_delta(delta), m_row(row) {}

    QVariant Value(const QString& field) const { return m_row.values.value(Index(field)); }
    QVariant Original(const QString& field) const { return m_row.originals.value(Index(field)); }

private:
    int Index(const QString& field) const { return m_delta.FieldByName(field).Index(); }

    const DataSet& m_delta;
    const DeltaRow& m_row;
};

// 614 unless the user is the session's.
void RequireSessionUser(const CallContext& context, int userId);

namespace ToDoItems {
FacadeDataSet List(CallContext& context, int userId);
FacadeDataSet Open(CallContext& context, int userId, int patientId);
int Count(CallContext& context, int userId, int patientId);
ToDoFacade::ItemRecordsets Get(CallContext& context, int toDoId);
ToDoFacade::ItemRecordsets Empty();
int Save(CallContext& context, const DataSet& item, DataSet& links, const ModuleIdOfTable& moduleIdOfTable);
void Delete(CallContext& context, const DataSet& item);
} // namespace ToDoItems

namespace ToDoCategories {
FacadeDataSet List(CallContext& context);
FacadeDataSet Empty();
FacadeDataSet Get(CallContext& context, int categoryId);
int Save(CallContext& context, const DataSet& categories);
// 617 unless the category is the session user's.
void RequireOwn(CallContext& context, const QVariant& categoryId);
} // namespace ToDoCategories

} // namespace qor
