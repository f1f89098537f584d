#pragma once

#include "FacadeOp.h"

#include <QLatin1StringView>

// Report plug-ins: signed libraries stored on the server with their catalogued queries, and the
// test patients that their reports leave out (docs/protocol.md, ReportPlugin).
namespace qor::ReportPluginFacade {

inline constexpr FacadeCoClass kCoClass{"ReportPlugin"};

// The field names of the plug-in and test-patient rows, which server and client spell alike.
namespace Fields {
inline constexpr QLatin1StringView kPluginReportId("PluginReportID");
inline constexpr QLatin1StringView kName("Name");
inline constexpr QLatin1StringView kDescription("Description");
inline constexpr QLatin1StringView kRunParam("RunParam");
inline constexpr QLatin1StringView kDll("DLL");
inline constexpr QLatin1StringView kSignature("Signature");
inline constexpr QLatin1StringView kPatientId("PatientID");
inline constexpr QLatin1StringView kSex("Sex");
inline constexpr QLatin1StringView kCodeNumberType("CodeNumberType");
inline constexpr QLatin1StringView kCodeNumber("CodeNumber");
inline constexpr QLatin1StringView kBirthDate("BirthDate");
} // namespace Fields

// FacadeError codes of the operations.
inline constexpr int kParametersRefusedCode = 590; // a query parameter missing or invalid
inline constexpr int kNoSuchQueryCode = 591;       // no catalogued query of that name for the plug-in
inline constexpr int kUnknownPatientCode = 592;    // a test patient that is no patient

using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

// Every plug-in: PluginReportID (GUID text in braces), Name, Description.
inline constexpr Op<FacadeDataSet()> GetPluginReports{kCoClass, "GetPluginReports", Read};
// One plug-in's library: Name, RunParam, DLL (the library's bytes) and Signature (its detached
// Ed25519 signature, 64 bytes); no rows for an unknown id.
inline constexpr Op<FacadeDataSet(QString pluginReportId)> GetPluginLibrary{kCoClass, "GetPluginLibrary", Read};
// The rows of the catalogued query queryName of the plug-in, its parameters given as name=value
// lines; never SQL text. Test patients are left out.
inline constexpr Op<FacadeDataSet(QString pluginReportId, QString queryName, QString parameters)> RunPluginQuery{kCoClass,
                                                                                                                 "RunPluginQuery",
                                                                                                                 Read};
// The test patients: PatientID, Name, Sex, CodeNumberType, CodeNumber, BirthDate.
inline constexpr Op<FacadeDataSet()> GetTestPatients{kCoClass, "GetTestPatients", Read};
// Administrators only; the number of rows added or removed.
inline constexpr Op<int(int patientId)> AddTestPatient{kCoClass, "AddTestPatient", Write};
inline constexpr Op<int(int patientId)> RemoveTestPatient{kCoClass, "RemoveTestPatient", Write};

// Keeps the caller's own setting of the plug-in, replacing an earlier one.
inline constexpr Op<void(QString pluginReportId, QString customSetting)> SaveCustomSetting{kCoClass, "SaveCustomSetting", Write};
inline constexpr int kUnknownPluginCode = 897; // SaveCustomSetting for a plug-in there is none of

inline constexpr FacadeOperationInfo kOperations[] = {GetPluginReports, GetPluginLibrary,  RunPluginQuery,   GetTestPatients,
                                                      AddTestPatient,   RemoveTestPatient, SaveCustomSetting};

} // namespace qor::ReportPluginFacade
