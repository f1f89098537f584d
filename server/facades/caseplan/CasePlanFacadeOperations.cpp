/*
 * Connects the case plan operations to the functions that carry them out: CaseVersions for a case
 * and its versions, CaseLists for lists and counts, CaseProblems for diagnoses and health issues.
 * A function whose parameters match its operation is registered as it is; a lambda adapts the
 * others.
 */
#include "CallContext.h"
#include "CasePlanStore.h"
#include "Dispatcher.h"

namespace qor {

void RegisterCasePlanFacade(Dispatcher& dispatcher)
{
    using namespace CasePlanFacade;
    dispatcher.Register(GetCase, CaseVersions::Newest);
    dispatcher.Register(GetCaseVersion, CaseVersions::Get);
    dispatcher.Register(GetCaseVersions, CaseVersions::Versions);
    dispatcher.Register(NewCase, [](CallContext&) { return CaseVersions::Empty(); });
    dispatcher.Register(SaveCase, [](CallContext& context, const FacadeDataSet& caseRow, const FacadeDataSet& occasions,
                                     const FacadeDataSet& activities, const FacadeDataSet& careProviders,
                                     const FacadeDataSet& links) {
        return CaseVersions::Save(context, *caseRow, *occasions, *activities, *careProviders, *links);
    });
    dispatcher.Register(GetPatientCases, CaseVersions::OfPatient);
    dispatcher.Register(GetCaseTypes, CaseLists::CaseTypes);
    // The flag arrives as an integer, and any value but 0 counts as true, so 1 and -1 mean the
    // same.
    dispatcher.Register(GetPatientDiagnoses, [](CallContext& context, int patientId, int journalTypeId, int maxRows,
                                                int chronic) {
        return CaseProblems::PatientDiagnoses(context, patientId, journalTypeId, maxRows, chronic != 0);
    });
    // The unnamed integer keeps the lambda in line with the operation's parameters and has no
    // effect on the answer. User id 0 is passed where GetCareliableCases passes a real user.
    dispatcher.Register(GetUnitCases, [](CallContext& context, int unitId, int) { return CaseLists::UnitCases(context, unitId, 0); });
    // Shares UnitCases with the operation above: a call with unit 5 and user 12 becomes
    // UnitCases(context, 5, 12), whatever the middle number is.
    dispatcher.Register(GetCareliableCases, [](CallContext& context, int unitId, int, int userId) {
        return CaseLists::UnitCases(context, unitId, userId);
    });
    dispatcher.Register(GetDiagnosis, CaseProblems::Diagnosis);
    dispatcher.Register(GetHealthIssue, CaseProblems::HealthIssue);
    dispatcher.Register(GetCareliables, CaseLists::Careliables);
    dispatcher.Register(GetPatientCaseCounts, CaseLists::PatientCounts);
    dispatcher.Register(GetUnitCaseCounts, CaseLists::UnitCounts);
}

} // namespace qor
