#pragma once

#include "FacadeOp.h"

// The aid and provision registers and their articles as the console keeps them
// (docs/protocol.md, AdminAidProvReg).
namespace qor::AdminAidProvRegFacade {

inline constexpr FacadeCoClass kCoClass{"AdminAidProvReg"};
using enum FacadeAccess;

inline constexpr int kRegisterInUseCode = 1804;
inline constexpr int kUnknownRegisterCode = 1805;

inline constexpr int kNameSize = 100;
inline constexpr int kArticleNoSize = 10;
inline constexpr int kGroupCodeSize = 7;

// Registers: AidProvRegID, Name, RegType ("A" aid, "P" provision), Description, Active.
// Every register, active or not, by name.
inline constexpr FacadeOp<FacadeDataSet()> GetAidProvRegs{kCoClass, "GetAidProvRegs", Read};
inline constexpr FacadeOp<FacadeDataSet(int aidProvRegId)> GetAidProvReg{kCoClass, "GetAidProvReg", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewAidProvReg{kCoClass, "NewAidProvReg", Read};
// The id of the last register written; a deleted register that holds articles is 1804.
inline constexpr FacadeOp<int(FacadeDelta registers)> UpdateAidProvRegs{kCoClass, "UpdateAidProvRegs", Write};
// Articles: AidProvRegItemID, AidProvRegID, Name, ArticleNo, Size, GroupCode, Manufacturer,
// Characteristic, Price (ten-thousandths), Description. The register's articles by name.
inline constexpr FacadeOp<FacadeDataSet(int aidProvRegId)> GetAidProvRegItems{kCoClass, "GetAidProvRegItems", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewAidProvRegItem{kCoClass, "NewAidProvRegItem", Read};
inline constexpr FacadeOp<FacadeDataSet(int aidProvRegItemId)> GetAidProvRegItem{kCoClass, "GetAidProvRegItem", Read};
// The id of the last article written; an article of an unknown register is 1805.
inline constexpr FacadeOp<int(FacadeDelta articles)> UpdateAidProvRegItems{kCoClass, "UpdateAidProvRegItems", Write};
// The register's articles of exactly that article number.
inline constexpr FacadeOp<FacadeDataSet(int aidProvRegId, QString articleNo)> FindAidProvRegItems{kCoClass, "FindAidProvRegItems",
                                                                                                  Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetAidProvRegs,    GetAidProvReg,         NewAidProvReg,
                                                      UpdateAidProvRegs, GetAidProvRegItems,    NewAidProvRegItem,
                                                      GetAidProvRegItem, UpdateAidProvRegItems, FindAidProvRegItems};

} // namespace qor::AdminAidProvRegFacade
