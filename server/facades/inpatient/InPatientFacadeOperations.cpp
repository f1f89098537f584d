/*
 * Binds the operations of the inpatient facade to the functions that carry them out: stay
 * versions, lists of stays, and the places and care providers. Functions whose parameters already
 * fit are registered directly, and lambdas adapt the others.
 */
#include "CallContext.h"
#include "Dispatcher.h"
#include "InPatientStore.h"

namespace qor {

void RegisterInPatientFacade(Dispatcher& dispatcher, InPatientModuleOfTable moduleOfTable)
{
    using namespace InPatientFacade;
    dispatcher.Register(NewStay, [](CallContext&) { return StayVersions::Empty(); });
    dispatcher.Register(GetStay, StayVersions::Newest);
    dispatcher.Register(GetStayVersion, StayVersions::Get);
    dispatcher.Register(GetStayVersions, StayVersions::Versions);
    // Shares OfUnit with GetUnitUserStays, but passes a fixed 0 for the argument that operation
    // takes from its caller.
    dispatcher.Register(GetUnitStays, [](CallContext& context, int unitId, const QDateTime& date) {
        return StayLists::OfUnit(context, unitId, 0, date);
    });
    dispatcher.Register(GetUnitUserStays, StayLists::OfUnit);
    dispatcher.Register(GetPatientStays, StayLists::OfPatient);
    // The lookup is moved into this handler, so the parameter can't be relied on below; another
    // registration that needs it has to copy it first.
    dispatcher.Register(SaveStay, [moduleOfTable = std::move(moduleOfTable)](
                                      CallContext& context, const FacadeDataSet& main, const FacadeDataSet& attachments,
                                      const FacadeDataSet& careProviders) {
        return StayVersions::Save(context, *main, *attachments, *careProviders, moduleOfTable);
    });
    dispatcher.Register(DeleteStay, StayVersions::Delete);
    dispatcher.Register(GetCareProviders, StayPlaces::CareProviders);
    dispatcher.Register(GetWards, StayPlaces::Wards);
    dispatcher.Register(GetRooms, StayPlaces::Rooms);
    dispatcher.Register(GetBeds, StayPlaces::Beds);
    dispatcher.Register(GetUnits, StayPlaces::Units);
    dispatcher.Register(GetWardSummary, StayLists::WardSummary);
}

} // namespace qor
