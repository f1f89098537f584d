/*
 * Connects the operations of the case plan facade to the functions that carry them out. Each
 * registration names the operation, the kind of caller it is open to and a handler. Functions
 * whose parameters already fit are registered directly; lambdas adapt the others by unwrapping
 * data sets, turning a number into a flag or filling in an argument.
 */
#include "CallContext.h"
#include "CasePlanStore.h"
#include "Dispatcher.h"

namespace qor {

void RegisterCasePlanFacade(Dispatcher& dispatcher)
{
    using namespace CasePlanFacade;
    dispatcher.Register(GetCase, FacadeCaller::UnitData, CaseVersions::Newest);
    dispatcher.Register(GetCaseVersion, FacadeCaller::UnitData, CaseVersions::Get);
    dispatcher.Register(GetCaseVersions, FacadeCaller::UnitData, CaseVersions::Versions);
    // Reads nothing stored: the caller gets five empty recordsets that carry just their fields.
    dispatcher.Register(NewCase, FacadeCaller::AnyUser, [](CallContext&) { return CaseVersions::Empty(); });
    // Save takes plain DataSet references and moves their cursors, so the handles are dereferenced
    // here.
    dispatcher.Register(SaveCase, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& caseRow, const FacadeDataSet& occasions,
                           const FacadeDataSet& activities, const FacadeDataSet& careProviders, const FacadeDataSet& links) {
                            return CaseVersions::Save(context, *caseRow, *occasions, *activities, *careProviders, *links);
                        });
    dispatcher.Register(GetPatientCases, FacadeCaller::UnitData, CaseVersions::OfPatient);
    dispatcher.Register(GetCaseTypes, FacadeCaller::AnyUser, CaseLists::CaseTypes);
    // The flag arrives as a number; 0 asks for the diagnoses that are not chronic, another value
    // for the chronic ones.
    dispatcher.Register(GetPatientDiagnoses, FacadeCaller::UnitData,
                        [](CallContext& context, int patientId, int journalTypeId, int maxRows, int chronic) {
                            return CaseProblems::PatientDiagnoses(context, patientId, journalTypeId, maxRows, chronic != 0);
                        });
    // Shares UnitCases with GetCareliableCases below, which passes a user's id where this one
    // passes 0.
    dispatcher.Register(GetUnitCases, FacadeCaller::UnitData,
                        [](CallContext& context, int unitId, int) { return CaseLists::UnitCases(context, unitId, 0); });
    dispatcher.Register(GetCareliableCases, FacadeCaller::UnitData, [](CallContext& context, int unitId, int, int userId) {
        return CaseLists::UnitCases(context, unitId, userId);
    });
    dispatcher.Register(GetDiagnosis, FacadeCaller::UnitData, CaseProblems::Diagnosis);
    dispatcher.Register(GetHealthIssue, FacadeCaller::UnitData, CaseProblems::HealthIssue);
    dispatcher.Register(GetCareliables, FacadeCaller::UnitData, CaseLists::Careliables);
    dispatcher.Register(GetPatientCaseCounts, FacadeCaller::UnitData, CaseLists::PatientCounts);
    dispatcher.Register(GetUnitCaseCounts, FacadeCaller::UnitData, CaseLists::UnitCounts);
}

} // namespace qor
