#include "FakeReportFacade.h"

#include "DataSetRecord.h"

namespace qor::test {

namespace {

const QDateTime kStored(QDate(2024, 3, 5), QTime(10, 0));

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
    AddDefinitionFields(m_newDefinitions);
    AddFields(m_forms, QStringLiteral("DocFormId"),
              {{QStringLiteral("FormName"), FieldType::String, 50}, {QStringLiteral("Form"), FieldType::Blob}});
}

void FakeReportFacade::AddDefinitionFields(DataSet& rows)
{
    AddFields(rows, QStringLiteral("ReportDefId"),
              {{QStringLiteral("ReportName"), FieldType::String, 50}, {QStringLiteral("Name"), FieldType::String, 50},
               {QStringLiteral("Template"), FieldType::Blob}});
}

DataSet& FakeReportFacade::Definitions(const QString& reportName)
{
    std::unique_ptr<DataSet>& rows = m_definitions[reportName];
    if (!rows) {
        rows = std::make_unique<DataSet>();
        AddDefinitionFields(*rows);
    }
    return *rows;
}

void FakeReportFacade::AddDefinition(const QString& reportName, const QString& name, bool active,
                                     const QByteArray& layout)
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

std::unique_ptr<DataSet> FakeReportFacade::Unused()
{
    throw Exception(QStringLiteral("not used by the dialogs"));
}

std::unique_ptr<DataSet> FakeReportFacade::RowsWhere(const DataSet& rows, const QString& field, const QVariant& value)
{
    std::unique_ptr<DataSet> view = rows.Clone();
    view->SetFilter([field, value](const Record& row) { return row[field].Value() == value; });
    view->SetFiltered(true);
    return view;
}

void FakeReportFacade::Store(DataSet& stored, const QString& idField, int& nextId)
{
    for (stored.First(); !stored.Eof(); stored.Next()) {
        if (stored.UpdateStatus() == RowStatus::New) {
            stored.Edit();
            stored.FieldByName(idField).SetAsInteger(nextId++);
            stored.FieldByName(QStringLiteral("Modified")).SetAsDateTime(kStored);
            stored.Post();
        }
    }
    stored.AcceptChanges();
}

std::unique_ptr<DataSet> FakeReportFacade::GetReportDefinition(const QString&, int reportDefId)
{
    for (auto& [name, rows] : m_definitions)
        if (rows->Locate(QStringLiteral("ReportDefId"), reportDefId))
            return RowsWhere(*rows, QStringLiteral("ReportDefId"), reportDefId);
    return m_newDefinitions.Clone();
}

std::unique_ptr<DataSet> FakeReportFacade::GetReportDefinitions(const QString&, const QString& reportName)
{
    return Definitions(reportName).Clone();
}

int FakeReportFacade::SaveReportDefinitions(const QString&, DataSet&)
{
    saves << QStringLiteral("definitions");
    FileNewDefinitions();
    return 1;
}

std::unique_ptr<DataSet> FakeReportFacade::NewReportDefinition(const QString&)
{
    return m_newDefinitions.Clone();
}

std::unique_ptr<DataSet> FakeReportFacade::NewDocForm(const QString&)
{
    return RowsWhere(m_forms, QStringLiteral("DocFormId"), -1);
}

std::unique_ptr<DataSet> FakeReportFacade::GetDocForm(const QString&, int docFormId)
{
    return RowsWhere(m_forms, QStringLiteral("DocFormId"), docFormId);
}

std::unique_ptr<DataSet> FakeReportFacade::GetDocForms(const QString&)
{
    return m_forms.Clone();
}

int FakeReportFacade::SaveDocForms(const QString&, DataSet&)
{
    saves << QStringLiteral("forms");
    if (refuseFormSaves)
        throw Exception(QStringLiteral("refused"));
    Store(m_forms, QStringLiteral("DocFormId"), m_nextFormId);
    return 1;
}

} // namespace qor::test
