#include "ReportFacadeProxy.h"

#include "DataSet.h"
#include "FacadeProxy.h"
#include "FacadeResults.h"
#include "FacadeWire.h"

namespace qor {

namespace {

constexpr auto kCoClass = QLatin1StringView("Report");

class ReportProxy final : public IReport {
public:
    explicit ReportProxy(const QString& serverName) : m_proxy(kCoClass, serverName) {}

    std::unique_ptr<DataSet> GetPerson(const QString& ticket, int personId) override
    {
        return Rows("GetPerson", {ticket, personId});
    }
    std::unique_ptr<DataSet> GetPatient(const QString& ticket, int patientId) override
    {
        return Rows("GetPatient", {ticket, patientId});
    }
    std::unique_ptr<DataSet> GetReportItem(const QString& ticket, const QString& reportName) override
    {
        return Rows("GetReportItem", {ticket, reportName});
    }
    std::unique_ptr<DataSet> GetReportDefinition(const QString& ticket, int reportDefId) override
    {
        return Rows("GetReportDefinition", {ticket, reportDefId});
    }
    std::unique_ptr<DataSet> GetReportDefinitions(const QString& ticket, const QString& reportName) override
    {
        return Rows("GetReportDefinitions", {ticket, reportName});
    }
    int SaveReportDefinitions(const QString& ticket, DataSet& definitions) override
    {
        return ArgInt(Call("SaveReportDefinitions", {ticket, Delta(definitions)}), 0, FacadeItem::Result);
    }
    std::unique_ptr<DataSet> NewReportDefinition(const QString& ticket) override
    {
        return Rows("NewReportDefinition", {ticket});
    }
    std::unique_ptr<DataSet> GetUnit(const QString& ticket, int unitId) override
    {
        return Rows("GetUnit", {ticket, unitId});
    }
    std::unique_ptr<DataSet> NewDocForm(const QString& ticket) override { return Rows("NewDocForm", {ticket}); }
    std::unique_ptr<DataSet> GetDocForm(const QString& ticket, int docFormId) override
    {
        return Rows("GetDocForm", {ticket, docFormId});
    }
    std::unique_ptr<DataSet> GetDocForms(const QString& ticket) override { return Rows("GetDocForms", {ticket}); }
    int SaveDocForms(const QString& ticket, DataSet& forms) override
    {
        return ArgInt(Call("SaveDocForms", {ticket, Delta(forms)}), 0, FacadeItem::Result);
    }
    std::unique_ptr<DataSet> GetPatientAddresses(const QString& ticket, int patientId) override
    {
        return Rows("GetPatientAddresses", {ticket, patientId});
    }
    std::unique_ptr<DataSet> GetPatientWarnings(const QString& ticket, int patientId, int journalTypeId) override
    {
        return Rows("GetPatientWarnings", {ticket, patientId, journalTypeId});
    }
    std::unique_ptr<DataSet> GetPersonCodeTerms(const QString& ticket) override
    {
        return Rows("GetPersonCodeTerms", {ticket});
    }
    std::unique_ptr<DataSet> GetPersonCodes(const QString& ticket, int personId) override
    {
        return Rows("GetPersonCodes", {ticket, personId});
    }
    std::unique_ptr<DataSet> GetPatientCodeTerms(const QString& ticket) override
    {
        return Rows("GetPatientCodeTerms", {ticket});
    }
    std::unique_ptr<DataSet> GetPatientCodes(const QString& ticket, int patientId) override
    {
        return Rows("GetPatientCodes", {ticket, patientId});
    }
    std::unique_ptr<DataSet> GetTemplate(const QString& ticket, const QUuid& guid, const QString& templateName) override
    {
        return Rows("GetTemplate", {ticket, guid.toString(QUuid::WithBraces), templateName});
    }
    std::unique_ptr<DataSet> NewTemplate(const QString& ticket) override { return Rows("NewTemplate", {ticket}); }
    void SaveTemplate(const QString& ticket, DataSet& templates) override
    {
        Call("SaveTemplate", {ticket, Delta(templates)});
    }
    std::unique_ptr<DataSet> GetPatientAttentions(const QString& ticket, int patientId, int journalTypeId) override
    {
        return Rows("GetPatientAttentions", {ticket, patientId, journalTypeId});
    }
    std::unique_ptr<DataSet> GetSchoolAttendance(const QString& ticket, int patientId) override
    {
        return Rows("GetSchoolAttendance", {ticket, patientId});
    }
    std::unique_ptr<DataSet> GetUnitCodes(const QString& ticket, int unitId) override
    {
        return Rows("GetUnitCodes", {ticket, unitId});
    }
    std::unique_ptr<DataSet> GetUnitCodeTerms(const QString& ticket) override
    {
        return Rows("GetUnitCodeTerms", {ticket});
    }
    std::unique_ptr<DataSet> GetAddressCodes(const QString& ticket, int addressId) override
    {
        return Rows("GetAddressCodes", {ticket, addressId});
    }
    std::unique_ptr<DataSet> GetAddressCodeTerms(const QString& ticket) override
    {
        return Rows("GetAddressCodeTerms", {ticket});
    }
    void LogPrintout(const QString& ticket, int unitId, const QString& reportItemName, const QString& reportName,
                     int patientId, int journalTypeId) override
    {
        Call("LogPrintout", {ticket, unitId, reportItemName, reportName, patientId, journalTypeId});
    }

private:
    static QCborValue Delta(DataSet& rows) { return FacadeValue::FromDataSet(rows, MarshalOptions::ModifiedOnly); }

    QCborArray Call(const char* operation, QCborArray args) const
    {
        return m_proxy.Invoke(QString::fromLatin1(operation), std::move(args));
    }
    std::unique_ptr<DataSet> Rows(const char* operation, QCborArray args) const
    {
        return DataSetResult(Call(operation, std::move(args)));
    }

    FacadeProxy m_proxy;
};

} // namespace

std::unique_ptr<IReport> CoReport::CreateRemote(const QString& serverName)
{
    return std::make_unique<ReportProxy>(serverName);
}

} // namespace qor
