#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"

#include <QDateTime>
#include <QList>

// Period summations of an economy module's closed cash register sessions, operations of the
// "EcClient" co-class (docs/protocol.md, EcClient period summations). A session goes into one
// summation of each summation type at most.
namespace qor::EcSummationFacade {

inline constexpr FacadeCoClass kCoClass{"EcClient"};
using enum FacadeAccess;

// The summation type is not one of the module's active summation types.
inline constexpr int kSummationTypeNotFoundCode = 1780;
// No export file is logged under that id.
inline constexpr int kFileExportLogNotFoundCode = 1781;
// No period summation has that id.
inline constexpr int kSummationNotFoundCode = 1940;
// An export file longer than the server stores (kMaxExportFileLength).
inline constexpr int kExportFileTooLargeCode = 1941;
// The longest export file text the server logs for a summation, in characters.
inline constexpr qsizetype kMaxExportFileLength = 16 * 1024 * 1024;

// EcSummationTypeID, Name, Description, Mode (1: made for one cash register), Active.
QList<FieldDef> SummationTypeFields();
// TrFileExportLogID, TrSummationID, Description, Created, CreatedBy (user data id), ExportFile.
QList<FieldDef> FileExportLogFields();
// TrSummationID, EcModuleID, EcSummationTypeID, EcCashRegID (0: every cash register), ToDate,
// Created, CreatedBy (user data id).
QList<FieldDef> SummationFields();
// TrFileExportLogID, Description, Created, CreatedBy.
QList<FieldDef> SummationExportFileFields();
// EcPaymentType, SubFee, SubTax.
QList<FieldDef> SummationPaymentTotalFields();
// cCount (cancellations), rSubFee, rSubTax (refunded, as positive amounts).
QList<FieldDef> SummationRefundTotalFields();
// TrSessionID, EventType, Amount.
QList<FieldDef> SummationCashEventFields();
// TrSessionID.
QList<FieldDef> SummationOpeningSessionFields();
// EcFileExportID, PluginReportID, Description.
QList<FieldDef> ExportDefinitionFields();

// The module's summation types by name; 1101 unless the caller uses the module.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetSummationTypes{kCoClass, "GetSummationTypes", Read};
// The sessions a summation of the type up to the day of toDate would include: the closed sessions
// of the module's cash registers (of ecCashRegId alone when above 0) stopped on or before that
// day and in no summation of the type, in the fields of EcSessionHistoryFacade::GetClosedCashSessions
// and their order; 1101 as GetSummationTypes, 1780 for a type not of the module.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId, int ecSummationTypeId, QDateTime toDate, int ecCashRegId)>
    GetNewSummationSessions{kCoClass, "GetNewSummationSessions", Read};
// A summation of those sessions of the whole module; its TrSummationID, 0 when there was no
// session to include. 1101 as GetSummationTypes, 1780 unless the type is an active one of the module.
inline constexpr FacadeOp<int(int ecModuleId, QDateTime toDate, int reserved, int ecSummationTypeId)> CreateModuleSummation{
    kCoClass, "CreateModuleSummation", Write};
// The same for one cash register's sessions; 1100, 244 and 1102 as the cash register operations,
// 1780 unless the type is an active one of the register's module.
inline constexpr FacadeOp<int(int ecCashRegId, QDateTime toDate, int reserved, int ecSummationTypeId)>
    CreateCashRegisterSummation{kCoClass, "CreateCashRegisterSummation", Write};

// An export file written for a summation, as logged; 1781 for no such entry, 1101 unless the
// caller uses the summation's module.
inline constexpr FacadeOp<FacadeDataSet(int trFileExportLogId)> GetFileExportLog{kCoClass, "GetFileExportLog", Read};
// Logs an export file a file export of the summation's module wrote for the summation, made now
// by the caller; its TrFileExportLogID. 1940 for no such summation, 1101 unless the caller uses
// its module, 1781 for a file export not of that module, 1941 for a file longer than
// kMaxExportFileLength.
inline constexpr FacadeOp<int(int ecFileExportId, int trSummationId, QString description, QString fileContent)>
    SaveSummationExportFile{kCoClass, "SaveSummationExportFile", Write};

// The module's summations of the type created on or after the day of fromDate, newest first; 1101
// as GetSummationTypes.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId, QDateTime fromDate, int ecSummationTypeId)> GetPeriodSummations{
    kCoClass, "GetPeriodSummations", Read};
// Each operation on one summation answers 1940 for no such summation and 1101 unless the caller
// uses its module.
inline constexpr FacadeOp<FacadeDataSet(int trSummationId)> GetPeriodSummation{kCoClass, "GetPeriodSummation", Read};
// The summation's sessions in the fields and order of EcSessionHistoryFacade::GetClosedCashSessions.
inline constexpr FacadeOp<FacadeDataSet(int trSummationId)> GetSummationSessions{kCoClass, "GetSummationSessions", Read};
// The export files logged for the summation, oldest first.
inline constexpr FacadeOp<FacadeDataSet(int trSummationId)> GetSummationExportFiles{kCoClass, "GetSummationExportFiles", Read};
// The fee and tax of the summation's receipts (refunds and cancellations included), one row per
// payment type that has any.
inline constexpr FacadeOp<FacadeDataSet(int trSummationId)> GetSummationPaymentTotals{kCoClass, "GetSummationPaymentTotals",
                                                                                      Read};
// One row: the cancellations and the refunded fee and tax of the summation's sessions.
inline constexpr FacadeOp<FacadeDataSet(int trSummationId)> GetSummationRefundTotals{kCoClass, "GetSummationRefundTotals", Read};
// The cash events of the summation's sessions by date.
inline constexpr FacadeOp<FacadeDataSet(int trSummationId)> GetSummationCashEvents{kCoClass, "GetSummationCashEvents", Read};
// The cash register's first session in the summation (no row when it has none there); 1780 when
// the type is not the summation's.
inline constexpr FacadeOp<FacadeDataSet(int ecCashRegId, int trSummationId, int ecSummationTypeId)> GetSummationOpeningSession{
    kCoClass, "GetSummationOpeningSession", Read};
// The module's active file exports by description, the plug-in reports that write a summation's
// export files; 1101 as GetSummationTypes.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcExportDefinitions{kCoClass, "GetEcExportDefinitions", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetSummationTypes,          GetNewSummationSessions,   CreateModuleSummation,    CreateCashRegisterSummation,
    GetFileExportLog,           SaveSummationExportFile,   GetPeriodSummations,      GetPeriodSummation,
    GetSummationExportFiles,    GetSummationPaymentTotals, GetSummationRefundTotals, GetSummationCashEvents,
    GetSummationOpeningSession, GetSummationSessions,      GetEcExportDefinitions};

} // namespace qor::EcSummationFacade
