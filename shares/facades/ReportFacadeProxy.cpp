#include "ReportFacadeProxy.h"

#include "DataSet.h"
#include "FacadeConnections.h"
#include "FacadeProxy.h"
#include "ReportFacade.h"

namespace qor {

namespace {

class ReportProxy final : public IReport {
public:
    // An unknown server name fails here, before any call.
    explicit ReportProxy(const QString& serverName) : m_serverName(serverName) { CreateFacadeChannel(serverName); }

    std::unique_ptr<DataSet> GetPerson(const QString& ticket, int personId) override
    {
        return FacadeProxy::Call(Session(ticket), ReportFacade::GetPerson, personId);
    }
    std::unique_ptr<DataSet> GetPatient(const QString& ticket, int patientId) override
    {
        return FacadeProxy::Call(Session(ticket), ReportFacade::GetPatient, patientId);
    }
    std::unique_ptr<DataSet> GetReportItem(const QString& ticket, const QString& reportName) override
    {
        return FacadeProxy::Call(Session(ticket), ReportFacade::GetReportItem, reportName);
    }
    std::unique_ptr<DataSet> GetReportDefinition(const QString& ticket, int reportDefId) override
    {
        return FacadeProxy::Call(Session(ticket), ReportFacade::GetReportDefinition, reportDefId);
    }
    std::unique_ptr<DataSet> GetReportDefinitions(const QString& ticket, const QString& reportName) override
    {
        return FacadeProxy::Call(Session(ticket), ReportFacade::GetReportDefinitions, reportName);
    }
    int SaveReportDefinitions(const QString& ticket, DataSet& definitions) override
    {
        return FacadeProxy::Call(Session(ticket), ReportFacade::SaveReportDefinitions, definitions);
    }
    std::unique_ptr<DataSet> NewReportDefinition(const QString& ticket) override
    {
        return FacadeProxy::Call(Session(ticket), ReportFacade::NewReportDefinition);
    }
    std::unique_ptr<DataSet> GetUnit(const QString& ticket, int unitId) override
    {
        return FacadeProxy::Call(Session(ticket), ReportFacade::GetUnit, unitId);
    }
    std::unique_ptr<DataSet> NewDocForm(const QString& ticket) override { return FacadeProxy::Call(Session(ticket), ReportFacade::NewDocForm); }
    std::unique_ptr<DataSet> GetDocForm(const QString& ticket, int docFormId) override
    {
        return FacadeProxy::Call(Session(ticket), ReportFacade::GetDocForm, docFormId);
    }
    std::unique_ptr<DataSet> GetDocForms(const QString& ticket) override { return FacadeProxy::Call(Session(ticket), ReportFacade::GetDocForms); }
    int SaveDocForms(const QString& ticket, DataSet& forms) override
    {
        return FacadeProxy::Call(Session(ticket), ReportFacade::SaveDocForms, forms);
    }
    std::unique_ptr<DataSet> GetPatientAddresses(const QString& ticket, int patientId) override
    {
        return FacadeProxy::Call(Session(ticket), ReportFacade::GetPatientAddresses, patientId);
    }
    std::unique_ptr<DataSet> GetPatientWarnings(const QString& ticket, int patientId, int journalTypeId) override
    {
        return FacadeProxy::Call(Session(ticket), ReportFacade::GetPatientWarnings, patientId, journalTypeId);
    }
    std::unique_ptr<DataSet> GetPersonCodeTerms(const QString& ticket) override
    {
        return FacadeProxy::Call(Session(ticket), ReportFacade::GetPersonCodeTerms);
    }
    std::unique_ptr<DataSet> GetPersonCodes(const QString& ticket, int personId) override
    {
        return FacadeProxy::Call(Session(ticket), ReportFacade::GetPersonCodes, personId);
    }
    std::unique_ptr<DataSet> GetPatientCodeTerms(const QString& ticket) override
    {
        return FacadeProxy::Call(Session(ticket), ReportFacade::GetPatientCodeTerms);
    }
    std::unique_ptr<DataSet> GetPatientCodes(const QString& ticket, int patientId) override
    {
        return FacadeProxy::Call(Session(ticket), ReportFacade::GetPatientCodes, patientId);
    }
    std::unique_ptr<DataSet> GetTemplate(const QString& ticket, const QUuid& guid, const QString& templateName) override
    {
        return FacadeProxy::Call(Session(ticket), ReportFacade::GetTemplate, guid.toString(QUuid::WithBraces), templateName);
    }
    std::unique_ptr<DataSet> NewTemplate(const QString& ticket) override { return FacadeProxy::Call(Session(ticket), ReportFacade::NewTemplate); }
    void SaveTemplate(const QString& ticket, DataSet& templates) override
    {
        FacadeProxy::Call(Session(ticket), ReportFacade::SaveTemplate, templates);
    }
    std::unique_ptr<DataSet> GetPatientAttentions(const QString& ticket, int patientId, int journalTypeId) override
    {
        return FacadeProxy::Call(Session(ticket), ReportFacade::GetPatientAttentions, patientId, journalTypeId);
    }
    std::unique_ptr<DataSet> GetSchoolAttendance(const QString& ticket, int patientId) override
    {
        return FacadeProxy::Call(Session(ticket), ReportFacade::GetSchoolAttendance, patientId);
    }
    std::unique_ptr<DataSet> GetUnitCodes(const QString& ticket, int unitId) override
    {
        return FacadeProxy::Call(Session(ticket), ReportFacade::GetUnitCodes, unitId);
    }
    std::unique_ptr<DataSet> GetUnitCodeTerms(const QString& ticket) override
    {
        return FacadeProxy::Call(Session(ticket), ReportFacade::GetUnitCodeTerms);
    }
    std::unique_ptr<DataSet> GetAddressCodes(const QString& ticket, int addressId) override
    {
        return FacadeProxy::Call(Session(ticket), ReportFacade::GetAddressCodes, addressId);
    }
    std::unique_ptr<DataSet> GetAddressCodeTerms(const QString& ticket) override
    {
        return FacadeProxy::Call(Session(ticket), ReportFacade::GetAddressCodeTerms);
    }
    void LogPrintout(const QString& ticket, int unitId, const QString& reportItemName, const QString& reportName,
                     int patientId, int journalTypeId) override
    {
        FacadeProxy::Call(Session(ticket), ReportFacade::LogPrintout, unitId, reportItemName, reportName, patientId, journalTypeId);
    }

private:
    FacadeSession Session(const QString& ticket) const { return {m_serverName, ticket}; }

    QString m_serverName;
};

} // namespace

std::unique_ptr<IReport> CoReport::CreateRemote(const QString& serverName)
{
    return std::make_unique<ReportProxy>(serverName);
}

} // namespace qor
