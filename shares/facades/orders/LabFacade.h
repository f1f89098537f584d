#pragma once

#include "DataRowFacade.h"
#include "FacadeOp.h"

#include <QDateTime>
#include <tuple>

// The lab module's orders and results (docs/protocol.md, Lab). A lab order asks a laboratory for
// analyses of its catalogue; a lab result holds one reply of a laboratory in groups (samples) and
// lines (analyses), with or without the order it answers. Both are versioned journal data rows of
// the lab module. The co-class also answers the outgoing-message operations (DRMsgOutOperations)
// for lab orders.
namespace qor::LabFacade {

inline constexpr FacadeCoClass kCoClass{"Lab"};
inline constexpr DRMsgOutOperations kMsgOutOperations{kCoClass};
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

// Field names beyond the common data row fields, spelt alike on both sides.
namespace Fields {
// The order row.
inline const QString kReferredBy = QStringLiteral("ReferredBy");
inline const QString kReplyTo = QStringLiteral("ReplyTo");
inline const QString kPriority = QStringLiteral("Priority");
inline const QString kComment = QStringLiteral("Comment");
inline const QString kReferralComment = QStringLiteral("ReferralComment");
inline const QString kAnamnesis = QStringLiteral("Anamnesis");
inline const QString kRequestedSampleTime = QStringLiteral("RequestedSampleTime");
inline const QString kTag = QStringLiteral("Tag");
// The order lists add these to the order row.
inline const QString kAddressName = QStringLiteral("AddressName");
inline const QString kResultCount = QStringLiteral("ResultCount");
// Lines of both sets.
inline const QString kDataRowID = QStringLiteral("DataRowID");
inline const QString kVersion = QStringLiteral("Version");
inline const QString kSortOrder = QStringLiteral("SortOrder");
inline const QString kAnalysis = QStringLiteral("Analysis");
inline const QString kSpecimen = QStringLiteral("Specimen");
inline const QString kSpecimenCode = QStringLiteral("SpecimenCode");
inline const QString kLocation = QStringLiteral("Location");
inline const QString kLocationCode = QStringLiteral("LocationCode");
inline const QString kCost = QStringLiteral("Cost");
inline const QString kExternalCode = QStringLiteral("ExternalCode");
inline const QString kSampleTime = QStringLiteral("SampleTime");
// Additional information of an order and its types in a catalogue.
inline const QString kName = QStringLiteral("Name");
inline const QString kCode = QStringLiteral("Code");
inline const QString kInfoType = QStringLiteral("InfoType");
inline const QString kLimitLow = QStringLiteral("LimitLow");
inline const QString kLimitHigh = QStringLiteral("LimitHigh");
inline const QString kLimitUnit = QStringLiteral("LimitUnit");
inline const QString kValue = QStringLiteral("Value");
inline const QString kInfoTypeID = QStringLiteral("InfoTypeID");
inline const QString kItems = QStringLiteral("Items");
// Addresses: the laboratory of a set and the copy-to receivers.
inline const QString kAddressID = QStringLiteral("AddressId");
inline const QString kAddress1 = QStringLiteral("Address1");
inline const QString kAddress2 = QStringLiteral("Address2");
inline const QString kZipCode = QStringLiteral("ZipCode");
inline const QString kCity = QStringLiteral("City");
inline const QString kReceiver = QStringLiteral("Receiver");
inline const QString kEID = QStringLiteral("EID");
inline const QString kSendEnabled = QStringLiteral("SendEnabled");
// Medication lines of both sets.
inline const QString kMedication = QStringLiteral("Medication");
inline const QString kDosage = QStringLiteral("Dosage");
inline const QString kStartDate = QStringLiteral("StartDate");
inline const QString kEndDate = QStringLiteral("EndDate");
// The result row.
inline const QString kOrderDataRowID = QStringLiteral("OrderDataRowId");
inline const QString kLID = QStringLiteral("LID");
inline const QString kStatus = QStringLiteral("Status");
inline const QString kObserversComment = QStringLiteral("ObserversComment");
// Result groups (samples).
inline const QString kGroupID = QStringLiteral("GroupId");
inline const QString kGroupComment = QStringLiteral("GroupComment");
inline const QString kReportedTime = QStringLiteral("ReportedTime");
// Result lines (analyses).
inline const QString kResult = QStringLiteral("Result");
inline const QString kUnit = QStringLiteral("Unit");
inline const QString kRange = QStringLiteral("Range");
inline const QString kPathological = QStringLiteral("Pathological");
inline const QString kAnalysisComment = QStringLiteral("AnalysisComment");
inline const QString kResultExtID = QStringLiteral("ResultExtId");
inline const QString kResultText = QStringLiteral("ResultText");
inline const QString kResultImage = QStringLiteral("ResultImage");
// Catalogues.
inline const QString kCatID = QStringLiteral("CatId");
inline const QString kInfoURL = QStringLiteral("InfoURL");
inline const QString kDescription = QStringLiteral("Description");
inline const QString kResultOnly = QStringLiteral("ResultOnly");
inline const QString kTermID = QStringLiteral("TermId");
inline const QString kTermName = QStringLiteral("TermName");
inline const QString kActive = QStringLiteral("Active");
inline const QString kOrderGroup = QStringLiteral("OrderGroup");
inline const QString kResultGroup = QStringLiteral("ResultGroup");
// Users, attention signals, recent events, tracking and sent messages.
inline const QString kUserID = QStringLiteral("UserID");
inline const QString kCategory = QStringLiteral("Category");
inline const QString kText = QStringLiteral("Text");
inline const QString kIsResult = QStringLiteral("IsResult");
inline const QString kPatientID = QStringLiteral("PatientID");
inline const QString kPatientName = QStringLiteral("PatientName");
inline const QString kCodeNumber = QStringLiteral("CodeNumber");
inline const QString kCodeNumberType = QStringLiteral("CodeNumberType");
inline const QString kBirthDate = QStringLiteral("BirthDate");
inline const QString kResultStatus = QStringLiteral("ResultStatus");
inline const QString kPathologicalResult = QStringLiteral("PathologicalResult");
inline const QString kMsgCreated = QStringLiteral("MsgCreated");
} // namespace Fields

// The lab module's id in the client (miLab).
inline constexpr int kLabModuleID = 4;
// The catalogue id of a laboratory that keeps its catalogue outside (HasExternalCatalog).
inline constexpr int kExternalCatalogID = -111;
// The message type of lab orders sent to a laboratory.
inline constexpr auto kLabOrderMessageType = QLatin1StringView("QorLabOrder");

// The reply statuses that answer an order whole, as the tracking lists ask for the open orders.
inline const QString kAnsweredStatusList = QStringLiteral(",CO,ACO,X,");

inline constexpr int kAnalysisSize = 50;
inline constexpr int kCodeSize = 25;
inline constexpr int kNameSize = 50;
// The name of an additional info type, as the catalogue keeps it and an order carries it.
inline constexpr int kInfoTypeNameSize = 100;
inline constexpr int kPrioritySize = 1;
inline constexpr int kStatusSize = 3;

// Server codes of the lab operations.
inline constexpr int kOrderRowsCode = 540;           // not exactly one order or result row sent
inline constexpr int kNotAnOrderCode = 541;          // the data row is no lab order
inline constexpr int kNotAResultCode = 542;          // the data row is no lab result
inline constexpr int kUnknownLaboratoryCode = 543;   // an AddressId that names no laboratory of the unit
inline constexpr int kPriorityRefusedCode = 544;     // a priority other than "R" or "S"
inline constexpr int kLineRefusedCode = 545;         // a line without analysis, or a group id no group has
inline constexpr int kOrderOfOtherPatientCode = 546; // a result linked to another casebook's order

// The order rows: the common data row fields, then ReferredBy, ReplyTo (user data ids), Priority
// ("R" routine, "S" urgent), Comment, ReferralComment, Anamnesis, RequestedSampleTime and Tag (a
// GUID in braces the server gives a new row), in the table lab_orders.
DataRowModule OrderModule();
// The result rows: the common data row fields, then OrderDataRowId (null without order), LID,
// Priority, Status (reply status code), Comment, ObserversComment, Anamnesis, ReferredBy, in the
// table lab_results.
DataRowModule ResultModule();
// DataRowID, Version, Analysis, Specimen, SpecimenCode, Location, LocationCode, Cost,
// ExternalCode, SampleTime, SortOrder.
QList<FieldDef> OrderItemFields();
// DataRowID, Version, Name, Code, InfoType (A, K, V, B, C or D), LimitLow, LimitHigh, LimitUnit,
// Value.
QList<FieldDef> AddInfoFields();
// AddressId, Name, Address1, Address2, ZipCode, City.
QList<FieldDef> LabAddressFields();
// DataRowID, Version, Medication, Dosage, StartDate, EndDate, SortOrder.
QList<FieldDef> MedicationFields();
// DataRowID, Version, Name, Receiver, Address1, Address2, ZipCode, City, AddressId (0 for a
// receiver typed by hand), SortOrder.
QList<FieldDef> CopyToFields();
// DataRowID, Version, GroupId, Specimen, Location, GroupComment, SampleTime, ReportedTime.
QList<FieldDef> ResultGroupFields();
// DataRowID, Version, GroupId, Analysis, ExternalCode, Result, Unit, Range, Pathological (null
// not stated), Status, AnalysisComment, ResultExtId, ResultText, ResultImage.
QList<FieldDef> ResultLineFields();
// AddressId, Name, EID, SendEnabled, Address1, Address2, ZipCode, City.
QList<FieldDef> LabFields();
// CatId, Name.
QList<FieldDef> CatalogFields();
// UserID, Name, Active.
QList<FieldDef> ReferringUserFields();
// Category, Text, Comment.
QList<FieldDef> AttentionFields();
// DataRowID, DataDate, Priority, IsResult (1 for a result), AddressName, Address1.
QList<FieldDef> RecentEventFields();
// DataRowID, SampleTime, ResultExtId, Analysis, Result, Unit, Pathological.
QList<FieldDef> RecentResultFields();
// Version, MsgCreated.
QList<FieldDef> SentMessageFields();

// A lab order: Order, Items, AddInfo, LabAddress, Medication, CopyTo.
using OrderSet = std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet, FacadeDataSet, FacadeDataSet, FacadeDataSet>;
// A lab result: Result, Groups, Lines, LabAddress, Medication, CopyTo.
using ResultSet = OrderSet;
// A catalogue: Analyses (Analysis, Specimen, SpecimenCode, Unit, Cost, ExternalCode, InfoURL,
// Description, ResultOnly), Locations (Analysis, Location, Code), Categories (Analysis, TermId,
// TermName), Groups (GroupID, Name, Description, Active, OrderGroup, ResultGroup), GroupMembers
// (GroupId, Analysis), AddInfoTypes (InfoTypeID, Name, Code, InfoType, LimitLow, LimitHigh,
// LimitUnit, Items: the choices one per line), AddInfoAnalyses (Analysis, InfoTypeID).
using CatalogSet =
    std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet, FacadeDataSet, FacadeDataSet, FacadeDataSet, FacadeDataSet>;

// Empty recordsets in the order layout.
inline constexpr Op<OrderSet()> NewOrder{kCoClass, "NewOrder", Read};
// The newest version; empty recordsets for a row that is no order or that the caller may not see.
inline constexpr Op<OrderSet(int dataRowId)> GetOrder{kCoClass, "GetOrder", Read};
inline constexpr Op<OrderSet(int dataRowId, int version)> GetOrderVersion{kCoClass, "GetOrderVersion", Read};
// The order row (New, Modified or Deleted: one row), then every line of the version the save
// makes; LabAddress is read for a new order only. Answers the DataRowID.
inline constexpr Op<int(FacadeDelta order, FacadeRows items, FacadeRows addInfo, FacadeRows labAddress, FacadeRows medication,
                        FacadeRows copyTo)>
    SaveOrder{kCoClass, "SaveOrder", Write};
// The newest version of every order of the casebook that is not deleted: the order row's fields,
// then AddressName and ResultCount (the results linked to it).
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetOrders{kCoClass, "GetOrders", Read};
// Signs an order or a result in that version, which must be the newest.
inline constexpr Op<void(int dataRowId, int version)> SignDataRow{kCoClass, "SignDataRow", Write};
// Signs a result in that version, which must be the newest.
inline constexpr Op<void(int dataRowId, int version)> SignResult{kCoClass, "SignResult", Write};

// Empty recordsets in the result layout.
inline constexpr Op<ResultSet()> NewResult{kCoClass, "NewResult", Read};
// The newest version; empty recordsets for a row that is no result or that the caller may not see.
inline constexpr Op<ResultSet(int dataRowId)> GetResult{kCoClass, "GetResult", Read};
inline constexpr Op<ResultSet(int dataRowId, int version)> GetResultVersion{kCoClass, "GetResultVersion", Read};
// The result row (one row New, Modified or Deleted), then every group and line of the version
// the save makes; LabAddress is read for a new result only. Answers the DataRowID.
inline constexpr Op<int(FacadeDelta result, FacadeRows groups, FacadeRows lines, FacadeRows labAddress, FacadeRows medication,
                        FacadeRows copyTo)>
    SaveResult{kCoClass, "SaveResult", Write};
// The newest version of every result of the casebook that is not deleted, one row per group
// (a result without groups has one row with a null GroupId), newest first: the result row's
// fields, then AddressName, GroupId, Specimen, Location, GroupComment, SampleTime.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetResults{kCoClass, "GetResults", Read};
// True for a result, false for an order; kNotAnOrderCode for neither.
inline constexpr Op<bool(int dataRowId)> IsResult{kCoClass, "IsResult", Read};
// One row (OrderDataRowId) for a result, none for a row that is no result.
inline constexpr Op<FacadeDataSet(int resultDataRowId)> GetResultOrder{kCoClass, "GetResultOrder", Read};
// DataRowID of each result linked to the order, oldest first.
inline constexpr Op<FacadeDataSet(int orderDataRowId)> GetOrderResults{kCoClass, "GetOrderResults", Read};
// Links the result to the order in a new version of the result; order 0 unlinks it.
inline constexpr Op<void(int orderDataRowId, int resultDataRowId)> LinkResultToOrder{kCoClass, "LinkResultToOrder", Write};
// The lines of the result's newest version (ResultLineFields).
inline constexpr Op<FacadeDataSet(int resultDataRowId)> GetResultAnalyses{kCoClass, "GetResultAnalyses", Read};

// The laboratories of the address register the unit may order from (LabFields), by name.
inline constexpr Op<FacadeDataSet(int unitId)> GetLabs{kCoClass, "GetLabs", Read};
// The catalogues of a laboratory (CatalogFields), by name.
inline constexpr Op<FacadeDataSet(int addressId)> GetLabCatalogs{kCoClass, "GetLabCatalogs", Read};
// Whether a laboratory with that EID offers its catalogue outside (kExternalCatalogID).
inline constexpr Op<bool(QString eid)> HasExternalCatalog{kCoClass, "HasExternalCatalog", Read};
// The seven recordsets of a catalogue; empty ones for an unknown catalogue.
inline constexpr Op<CatalogSet(int catId)> GetCatalog{kCoClass, "GetCatalog", Read};
// The users of the unit who may refer in that casebook type (ReferringUserFields), by name.
inline constexpr Op<FacadeDataSet(int unitId, int journalTypeId)> GetReferringUsers{kCoClass, "GetReferringUsers", Read};
// The patient's attention signals in force of the categories (letters, "B" contagious blood,
// "P" pregnancy) (AttentionFields).
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId, QString categories)> GetAttentionSignals{
    kCoClass, "GetAttentionSignals", Read};

// At most maxRows of the casebook's newest orders and results, newest first (RecentEventFields).
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId, int maxRows)> GetRecentEvents{kCoClass, "GetRecentEvents",
                                                                                                  Read};
// At most maxRows of the casebook's newest result lines, by sample time (RecentResultFields).
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId, int maxRows)> GetRecentResults{kCoClass, "GetRecentResults",
                                                                                                   Read};

// The unit's signed orders still tracked whose results' status is none or not in the
// comma-framed status list (",CO,ACO,X,"): DataRowID, Version, JournalTypeID, OwnedBy,
// DataDate, SignedBy, FirstSignedVersion, Priority, AddressId, AddressName, PatientID,
// PatientName, CodeNumber, CodeNumberType, BirthDate, RequestedSampleTime, ResultStatus,
// ReferredBy, ReplyTo.
inline constexpr Op<FacadeDataSet(int unitId, QString statusList)> GetOrdersToTrack{kCoClass, "GetOrdersToTrack", Read};
// The unit's results dated in [from, to] (dates): DataRowID, Version, JournalTypeID, OwnedBy,
// DataDate, SignedBy, FirstSignedVersion, Priority, AddressId, AddressName, PatientID,
// PatientName, CodeNumber, CodeNumberType, BirthDate, Status, PathologicalResult.
inline constexpr Op<FacadeDataSet(int unitId, QDate from, QDate to)> GetResultsToTrack{kCoClass, "GetResultsToTrack", Read};
// Ends the tracking of the order; `version` must be the newest.
inline constexpr Op<void(int dataRowId, int version)> RemoveFromTracking{kCoClass, "RemoveFromTracking", Write};
// The unit's results dated that day: UserID (the owner's), SignedBy.
inline constexpr Op<FacadeDataSet(int unitId, QDate day)> GetResultsOfDay{kCoClass, "GetResultsOfDay", Read};
// The unit's tracked orders as GetOrdersToTrack lists them: UserID (the owner's), ResultStatus.
inline constexpr Op<FacadeDataSet(int unitId, QString statusList)> GetOpenOrders{kCoClass, "GetOpenOrders", Read};

// The messages created for the data row, oldest first (SentMessageFields).
inline constexpr Op<FacadeDataSet(int dataRowId)> GetSentMessages{kCoClass, "GetSentMessages", Read};
// How many entries of the "To send" list name the data row.
inline constexpr Op<int(int dataRowId)> GetToSendEntries{kCoClass, "GetToSendEntries", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    NewOrder,         GetOrder,           GetOrderVersion,   SaveOrder,          GetOrders,           SignDataRow,
    SignResult,       NewResult,          GetResult,         GetResultVersion,   SaveResult,          GetResults,
    IsResult,         GetResultOrder,     GetOrderResults,   LinkResultToOrder,  GetResultAnalyses,   GetLabs,
    GetLabCatalogs,   HasExternalCatalog, GetCatalog,        GetReferringUsers,  GetAttentionSignals, GetRecentEvents,
    GetRecentResults, GetOrdersToTrack,   GetResultsToTrack, RemoveFromTracking, GetResultsOfDay,     GetOpenOrders,
    GetSentMessages,  GetToSendEntries,
};

} // namespace qor::LabFacade
