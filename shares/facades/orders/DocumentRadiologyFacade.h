#pragma once

#include "DocumentFacade.h"
#include "FieldDefBuilders.h"

// What the radiology order is written from, on the Document co-class: the examination
// catalogues of a receiving radiology department and the addresses that take radiology orders
// (docs/protocol.md, Document).
namespace qor::DocumentRadiologyFacade {

using DocumentFacade::kCoClass;
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

namespace Fields {
inline const QString kCatID = QStringLiteral("CatID");
inline const QString kName = QStringLiteral("Name");
inline const QString kReadOnlyItems = QStringLiteral("ReadOnlyItems");
inline const QString kItemID = QStringLiteral("ItemID");
inline const QString kParentItemID = QStringLiteral("ParentItemID");
inline const QString kFolder = QStringLiteral("Folder");
inline const QString kCode = QStringLiteral("Code");
inline const QString kPrice = QStringLiteral("Price");
inline const QString kInfoURL = QStringLiteral("InfoURL");
inline const QString kLocation = QStringLiteral("Location");
inline const QString kDescription = QStringLiteral("Description");
inline const QString kRequiredLocation = QStringLiteral("RequiredLocation");
inline const QString kRequiredCreatinin = QStringLiteral("RequiredCreatinin");
inline const QString kRequiredLengthWeight = QStringLiteral("RequiredLengthWeight");
inline const QString kMaxCreatininAge = QStringLiteral("MaxCreatininAge");
inline const QString kAddressId = QStringLiteral("AddressId");
} // namespace Fields

inline constexpr int kCatalogueNameSize = 100;
inline constexpr int kItemNameSize = 100;
inline constexpr int kItemCodeSize = 20;

// CatID, Name, ReadOnlyItems.
inline QList<FieldDef> CatalogueFields()
{
    using namespace FieldDefBuilders;
    return {Integer(Fields::kCatID), Text(Fields::kName, kCatalogueNameSize), Flag(Fields::kReadOnlyItems)};
}

// ItemID, ParentItemID (null at the top), Folder, Name, Code, Price (currency), InfoURL,
// Location ("N", "L", "R", "B"), Description, RequiredLocation, RequiredCreatinin,
// RequiredLengthWeight, MaxCreatininAge (days).
inline QList<FieldDef> CatalogueItemFields()
{
    using namespace FieldDefBuilders;
    return {Integer(Fields::kItemID),
            Integer(Fields::kParentItemID),
            Flag(Fields::kFolder),
            Text(Fields::kName, kItemNameSize),
            Text(Fields::kCode, kItemCodeSize),
            {Fields::kPrice, FieldType::Currency},
            Memo(Fields::kInfoURL),
            Text(Fields::kLocation, 1),
            Memo(Fields::kDescription),
            Flag(Fields::kRequiredLocation),
            Flag(Fields::kRequiredCreatinin),
            Flag(Fields::kRequiredLengthWeight),
            Integer(Fields::kMaxCreatininAge)};
}

// AddressId.
inline QList<FieldDef> ReceiverFields()
{
    return {FieldDefBuilders::Integer(Fields::kAddressId)};
}

// The catalogues of the address, by name.
inline constexpr Op<FacadeDataSet(int addressId)> GetRadiologyCatalogues{kCoClass, "GetRadiologyCatalogues", Read};
// Every item of the catalogue, folders included; nothing for an unknown catalogue.
inline constexpr Op<FacadeDataSet(int catId)> GetRadiologyCatalogueItems{kCoClass, "GetRadiologyCatalogueItems", Read};
// The register addresses with an active "QorRadiologyOrder" message type, by name.
inline constexpr Op<FacadeDataSet()> GetRadiologyReceivers{kCoClass, "GetRadiologyReceivers", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetRadiologyCatalogues,
    GetRadiologyCatalogueItems,
    GetRadiologyReceivers,
};

} // namespace qor::DocumentRadiologyFacade
