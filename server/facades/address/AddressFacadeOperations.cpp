/*
 * Connects the calls of the address facade to the functions that carry them out. A function whose
 * parameters already match the call is registered directly; a lambda stands in where a data set
 * has to be unpacked, a check made first, or arguments bundled or fixed. The functions get the
 * call's context, through which they reach the database and session. Registration itself reads and
 * writes no addresses.
 */
#include "AddressFacadeOperations.h"

#include "AddressDetails.h"
#include "AddressGroups.h"
#include "AddressImport.h"
#include "AddressRecords.h"
#include "AddressServices.h"
#include "AddressSimilarity.h"
#include "MessageClients.h"
#include "CallContext.h"
#include "Dispatcher.h"

#include "AddressFacade.h"

namespace qor {

void RegisterAddressFacade(Dispatcher& dispatcher)
{
    // The download services and the message clients register their own facades on the same
    // dispatcher, so one call from the program covers the whole area.
    RegisterAddressServiceFacades(dispatcher);
    RegisterMessageClientFacades(dispatcher);
    namespace facade = AddressFacade;
    using Dataset = std::unique_ptr<DataSet>;
    dispatcher.Register(facade::GetNewAddress, NewAddressResult);
    dispatcher.Register(facade::GetAddress, AddressResult);
    // The call's data set arrives in a unique_ptr that the lambda only borrows; SaveAddresses
    // works on the data set itself and its result goes back to the caller.
    dispatcher.Register(facade::SaveAddress, [](CallContext& context, const Dataset& delta) {
        return SaveAddresses(context, *delta);
    });
    dispatcher.Register(facade::GetGroupAddresses, [](CallContext& context, int groupId, bool includeInactive) {
        // Has to come before the listing. Its result is not used, so a refusal can only stop the
        // call by an exception.
        RequireGroupReadable(context, groupId);
        return AddressListResult(context, groupId, includeInactive);
    });
    // The call's integer keeps its place in the signature but is not used; the listing shared with
    // GetGroupAddresses gets 0 as its group.
    dispatcher.Register(facade::GetAddresses, [](CallContext& context, int, bool includeInactive) {
        return AddressListResult(context, 0, includeInactive);
    });
    dispatcher.Register(facade::GetAddressesByEID, AddressesByEidResult);
    dispatcher.Register(facade::FindSimilarAddresses, [](CallContext& context, const QString& name, const QString& address1,
                                                         const QString& address2, const QString& phoneNumber) {
        // The four strings fill one struct by position. They have the same type, so swapping two
        // would compile and compare the wrong fields.
        return SimilarAddressesResult(context, {name, address1, address2, phoneNumber});
    });
    dispatcher.Register(facade::GetNewPerson, NewPersonResult);
    dispatcher.Register(facade::GetPerson, PersonResult);
    dispatcher.Register(facade::GetAddressPersons, AddressPersonsResult);
    dispatcher.Register(facade::SavePersons, [](CallContext& context, const Dataset& delta) {
        return SavePersons(context, *delta);
    });
    dispatcher.Register(facade::GetNewGroup, NewGroupResult);
    dispatcher.Register(facade::GetGroup, GroupResult);
    // Unlike the saves of addresses and persons, this one returns nothing to the caller.
    dispatcher.Register(facade::SaveGroup, [](CallContext& context, const Dataset& delta) { SaveGroups(context, *delta); });
    dispatcher.Register(facade::GetSystemGroups, SystemGroupsResult);
    dispatcher.Register(facade::GetUnitGroups, UnitGroupsResult);
    dispatcher.Register(facade::GetUserGroups, UserGroupsResult);
    dispatcher.Register(facade::AddToGroup, AddToGroup);
    dispatcher.Register(facade::RemoveFromGroup, RemoveFromGroup);
    dispatcher.Register(facade::GetCodeSystems, CodeSystemsResult);
    dispatcher.Register(facade::GetAddressCodeTerms, AddressCodeTermsResult);
    dispatcher.Register(facade::GetAddressCodes, AddressCodesResult);
    dispatcher.Register(facade::SaveAddressCodes, [](CallContext& context, const Dataset& delta) {
        SaveAddressCodes(context, *delta);
    });
    dispatcher.Register(facade::GetMessageTypes, MessageTypesResult);
    dispatcher.Register(facade::GetAddressMessageTypes, AddressMessageTypesResult);
    dispatcher.Register(facade::SaveAddressMessageTypes, [](CallContext& context, const Dataset& delta) {
        SaveAddressMessageTypes(context, *delta);
    });
    dispatcher.Register(facade::ImportAddresses,
                        [](CallContext& context, const Dataset& entries, const QCborArray& addedTypes) {
                            // Passes on both the entries and the list of added types, and returns
                            // nothing.
                            ImportAddresses(context, *entries, addedTypes);
                        });
    dispatcher.Register(facade::GetAddressUsages, AddressUsagesResult);
    dispatcher.Register(facade::AddAddressUsage, SetAddressUsage);
    // Adding and removing a usage end in the same function; removal fixes its last argument to
    // false.
    dispatcher.Register(facade::RemoveAddressUsage, [](CallContext& context, int addressId, int usageId) {
        SetAddressUsage(context, addressId, usageId, false);
    });
}

} // namespace qor
