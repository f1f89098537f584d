#pragma once

#include <QString>
#include <QUuid>
#include <memory>

namespace qor {

class DataSet;

// Report items, their report definitions (layouts in the engine's XML template format), the
// fill-in document forms, templates stored under a GUID, the standard data that printouts
// show and the printout log. Lookups give an empty dataset when nothing matches.
//
// Report item rows: ReportName, PatientPipe, CareliablePipe, UserPipe, UnitPipe.
// Definition rows: ReportDefId, ReportName, Name, Active, Modified, Template (bytes).
// Document form rows: DocFormId, FormName, Active, Modified, Form (bytes).
// Stored template rows: TemplateId, TemplateGuid (text, with braces), TemplateName, Modified,
// Template (bytes).
// Code terms: TermId, TermName; code values: TermId, Code.
class IReport {
public:
    virtual ~IReport() = default;

    // Person row (PersonId, Name, FirstName, SurName, Title, Initials ...).
    virtual std::unique_ptr<DataSet> GetPerson(const QString& ticket, int personId) = 0;
    // Patient row (PatientId, CodeNumber, CodeNumberType, BirthDate, Name, NMark, FirstName, SurName ...).
    virtual std::unique_ptr<DataSet> GetPatient(const QString& ticket, int patientId) = 0;
    virtual std::unique_ptr<DataSet> GetReportItem(const QString& ticket, const QString& reportName) = 0;
    virtual std::unique_ptr<DataSet> GetReportDefinition(const QString& ticket, int reportDefId) = 0;
    virtual std::unique_ptr<DataSet> GetReportDefinitions(const QString& ticket, const QString& reportName) = 0;
    // Sends the changes (new, modified and deleted rows); the number of rows stored. Needs
    // access level 2 (system administrator); the server stamps Modified.
    virtual int SaveReportDefinitions(const QString& ticket, DataSet& definitions) = 0;
    virtual std::unique_ptr<DataSet> NewReportDefinition(const QString& ticket) = 0;
    virtual std::unique_ptr<DataSet> GetUnit(const QString& ticket, int unitId) = 0;
    virtual std::unique_ptr<DataSet> NewDocForm(const QString& ticket) = 0;
    virtual std::unique_ptr<DataSet> GetDocForm(const QString& ticket, int docFormId) = 0;
    virtual std::unique_ptr<DataSet> GetDocForms(const QString& ticket) = 0;
    // As SaveReportDefinitions, for document forms.
    virtual int SaveDocForms(const QString& ticket, DataSet& forms) = 0;
    virtual std::unique_ptr<DataSet> GetPatientAddresses(const QString& ticket, int patientId) = 0;
    virtual std::unique_ptr<DataSet> GetPatientWarnings(const QString& ticket, int patientId, int journalTypeId) = 0;
    virtual std::unique_ptr<DataSet> GetPersonCodeTerms(const QString& ticket) = 0;
    virtual std::unique_ptr<DataSet> GetPersonCodes(const QString& ticket, int personId) = 0;
    virtual std::unique_ptr<DataSet> GetPatientCodeTerms(const QString& ticket) = 0;
    virtual std::unique_ptr<DataSet> GetPatientCodes(const QString& ticket, int patientId) = 0;
    virtual std::unique_ptr<DataSet> GetTemplate(const QString& ticket, const QUuid& guid,
                                                 const QString& templateName) = 0;
    virtual std::unique_ptr<DataSet> NewTemplate(const QString& ticket) = 0;
    // Sends the changes of a dataset GetTemplate or NewTemplate gave. Needs access level 2.
    virtual void SaveTemplate(const QString& ticket, DataSet& templates) = 0;
    // Rows: Text, ATCCode, ATCCodeDesc, Comment, Category.
    virtual std::unique_ptr<DataSet> GetPatientAttentions(const QString& ticket, int patientId,
                                                          int journalTypeId) = 0;
    // Rows: StartDate, EndDate, ClassId, ClassName.
    virtual std::unique_ptr<DataSet> GetSchoolAttendance(const QString& ticket, int patientId) = 0;
    virtual std::unique_ptr<DataSet> GetUnitCodes(const QString& ticket, int unitId) = 0;
    virtual std::unique_ptr<DataSet> GetUnitCodeTerms(const QString& ticket) = 0;
    virtual std::unique_ptr<DataSet> GetAddressCodes(const QString& ticket, int addressId) = 0;
    virtual std::unique_ptr<DataSet> GetAddressCodeTerms(const QString& ticket) = 0;
    // Records that a printout reached a printer or a file; patientId and journalTypeId 0 for none.
    virtual void LogPrintout(const QString& ticket, int unitId, const QString& reportItemName,
                             const QString& reportName, int patientId, int journalTypeId) = 0;
};

class CoReport {
public:
    // The report facade of the server with that name (FacadeConnections.h).
    static std::unique_ptr<IReport> CreateRemote(const QString& serverName);
};

} // namespace qor
