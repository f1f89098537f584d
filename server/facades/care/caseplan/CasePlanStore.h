#pragma once

#include "CasePlanFacade.h"
#include "Migrations.h"

namespace qor {

class CallContext;
class Database;
class DataSet;
class Dispatcher;

inline constexpr auto kCasePlanSchemaArea = QLatin1StringView("caseplan");

// The case versions (case_plans, one row per version, and case_heads with each case's newest
// version) with the occasions, activities, care providers and links of each version.
QList<Migration> CasePlanMigrations();

// The co-class "CasePlan" (shares/facades/care/CasePlanFacade.h). A case is read by a unit with read
// access to its casebook type and written with write access to it (to the stored and the new
// one); a stored case is changed by the unit that owns it only (948). A save stores all five
// parts as the next version in the call's transaction, refusing a Version that is not the
// newest (941). UnitID, CreatedBy and the keys of the plan rows are the server's.
void RegisterCasePlanFacade(Dispatcher& dispatcher);

// Reading and writing whole case versions.
namespace CaseVersions {
CasePlanFacade::CaseRecordsets Empty();
// Every version's five parts; 940 for a case that is not stored.
CasePlanFacade::CaseRecordsets Get(CallContext& context, const QString& caseGuid, int version);
CasePlanFacade::CaseRecordsets Newest(CallContext& context, const QString& caseGuid);
FacadeDataSet Versions(CallContext& context, const QString& caseGuid);
// The newest, not deleted version of every case of the patient in the casebook type.
CasePlanFacade::CaseRecordsets OfPatient(CallContext& context, int patientId, int journalTypeId);
// The stored version.
int Save(CallContext& context, DataSet& caseRow, DataSet& occasions, DataSet& activities, DataSet& careProviders, DataSet& links);
} // namespace CaseVersions

// The lists of the My-work overview and the mini panel.
namespace CaseLists {
FacadeDataSet UnitCases(CallContext& context, int unitId, int careProviderUserId);
FacadeDataSet Careliables(CallContext& context, int unitId);
FacadeDataSet CaseTypes(CallContext& context);
FacadeDataSet PatientCounts(CallContext& context, int patientId, int journalTypeId);
FacadeDataSet UnitCounts(CallContext& context, int unitId);
} // namespace CaseLists

// The diagnoses and health issues a case may name.
namespace CaseProblems {
CasePlanFacade::DiagnosisRecordsets PatientDiagnoses(CallContext& context, int patientId, int journalTypeId, int maxRows,
                                                     bool chronic);
// Code, Name of the diagnosis row; empty when it is not readable.
FacadeDataSet Diagnosis(CallContext& context, int dataRowId);
// Name of the health issue row; empty when it is not readable.
FacadeDataSet HealthIssue(CallContext& context, int dataRowId);
} // namespace CaseProblems

// A case with a care plan of occasions and activities for Björn Lindqvist in "Child health" at
// Vårdcentralen Norrby, the case types; nothing is added twice.
void AddCasePlanDemoData(Database& database);

} // namespace qor
