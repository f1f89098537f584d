/*
 * Answers the three "To send" calls by joining queue entries with the newest stored version of the
 * row each one points to. One query collects the entries with their patient and casebook headings;
 * the class name of an entry then picks the module whose table holds the row. A row without a
 * module or a version, deleted or unreadable, is dropped. The same filter serves the full lists
 * and the entries of a single row, so both agree on what a caller may see.
 */
#include "ToSendList.h"

#include "CallContext.h"
#include "CommunicationFacade.h"
#include "DataRowAccess.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "SqlQuery.h"

#include <memory>

namespace qor {

namespace {

// The order is a contract with ToSendRows, which fills the fields by index: position 0 is
// DataRowID, position 17 is Description. A field added or moved here must be added or moved in its
// value list too.
const QList<FieldDef> kToSendFields = {
    IntegerField("DataRowID"),
    {QStringLiteral("Version"), FieldType::SmallInt},
    IntegerField("ModuleID"),
    DateTimeField("DataDate"),
    IntegerField("JournalTypeID"),
    TextField("JournalTypeName", 200),
    IntegerField("PatientID"),
    TextField("PatientName", 200),
    TextField("CodeNumber", 40),
    TextField("CodeNumberType", 10),
    DateTimeField("BirthDate"),
    IntegerField("OwnedBy"),
    IntegerField("UnitID"),
    IntegerField("CreatedBy"),
    DateTimeField("Created"),
    IntegerField("SignedBy"),
    {QStringLiteral("FirstSignedVersion"), FieldType::SmallInt},
    TextField("Description", 200),
};

// One entry of the list with what the head table, the patient and the casebook say of it.
struct Entry {
    QString coClass;
    int dataRowId = 0;
    QString title;
    QVariantList heading; // JournalTypeName, PatientName, CodeNumber, CodeNumberType, BirthDate
};

// Whose entries a list shows.
enum class Queue { Own, Others };

// Own takes the caller's entries whatever unit they belong to, since the unit is not part of that
// condition; Others takes the session unit's entries with a different owner. The inner joins drop
// an entry whose row, patient or casebook type does not exist, and entry_id settles the order of
// entries added at the same time.
QList<Entry> QueuedEntries(CallContext& context, Queue queue)
{
    const Session& session = context.CurrentSession();
    // The caller's own entries or his unit's; each row's right is checked again as it is listed.
    const int unitId = context.ScopeUnitId();
    SqlQuery query(context.Db(), QStringLiteral("SELECT s.co_class, s.data_row_id, s.title, t.name, p.name, p.code_number, "
                                                "p.code_number_type, p.birth_date FROM to_send_list s "
                                                "JOIN data_rows r ON r.data_row_id = s.data_row_id "
                                                "JOIN patients p ON p.patient_id = r.patient_id "
                                                "JOIN journal_types t ON t.journal_type_id = r.journal_type_id WHERE ") +
                                     (queue == Queue::Own ? QStringLiteral("s.owner_id = :owner")
                                                          : QStringLiteral("s.owner_id <> :owner AND s.unit_id = :unit")) +
                                     QStringLiteral(" ORDER BY s.added, s.entry_id"));
    query.Bind(QStringLiteral("owner"), session.userId);
    // The Own statement has no :unit placeholder, so the unit is bound just for Others.
    if (queue == Queue::Others)
        query.Bind(QStringLiteral("unit"), unitId);
    query.Exec();
    QList<Entry> entries;
    while (query.Next())
        entries.append({query.Value(0).toString(),
                        query.Value(1).toInt(),
                        query.Value(2).toString(),
                        {query.Value(3), query.Value(4), query.Value(5), query.Value(6), query.Value(7)}});
    return entries;
}

// Turns the throwing check into a yes or no, so that one unreadable row is left out and does not
// fail the whole list. Exceptions of other types still pass through.
bool Readable(const CallContext& context, const DataRowValues& row)
{
    try {
        RequireReadable(context, row);
        return true;
    } catch (const FacadeError&) {
        return false;
    }
}

// The result points into the list passed in and stays valid as long as that list is neither
// changed nor destroyed; null means that no module in it has the class name.
const DataRowModule* ModuleOf(const QList<DataRowModule>& modules, const QString& coClass)
{
    const auto module = std::find_if(modules.begin(), modules.end(), [&](const DataRowModule& candidate) {
        return QLatin1String(candidate.coClass.name) == coClass;
    });
    return module == modules.end() ? nullptr : &*module;
}

// The row's newest version when it is not deleted and the caller may read it.
std::optional<DataRowValues> ListedVersion(CallContext& context, const DataRowModule& module, int dataRowId)
{
    std::optional<DataRowValues> newest = DataRowTable(module).Newest(context.Db(), dataRowId);
    // The tests run left to right: a row without a version ends them before its flag or its rights
    // are read.
    if (!newest || FlagOf(*newest, DataRowColumn::Deleted) || !Readable(context, *newest))
        return std::nullopt;
    return newest;
}

FacadeDataSet ToSendRows(CallContext& context, const QList<DataRowModule>& modules, Queue queue)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& field : kToSendFields)
        rows->AddFieldDef(field);
    for (const Entry& entry : QueuedEntries(context, queue)) {
        const DataRowModule* module = ModuleOf(modules, entry.coClass);
        // An entry whose class has no module yields an empty version, so the check below covers
        // both cases and module is not null past it.
        const std::optional<DataRowValues> newest = module ? ListedVersion(context, *module, entry.dataRowId) : std::nullopt;
        if (!newest)
            continue;
        const auto stored = [&](DataRowColumn column) { return (*newest)[Col(column)]; };
        // Same order as kToSendFields, 18 values for 18 fields; the entry's title goes out as
        // Description.
        const QVariantList values = {
            entry.dataRowId,
            stored(DataRowColumn::Version),
            module->moduleId,
            stored(DataRowColumn::DataDate),
            stored(DataRowColumn::JournalTypeID),
            entry.heading[0],
            stored(DataRowColumn::PatientID),
            entry.heading[1],
            entry.heading[2],
            entry.heading[3],
            entry.heading[4],
            stored(DataRowColumn::OwnedBy),
            stored(DataRowColumn::UnitID),
            stored(DataRowColumn::CreatedBy),
            stored(DataRowColumn::Created),
            stored(DataRowColumn::SignedBy),
            stored(DataRowColumn::FirstSignedVersion),
            entry.title,
        };
        rows->Append();
        // The values are in their stored form, as the tables keep them.
        for (int i = 0; i < values.size(); ++i)
            rows->FieldByIndex(i).SetValue(values[i].isNull() ? QVariant() : ToPublic(kToSendFields[i].type, values[i]));
        rows->Post();
    }
    rows->AcceptChanges();
    return rows;
}

// DataRowID, Title of the row's entries, whatever module holds it; none for a row the caller
// may not read.
FacadeDataSet ToSendEntries(CallContext& context, const QList<DataRowModule>& modules, int dataRowId)
{
    // Unlike the lists, this is not narrowed to an owner or a unit, so the check of each entry
    // below is what limits it.
    SqlQuery query(context.Db(), QStringLiteral("SELECT co_class, title FROM to_send_list WHERE data_row_id = :id "
                                                "ORDER BY entry_id"));
    query.Bind(QStringLiteral("id"), dataRowId).Exec();
    auto rows = std::make_unique<DataSet>();
    rows->AddFieldDef(IntegerField("DataRowID"));
    rows->AddFieldDef(TextField("Title", 200));
    while (query.Next()) {
        const DataRowModule* module = ModuleOf(modules, query.Value(0).toString());
        // The version itself is not used; looking it up tests that the row exists, is not deleted
        // and is readable.
        if (!module || !ListedVersion(context, *module, dataRowId))
            continue;
        rows->Append();
        rows->FieldByIndex(0).SetValue(dataRowId);
        rows->FieldByIndex(1).SetValue(query.Value(1).toString());
        rows->Post();
    }
    if (rows->IsEmpty())
        context.NoteRightsChecked(); // nothing of the row is shown
    rows->AcceptChanges();
    return rows;
}

} // namespace

// Each handler captures the list by value, so the module pointers used during a call do not depend
// on this function's parameter, which is gone by then.
void RegisterToSendList(Dispatcher& dispatcher, QList<DataRowModule> modules)
{
    dispatcher.Register(CommunicationFacade::GetOwnToSend, FacadeCaller::UnitData,
                        [modules](CallContext& context) { return ToSendRows(context, modules, Queue::Own); });
    dispatcher.Register(CommunicationFacade::GetOthersToSend, FacadeCaller::UnitData,
                        [modules](CallContext& context) { return ToSendRows(context, modules, Queue::Others); });
    dispatcher.Register(CommunicationFacade::GetToSendEntries, FacadeCaller::UnitData,
                        [modules](CallContext& context, int dataRowId) { return ToSendEntries(context, modules, dataRowId); });
}

} // namespace qor
