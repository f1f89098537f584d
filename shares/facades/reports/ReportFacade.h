/*
 * Declares the report operations as compile-time constants, each tying a C++ signature to the
 * co-class, an operation name and Read or Write access. Rows come back as FacadeDataSet, and
 * changes to definitions, document forms and templates go in as FacadeDelta. The field names are
 * the keys to those rows, and kOperations gathers the operations under one common type.
 */
#pragma once

#include "FacadeOp.h"

#include <QLatin1StringView>

// Report items, definitions, document forms, templates, the data printouts show and the
// printout log (docs/protocol.md, Report).
namespace qor::ReportFacade {

inline constexpr FacadeCoClass kCoClass{"Report"};

// The names of the fields of the report items, definitions, document forms and stored
// templates, which the server and the client spell alike.
namespace Fields {
// These are constexpr views on literals, so no QString is built at program start, and their text
// has to stay within Latin-1.
inline constexpr QLatin1StringView kReportDefId("ReportDefId");
inline constexpr QLatin1StringView kReportName("ReportName");
inline constexpr QLatin1StringView kName("Name");
inline constexpr QLatin1StringView kActive("Active");
inline constexpr QLatin1StringView kModified("Modified");
inline constexpr QLatin1StringView kTemplate("Template");
inline constexpr QLatin1StringView kDocFormId("DocFormId");
inline constexpr QLatin1StringView kFormName("FormName");
inline constexpr QLatin1StringView kForm("Form");
inline constexpr QLatin1StringView kTemplateId("TemplateId");
inline constexpr QLatin1StringView kTemplateGuid("TemplateGuid");
inline constexpr QLatin1StringView kTemplateName("TemplateName");
inline constexpr QLatin1StringView kPatientPipe("PatientPipe");
inline constexpr QLatin1StringView kCareliablePipe("CareliablePipe");
inline constexpr QLatin1StringView kUserPipe("UserPipe");
inline constexpr QLatin1StringView kUnitPipe("UnitPipe");
} // namespace Fields

using enum FacadeAccess;
// An alias template names the very same type, so Op<S> and FacadeOp<S> are interchangeable.
template <typename Signature>
using Op = FacadeOp<Signature>;

inline constexpr Op<FacadeDataSet(int personId)> GetPerson{kCoClass, "GetPerson", Read};
inline constexpr Op<FacadeDataSet(int patientId)> GetPatient{kCoClass, "GetPatient", Read};
inline constexpr Op<FacadeDataSet(QString reportName)> GetReportItem{kCoClass, "GetReportItem", Read};
// Looks up by id, while GetReportItem and GetReportDefinitions take a report name.
inline constexpr Op<FacadeDataSet(int reportDefId)> GetReportDefinition{kCoClass, "GetReportDefinition", Read};
inline constexpr Op<FacadeDataSet(QString reportName)> GetReportDefinitions{kCoClass, "GetReportDefinitions", Read};
// The rows sent.
inline constexpr Op<int(FacadeDelta definitions)> SaveReportDefinitions{kCoClass, "SaveReportDefinitions", Write};
// Declared Read like NewDocForm and NewTemplate: none of the three takes an argument, and storing
// is left to the matching Save operation, which takes the delta and is declared Write.
inline constexpr Op<FacadeDataSet()> NewReportDefinition{kCoClass, "NewReportDefinition", Read};
inline constexpr Op<FacadeDataSet(int unitId)> GetUnit{kCoClass, "GetUnit", Read};
inline constexpr Op<FacadeDataSet()> NewDocForm{kCoClass, "NewDocForm", Read};
inline constexpr Op<FacadeDataSet(int docFormId)> GetDocForm{kCoClass, "GetDocForm", Read};
inline constexpr Op<FacadeDataSet()> GetDocForms{kCoClass, "GetDocForms", Read};
// The rows sent.
inline constexpr Op<int(FacadeDelta forms)> SaveDocForms{kCoClass, "SaveDocForms", Write};
inline constexpr Op<FacadeDataSet(int patientId)> GetPatientAddresses{kCoClass, "GetPatientAddresses", Read};
// Warnings and attentions need the journal type beside the patient; the addresses and the school
// attendance go by the patient alone.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetPatientWarnings{kCoClass, "GetPatientWarnings", Read};
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetPatientAttentions{kCoClass, "GetPatientAttentions", Read};
inline constexpr Op<FacadeDataSet(int patientId)> GetSchoolAttendance{kCoClass, "GetSchoolAttendance", Read};
// The code operations come in pairs for persons, patients, units and addresses: the terms take no
// argument, the codes take the id of the one they belong to.
inline constexpr Op<FacadeDataSet()> GetPersonCodeTerms{kCoClass, "GetPersonCodeTerms", Read};
inline constexpr Op<FacadeDataSet(int personId)> GetPersonCodes{kCoClass, "GetPersonCodes", Read};
inline constexpr Op<FacadeDataSet()> GetPatientCodeTerms{kCoClass, "GetPatientCodeTerms", Read};
inline constexpr Op<FacadeDataSet(int patientId)> GetPatientCodes{kCoClass, "GetPatientCodes", Read};
inline constexpr Op<FacadeDataSet()> GetUnitCodeTerms{kCoClass, "GetUnitCodeTerms", Read};
inline constexpr Op<FacadeDataSet(int unitId)> GetUnitCodes{kCoClass, "GetUnitCodes", Read};
inline constexpr Op<FacadeDataSet()> GetAddressCodeTerms{kCoClass, "GetAddressCodeTerms", Read};
inline constexpr Op<FacadeDataSet(int addressId)> GetAddressCodes{kCoClass, "GetAddressCodes", Read};
// templateGuid in the form "{...}".
inline constexpr Op<FacadeDataSet(QString templateGuid, QString templateName)> GetTemplate{kCoClass, "GetTemplate", Read};
inline constexpr Op<FacadeDataSet()> NewTemplate{kCoClass, "NewTemplate", Read};
// Returns nothing, unlike SaveReportDefinitions and SaveDocForms, which return a row count.
inline constexpr Op<void(FacadeDelta templates)> SaveTemplate{kCoClass, "SaveTemplate", Write};
// The unit, patient and journal type are all plain ints, so the compiler does not notice when two
// of them are swapped; the same holds for the two names.
inline constexpr Op<void(int unitId, QString reportItemName, QString reportName, int patientId, int journalTypeId)> LogPrintout{
    kCoClass, "LogPrintout", Write};

// This list is kept by hand: an operation declared above but left out here still compiles. It
// holds all 28 operations in the order of their declarations, which makes a gap easy to spot.
inline constexpr FacadeOperationInfo kOperations[] = {
    GetPerson,
    GetPatient,
    GetReportItem,
    GetReportDefinition,
    GetReportDefinitions,
    SaveReportDefinitions,
    NewReportDefinition,
    GetUnit,
    NewDocForm,
    GetDocForm,
    GetDocForms,
    SaveDocForms,
    GetPatientAddresses,
    GetPatientWarnings,
    GetPatientAttentions,
    GetSchoolAttendance,
    GetPersonCodeTerms,
    GetPersonCodes,
    GetPatientCodeTerms,
    GetPatientCodes,
    GetUnitCodeTerms,
    GetUnitCodes,
    GetAddressCodeTerms,
    GetAddressCodes,
    GetTemplate,
    NewTemplate,
    SaveTemplate,
    LogPrintout,
};

} // namespace qor::ReportFacade
