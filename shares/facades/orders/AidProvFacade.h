#pragma once

#include "DataRowFacade.h"
#include "FacadeOp.h"
#include "PrescSVFacade.h"

#include <tuple>

// The aid and provision forms as the prescription checks and sending read them
// (docs/protocol.md, AidProv): a versioned journal data row of the aids and provisions module
// with its article rows. The co-class also answers the outgoing-message operations
// (DRMsgOutOperations) for its forms.
namespace qor::AidProvFacade {

inline constexpr FacadeCoClass kCoClass{"AidProv"};
inline constexpr DRMsgOutOperations kMsgOutOperations{kCoClass};
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

// Field names beyond the common data row fields and those of PrescSVFacade::Fields.
namespace Fields {
inline const QString kSIL = QStringLiteral("SIL");
inline const QString kCharacteristic = QStringLiteral("Characteristic");
inline const QString kSize = QStringLiteral("Size");
inline const QString kDD = QStringLiteral("DD");
inline const QString kDispenses = QStringLiteral("Dispenses");
inline const QString kInterval = QStringLiteral("Interval");
inline const QString kIntervalPeriod = QStringLiteral("IntervalPeriod");
inline const QString kRegType = QStringLiteral("RegType");
inline const QString kAidProvRegID = QStringLiteral("AidProvRegID");
inline const QString kGroupCode = QStringLiteral("GroupCode");
inline const QString kManufacturer = QStringLiteral("Manufacturer");
inline const QString kPrice = QStringLiteral("Price");
inline const QString kDescription = QStringLiteral("Description");
inline const QString kActive = QStringLiteral("Active");
} // namespace Fields

// "A" aid set, "P" provision set.
inline const QString kAidRegType = QStringLiteral("A");
inline const QString kProvisionRegType = QStringLiteral("P");

// The aids and provisions module's id in the client.
inline constexpr int kAidProvisionModuleID = 28;

// The form rows: the common data row fields, then Tag, Comment, DeliveryLocation, AddressID (the
// receiving pharmacy), Fee, SIL (the articles come from the drug database) and DeliveryType (the
// output type's letter), then RegType ("A" or "P"), AidProvRegID (the server register of the
// articles) and Done, in the table aid_provisions.
DataRowModule AidProvisionModule();
// DataRowID, Version, SortOrder, ArticleNo, Name, Characteristic, Size, DD (the instruction),
// Benefit, Quantity, Dispenses, Interval, IntervalPeriod ("D", "W", "M"), Substitute,
// DispenseBefore, ValidPeriod.
QList<FieldDef> AidArticleFields();

// The article rows as the aids module writes them: AidArticleFields, then GroupCode: String(7),
// Comment: Memo, StrengthText, QuantityText: String(50).
QList<FieldDef> AidItemFields();
// A register article: Name, Size, Characteristic, Manufacturer, Price (currency), ArticleNo,
// Description, GroupCode.
QList<FieldDef> RegisterArticleFields();
// AidProvRegID, Name, Active, RegType.
QList<FieldDef> RegisterFields();
// One line per article row of the newest version of every set of a casebook: DataRowID,
// Version, JournalTypeID, OwnedBy, DataDate, Name, Characteristic, Size, Comment, RegType,
// SortOrder, AidProvRegID, SIL, SignedBy, FirstSignedVersion, ArticleNo, GroupCode, Quantity,
// Interval, IntervalPeriod, then UnitID, UseTime, Private, SignedDate and Draft for the journal-row
// fields of its printout.
QList<FieldDef> AidListFields();
// DataRowID, DataDate, Name, Size, RegType, SortOrder.
QList<FieldDef> AidLatestFields();

// A form version and its articles (by SortOrder).
using AidProvisionRecordsets = std::tuple<FacadeDataSet, FacadeDataSet>;

// The newest version; empty recordsets for a row that is no aid form or that the caller may not
// see.
inline constexpr Op<AidProvisionRecordsets(int dataRowId)> GetAidProvision{kCoClass, "GetAidProvision", Read};
// As PrescSV's.
inline constexpr Op<FacadeDataSet(int patientId)> GetPatientSettings{kCoClass, "GetPatientSettings", Read};
inline constexpr Op<FacadeDataSet(int userId, int unitId)> GetPrescriberSettings{kCoClass, "GetPrescriberSettings", Read};
// The versions of the form that were sent as messages, oldest first.
inline constexpr Op<FacadeDataSet(int dataRowId)> GetSentVersions{kCoClass, "GetSentVersions", Read};

// The aids module's own operations. The sets are rows of the data row engine's rules (read 15,
// write 242, sign 243); a set's header and its article rows (AidItemFields) travel together.
inline constexpr Op<AidProvisionRecordsets(int dataRowId)> GetAidProv{kCoClass, "GetAidProv", Read};
inline constexpr Op<AidProvisionRecordsets()> GetNewAidProv{kCoClass, "GetNewAidProv", Read};
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetAidProvList{kCoClass, "GetAidProvList", Read};
// The header (one New, Modified or Deleted row), then every article row of the version the save
// makes. Answers the DataRowID.
inline constexpr Op<int(FacadeDelta header, FacadeRows items)> SaveAidProv{kCoClass, "SaveAidProv", Write};
inline constexpr Op<void(int dataRowId, int version)> SignAidProv{kCoClass, "SignAidProv", Write};
inline constexpr Op<AidProvisionRecordsets(int dataRowId, int version)> GetAidProvVersion{kCoClass, "GetAidProvVersion", Read};
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId, int maxRows)> GetAidProvLatest{kCoClass, "GetAidProvLatest",
                                                                                                   Read};
inline constexpr Op<FacadeDataSet(int aidProvRegId, QString pattern)> SearchArticlesByName{kCoClass, "SearchArticlesByName",
                                                                                           Read};
inline constexpr Op<FacadeDataSet(int aidProvRegId, QString pattern)> SearchArticlesByArticleNo{kCoClass,
                                                                                                "SearchArticlesByArticleNo",
                                                                                                Read};
inline constexpr Op<FacadeDataSet(int aidProvRegId, QString pattern)> SearchArticlesByGroupCode{kCoClass,
                                                                                                "SearchArticlesByGroupCode",
                                                                                                Read};
inline constexpr Op<FacadeDataSet()> GetAidProvRegisters{kCoClass, "GetAidProvRegisters", Read};
// PharmacyID, Information, Language, DeliveryLocation: none or one row.
inline constexpr Op<FacadeDataSet(int patientId)> GetPatientPrescriptionInfo{kCoClass, "GetPatientPrescriptionInfo", Read};
// One row: CentralPharmacyList, one address id per line (empty without settings).
inline constexpr Op<FacadeDataSet(int userId, int unitId)> GetCentralPharmacyList{kCoClass, "GetCentralPharmacyList", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetAidProvision,
    GetPatientSettings,
    GetPrescriberSettings,
    GetSentVersions,
    GetAidProv,
    GetNewAidProv,
    GetAidProvList,
    SaveAidProv,
    SignAidProv,
    GetAidProvVersion,
    GetAidProvLatest,
    SearchArticlesByName,
    SearchArticlesByArticleNo,
    SearchArticlesByGroupCode,
    GetAidProvRegisters,
    GetPatientPrescriptionInfo,
    GetCentralPharmacyList,
};

} // namespace qor::AidProvFacade
