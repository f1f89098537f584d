#pragma once

#include "FacadeOp.h"

// The radiology catalogues with their folders and examination types, and the radiology
// laboratories of the address register with the catalogues each offers, as the console keeps
// them (docs/protocol.md, AdminRadiologyCatalog).
namespace qor::AdminRadiologyCatalogFacade {

inline constexpr FacadeCoClass kCoClass{"AdminRadiologyCatalog"};
using enum FacadeAccess;

inline constexpr int kCatalogueNameMissingCode = 2000;
inline constexpr int kCatalogueNotEmptyCode = 2001;
inline constexpr int kItemNameMissingCode = 2002;
// A new item under no folder of its catalogue, or a stored item given another place.
inline constexpr int kItemPlaceInvalidCode = 2003;
inline constexpr int kItemHasSubItemsCode = 2004;
// A location other than "N", "L", "R", "B", or a creatinine age below one day.
inline constexpr int kItemRulesInvalidCode = 2005;
inline constexpr int kAddressUnknownCode = 2006;
inline constexpr int kLabUnknownCode = 2007;
inline constexpr int kCatalogueUnknownCode = 2008;

// Catalogues: CatID, Name, Active, ReadOnlyItems, Description.
inline constexpr FacadeOp<FacadeDataSet()> NewRadiologyCatalog{kCoClass, "NewRadiologyCatalog", Read};
inline constexpr FacadeOp<FacadeDataSet(int catId)> GetRadiologyCatalog{kCoClass, "GetRadiologyCatalog", Read};
// Every catalogue, active or not, by name.
inline constexpr FacadeOp<FacadeDataSet()> GetRadiologyCatalogs{kCoClass, "GetRadiologyCatalogs", Read};
// Items: ItemID, CatID, ParentItemID (null at the top), Folder, Name, Code (null for none),
// Description, InfoURL, RequiredLocation, RequiredCreatinin, RequiredLengthWeight,
// MaxCreatininAge, Price (currency), Location.
inline constexpr FacadeOp<FacadeDataSet()> NewRadiologyItem{kCoClass, "NewRadiologyItem", Read};
inline constexpr FacadeOp<FacadeDataSet(int itemId)> GetRadiologyItem{kCoClass, "GetRadiologyItem", Read};
// The items directly in a folder, folders first, by name.
inline constexpr FacadeOp<FacadeDataSet(int itemId)> GetRadiologyFolderItems{kCoClass, "GetRadiologyFolderItems", Read};
// The top-level items of a catalogue, the same way.
inline constexpr FacadeOp<FacadeDataSet(int catId)> GetRadiologyCatalogItems{kCoClass, "GetRadiologyCatalogItems", Read};
// Writes the catalogues of the delta; the id of the last one inserted or changed, 0 when it only
// deleted. A catalogue that holds items stays; a deleted one leaves the laboratories.
inline constexpr FacadeOp<int(FacadeDelta catalogues)> UpdateRadiologyCatalogs{kCoClass, "UpdateRadiologyCatalogs", Write};
// Writes the items of the delta, the same way. An item's place (catalogue, parent, folder mark)
// is given once; a folder with items in it stays.
inline constexpr FacadeOp<int(FacadeDelta items)> UpdateRadiologyItems{kCoClass, "UpdateRadiologyItems", Write};
// Removes every folder and examination type of the catalogue; the catalogue stays.
inline constexpr FacadeOp<void(int catId)> ClearRadiologyCatalog{kCoClass, "ClearRadiologyCatalog", Write};
// A catalogue file in one transaction: the catalogue of that name, or one made from the one new
// catalogue row when there is none (an existing one keeps its record), is filled with the new
// item rows, each taking the place and id of the stored item of its code (without a code, of its
// name), stored items the file lacks deleted; answers its CatID. Each item's ItemID is its number in the file and its
// ParentItemID the number of its folder, folders before their items; CatID is not read.
inline constexpr FacadeOp<int(FacadeDelta catalogue, FacadeDelta items)> ImportRadiologyCatalog{kCoClass,
                                                                                                "ImportRadiologyCatalog", Write};

// Makes the address a radiology laboratory, or sets its active mark.
inline constexpr FacadeOp<void(int addressId, bool active)> SetRadiologyLab{kCoClass, "SetRadiologyLab", Write};
// The address is no laboratory any more and offers no catalogue; the address stays.
inline constexpr FacadeOp<void(int addressId)> DeleteRadiologyLab{kCoClass, "DeleteRadiologyLab", Write};
// Links the catalogue to the laboratory; a linked one stays linked once.
inline constexpr FacadeOp<void(int addressId, int catId)> AddRadiologyLabCatalog{kCoClass, "AddRadiologyLabCatalog", Write};
// Unlinks the catalogue; the catalogue stays.
inline constexpr FacadeOp<void(int addressId, int catId)> RemoveRadiologyLabCatalog{kCoClass, "RemoveRadiologyLabCatalog", Write};
// AddressID, Name, Address1, Active of every laboratory, by name.
inline constexpr FacadeOp<FacadeDataSet()> GetRadiologyLabs{kCoClass, "GetRadiologyLabs", Read};
// CatID, Name, Description, Active of the catalogues linked to the laboratory, by name.
inline constexpr FacadeOp<FacadeDataSet(int addressId)> GetRadiologyLabCatalogs{kCoClass, "GetRadiologyLabCatalogs", Read};

inline constexpr FacadeOperationInfo kOperations[] = {NewRadiologyCatalog,       GetRadiologyCatalog,     GetRadiologyCatalogs,
                                                      NewRadiologyItem,          GetRadiologyItem,        GetRadiologyFolderItems,
                                                      GetRadiologyCatalogItems,  UpdateRadiologyCatalogs, UpdateRadiologyItems,
                                                      SetRadiologyLab,           DeleteRadiologyLab,      AddRadiologyLabCatalog,
                                                      RemoveRadiologyLabCatalog, GetRadiologyLabs,        GetRadiologyLabCatalogs,
                                                      ClearRadiologyCatalog,     ImportRadiologyCatalog};

} // namespace qor::AdminRadiologyCatalogFacade
