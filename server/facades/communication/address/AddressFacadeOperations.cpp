/*
 * Ties each operation of the address register to the function that answers it and to the kind of
 * caller that may use it. Functions whose parameters already match the call are registered
 * directly. Lambdas stand in where arguments must be unwrapped, checked, packed together or fixed
 * first. Each handler takes the CallContext first and the call's own arguments after it.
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
    // The service and message client operations are registered by their own functions, so this one
    // call covers the whole area.
    RegisterAddressServiceFacades(dispatcher);
    RegisterMessageClientFacades(dispatcher);
    namespace facade = AddressFacade;
    using Dataset = std::unique_ptr<DataSet>;
    dispatcher.Register(facade::GetNewAddress, FacadeCaller::AnyUser, NewAddressResult);
    dispatcher.Register(facade::GetAddress, FacadeCaller::AnyUser, AddressResult);
    // A delta arrives in a unique_ptr while the save functions take the DataSet itself, hence the
    // small lambdas around them.
    dispatcher.Register(facade::SaveAddress, FacadeCaller::AnyUser,
                        [](CallContext& context, const Dataset& delta) { return SaveAddresses(context, *delta); });
    dispatcher.Register(facade::GetGroupAddresses, FacadeCaller::AnyUser,
                        [](CallContext& context, int groupId, bool includeInactive) {
                            // Runs before the list is read, so a refused group returns no rows.
                            RequireGroupReadable(context, groupId);
                            return AddressListResult(context, groupId, includeInactive);
                        });
    // The call carries an int that is not used here; it stays in the signature because the
    // arguments are matched by position. The list is asked for with 0 in place of a group id.
    dispatcher.Register(facade::GetAddresses, FacadeCaller::AnyUser, [](CallContext& context, int, bool includeInactive) {
        return AddressListResult(context, 0, includeInactive);
    });
    dispatcher.Register(facade::GetAddressesByEID, FacadeCaller::AnyUser, AddressesByEidResult);
    dispatcher.Register(facade::FindSimilarAddresses, FacadeCaller::AnyUser,
                        [](CallContext& context, const QString& name, const QString& address1, const QString& address2,
                           const QString& phoneNumber) {
                            // All four values are strings, so a changed order would still compile
                            // but compare the wrong fields.
                            return SimilarAddressesResult(context, {name, address1, address2, phoneNumber});
                        });
    dispatcher.Register(facade::GetNewPerson, FacadeCaller::AnyUser, NewPersonResult);
    dispatcher.Register(facade::GetPerson, FacadeCaller::AnyUser, PersonResult);
    dispatcher.Register(facade::GetAddressPersons, FacadeCaller::AnyUser, AddressPersonsResult);
    dispatcher.Register(facade::SavePersons, FacadeCaller::AnyUser,
                        [](CallContext& context, const Dataset& delta) { return SavePersons(context, *delta); });
    dispatcher.Register(facade::GetNewGroup, FacadeCaller::AnyUser, NewGroupResult);
    dispatcher.Register(facade::GetGroup, FacadeCaller::AnyUser, GroupResult);
    dispatcher.Register(facade::SaveGroup, FacadeCaller::AnyUser,
                        [](CallContext& context, const Dataset& delta) { SaveGroups(context, *delta); });
    dispatcher.Register(facade::GetSystemGroups, FacadeCaller::AnyUser, SystemGroupsResult);
    // The one registration in this function that asks for UnitData; the other lists of groups are
    // open to AnyUser.
    dispatcher.Register(facade::GetUnitGroups, FacadeCaller::UnitData, UnitGroupsResult);
    dispatcher.Register(facade::GetUserGroups, FacadeCaller::AnyUser, UserGroupsResult);
    // The qualified name is the operation and the plain one is the function that carries it out;
    // the same holds for RemoveFromGroup.
    dispatcher.Register(facade::AddToGroup, FacadeCaller::AnyUser, AddToGroup);
    dispatcher.Register(facade::RemoveFromGroup, FacadeCaller::AnyUser, RemoveFromGroup);
    dispatcher.Register(facade::GetCodeSystems, FacadeCaller::AnyUser, CodeSystemsResult);
    dispatcher.Register(facade::GetAddressCodeTerms, FacadeCaller::AnyUser, AddressCodeTermsResult);
    dispatcher.Register(facade::GetAddressCodes, FacadeCaller::AnyUser, AddressCodesResult);
    dispatcher.Register(facade::SaveAddressCodes, FacadeCaller::AnyUser,
                        [](CallContext& context, const Dataset& delta) { SaveAddressCodes(context, *delta); });
    dispatcher.Register(facade::GetMessageTypes, FacadeCaller::AnyUser, MessageTypesResult);
    dispatcher.Register(facade::GetAddressMessageTypes, FacadeCaller::AnyUser, AddressMessageTypesResult);
    // The administrator rule is set by this argument; SaveAddressMessageTypes itself checks only
    // the address and the type.
    dispatcher.Register(facade::SaveAddressMessageTypes, FacadeCaller::Administrator,
                        [](CallContext& context, const Dataset& delta) { SaveAddressMessageTypes(context, *delta); });
    dispatcher.Register(facade::ImportAddresses, FacadeCaller::Administrator,
                        [](CallContext& context, const Dataset& entries, const QCborArray& addedTypes) {
                            ImportAddresses(context, *entries, addedTypes);
                        });
    dispatcher.Register(facade::GetAddressUsages, FacadeCaller::AnyUser, AddressUsagesResult);
    // Registered directly, so the caller's third argument becomes has.
    dispatcher.Register(facade::AddAddressUsage, FacadeCaller::Administrator, SetAddressUsage);
    // The removing call has no such argument, so the lambda fixes it to false.
    dispatcher.Register(facade::RemoveAddressUsage, FacadeCaller::Administrator,
                        [](CallContext& context, int addressId, int usageId) {
                            SetAddressUsage(context, addressId, usageId, false);
                        });
}

} // namespace qor
