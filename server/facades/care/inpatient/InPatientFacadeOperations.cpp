/*
 * Binds the operations of the in-patient facade to the functions that carry them out. Most go
 * straight to StayVersions, StayLists or StayPlaces, and lambdas adapt the few whose parameters
 * differ.
 */
#include "CallContext.h"
#include "Dispatcher.h"
#include "InPatientStore.h"

namespace qor {

// The reads of stays and care providers, and the deletion, check unit membership in their own
// handlers, so the caller kind given here is not their only check.
void RegisterInPatientFacade(Dispatcher& dispatcher, InPatientModuleOfTable moduleOfTable)
{
    using namespace InPatientFacade;
    dispatcher.Register(NewStay, FacadeCaller::AnyUser, [](CallContext&) { return StayVersions::Empty(); });
    dispatcher.Register(GetStay, FacadeCaller::UnitData, StayVersions::Newest);
    dispatcher.Register(GetStayVersion, FacadeCaller::UnitData, StayVersions::Get);
    dispatcher.Register(GetStayVersions, FacadeCaller::UnitData, StayVersions::Versions);
    // The user id 0 switches off the care provider filter, so this returns the stays of the whole
    // unit through the same query as GetUnitUserStays.
    dispatcher.Register(GetUnitStays, FacadeCaller::UnitData, [](CallContext& context, int unitId, const QDateTime& date) {
        return StayLists::OfUnit(context, unitId, 0, date);
    });
    dispatcher.Register(GetUnitUserStays, FacadeCaller::UnitData, StayLists::OfUnit);
    dispatcher.Register(GetPatientStays, FacadeCaller::UnitData, StayLists::OfPatient);
    // The table lookup is moved into the handler, which keeps it for as long as it is registered.
    // Save needs it to find the module of linked data rows.
    dispatcher.Register(SaveStay, FacadeCaller::UnitData,
                        [moduleOfTable = std::move(moduleOfTable)](CallContext& context, const FacadeDataSet& main,
                                                                   const FacadeDataSet& attachments,
                                                                   const FacadeDataSet& careProviders) {
                            return StayVersions::Save(context, *main, *attachments, *careProviders, moduleOfTable);
                        });
    dispatcher.Register(DeleteStay, FacadeCaller::UnitData, StayVersions::Delete);
    dispatcher.Register(GetCareProviders, FacadeCaller::UnitData, StayPlaces::CareProviders);
    dispatcher.Register(GetWards, FacadeCaller::AnyUser, StayPlaces::Wards);
    dispatcher.Register(GetRooms, FacadeCaller::AnyUser, StayPlaces::Rooms);
    dispatcher.Register(GetBeds, FacadeCaller::AnyUser, StayPlaces::Beds);
    dispatcher.Register(GetUnits, FacadeCaller::AnyUser, StayPlaces::Units);
    dispatcher.Register(GetWardSummary, FacadeCaller::UnitData, StayLists::WardSummary);
}

} // namespace qor
