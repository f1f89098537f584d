#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"

#include <QList>

// The economy's configuration: the item types of an economy module as the cash registers read
// them, and the console's administration of the modules, their cash registers and economy units
// (docs/protocol.md, EcAdmin).
namespace qor::EcAdminFacade {

inline constexpr FacadeCoClass kCoClass{"EcAdmin"};
using enum FacadeAccess;

// Refusals of the economy administration.
inline constexpr int kCashRegisterInUseCode = 1380;
inline constexpr int kEcUnitInUseCode = 1381;
inline constexpr int kOtherModuleCode = 1382;
inline constexpr int kEcRecordNotFoundCode = 1383;
inline constexpr int kNumberSeriesCode = 1384;
inline constexpr int kEcItemTypeInUseCode = 1385;
inline constexpr int kEcItemInUseCode = 1510;
inline constexpr int kEcArticleInUseCode = 1511;
inline constexpr int kStructureArticleInUseCode = 1512;
inline constexpr int kEcCategoryInUseCode = 1513;
inline constexpr int kPaymentTypeInUseCode = 1514;
inline constexpr int kArticleCodeUsedCode = 1515;

// The number series a cash register numbers its receipts, invoices and invoice bases from.
inline constexpr int kFirstNumberSeries = 1;
inline constexpr int kLastNumberSeries = 3;

namespace Fields {
inline const QString kEcItemTypeID = QStringLiteral("ecitemtypeid");
inline const QString kEcModuleID = QStringLiteral("EcModuleID");
inline const QString kName = QStringLiteral("Name");
inline const QString kType = QStringLiteral("type");
inline const QString kActive = QStringLiteral("Active");
inline const QString kSettings = QStringLiteral("Settings");
inline const QString kMainEcItemTypeID = QStringLiteral("EcItemTypeID");
inline const QString kStatusEcItemTypeID = QStringLiteral("StatusEcItemTypeID");
inline const QString kEcCashRegID = QStringLiteral("EcCashRegID");
inline const QString kUnitID = QStringLiteral("UnitID");
inline const QString kEcModuleProfileID = QStringLiteral("EcModuleProfileID");
inline const QString kReceiptSerie = QStringLiteral("ReceiptSerie");
inline const QString kInvoiceSerie = QStringLiteral("InvoiceSerie");
inline const QString kInvoiceBasisSerie = QStringLiteral("InvoiceBasisSerie");
inline const QString kLastNumber = QStringLiteral("LastNumber"); // + the series, 1 to 3
inline const QString kEcUnitID = QStringLiteral("EcUnitID");
inline const QString kSortOrder = QStringLiteral("SortOrder");
inline const QString kEcCategoryID = QStringLiteral("EcCategoryID");
inline const QString kEcPriceLevelID = QStringLiteral("EcPriceLevelID");
inline const QString kExtFilterValue = QStringLiteral("ExtFilterValue");
inline const QString kCompUnitPrice = QStringLiteral("CompUnitPrice");
inline const QString kUserID = QStringLiteral("UserID");
inline const QString kEcItemID = QStringLiteral("EcItemID");
inline const QString kFee = QStringLiteral("Fee");
inline const QString kCompensation = QStringLiteral("Compensation");
inline const QString kReplaceFee = QStringLiteral("ReplaceFee");
inline const QString kUnits = QStringLiteral("Units");
inline const QString kTaxPercentage = QStringLiteral("TaxPercentage");
inline const QString kSubEcItemTypeID = QStringLiteral("SubEcItemTypeID");
inline const QString kPrimaryFunction = QStringLiteral("PrimaryFunction");
inline const QString kPrimFuncPara = QStringLiteral("PrimFuncPara");
inline const QString kSecondaryFunction = QStringLiteral("SecondaryFunction");
inline const QString kSecFuncPara = QStringLiteral("SecFuncPara");
inline const QString kTag = QStringLiteral("Tag");
inline const QString kCompLevel = QStringLiteral("CompLevel");
inline const QString kNetCompensation = QStringLiteral("NetCompensation");
inline const QString kExternalCode = QStringLiteral("ExternalCode");
inline const QString kDefaultAccount = QStringLiteral("DefaultAccount");
inline const QString kAckumulate = QStringLiteral("Ackumulate");
inline const QString kEcArticleID = QStringLiteral("EcArticleID");
inline const QString kEcArticleCode = QStringLiteral("EcArticleCode");
inline const QString kShortName = QStringLiteral("ShortName");
inline const QString kAccount = QStringLiteral("Account");
inline const QString kPayingPart = QStringLiteral("PayingPart");
inline const QString kEcStructureArticleID = QStringLiteral("EcStructureArticleID");
inline const QString kEcPaymentTypeID = QStringLiteral("EcPaymentTypeID");
inline const QString kPaymentKind = QStringLiteral("Type");
inline const QString kReportDefID = QStringLiteral("ReportDefID");
} // namespace Fields

inline constexpr int kExtFilterValueSize = 10;

// ecitemtypeid, EcModuleID, Name, type (null for a plain item type), Active.
QList<FieldDef> ItemTypeFields();

// The module's item types by id; 1101 unless the caller is a user of a cash register of it or a
// system administrator.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcItemTypes{kCoClass, "GetEcItemTypes", Read};

// Every other operation: 197 unless the caller is a system administrator.
// Modules by name: EcModuleID, Name, EcItemTypeID, StatusEcItemTypeID, Settings, Active.
inline constexpr FacadeOp<FacadeDataSet()> GetEcModules{kCoClass, "GetEcModules", Read};
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcModule{kCoClass, "GetEcModule", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetNewEcModule{kCoClass, "GetNewEcModule", Read};
// The id of the saved row (a new one's as numbered); 1382 for an item type of another module.
inline constexpr FacadeOp<int(FacadeDelta modules)> SaveEcModule{kCoClass, "SaveEcModule", Write};

// Cash registers by name: EcCashRegID, EcModuleID, Name, UnitID, EcModuleProfileID, ReceiptSerie,
// InvoiceSerie, InvoiceBasisSerie, LastNumber1 to 3.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetCashRegisters{kCoClass, "GetCashRegisters", Read};
inline constexpr FacadeOp<FacadeDataSet(int ecCashRegId)> GetCashRegister{kCoClass, "GetCashRegister", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetNewCashRegister{kCoClass, "GetNewCashRegister", Read};
// The id of the saved row. A new register without a unit gets the caller's; 1384 for a series
// outside 1 to 3, 1382 for a profile of another module, 1380 for deleting a register with
// sessions.
inline constexpr FacadeOp<int(FacadeDelta cashRegisters)> SaveCashRegister{kCoClass, "SaveCashRegister", Write};
// The module's profiles by name: EcModuleProfileID, Name.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcModuleProfiles{kCoClass, "GetEcModuleProfiles", Read};

// Economy units by sort order and name: EcUnitID, EcModuleID, Name, Active, SortOrder,
// EcCategoryID, EcPriceLevelID, ExtFilterValue (null for none).
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcUnits{kCoClass, "GetEcUnits", Read};
inline constexpr FacadeOp<FacadeDataSet(int ecUnitId)> GetEcUnit{kCoClass, "GetEcUnit", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetNewEcUnit{kCoClass, "GetNewEcUnit", Read};
// The id of the saved row; 1382 for an article list or price of another module, 1381 for
// deleting a unit of a cash register or of a receipt.
inline constexpr FacadeOp<int(FacadeDelta ecUnits)> SaveEcUnit{kCoClass, "SaveEcUnit", Write};
// Article lists by name: EcCategoryID, Name, Active.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcCategories{kCoClass, "GetEcCategories", Read};
// Reimbursement unit prices by name: EcPriceLevelID, Name, CompUnitPrice.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcPriceLevels{kCoClass, "GetEcPriceLevels", Read};

// The economy units of a cash register by name: EcUnitID, Name.
inline constexpr FacadeOp<FacadeDataSet(int ecCashRegId)> GetCashRegisterEcUnits{kCoClass, "GetCashRegisterEcUnits", Read};
// 1383 for no such register or unit, 1382 for a unit of another module; linking twice is one link.
inline constexpr FacadeOp<void(int ecCashRegId, int ecUnitId)> AddEcUnitToCashRegister{kCoClass, "AddEcUnitToCashRegister",
                                                                                       Write};
inline constexpr FacadeOp<void(int ecCashRegId, int ecUnitId)> RemoveEcUnitFromCashRegister{kCoClass,
                                                                                            "RemoveEcUnitFromCashRegister",
                                                                                            Write};

// The users of a cash register by name: UserID, Name, Title, Initial, UserName, Active.
inline constexpr FacadeOp<FacadeDataSet(int ecCashRegId)> GetCashRegisterUsers{kCoClass, "GetCashRegisterUsers", Read};
// 1383 for no such register or user; adding twice is one link.
inline constexpr FacadeOp<void(int ecCashRegId, int userId)> AddCashRegisterUser{kCoClass, "AddCashRegisterUser", Write};
inline constexpr FacadeOp<void(int ecCashRegId, int userId)> RemoveCashRegisterUser{kCoClass, "RemoveCashRegisterUser", Write};

// The responsible care providers of an economy unit by name: UserID, Name.
inline constexpr FacadeOp<FacadeDataSet(int ecUnitId)> GetEcUnitOwners{kCoClass, "GetEcUnitOwners", Read};
// 1383 for no such unit or user; adding twice is one link.
inline constexpr FacadeOp<void(int ecUnitId, int userId)> AddEcUnitOwner{kCoClass, "AddEcUnitOwner", Write};
inline constexpr FacadeOp<void(int ecUnitId, int userId)> RemoveEcUnitOwner{kCoClass, "RemoveEcUnitOwner", Write};
// The care units tied to an economy unit by name: UnitID, Name.
inline constexpr FacadeOp<FacadeDataSet(int ecUnitId)> GetEcUnitQorUnits{kCoClass, "GetEcUnitQorUnits", Read};
// 1383 for no such economy unit or care unit; tying twice is one link.
inline constexpr FacadeOp<void(int ecUnitId, int unitId)> AddEcUnitQorUnit{kCoClass, "AddEcUnitQorUnit", Write};
inline constexpr FacadeOp<void(int ecUnitId, int unitId)> RemoveEcUnitQorUnit{kCoClass, "RemoveEcUnitQorUnit", Write};

// One item type: ecitemtypeid, EcModuleID, Name, type, SortOrder, Active.
inline constexpr FacadeOp<FacadeDataSet(int ecItemTypeId)> GetEcItemType{kCoClass, "GetEcItemType", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetNewEcItemType{kCoClass, "GetNewEcItemType", Read};
// The id of the saved row; 1385 for deleting a type that has items or is a module's main or status
// item type.
inline constexpr FacadeOp<int(FacadeDelta itemTypes)> SaveEcItemType{kCoClass, "SaveEcItemType", Write};

// The catalogue of a module; money in ten-thousandths. Records travel as their table's fields
// (docs/protocol.md); a list is the module's rows, active or not.
// Items by sort order and name: EcItemID, EcModuleID, EcItemTypeID, Name, Fee, Compensation,
// ReplaceFee, Units, TaxPercentage, SubEcItemTypeID, PrimaryFunction, PrimFuncPara,
// SecondaryFunction, SecFuncPara, SortOrder, Tag, CompLevel, NetCompensation, ExternalCode,
// ExtFilterValue, DefaultAccount, Ackumulate, Active.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcItems{kCoClass, "GetEcItems", Read};
inline constexpr FacadeOp<FacadeDataSet(int ecItemTypeId)> GetEcItemsOfType{kCoClass, "GetEcItemsOfType", Read};
inline constexpr FacadeOp<FacadeDataSet(int ecItemId)> GetEcItem{kCoClass, "GetEcItem", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetNewEcItem{kCoClass, "GetNewEcItem", Read};
// The id of the saved row; an empty Tag is numbered; 1382 for an item type of another module,
// 1510 for deleting an item of an article, a receipt or a rebate.
inline constexpr FacadeOp<int(FacadeDelta items)> SaveEcItem{kCoClass, "SaveEcItem", Write};

// Articles by name: EcArticleID, EcModuleID, EcArticleCode, Name, ShortName, TaxPercentage,
// Account, PayingPart, Active.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcArticles{kCoClass, "GetEcArticles", Read};
inline constexpr FacadeOp<FacadeDataSet(int ecArticleId)> GetEcArticle{kCoClass, "GetEcArticle", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetNewEcArticle{kCoClass, "GetNewEcArticle", Read};
// The id of the saved row; a new article without number is numbered by its id; 1515 for a
// number another article of the module has, 1511 for deleting an article of a receipt, an
// article list, a combined article or a payment type.
inline constexpr FacadeOp<int(FacadeDelta articles)> SaveEcArticle{kCoClass, "SaveEcArticle", Write};
// As SaveEcArticle, but a new article without number stays without.
inline constexpr FacadeOp<int(FacadeDelta articles)> SaveEcArticleUnnumbered{kCoClass, "SaveEcArticleUnnumbered", Write};
// The article's items in order with the article's prices: EcItemID, Name, Fee, Compensation,
// EcItemTypeID.
inline constexpr FacadeOp<FacadeDataSet(int ecArticleId)> GetEcArticleItems{kCoClass, "GetEcArticleItems", Read};
// The article's items become these, in order; a kept item keeps its price, a new one takes the
// item's fee, reimbursement and replace flag. 1383 for no such article or item, 1382 for an item
// of another module.
inline constexpr FacadeOp<void(int ecArticleId, QList<int> ecItemIds)> SaveEcArticleItems{kCoClass, "SaveEcArticleItems", Write};
// EcArticleID, EcItemID of every article of the module, an article's pairs together.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcArticleItemRefs{kCoClass, "GetEcArticleItemRefs", Read};

// Combined articles by name: EcStructureArticleID, EcModuleID, Name, Active.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcStructureArticles{kCoClass, "GetEcStructureArticles", Read};
inline constexpr FacadeOp<FacadeDataSet(int ecStructureArticleId)> GetEcStructureArticle{kCoClass, "GetEcStructureArticle", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetNewEcStructureArticle{kCoClass, "GetNewEcStructureArticle", Read};
// The id of the saved row; 1512 for deleting one of an article list; a deleted one loses its
// articles.
inline constexpr FacadeOp<int(FacadeDelta structureArticles)> SaveEcStructureArticle{kCoClass, "SaveEcStructureArticle", Write};
// Its articles in order: EcArticleID, Name, PayingPart (1 when another party pays).
inline constexpr FacadeOp<FacadeDataSet(int ecStructureArticleId)> GetStructureArticleArticles{kCoClass,
                                                                                               "GetStructureArticleArticles",
                                                                                               Read};
// Its articles become these, in order, those of otherPayerIds paid by another party; 1383, 1382
// as for the items of an article.
inline constexpr FacadeOp<void(int ecStructureArticleId, QList<int> ecArticleIds, QList<int> otherPayerIds)>
    SaveStructureArticleArticles{kCoClass, "SaveStructureArticleArticles", Write};

// One article list: EcCategoryID, EcModuleID, Name, Active.
inline constexpr FacadeOp<FacadeDataSet(int ecCategoryId)> GetEcCategory{kCoClass, "GetEcCategory", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetNewEcCategory{kCoClass, "GetNewEcCategory", Read};
// The id of the saved row; 1513 for deleting one that an economy unit or a cash register uses; a
// deleted one loses its members.
inline constexpr FacadeOp<int(FacadeDelta categories)> SaveEcCategory{kCoClass, "SaveEcCategory", Write};
// Its articles in order: EcArticleID, Name, EcArticleCode.
inline constexpr FacadeOp<FacadeDataSet(int ecCategoryId)> GetEcCategoryArticles{kCoClass, "GetEcCategoryArticles", Read};
// Its combined articles in order: EcStructureArticleID, Name.
inline constexpr FacadeOp<FacadeDataSet(int ecCategoryId)> GetEcCategoryStructureArticles{kCoClass,
                                                                                          "GetEcCategoryStructureArticles", Read};
// Its articles and combined articles become these, each in order; 1383, 1382 as above.
inline constexpr FacadeOp<void(int ecCategoryId, QList<int> ecArticleIds, QList<int> ecStructureArticleIds)>
    SaveEcCategoryMembers{kCoClass, "SaveEcCategoryMembers", Write};

// Payment items by sort order, all of them or (kind above 0) those of the kind: EcPaymentTypeID,
// EcModuleID, Name, Type, ReportDefID, EcArticleID, SortOrder, Tag, Active.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId, int paymentKind)> GetPaymentTypes{kCoClass, "GetPaymentTypes", Read};
inline constexpr FacadeOp<FacadeDataSet(int ecPaymentTypeId)> GetPaymentType{kCoClass, "GetPaymentType", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetNewPaymentType{kCoClass, "GetNewPaymentType", Read};
// The id of the saved row; an empty Tag is numbered; 1382 for an article of another module, 1514
// for deleting one that a receipt was paid by.
inline constexpr FacadeOp<int(FacadeDelta paymentTypes)> SavePaymentType{kCoClass, "SavePaymentType", Write};

inline constexpr FacadeOperationInfo kOperations[] = {GetEcItemTypes,
                                                      GetEcModules,
                                                      GetEcModule,
                                                      GetNewEcModule,
                                                      SaveEcModule,
                                                      GetCashRegisters,
                                                      GetCashRegister,
                                                      GetNewCashRegister,
                                                      SaveCashRegister,
                                                      GetEcModuleProfiles,
                                                      GetEcUnits,
                                                      GetEcUnit,
                                                      GetNewEcUnit,
                                                      SaveEcUnit,
                                                      GetEcCategories,
                                                      GetEcPriceLevels,
                                                      GetCashRegisterEcUnits,
                                                      AddEcUnitToCashRegister,
                                                      RemoveEcUnitFromCashRegister,
                                                      GetCashRegisterUsers,
                                                      AddCashRegisterUser,
                                                      RemoveCashRegisterUser,
                                                      GetEcUnitOwners,
                                                      AddEcUnitOwner,
                                                      RemoveEcUnitOwner,
                                                      GetEcUnitQorUnits,
                                                      AddEcUnitQorUnit,
                                                      RemoveEcUnitQorUnit,
                                                      GetEcItemType,
                                                      GetNewEcItemType,
                                                      SaveEcItemType,
                                                      GetEcItems,
                                                      GetEcItemsOfType,
                                                      GetEcItem,
                                                      GetNewEcItem,
                                                      SaveEcItem,
                                                      GetEcArticles,
                                                      GetEcArticle,
                                                      GetNewEcArticle,
                                                      SaveEcArticle,
                                                      SaveEcArticleUnnumbered,
                                                      GetEcArticleItems,
                                                      SaveEcArticleItems,
                                                      GetEcArticleItemRefs,
                                                      GetEcStructureArticles,
                                                      GetEcStructureArticle,
                                                      GetNewEcStructureArticle,
                                                      SaveEcStructureArticle,
                                                      GetStructureArticleArticles,
                                                      SaveStructureArticleArticles,
                                                      GetEcCategory,
                                                      GetNewEcCategory,
                                                      SaveEcCategory,
                                                      GetEcCategoryArticles,
                                                      GetEcCategoryStructureArticles,
                                                      SaveEcCategoryMembers,
                                                      GetPaymentTypes,
                                                      GetPaymentType,
                                                      GetNewPaymentType,
                                                      SavePaymentType};

} // namespace qor::EcAdminFacade
