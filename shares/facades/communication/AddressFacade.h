#pragma once

#include "FacadeOp.h"

#include <QCborArray>
#include <QLatin1StringView>

// The address register: outside addresses with their contact persons, codes, accepted message
// types and usages, and the address groups of the system, a unit or a user (docs/protocol.md,
// Address). Saves send deltas.
namespace qor::AddressFacade {

inline constexpr FacadeCoClass kCoClass{"Address"};

// The names of the fields of the register's datasets, which the server and the client spell
// alike: addresses, persons, groups, codes and code terms, message types and usages.
namespace Fields {
inline constexpr QLatin1StringView kAddressID("AddressID");
inline constexpr QLatin1StringView kPersonID("PersonID");
inline constexpr QLatin1StringView kAddrGrpID("AddrGrpID");
inline constexpr QLatin1StringView kName("Name");
inline constexpr QLatin1StringView kAddress1("Address1");
inline constexpr QLatin1StringView kAddress2("Address2");
inline constexpr QLatin1StringView kZipCode("ZipCode");
inline constexpr QLatin1StringView kCity("City");
inline constexpr QLatin1StringView kState("State");
inline constexpr QLatin1StringView kDistrict("District");
inline constexpr QLatin1StringView kCountry("Country");
inline constexpr QLatin1StringView kPhoneNumber("PhoneNumber");
inline constexpr QLatin1StringView kFaxNumber("FaxNumber");
inline constexpr QLatin1StringView kEmail("Email");
inline constexpr QLatin1StringView kHomePage("HomePage");
inline constexpr QLatin1StringView kEID("EID");
inline constexpr QLatin1StringView kComment("Comment");
inline constexpr QLatin1StringView kActive("Active");
inline constexpr QLatin1StringView kUserCodeSysID("UserCodeSysID");
inline constexpr QLatin1StringView kTitle("Title");
inline constexpr QLatin1StringView kMobilePhone("MobilePhone");
inline constexpr QLatin1StringView kPager("Pager");
inline constexpr QLatin1StringView kPersonCount("PersonCount");
inline constexpr QLatin1StringView kGroupName("GroupName");
inline constexpr QLatin1StringView kUserID("UserID");
inline constexpr QLatin1StringView kUnitID("UnitID");
inline constexpr QLatin1StringView kTermID("TermID");
inline constexpr QLatin1StringView kTermName("TermName");
inline constexpr QLatin1StringView kDescription("Description");
inline constexpr QLatin1StringView kCode("Code");
inline constexpr QLatin1StringView kMsgType("MsgType");
inline constexpr QLatin1StringView kReceiptWanted("ReceiptWanted");
inline constexpr QLatin1StringView kAddressUsageID("AddressUsageID");
} // namespace Fields

using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

inline constexpr Op<FacadeDataSet()> GetNewAddress{kCoClass, "GetNewAddress", Read};
inline constexpr Op<FacadeDataSet(int addressId)> GetAddress{kCoClass, "GetAddress", Read};
// The id of the written address (of the last row of the delta).
inline constexpr Op<int(FacadeDelta addresses)> SaveAddress{kCoClass, "SaveAddress", Write};
inline constexpr Op<FacadeDataSet(int groupId, bool includeInactive)> GetGroupAddresses{kCoClass, "GetGroupAddresses", Read};
// scope: 0 every address (the one scope there is).
inline constexpr Op<FacadeDataSet(int scope, bool includeInactive)> GetAddresses{kCoClass, "GetAddresses", Read};
inline constexpr Op<FacadeDataSet(QString eid)> GetAddressesByEID{kCoClass, "GetAddressesByEID", Read};
inline constexpr Op<FacadeDataSet(QString name, QString address1, QString address2, QString phoneNumber)> FindSimilarAddresses{
    kCoClass, "FindSimilarAddresses", Read};

inline constexpr Op<FacadeDataSet()> GetNewPerson{kCoClass, "GetNewPerson", Read};
inline constexpr Op<FacadeDataSet(int personId)> GetPerson{kCoClass, "GetPerson", Read};
inline constexpr Op<FacadeDataSet(int addressId)> GetAddressPersons{kCoClass, "GetAddressPersons", Read};
// The number of rows written.
inline constexpr Op<int(FacadeDelta persons)> SavePersons{kCoClass, "SavePersons", Write};

inline constexpr Op<FacadeDataSet()> GetNewGroup{kCoClass, "GetNewGroup", Read};
inline constexpr Op<FacadeDataSet(int groupId)> GetGroup{kCoClass, "GetGroup", Read};
inline constexpr Op<void(FacadeDelta groups)> SaveGroup{kCoClass, "SaveGroup", Write};
inline constexpr Op<FacadeDataSet()> GetSystemGroups{kCoClass, "GetSystemGroups", Read};
inline constexpr Op<FacadeDataSet(int unitId)> GetUnitGroups{kCoClass, "GetUnitGroups", Read};
inline constexpr Op<FacadeDataSet(int userId)> GetUserGroups{kCoClass, "GetUserGroups", Read};
inline constexpr Op<void(int groupId, int addressId)> AddToGroup{kCoClass, "AddToGroup", Write};
inline constexpr Op<void(int groupId, int addressId)> RemoveFromGroup{kCoClass, "RemoveFromGroup", Write};

inline constexpr Op<FacadeDataSet()> GetCodeSystems{kCoClass, "GetCodeSystems", Read};
inline constexpr Op<FacadeDataSet()> GetAddressCodeTerms{kCoClass, "GetAddressCodeTerms", Read};
inline constexpr Op<FacadeDataSet(int addressId)> GetAddressCodes{kCoClass, "GetAddressCodes", Read};
inline constexpr Op<void(FacadeDelta codes)> SaveAddressCodes{kCoClass, "SaveAddressCodes", Write};

inline constexpr Op<FacadeDataSet()> GetMessageTypes{kCoClass, "GetMessageTypes", Read};
inline constexpr Op<FacadeDataSet(int addressId)> GetAddressMessageTypes{kCoClass, "GetAddressMessageTypes", Read};
inline constexpr Op<void(FacadeDelta messageTypes)> SaveAddressMessageTypes{kCoClass, "SaveAddressMessageTypes", Write};
// The addresses of a received address-register message in one go, or nothing of them: rows of
// AddressID (the stored address to rewrite, null for a new one) and the address fields the
// message gives, and for each row in order the list of message types it starts to accept.
inline constexpr Op<void(FacadeRows addresses, QCborArray addedTypes)> ImportAddresses{kCoClass, "ImportAddresses", Write};
inline constexpr Op<FacadeDataSet(int addressId)> GetAddressUsages{kCoClass, "GetAddressUsages", Read};
inline constexpr Op<void(int addressId, int usageId, bool add)> AddAddressUsage{kCoClass, "AddAddressUsage", Write};
inline constexpr Op<void(int addressId, int usageId)> RemoveAddressUsage{kCoClass, "RemoveAddressUsage", Write};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetNewAddress,
    GetAddress,
    SaveAddress,
    GetGroupAddresses,
    GetAddresses,
    GetAddressesByEID,
    FindSimilarAddresses,
    GetNewPerson,
    GetPerson,
    GetAddressPersons,
    SavePersons,
    GetNewGroup,
    GetGroup,
    SaveGroup,
    GetSystemGroups,
    GetUnitGroups,
    GetUserGroups,
    AddToGroup,
    RemoveFromGroup,
    GetCodeSystems,
    GetAddressCodeTerms,
    GetAddressCodes,
    SaveAddressCodes,
    GetMessageTypes,
    GetAddressMessageTypes,
    SaveAddressMessageTypes,
    ImportAddresses,
    GetAddressUsages,
    AddAddressUsage,
    RemoveAddressUsage,
};

} // namespace qor::AddressFacade
