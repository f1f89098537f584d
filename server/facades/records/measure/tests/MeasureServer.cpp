/*
 * Builds the test server for the measure tests and the small world they share. MeasureServer
 * supplies the schema and the operations; MeasureWorld::SetUp then writes lists and items straight
 * into the tables. Procedures take the other way, through the facade in Anna's session, so that
 * they pass the same saving code as a client's.
 */
#include "MeasureServer.h"

#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "MeasureRows.h"
#include "SqlQuery.h"

namespace qor::test {

using namespace MeasureFacade;

QList<Migration> MeasureServer::Migrations() const
{
    return CoreMigrations() + DataRowHeadMigrations() + MeasureEngine().TableMigrations() + MeasureMigrations();
}

void MeasureServer::RegisterFacades(Dispatcher& dispatcher) const
{
    MeasureEngine().Register(dispatcher);
    RegisterMeasureFacade(dispatcher);
}

void MeasureWorld::SetUp()
{
    CasebookWorld::SetUp();
    // The base may have skipped the test, and then nothing below may use the database.
    if (IsSkipped())
        return;
    SqlQuery(Db(), QStringLiteral("UPDATE user_data SET initial = 'AB' WHERE user_data_id = :id"))
        .Bind(QStringLiteral("id"), m_annaDataId)
        .Exec();
    m_wounds = AddList(QStringLiteral("Wound register"), true, m_primary);
    m_old = AddList(QStringLiteral("Old register"), false, m_primary);
    m_schoolList = AddList(QStringLiteral("School register"), true, m_school);
    // The folder has neither parent nor code. It must be added before its items, which need its id
    // as their parent.
    m_woundsFolder = AddItem(m_wounds, {}, {}, QStringLiteral("Wounds"), true);
    AddItem(m_wounds, m_woundsFolder, QStringLiteral("QB001"), QStringLiteral("Suture of wound"));
    AddItem(m_wounds, m_woundsFolder, QStringLiteral("QB002"), QStringLiteral("Dressing of wound"));
    AddItem(m_wounds, {}, QStringLiteral("QT020"), QStringLiteral("ECG recording"));
    AddItem(m_schoolList, {}, QStringLiteral("QS200"), QStringLiteral("Vision test"));
}

int MeasureWorld::AddList(const QString& name, bool active, int journalTypeId)
{
    // RETURNING hands back the new id from the insert itself, so no second query is needed. The
    // question marks are bound by position, counted from 0.
    const int id = SqlQuery(Db(),
                            QStringLiteral("INSERT INTO measure_lists (name, active) VALUES (?, ?) RETURNING measure_list_id"))
                       .Bind(0, name)
                       .Bind(1, active)
                       .ExecScalar()
                       .toInt();
    // The list row alone names no casebook type; this second row ties the two together.
    SqlQuery(Db(), QStringLiteral("INSERT INTO measure_list_journal_types (measure_list_id, journal_type_id) VALUES (?, ?)"))
        .Bind(0, id)
        .Bind(1, journalTypeId)
        .Exec();
    return id;
}

// A null parentId is stored as NULL and puts the item at the top of the tree.
int MeasureWorld::AddItem(int listId, const QVariant& parentId, const QString& code, const QString& name, bool folder)
{
    return SqlQuery(Db(), QStringLiteral("INSERT INTO measure_items (measure_list_id, parent_item_id, name, code, folder) "
                                         "VALUES (?, ?, ?, ?, ?) RETURNING measure_item_id"))
        .Bind(0, listId)
        .Bind(1, parentId)
        .Bind(2, name)
        .Bind(3, code)
        .Bind(4, folder)
        .ExecScalar()
        .toInt();
}

// Follows a client's steps: fetch an empty record set, append and fill one row, post it, then send
// the set to be saved.
int MeasureWorld::AddProcedure(const ProcedureSpec& spec)
{
    using namespace Fields;
    const FacadeDataSet row = FacadeProxy::Call(Anna(), kRows.NewRecordset);
    row->Append();
    row->FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatient);
    row->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_primary);
    row->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(m_annaDataId);
    row->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(spec.date);
    row->FieldByName(kName).SetAsString(spec.name);
    // An empty code or comment is left unset instead of being written as an empty text.
    if (!spec.code.isEmpty())
        row->FieldByName(kCode).SetAsString(spec.code);
    if (!spec.comment.isEmpty())
        row->FieldByName(kComment).SetAsString(spec.comment);
    row->FieldByName(kMeasureListId).SetValue(spec.measureListId);
    row->Post();
    const FacadeDataSet saved = FacadeProxy::Call(Anna(), kRows.SaveRecordset, *row);
    saved->First();
    // The id is read from the returned set, since the row sent had none of its own yet.
    return saved->FieldByName(QStringLiteral("DataRowID")).AsInteger();
}

} // namespace qor::test
