/*
 * Answers the report operations the dialogs call from tables held in memory. The constructor lays
 * out the empty tables, then registers a handler per operation on the embedded server; the
 * handlers capture this and share the tables, so the object has to outlive the calls. Reads hand
 * out copies. Saves run through Apply, which carries a delta into the stored tables, and then
 * Store, which numbers the new rows and accepts the changes. Rows seeded by AddDefinition and
 * AddForm end in the same Store step, so they get ids the way saved rows do.
 */
#include "FakeReportFacade.h"

#include "DataSetRecord.h"
#include "Error.h"
#include "ReportFacade.h"

namespace qor::test {

namespace {

// A fixed stamp keeps the Modified value of new rows the same in each run.
const QDateTime kStored(QDate(2024, 3, 5), QTime(10, 0));

// The id comes first, Active and Modified last, with the extra fields between. FileNewDefinitions
// copies by position and so depends on this order being the same in its tables.
void AddFields(DataSet& rows, const QString& idField, const QList<FieldDef>& extra)
{
    rows.AddFieldDef({idField, FieldType::Integer});
    for (const FieldDef& def : extra)
        rows.AddFieldDef(def);
    rows.AddFieldDef({QStringLiteral("Active"), FieldType::Boolean});
    rows.AddFieldDef({QStringLiteral("Modified"), FieldType::DateTime});
}

} // namespace

FakeReportFacade::FakeReportFacade()
{
    // The fields are needed even while the table is empty, because handlers clone it to answer
    // with columns but no rows.
    AddDefinitionFields(m_newDefinitions);
    AddFields(m_forms, QStringLiteral("DocFormId"),
              {{QStringLiteral("FormName"), FieldType::String, 50}, {QStringLiteral("Form"), FieldType::Blob}});
    Serve();
}

void FakeReportFacade::Serve()
{
    using Call = FakeFacadeCall;
    const QString definitionId = QStringLiteral("ReportDefId");
    const QString formId = QStringLiteral("DocFormId");
    // The request carries just an id, so the tables of all report items are searched. An unknown
    // id gives an empty table, not an error.
    m_server.On(ReportFacade::GetReportDefinition, [this, definitionId](const Call&, int reportDefId) {
        for (auto& [name, rows] : m_definitions)
            if (rows->Locate(definitionId, reportDefId))
                return RowsWhere(*rows, definitionId, reportDefId);
        return m_newDefinitions.Clone();
    });
    // A report name not seen before gets its empty table here, so the answer still has its fields.
    m_server.On(ReportFacade::GetReportDefinitions,
                [this](const Call&, const QString& reportName) { return Definitions(reportName).Clone(); });
    m_server.On(ReportFacade::NewReportDefinition, [this](const Call&) { return m_newDefinitions.Clone(); });
    // Changed and deleted rows are found by id in whichever table holds them; a new row has no
    // table yet and is placed by its ReportName.
    m_server.On(ReportFacade::SaveReportDefinitions, [this, definitionId](const Call&, std::unique_ptr<DataSet> delta) {
        saves << QStringLiteral("definitions");
        Apply(
            *delta, definitionId, [this](const QVariant& id) -> DataSet& { return DefinitionsHolding(id); },
            [this](DataSet& row) -> DataSet& { return Definitions(row.FieldByName(QStringLiteral("ReportName")).AsString()); });
        // One delta can touch several report items, so each table is stored. They share one
        // counter, which keeps an id unique across tables, as the searches by id need.
        for (auto& [name, rows] : m_definitions)
            Store(*rows, QStringLiteral("ReportDefId"), m_nextDefinitionId);
        return 1;
    });
    // Store counts ids from 1, so -1 matches no row and the answer is an empty table with the form
    // fields.
    m_server.On(ReportFacade::NewDocForm, [this, formId](const Call&) { return RowsWhere(m_forms, formId, -1); });
    m_server.On(ReportFacade::GetDocForm,
                [this, formId](const Call&, int docFormId) { return RowsWhere(m_forms, formId, docFormId); });
    m_server.On(ReportFacade::GetDocForms, [this](const Call&) { return m_forms.Clone(); });
    m_server.On(ReportFacade::SaveDocForms, [this, formId](const Call&, std::unique_ptr<DataSet> delta) {
        // The call is noted before a refusal can throw, so a refused save still appears in saves
        // while m_forms stays untouched.
        saves << QStringLiteral("forms");
        if (refuseFormSaves)
            throw Exception(QStringLiteral("refused"));
        // The generic parameter lets one lambda serve both as lookup by id and as lookup by new
        // row. Without the spelled-out reference return type it would return by value.
        const auto forms = [this](const auto&) -> DataSet& { return m_forms; };
        Apply(*delta, formId, forms, forms);
        Store(m_forms, formId, m_nextFormId);
        return 1;
    });
}

// For an unknown id the caller gets an empty table, in which the Locate in Apply fails and throws.
DataSet& FakeReportFacade::DefinitionsHolding(const QVariant& reportDefId)
{
    for (auto& [name, rows] : m_definitions)
        if (rows->Locate(QStringLiteral("ReportDefId"), reportDefId))
            return *rows;
    return m_newDefinitions; // holds none: the save is refused
}

void FakeReportFacade::Apply(DataSet& delta, const QString& idField, const std::function<DataSet&(const QVariant& id)>& tableOf,
                             const std::function<DataSet&(DataSet& newRow)>& tableOfNew)
{
    // The originals of a deleted row are read by position, hence the index. The delta must contain
    // idField.
    const qsizetype idIndex = std::find_if(delta.FieldDefs().begin(), delta.FieldDefs().end(),
                                           [&](const FieldDef& def) { return def.name == idField; }) -
                              delta.FieldDefs().begin();
    // Leaves the stored table positioned on the row, so that Delete or Edit can follow directly.
    const auto located = [&idField](DataSet& stored, const QVariant& id) -> DataSet& {
        if (!stored.Locate(idField, id))
            throw Exception(QStringLiteral("no row %1").arg(id.toInt()));
        return stored;
    };
    for (const DeltaRow& row : delta.DeltaRows()) {
        if (row.status == RowStatus::Deleted)
            located(tableOf(row.originals.at(idIndex)), row.originals.at(idIndex)).Delete();
    }
    for (delta.First(); !delta.Eof(); delta.Next()) {
        const RowStatus status = delta.UpdateStatus();
        if (status == RowStatus::Unchanged)
            continue;
        const QVariant id = delta.FieldByName(idField).Value();
        // The id of a new row is not looked up; Store gives it one later.
        DataSet& stored = status == RowStatus::New ? tableOfNew(delta) : located(tableOf(id), id);
        if (status == RowStatus::New)
            stored.Append();
        else
            stored.Edit();
        // Values go by name, so field order may differ. The id is skipped: a changed row already
        // has it and a new one waits for Store.
        for (const FieldDef& def : delta.FieldDefs())
            if (def.name != idField)
                stored.FieldByName(def.name).SetValue(delta.FieldByName(def.name).Value());
        stored.Post();
    }
}

void FakeReportFacade::AddDefinitionFields(DataSet& rows)
{
    AddFields(rows, QStringLiteral("ReportDefId"),
              {{QStringLiteral("ReportName"), FieldType::String, 50},
               {QStringLiteral("Name"), FieldType::String, 50},
               {QStringLiteral("Template"), FieldType::Blob}});
}

DataSet& FakeReportFacade::Definitions(const QString& reportName)
{
    // Indexing the map inserts a null pointer for a new name, which the next lines fill. The
    // tables sit behind pointers in a map, so a returned reference stays valid when other names
    // are added.
    std::unique_ptr<DataSet>& rows = m_definitions[reportName];
    if (!rows) {
        rows = std::make_unique<DataSet>();
        AddDefinitionFields(*rows);
    }
    return *rows;
}

// Each call files its row at once, so ids follow call order across report items: A, B, A get 1, 2,
// 3.
void FakeReportFacade::AddDefinition(const QString& reportName, const QString& name, bool active, const QByteArray& layout)
{
    m_newDefinitions.Append();
    m_newDefinitions.FieldByName(QStringLiteral("ReportName")).SetAsString(reportName);
    m_newDefinitions.FieldByName(QStringLiteral("Name")).SetAsString(name);
    m_newDefinitions.FieldByName(QStringLiteral("Active")).SetAsBoolean(active);
    m_newDefinitions.FieldByName(QStringLiteral("Template")).SetAsBytes(layout);
    m_newDefinitions.Post();
    FileNewDefinitions();
}

void FakeReportFacade::FileNewDefinitions()
{
    for (m_newDefinitions.First(); !m_newDefinitions.Eof(); m_newDefinitions.Next()) {
        DataSet& target = Definitions(m_newDefinitions.FieldByName(QStringLiteral("ReportName")).AsString());
        target.Append();
        for (int i = 0; i < target.FieldCount(); ++i)
            target.FieldByIndex(i).SetValue(m_newDefinitions.FieldByIndex(i).Value());
        target.Post();
    }
    // The staging table must end empty with no pending changes, since its clones serve as the
    // blank answer.
    while (!m_newDefinitions.IsEmpty())
        m_newDefinitions.Delete();
    m_newDefinitions.AcceptChanges();
    for (auto& [name, rows] : m_definitions)
        Store(*rows, QStringLiteral("ReportDefId"), m_nextDefinitionId);
}

void FakeReportFacade::AddForm(const QString& name, bool active, const QByteArray& layout)
{
    m_forms.Append();
    m_forms.FieldByName(QStringLiteral("FormName")).SetAsString(name);
    m_forms.FieldByName(QStringLiteral("Active")).SetAsBoolean(active);
    m_forms.FieldByName(QStringLiteral("Form")).SetAsBytes(layout);
    m_forms.Post();
    Store(m_forms, QStringLiteral("DocFormId"), m_nextFormId);
}

// A copy of the matching rows: a result travels with every row it holds.
std::unique_ptr<DataSet> FakeReportFacade::RowsWhere(const DataSet& rows, const QString& field, const QVariant& value)
{
    // Walking moves the cursor, so the walk uses a clone and leaves the stored table where it was.
    std::unique_ptr<DataSet> all = rows.Clone();
    auto matching = std::make_unique<DataSet>();
    for (const FieldDef& def : all->FieldDefs())
        matching->AddFieldDef(def);
    for (all->First(); !all->Eof(); all->Next()) {
        if (all->FieldByName(field).Value() != value)
            continue;
        matching->Append();
        for (const FieldDef& def : all->FieldDefs())
            matching->FieldByName(def.name).SetValue(all->FieldByName(def.name).Value());
        matching->Post();
    }
    // Without this the copied rows would still count as New, and a dialog saving them back would
    // add them a second time.
    matching->AcceptChanges();
    return matching;
}

void FakeReportFacade::Store(DataSet& stored, const QString& idField, int& nextId)
{
    for (stored.First(); !stored.Eof(); stored.Next()) {
        // Just the new rows are numbered: with nextId at 4, two of them get 4 and 5 and the
        // counter ends at 6. AcceptChanges afterwards keeps the next Store from numbering them
        // again.
        if (stored.UpdateStatus() == RowStatus::New) {
            stored.Edit();
            stored.FieldByName(idField).SetAsInteger(nextId++);
            stored.FieldByName(QStringLiteral("Modified")).SetAsDateTime(kStored);
            stored.Post();
        }
    }
    stored.AcceptChanges();
}

} // namespace qor::test
