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
} // namespace Fields

// The aids and provisions module's id in the client.
inline constexpr int kAidProvisionModuleID = 28;

// The form rows: the common data row fields, then Tag, Comment, DeliveryLocation, AddressID (the
// receiving pharmacy), Fee, SIL (the articles come from the drug database) and DeliveryType (the
// output type's letter), in the table aid_provisions.
DataRowModule AidProvisionModule();
// DataRowID, Version, SortOrder, ArticleNo, Name, Characteristic, Size, DD (the instruction),
// Benefit, Quantity, Dispenses, Interval, IntervalPeriod ("D", "W", "M"), Substitute,
// DispenseBefore, ValidPeriod.
QList<FieldDef> AidArticleFields();

// A form version and its articles (by SortOrder).
using AidProvisionRecordsets = std::tuple<FacadeDataSet, FacadeDataSet>;

// The newest version; empty recordsets for a row that is no aid form or that the caller may not
// see.
inline constexpr Op<AidProvisionRecordsets(int dataRowId)> GetAidProvision{kCoClass, "GetAidProvision", Read};
// As PrescSV's.
inline constexpr Op<FacadeDataSet(int patientId)> GetPatientSettings{kCoClass, "GetPatientSettings", Read};
inline constexpr Op<FacadeDataSet(int userId, int unitId)> GetPrescriberSettings{kCoClass, "GetPrescriberSettings",
                                                                                Read};
// The versions of the form that were sent as messages, oldest first.
inline constexpr Op<FacadeDataSet(int dataRowId)> GetSentVersions{kCoClass, "GetSentVersions", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetAidProvision,
    GetPatientSettings,
    GetPrescriberSettings,
    GetSentVersions,
};

} // namespace qor::AidProvFacade
