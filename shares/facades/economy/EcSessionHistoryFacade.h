#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"

#include <QDateTime>
#include <QList>

// The history of an economy module's cash registers: its registers, their closed sessions and
// their cash events since a day, operations of the "EcClient" co-class (docs/protocol.md, EcClient
// session history).
namespace qor::EcSessionHistoryFacade {

inline constexpr FacadeCoClass kCoClass{"EcClient"};
using enum FacadeAccess;

// EcCashRegID, Name.
QList<FieldDef> CashRegisterFields();
// TrSessionID, EcCashRegID, CashRegName, Start, Closed, Diff (Currency: cash surplus less cash
// deficit), ClosedBy (user id, 0 when unknown).
QList<FieldDef> ClosedSessionFields();
// TrSessionID, EventDate, EventType, Amount (Currency), UserID, EcCashRegID.
QList<FieldDef> CashRegisterEventFields();

// The module's active cash registers the caller uses, by name; 1101 unless the caller uses the module.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetCashRegisters{kCoClass, "GetCashRegisters", Read};
// The closed sessions of those cash registers stopped from the day of fromDate on, by register
// name and start; 1101 as GetCashRegisters.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId, QDateTime fromDate)> GetClosedCashSessions{kCoClass,
                                                                                                   "GetClosedCashSessions", Read};
// The cash register's events from the day of fromDate on, by EventDate; 1100, 244 and 1102 as the
// cash register operations.
inline constexpr FacadeOp<FacadeDataSet(int ecCashRegId, QDateTime fromDate)> GetCashRegisterEvents{kCoClass,
                                                                                                    "GetCashRegisterEvents",
                                                                                                    Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetCashRegisters, GetClosedCashSessions, GetCashRegisterEvents};

} // namespace qor::EcSessionHistoryFacade
