#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"

#include <QDateTime>
#include <QList>
#include <tuple>

// The economy's cash registers: the economy modules and their settings documents, the cash
// registers of a unit with their users, and the cash register sessions with their cash events
// (docs/protocol.md, EcClient).
namespace qor::EcClientFacade {

inline constexpr FacadeCoClass kCoClass{"EcClient"};
using enum FacadeAccess;

namespace Fields {
inline const QString kEcModuleID = QStringLiteral("EcModuleID");
inline const QString kEcModuleName = QStringLiteral("EcModuleName");
inline const QString kName = QStringLiteral("Name");
inline const QString kSettings = QStringLiteral("Settings");
inline const QString kEcCashRegID = QStringLiteral("EcCashRegID");
inline const QString kEcCashRegName = QStringLiteral("EcCashRegName");
inline const QString kEcCashRegCode = QStringLiteral("EcCashRegCode");
inline const QString kEcPaymentTypeCode = QStringLiteral("EcPaymentTypeCode");
inline const QString kEcArticleCode = QStringLiteral("EcArticleCode");
inline const QString kEcOwnerCode = QStringLiteral("EcOwnerCode");
inline const QString kEcUnitCode = QStringLiteral("EcUnitCode");
inline const QString kEcQorUnitCode = QStringLiteral("EcQorUnitCode");
inline const QString kTrSessionID = QStringLiteral("TrSessionID");
inline const QString kStart = QStringLiteral("Start");
inline const QString kClosed = QStringLiteral("Closed");
inline const QString kTrSessionEventID = QStringLiteral("TrSessionEventID");
inline const QString kEventDate = QStringLiteral("EventDate");
inline const QString kEventType = QStringLiteral("EventType");
inline const QString kUserID = QStringLiteral("UserID");
inline const QString kAmount = QStringLiteral("Amount");
} // namespace Fields

// Server codes of the economy operations.
inline constexpr int kCashRegisterNotFoundCode = 1100;
inline constexpr int kNotEcModuleUserCode = 1101;
inline constexpr int kNotCashRegisterUserCode = 1102;
inline constexpr int kCashSessionOpenCode = 1103;
inline constexpr int kCashSessionNotFoundCode = 1104;
inline constexpr int kEventOfAnotherCashRegisterCode = 1105;
inline constexpr int kCashSessionClosedCode = 1106;
inline constexpr int kUnknownEventTypeCode = 1107;
inline constexpr int kOnlyNewRowsCode = 1108;
inline constexpr int kOneSessionAtATimeCode = 1109;

inline constexpr int kNameSize = 100;
inline constexpr int kCodeSize = 20;

// EcCashRegID, EcModuleID, EcCashRegName, EcModuleName.
QList<FieldDef> UnitCashRegisterFields();
// EcModuleID, Name, Settings (Memo: the module's settings document, empty when none is stored).
QList<FieldDef> EcModuleFields();
// EcCashRegCode, EcPaymentTypeCode, EcArticleCode, EcOwnerCode, EcUnitCode, EcQorUnitCode.
QList<FieldDef> CodeRuleFields();
// TrSessionID, EcCashRegID, Start, Closed (null while the session is open).
QList<FieldDef> CashSessionFields();
// TrSessionEventID, TrSessionID, EcCashRegID, EventDate, EventType, UserID, Amount (Currency).
QList<FieldDef> SessionEventFields();

// The active cash registers at the unit of which the caller is a user, by name; 244 for a unit
// the caller is no member of.
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetUnitCashRegisters{kCoClass, "GetUnitCashRegisters", Read};
// The module's row; 1101 unless the caller is a user of one of its cash registers.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcModuleCommonSettings{kCoClass,
                                                                                  "GetEcModuleCommonSettings", Read};
// The code rules of the module's code systems; 1101 as above.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcModuleCodeRules{kCoClass, "GetEcModuleCodeRules", Read};

// The cash register's open session: its id and start, 0 and a null time when none is open.
// Every session operation answers 1100 for an unknown cash register, 244 when the caller is
// not a member of its unit and 1102 when not one of its users.
inline constexpr FacadeOp<std::tuple<int, QDateTime>(int ecCashRegId)> GetOpenCashSession{kCoClass,
                                                                                         "GetOpenCashSession", Read};
// The newest closed session of the cash register, 0 for none.
inline constexpr FacadeOp<int(int ecCashRegId)> GetLastCashSessionID{kCoClass, "GetLastCashSessionID", Read};
// The session's events by EventDate; 1104 for no such session.
inline constexpr FacadeOp<FacadeDataSet(int trSessionId)> GetSessionEvents{kCoClass, "GetSessionEvents", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewCashSession{kCoClass, "NewCashSession", Read};
// Opens the session of the one new row (1109 otherwise, 1108 for a stored row) and answers its
// id; 1103 while the cash register has an open session. Start null: the server's now.
inline constexpr FacadeOp<int(FacadeDelta session)> SaveCashSession{kCoClass, "SaveCashSession", Write};
inline constexpr FacadeOp<FacadeDataSet()> NewSessionEvents{kCoClass, "NewSessionEvents", Read};
// Adds the new event rows (1108 for a stored row): each to an open session (1104, 1106) of its
// cash register (1105), of a known type (1107); UserID is the caller's.
inline constexpr FacadeOp<void(FacadeDelta events)> SaveSessionEvents{kCoClass, "SaveSessionEvents", Write};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetUnitCashRegisters, GetEcModuleCommonSettings, GetEcModuleCodeRules, GetOpenCashSession, GetLastCashSessionID,
    GetSessionEvents,     NewCashSession,            SaveCashSession,      NewSessionEvents,   SaveSessionEvents,
};

} // namespace qor::EcClientFacade
