#pragma once

#include "DataSet.h"
#include "Error.h"
#include "ReportFacadeProxy.h"

#include <QStringList>
#include <map>

namespace qor::test {

// Definitions (one table per report item) and document forms in memory. Lookups hand out views
// that share the stored rows, so whatever a caller changes and saves is stored; a save gives new
// rows their ids and files new definitions under their report item.
class FakeReportFacade final : public IReport {
public:
    FakeReportFacade();

    void AddDefinition(const QString& reportName, const QString& name, bool active, const QByteArray& layout = {});
    void AddForm(const QString& name, bool active, const QByteArray& layout = {});

    // The definitions of one report item.
    DataSet& Definitions(const QString& reportName);
    DataSet& Forms() { return m_forms; }

    QStringList saves; // "definitions" / "forms", per save call
    bool refuseFormSaves = false;

    std::unique_ptr<DataSet> GetReportDefinition(const QString& ticket, int reportDefId) override;
    std::unique_ptr<DataSet> GetReportDefinitions(const QString& ticket, const QString& reportName) override;
    int SaveReportDefinitions(const QString& ticket, DataSet& definitions) override;
    std::unique_ptr<DataSet> NewReportDefinition(const QString& ticket) override;
    std::unique_ptr<DataSet> NewDocForm(const QString& ticket) override;
    std::unique_ptr<DataSet> GetDocForm(const QString& ticket, int docFormId) override;
    std::unique_ptr<DataSet> GetDocForms(const QString& ticket) override;
    int SaveDocForms(const QString& ticket, DataSet& forms) override;

    // Not used by the dialogs.
    std::unique_ptr<DataSet> GetPerson(const QString&, int) override { return Unused(); }
    std::unique_ptr<DataSet> GetPatient(const QString&, int) override { return Unused(); }
    std::unique_ptr<DataSet> GetReportItem(const QString&, const QString&) override { return Unused(); }
    std::unique_ptr<DataSet> GetUnit(const QString&, int) override { return Unused(); }
    std::unique_ptr<DataSet> GetPatientAddresses(const QString&, int) override { return Unused(); }
    std::unique_ptr<DataSet> GetPatientWarnings(const QString&, int, int) override { return Unused(); }
    std::unique_ptr<DataSet> GetPersonCodeTerms(const QString&) override { return Unused(); }
    std::unique_ptr<DataSet> GetPersonCodes(const QString&, int) override { return Unused(); }
    std::unique_ptr<DataSet> GetPatientCodeTerms(const QString&) override { return Unused(); }
    std::unique_ptr<DataSet> GetPatientCodes(const QString&, int) override { return Unused(); }
    std::unique_ptr<DataSet> GetTemplate(const QString&, const QUuid&, const QString&) override { return Unused(); }
    std::unique_ptr<DataSet> NewTemplate(const QString&) override { return Unused(); }
    void SaveTemplate(const QString&, DataSet&) override { Unused(); }
    std::unique_ptr<DataSet> GetPatientAttentions(const QString&, int, int) override { return Unused(); }
    std::unique_ptr<DataSet> GetSchoolAttendance(const QString&, int) override { return Unused(); }
    std::unique_ptr<DataSet> GetUnitCodes(const QString&, int) override { return Unused(); }
    std::unique_ptr<DataSet> GetUnitCodeTerms(const QString&) override { return Unused(); }
    std::unique_ptr<DataSet> GetAddressCodes(const QString&, int) override { return Unused(); }
    std::unique_ptr<DataSet> GetAddressCodeTerms(const QString&) override { return Unused(); }
    void LogPrintout(const QString&, int, const QString&, const QString&, int, int) override { Unused(); }

private:
    [[noreturn]] static std::unique_ptr<DataSet> Unused();
    static std::unique_ptr<DataSet> RowsWhere(const DataSet& rows, const QString& field, const QVariant& value);
    static void Store(DataSet& stored, const QString& idField, int& nextId);

    static void AddDefinitionFields(DataSet& rows);
    void FileNewDefinitions();

    std::map<QString, std::unique_ptr<DataSet>> m_definitions;
    DataSet m_newDefinitions;
    DataSet m_forms;
    int m_nextDefinitionId = 1;
    int m_nextFormId = 1;
};

} // namespace qor::test
