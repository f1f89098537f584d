/*
 * Builds the column layouts of the cash register, closed session and cash event data sets, a new
 * list on each call.
 */
#include "EcSessionHistoryFacade.h"

#include "FieldDefBuilders.h"

namespace qor::EcSessionHistoryFacade {

using namespace FieldDefBuilders;

namespace {

// Shared by Name and CashRegName, which both hold a register's name, so the two stay equally wide.
constexpr int kNameSize = 100;

} // namespace

QList<FieldDef> CashRegisterFields()
{
    return {Integer(QStringLiteral("EcCashRegID")), Text(QStringLiteral("Name"), kNameSize)};
}

QList<FieldDef> ClosedSessionFields()
{
    return {Integer(QStringLiteral("TrSessionID")),
            Integer(QStringLiteral("EcCashRegID")),
            Text(QStringLiteral("CashRegName"), kNameSize),
            Moment(QStringLiteral("Start")),
            Moment(QStringLiteral("Closed")),
            {QStringLiteral("Diff"), FieldType::Currency},
            Integer(QStringLiteral("ClosedBy"))};
}

QList<FieldDef> CashRegisterEventFields()
{
    // EcCashRegID stands last here but second in ClosedSessionFields, so positions do not carry
    // over.
    return {Integer(QStringLiteral("TrSessionID")), Moment(QStringLiteral("EventDate")),
            Integer(QStringLiteral("EventType")),   {QStringLiteral("Amount"), FieldType::Currency},
            Integer(QStringLiteral("UserID")),      Integer(QStringLiteral("EcCashRegID"))};
}

} // namespace qor::EcSessionHistoryFacade
