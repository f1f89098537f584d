#include "ToDoWorld.h"

#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "PatientSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "TestPatients.h"
#include "ToDoStore.h"

namespace qor::test {

using namespace ToDoFacade::Fields;

QList<Migration> ToDoServer::Migrations() const
{
    // The to-do tables come last because they refer to users, patients and journal types.
    return CoreMigrations() + TermMigrations() + PatientMigrations() + DataRowHeadMigrations() + ToDoMigrations();
}

void ToDoServer::RegisterFacades(Dispatcher& dispatcher) const
{
    // Just one table belongs to a module here, so a test can tell a looked-up ModuleID, 110, from
    // the 0 of a table without one.
    RegisterToDoFacade(dispatcher,
                       [](const QString& table) { return table == QLatin1StringView("demo_note_rows") ? kLinkedModuleId : 0; });
}

void ToDoWorld::SetUp()
{
    CasebookWorld::SetUp();
    // A skip in the base SetUp only returns from that function. Without this check the patients
    // would be added although the setup was skipped.
    if (IsSkipped())
        return;
    m_marta = AddTestPatient(Db(), {.name = QStringLiteral("Öberg, Märta"), .codeNumber = QStringLiteral("194803122383")});
    m_karl = AddTestPatient(Db(), {.name = QStringLiteral("Ek, Karl")});
}

// A refusal by the server comes out of this as the facade's error, which tests use to check its
// codes.
int ToDoWorld::AddItem(const FacadeSession& session, const Item& item)
{
    auto [items, links] = FacadeProxy::Call(session, ToDoFacade::NewToDo);
    items->Append();
    items->FieldByName(kSubject).SetAsString(item.subject);
    items->FieldByName(kDescription).SetAsString(QStringLiteral("text of ") + item.subject);
    items->FieldByName(kPriority).SetAsString(item.priority);
    items->FieldByName(kStartDate).SetValue(QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    items->FieldByName(kDueDate).SetValue(item.due.isValid() ? item.due : QDateTime(QDate(2026, 4, 1), QTime(0, 0)));
    // Left null for an item that isn't done, which keeps it among the open items.
    if (item.done.isValid())
        items->FieldByName(kDoneDate).SetValue(item.done);
    if (item.patientId)
        items->FieldByName(kPatientID).SetValue(item.patientId);
    // The default categoryId is an invalid QVariant, which stands for no category.
    items->FieldByName(kCategoryID).SetValue(item.categoryId);
    items->Post();
    for (const auto& [journalTypeId, dataRowId] : item.links) {
        links->Append();
        links->FieldByName(kJournalTypeID).SetValue(journalTypeId);
        // 0 leaves DataRowID null: the link then names the casebook and no row in it.
        if (dataRowId)
            links->FieldByName(kDataRowID).SetValue(dataRowId);
        links->Post();
    }
    return FacadeProxy::Call(session, ToDoFacade::SaveToDo, *items, *links);
}

int ToDoWorld::AddCategory(const FacadeSession& session, const QString& name)
{
    FacadeDataSet categories = FacadeProxy::Call(session, ToDoFacade::NewCategory);
    categories->Append();
    categories->FieldByName(kCategoryName).SetAsString(name);
    categories->Post();
    FacadeProxy::Call(session, ToDoFacade::SaveCategories, *categories);
    // Takes the highest id as the new category's, so nothing else may add categories at the same
    // time.
    return SqlQuery(Db(), QStringLiteral("SELECT MAX(category_id) FROM todo_categories")).ExecScalar().toInt();
}

int ToDoWorld::AddDataRow(int journalTypeId, int unitId, bool isPrivate)
{
    // Writes only the head, with no version in "demo_note_rows". That is enough for a link, whose
    // module follows from module_table. The patient is always Märta, whatever the unit or
    // casebook.
    SqlQuery(Db(), QStringLiteral("INSERT INTO data_rows (module_table, newest_version, patient_id, journal_type_id, "
                                  "unit_id, is_private, deleted) VALUES ('demo_note_rows', 1, :patient, :type, :unit, "
                                  ":private, FALSE)"))
        .Bind(QStringLiteral("patient"), m_marta)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("private"), isPrivate)
        .Exec();
    return SqlQuery(Db(), QStringLiteral("SELECT MAX(data_row_id) FROM data_rows")).ExecScalar().toInt();
}

QStringList ToDoWorld::Column(DataSet& rows, const QString& field)
{
    QStringList values;
    // Moves the cursor of the caller's data set and leaves it at the end, so call First() before
    // reading it again. A null field gives an empty string.
    for (rows.First(); !rows.Eof(); rows.Next())
        values << rows.FieldByName(field).AsString();
    return values;
}

} // namespace qor::test
