#include "ReportPluginFakeServer.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeErrors.h"
#include "FrameSetFacade.h"
#include "ReportFacade.h"
#include "ReportPluginFacade.h"
#include "SessionFacade.h"

#include <algorithm>

namespace qor::test {

namespace {

namespace Fields = ReportPluginFacade::Fields;

FacadeDataSet RowsOf(const std::vector<ReportPluginFakeServer::Plugin>& plugins)
{
    auto rows = std::make_unique<DataSet>();
    for (const auto name : {Fields::kPluginReportId, Fields::kName, Fields::kDescription})
        rows->AddFieldDef({QString(name), FieldType::String, 0});
    for (const auto& plugin : plugins) {
        rows->Append();
        rows->FieldByName(Fields::kPluginReportId).SetAsString(plugin.id);
        rows->FieldByName(Fields::kName).SetAsString(plugin.name);
        rows->FieldByName(Fields::kDescription).SetAsString(plugin.description);
        rows->Post();
    }
    return rows;
}

// The fields the test-patient rows and the frame set's patient rows share.
void AddPatientFields(DataSet& rows, const ReportPluginFakeServer::Patient& patient)
{
    rows.FieldByName(QStringLiteral("PatientID")).SetAsInteger(patient.id);
    rows.FieldByName(QStringLiteral("Name")).SetAsString(patient.name);
    rows.FieldByName(QStringLiteral("Sex")).SetAsString(patient.sex);
    rows.FieldByName(QStringLiteral("CodeNumberType")).SetAsString(patient.codeNumberType);
    rows.FieldByName(QStringLiteral("CodeNumber")).SetAsString(patient.codeNumber);
    rows.FieldByName(QStringLiteral("BirthDate")).SetAsDateTime(patient.birthDate);
}

void DefinePatientFields(DataSet& rows)
{
    rows.AddFieldDef({QStringLiteral("PatientID"), FieldType::Integer});
    for (const char* name : {"Name", "Sex", "CodeNumberType", "CodeNumber"})
        rows.AddFieldDef({QString::fromLatin1(name), FieldType::String});
    rows.AddFieldDef({QStringLiteral("BirthDate"), FieldType::DateTime});
}

FacadeDataSet TestPatientRows(const std::vector<ReportPluginFakeServer::Patient>& patients)
{
    auto rows = std::make_unique<DataSet>();
    DefinePatientFields(*rows);
    for (const auto& patient : patients) {
        rows->Append();
        AddPatientFields(*rows, patient);
        rows->Post();
    }
    return rows;
}

// The frame set's patient row: the shared fields and the rest of the card, empty.
FacadeDataSet PatientCardRows(const ReportPluginFakeServer::Patient* patient)
{
    auto rows = std::make_unique<DataSet>();
    DefinePatientFields(*rows);
    for (const char* name : {"Title", "NMark", "Address1", "Address2", "ZipCode", "City", "Country", "HomePhone", "MobilePhone"})
        rows->AddFieldDef({QString::fromLatin1(name), FieldType::String});
    for (const char* name : {"Deceased", "InterpreterNeeded", "Private", "DoubleReg"})
        rows->AddFieldDef({QString::fromLatin1(name), FieldType::Boolean});
    for (const char* name : {"FDUserID", "FDUnitID", "FDStatus"})
        rows->AddFieldDef({QString::fromLatin1(name), FieldType::Integer});
    rows->AddFieldDef({QStringLiteral("DeceasedDate"), FieldType::DateTime});
    if (patient) {
        rows->Append();
        AddPatientFields(*rows, *patient);
        rows->Post();
    }
    return rows;
}

FacadeDataSet LibraryRows(const ReportPluginFakeServer::Library* library)
{
    auto rows = std::make_unique<DataSet>();
    rows->AddFieldDef({QString(Fields::kName), FieldType::String});
    rows->AddFieldDef({QString(Fields::kRunParam), FieldType::Integer});
    rows->AddFieldDef({QString(Fields::kDll), FieldType::Blob});
    rows->AddFieldDef({QString(Fields::kSignature), FieldType::Blob});
    if (library) {
        rows->Append();
        rows->FieldByName(Fields::kName).SetAsString(library->name);
        rows->FieldByName(Fields::kRunParam).SetAsInteger(library->runParam);
        rows->FieldByName(Fields::kDll).SetAsBytes(library->dll);
        rows->FieldByName(Fields::kSignature).SetAsBytes(library->signature);
        rows->Post();
    }
    return rows;
}

} // namespace

ReportPluginFakeServer::ReportPluginFakeServer(int adminLevel)
{
    m_server.On(FrameSetFacade::GetUnit, [](const FakeFacadeCall&, int) { return std::make_unique<DataSet>(); });
    m_server.On(FrameSetFacade::GetPatient, [this](const FakeFacadeCall&, int id) {
        for (const auto* list : {&testPatients, &knownPatients})
            for (const Patient& patient : *list)
                if (patient.id == id)
                    return PatientCardRows(&patient);
        return PatientCardRows(nullptr);
    });
    m_server.On(ReportPluginFacade::GetPluginReports, [this](const FakeFacadeCall&) {
        if (!offerPluginReports)
            throw EOleException(kUnknownOperation, QStringLiteral("The plug-in reports are not offered"));
        return RowsOf(plugins);
    });
    m_server.On(ReportPluginFacade::GetPluginLibrary, [this](const FakeFacadeCall&, const QString& id) {
        const auto found = libraries.find(id);
        return LibraryRows(found == libraries.end() ? nullptr : &found->second);
    });
    m_server.On(ReportPluginFacade::GetTestPatients, [this](const FakeFacadeCall&) { return TestPatientRows(testPatients); });
    m_server.On(ReportPluginFacade::AddTestPatient, [this](const FakeFacadeCall&, int id) {
        added.push_back(id);
        return 1;
    });
    m_server.On(ReportPluginFacade::RemoveTestPatient, [this](const FakeFacadeCall&, int id) {
        removed.push_back(id);
        return 1;
    });
    m_server.On(ReportPluginFacade::RunPluginQuery,
                [this](const FakeFacadeCall&, const QString& id, const QString& query, const QString& parameters) {
                    queries << id + u'|' + query + u'|' + parameters;
                    auto rows = std::make_unique<DataSet>();
                    rows->AddFieldDef({QStringLiteral("Query"), FieldType::String});
                    rows->Append();
                    rows->FieldByName(QStringLiteral("Query")).SetAsString(query);
                    rows->Post();
                    return rows;
                });
    m_server.On(ReportFacade::GetReportItem, [](const FakeFacadeCall&, const QString&) { return std::make_unique<DataSet>(); });
    LoginResult login;
    login.Ticket = m_server.Session().ticket;
    login.UnitID = 1;
    login.LoginName = QStringLiteral("anna");
    login.AdminLevel = adminLevel;
    m_frameData.StartSession(m_server.Session().serverName, login);
}

ReportPluginFakeServer::~ReportPluginFakeServer()
{
    m_frameData.EndSession();
}

} // namespace qor::test
