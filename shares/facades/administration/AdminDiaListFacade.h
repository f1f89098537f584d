#pragma once

#include "FacadeOp.h"

// The diagnosis registers as the console administers them: registers, their folder trees, the
// diagnoses and the links of a diagnosis to folders and to other diagnoses (docs/protocol.md,
// AdminDiaList).
namespace qor::AdminDiaListFacade {

inline constexpr FacadeCoClass kCoClass{"AdminDiaList"};
inline constexpr auto kClassId = "{C8C45FFC-AE00-4098-A2AE-09BED865A3B3}";
using enum FacadeAccess;

// A register that still holds folders.
inline constexpr int kDiaListNotEmptyCode = 1450;
// A folder that still holds folders or diagnoses.
inline constexpr int kDiaFolderNotEmptyCode = 1451;
// A register, folder or diagnosis without a name.
inline constexpr int kDiaNameMissingCode = 1452;
// A folder, diagnosis or link that names a folder or diagnosis of another register, or none.
inline constexpr int kDiaOutsideListCode = 1453;
// A sex other than "M", "F" or none, or a complement rule other than "L", "A" or none.
inline constexpr int kDiaItemRuleInvalidCode = 1454;

// Registers: DiaListID, Name, Active.
inline constexpr FacadeOp<FacadeDataSet(int diaListId)> GetDiaList{kCoClass, "GetDiaList", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewDiaList{kCoClass, "NewDiaList", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetDiaLists{kCoClass, "GetDiaLists", Read};
// The id of the register of that name (case ignored), -1 when there is none.
inline constexpr FacadeOp<int(QString name)> FindDiaList{kCoClass, "FindDiaList", Read};
// Folders: DiaFolderID, DiaListID, ParentFolderID, Code, Name, Description.
inline constexpr FacadeOp<FacadeDataSet(int diaFolderId)> GetDiaFolder{kCoClass, "GetDiaFolder", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewDiaFolder{kCoClass, "NewDiaFolder", Read};
inline constexpr FacadeOp<FacadeDataSet(int diaListId)> GetDiaListFolders{kCoClass, "GetDiaListFolders", Read};
inline constexpr FacadeOp<FacadeDataSet(int diaFolderId)> GetDiaSubFolders{kCoClass, "GetDiaSubFolders", Read};
// Diagnoses: DiaItemID, DiaListID, DiaFolderID, Code, Name, Description, Sex, ForceLink.
inline constexpr FacadeOp<FacadeDataSet(int diaItemId)> GetDiaItem{kCoClass, "GetDiaItem", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewDiaItem{kCoClass, "NewDiaItem", Read};
inline constexpr FacadeOp<FacadeDataSet(int diaFolderId)> GetDiaFolderItems{kCoClass, "GetDiaFolderItems", Read};
// Folder links of a diagnosis: DiaItemID, DiaFolderID, Name (the folder's).
inline constexpr FacadeOp<FacadeDataSet()> NewDiaFolderLink{kCoClass, "NewDiaFolderLink", Read};
inline constexpr FacadeOp<FacadeDataSet(int diaItemId)> GetDiaFolderLinks{kCoClass, "GetDiaFolderLinks", Read};
// Diagnosis links of a diagnosis: DiaItemID, LinkDiaItemID, Name (the linked diagnosis's).
inline constexpr FacadeOp<FacadeDataSet()> NewDiaItemLink{kCoClass, "NewDiaItemLink", Read};
inline constexpr FacadeOp<FacadeDataSet(int diaItemId)> GetDiaItemLinks{kCoClass, "GetDiaItemLinks", Read};
inline constexpr FacadeOp<FacadeDataSet(int diaItemId, int linkDiaItemId)> GetDiaItemLink{kCoClass, "GetDiaItemLink", Read};
// The diagnosis links from and to a diagnosis, Name the other diagnosis's.
inline constexpr FacadeOp<FacadeDataSet(int diaItemId)> GetDiaItemLinkRefs{kCoClass, "GetDiaItemLinkRefs", Read};
// The rules of a register by names and codes, as the register exchange carries them:
// DiaItemName, DiaItemCode, LinkDiaItemName, LinkDiaItemCode ...
inline constexpr FacadeOp<FacadeDataSet(int diaListId)> GetDiaListLinks{kCoClass, "GetDiaListLinks", Read};
// ... and DiaItemName, DiaItemCode, DiaFolderName, DiaFolderCode.
inline constexpr FacadeOp<FacadeDataSet(int diaListId)> GetDiaListFolderLinks{kCoClass, "GetDiaListFolderLinks", Read};

// The changed rows; each answers the id of the last row inserted or changed (0 when it only deleted).
inline constexpr FacadeOp<int(FacadeDelta lists)> UpdateDiaLists{kCoClass, "UpdateDiaLists", Write};
inline constexpr FacadeOp<int(FacadeDelta folders)> UpdateDiaFolders{kCoClass, "UpdateDiaFolders", Write};
inline constexpr FacadeOp<int(FacadeDelta items)> UpdateDiaItems{kCoClass, "UpdateDiaItems", Write};
// The inserted and deleted links.
inline constexpr FacadeOp<void(FacadeDelta links)> UpdateDiaFolderLinks{kCoClass, "UpdateDiaFolderLinks", Write};
inline constexpr FacadeOp<void(FacadeDelta links)> UpdateDiaItemLinks{kCoClass, "UpdateDiaItemLinks", Write};
// Empties a register: its links, diagnoses and folders go; the register stays.
inline constexpr FacadeOp<void(int diaListId)> ClearDiaList{kCoClass, "ClearDiaList", Write};
// The inserted rows of GetDiaListLinks / GetDiaListFolderLinks, resolved by name and code within
// the register; answers how many were written (a rule naming nothing the register holds is left out).
inline constexpr FacadeOp<int(int diaListId, FacadeDelta links)> SaveDiaListLinks{kCoClass, "SaveDiaListLinks", Write};
inline constexpr FacadeOp<int(int diaListId, FacadeDelta links)> SaveDiaListFolderLinks{kCoClass, "SaveDiaListFolderLinks",
                                                                                        Write};
// A register file in one transaction: the register of that name (case ignored), or one made from
// the one new register row when there is none, is filled with the new folder rows (each
// DiaFolderID its number in the file, ParentFolderID the number of its parent, parents first),
// the new diagnosis rows (DiaFolderID the number of their folder) and the rules by names and
// codes (new rows of GetDiaListFolderLinks and GetDiaListLinks), a stored folder or diagnosis of a
// row's code (without a code, of its name) keeping its id; answers its DiaListID.
inline constexpr FacadeOp<int(FacadeDelta list, FacadeDelta folders, FacadeDelta items, FacadeDelta folderLinks,
                              FacadeDelta links)>
    ImportDiaList{kCoClass, "ImportDiaList", Write};

// The registers a casebook type is offered (DiaListID, Name, Active), by name; a register joins
// or leaves the type and stays itself.
inline constexpr int kDiaListUnknownCode = 2311;
inline constexpr int kDiaListBoundCode = 2312;
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetJournalTypeDiaLists{kCoClass, "GetJournalTypeDiaLists", Read};
inline constexpr FacadeOp<void(int journalTypeId, int diaListId)> AddJournalTypeDiaList{kCoClass, "AddJournalTypeDiaList", Write};
inline constexpr FacadeOp<void(int journalTypeId, int diaListId)> RemoveJournalTypeDiaList{kCoClass, "RemoveJournalTypeDiaList",
                                                                                           Write};

inline constexpr FacadeOperationInfo kOperations[] = {GetJournalTypeDiaLists,
                                                      AddJournalTypeDiaList,
                                                      RemoveJournalTypeDiaList,
                                                      GetDiaList,
                                                      NewDiaList,
                                                      GetDiaLists,
                                                      FindDiaList,
                                                      GetDiaFolder,
                                                      NewDiaFolder,
                                                      GetDiaListFolders,
                                                      GetDiaSubFolders,
                                                      GetDiaItem,
                                                      NewDiaItem,
                                                      GetDiaFolderItems,
                                                      NewDiaFolderLink,
                                                      GetDiaFolderLinks,
                                                      NewDiaItemLink,
                                                      GetDiaItemLinks,
                                                      GetDiaItemLink,
                                                      GetDiaItemLinkRefs,
                                                      GetDiaListLinks,
                                                      GetDiaListFolderLinks,
                                                      UpdateDiaLists,
                                                      UpdateDiaFolders,
                                                      UpdateDiaItems,
                                                      UpdateDiaFolderLinks,
                                                      UpdateDiaItemLinks,
                                                      ClearDiaList,
                                                      SaveDiaListLinks,
                                                      SaveDiaListFolderLinks,
                                                      ImportDiaList};

} // namespace qor::AdminDiaListFacade
