#pragma once

#include "FacadeSession.h"
#include "PageRequest.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUuid>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QDate;
class QWidget;

namespace qor {

class DataSet;
class TZVParty;
class TZVReport;

// The process's last printed definition; -1 none.
int LastReportDefId();

// The ClassId of the first attendance row (StartDate, EndDate, ClassId) that runs on the day:
// StartDate <= day and EndDate >= day, dates without their time. A row without EndDate is still
// running; a row without StartDate has not begun. nullopt when no row runs on the day.
std::optional<int> CurrentSchoolClassId(const DataSet& attendance, const QDate& day);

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
    int PatientID() const { return m_patientId; }
    void SetAddressID(int addressId) { m_addressId = addressId; }
    void SetPrinterName(const QString& printerName) { m_printerName = printerName; }
    void SetOptionsFrame(QWidget* frame) { m_optionsFrame = frame; }
    QWidget* OptionsFrame() const { return m_optionsFrame; }
    bool IsSystemAdministrator() const { return m_isSystemAdministrator; }

    // True when a printout was started and no print dialog was cancelled since creation.
    bool SelectAndPrint();
    bool PrintReportDefinition(int reportDefId, const QString& reportItemName);
    // Runs a definition (0: a new layout, only with a stream). Without a stream it is printed;
    // with one the designer opens under the caption and the layout is left in the stream. False
    // when the item or the definition is missing, or the designer's changes were discarded.
    bool RunReportDefinition(int reportDefId, const QString& caption, bool hideDesign, QByteArray* stream);
    // The administration dialog in forms mode; ShowForm runs its forms. Needs Party.
    void EditForms();
    // A document form (0: a new one) over every standard pipeline. With a stream the designer
    // opens under the caption and the layout is left in the stream; without one the form is shown
    // in the fill-in window. False when the form is missing or the changes were discarded.
    bool ShowForm(int docFormId, const QString& caption, QByteArray* stream);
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
    // Opens the designer on a stored template and saves it back when the user says so. Throws
    // Exception when no designer is installed.
    void DesignTemplateByGuid(const QUuid& guid, const QString& reportItemName, const QString& templateName,
                              const QString& caption);

    struct NamedDataSet {
        DataSet* data;
        QString name;
    };
    // The module's datasets as added: the main one (data nullptr before AddMainDataSet) and the
    // extra ones in order.
    const NamedDataSet& MainDataSet() const { return m_main; }
    const NamedDataSet& RelatedDataSet() const { return m_related; }
    const QString& RelationFields() const { return m_relationFields; }
    const QList<NamedDataSet>& XDatasets() const { return m_extra; }

private:
    struct ItemFlags {
        bool patient = false;
        bool careliable = false;
        bool user = false;
        bool unit = false;
    };
    struct CodeTable;

    void CheckName(const char* operation, const QString& name) const;
    FacadeSession Session() const;
    std::optional<ItemFlags> ReadItem(const QString& reportItemName);
    void ComputeAdministrator();
    bool NotCancelled() const;
    std::unique_ptr<TZVReport> NewReport();
    void AddModulePipelines(TZVReport& report);
    enum class SchoolAttendance { With, Without };
    void AddStandardPipelines(TZVReport& report, const ItemFlags& flags, SchoolAttendance schoolAttendance);
    void AddPatientPipelines(TZVReport& report, SchoolAttendance schoolAttendance);
    void AddAttentionsPipeline(TZVReport& report);
    void AddSchoolAttendancePipelines(TZVReport& report);
    // The teachers of the class the party's patient attends today; without one the empty
    // teacher rows.
    std::unique_ptr<DataSet> SchoolAttendanceTeachers(const DataSet& attendance);
    void AddPersonPipelines(TZVReport& report, const QString& name, int personId);
    void AddUnitPipelines(TZVReport& report);
    void AddFetchedPipeline(TZVReport& report, const QString& name, std::unique_ptr<DataSet> rows);
    void AddCodePipeline(TZVReport& report, const QString& name, int ownerId);
    void ShowAdministration();
    // Designs the report into the stream when a designer is installed; false when discarded.
    static bool DesignInto(TZVReport& report, const QString& caption, QByteArray& stream);
    std::unique_ptr<TZVReport> FormReport();
    // The form's row; nullptr unless exactly one came back. Sets FormName.
    std::unique_ptr<DataSet> FetchForm(int docFormId);
    void ShowFormWindow(TZVReport& report);
    // The stored template's row, nullptr unless exactly one came back; the report gets its layout.
    std::unique_ptr<DataSet> LoadStoredTemplate(TZVReport& report, const QUuid& guid, const QString& templateName);
    std::unique_ptr<TZVReport> TemplateReport(const QString& reportItemName);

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
