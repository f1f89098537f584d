#pragma once

#include "PageRequest.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace qor {

class DataSet;
class IReport;
class TZVParty;
class TZVReport;

// The process's last printed definition; -1 none.
int LastReportDefId();

// The one printing interface of the client: fetches the report item's definitions, lets the user
// choose one, adds the session's standard data to the module's datasets and prints.
class TZVReportManager {
public:
    // Clears the process's printCancelled.
    TZVReportManager();
    ~TZVReportManager();
    TZVReportManager(const TZVReportManager&) = delete;
    TZVReportManager& operator=(const TZVReportManager&) = delete;

    QString ReportName;
    const TZVParty* Party = nullptr;
    int CareliableID = -1;
    int UnitID = -1;
    bool AllowPrintToArchive = false;

    // The name is the pipeline's user name; an empty one is reported and the dataset kept.
    void AddMainDataSet(DataSet& data, const QString& name);
    void AddRelaDataset(DataSet& data, const QString& name);
    void AddXDataset(DataSet& data, const QString& name);
    void SetRelationFields(const QString& fieldNames) { m_relationFields = fieldNames; }
    void SetDirectPrint(bool value) { m_directPrint = value; }
    void SetKeepLastReport(bool value) { m_keepLastReport = value; }
    void SetPatientID(int patientId) { m_patientId = patientId; }
    void SetAddressID(int addressId) { m_addressId = addressId; }
    void SetPrinterName(const QString& printerName) { m_printerName = printerName; }
    void SetOptionsFrame(QWidget* frame) { m_optionsFrame = frame; }
    bool IsSystemAdministrator() const { return m_isSystemAdministrator; }

    // True when a printout was started and no print dialog was cancelled since creation.
    bool SelectAndPrint();
    bool PrintReportDefinition(int reportDefId, const QString& reportItemName);
    // Prints a definition; false when the item or the definition is missing.
    bool RunReportDefinition(int reportDefId, bool hideDesign);
    // A report over every standard pipeline with the form's layout; nullptr for form id 0, a
    // missing form or an empty layout.
    std::unique_ptr<TZVReport> CreateFormReport(int docFormId);
    QString FormName() const { return m_formName; }
    // Prints a stored template through the print dialog.
    void PrintTemplateByGuid(const QUuid& guid, const QString& reportItemName, const QString& templateName,
                             const QString& reportName);
    // Writes a stored template's pages as an archive file, without dialog and logging.
    void ArchiveTemplateByGuid(const QUuid& guid, const QString& reportItemName, const QString& templateName,
                               const QString& fileName);

private:
    struct NamedDataSet {
        DataSet* data;
        QString name;
    };
    struct ItemFlags {
        bool patient = false;
        bool careliable = false;
        bool user = false;
        bool unit = false;
    };
    struct CodeTable;

    void CheckName(const char* operation, const QString& name) const;
    IReport& Facade();
    QString Ticket() const;
    std::optional<ItemFlags> ReadItem(const QString& reportItemName);
    void ComputeAdministrator();
    bool NotCancelled() const;
    std::unique_ptr<TZVReport> NewReport();
    void AddModulePipelines(TZVReport& report);
    void AddStandardPipelines(TZVReport& report, const ItemFlags& flags);
    void AddPatientPipelines(TZVReport& report);
    void AddPersonPipelines(TZVReport& report, const QString& name, int personId);
    void AddUnitPipelines(TZVReport& report);
    void AddFetchedPipeline(TZVReport& report, const QString& name, std::unique_ptr<DataSet> rows);
    void AddCodePipeline(TZVReport& report, const QString& name, int ownerId);
    void ShowAdministration();
    std::unique_ptr<TZVReport> TemplateReport(const QUuid& guid, const QString& reportItemName,
                                              const QString& templateName);

    std::unique_ptr<IReport> m_facade;
    NamedDataSet m_main{nullptr, {}};
    NamedDataSet m_related{nullptr, {}};
    QList<NamedDataSet> m_extra;
    QString m_relationFields;
    bool m_directPrint = false;
    bool m_keepLastReport = false;
    bool m_isSystemAdministrator = false;
    int m_patientId = -1;
    int m_addressId = -1;
    QString m_printerName;
    QWidget* m_optionsFrame = nullptr;
    QString m_formName;
    PageRequest m_pageRequest;
    // Standard data by pipeline name, kept for the manager's life.
    std::vector<std::pair<QString, std::unique_ptr<DataSet>>> m_standardData;
    std::vector<std::unique_ptr<CodeTable>> m_codeTables;
};

} // namespace qor
