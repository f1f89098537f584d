/*
 * Builds the column layouts of the cash register data sets, using the field names and sizes that
 * EcClientFacade.h declares. Each call returns a fresh list and keeps no state.
 */
#include "EcClientFacade.h"

#include "FieldDefBuilders.h"

namespace qor::EcClientFacade {

using namespace FieldDefBuilders;
using namespace Fields;

namespace {

// Makes a currency column, given by name and type alone; Amount of the session events uses it.
FieldDef Money(const QString& name)
{
    return {name, FieldType::Currency};
}

} // namespace

QList<FieldDef> UnitCashRegisterFields()
{
    return {Integer(kEcCashRegID), Integer(kEcModuleID), Text(kEcCashRegName, kNameSize),
            Text(kEcModuleName, kNameSize)};
}

QList<FieldDef> EcModuleFields()
{
    return {Integer(kEcModuleID), Text(kName, kNameSize), Memo(kSettings)};
}

QList<FieldDef> CodeRuleFields()
{
    return {Text(kEcCashRegCode, kCodeSize), Text(kEcPaymentTypeCode, kCodeSize), Text(kEcArticleCode, kCodeSize),
            Text(kEcOwnerCode, kCodeSize),   Text(kEcUnitCode, kCodeSize),        Text(kEcQorUnitCode, kCodeSize)};
}

QList<FieldDef> CashSessionFields()
{
    // Closed needs its own column because a null there marks the session as still open.
    return {Integer(kTrSessionID), Integer(kEcCashRegID), Moment(kStart), Moment(kClosed)};
}

QList<FieldDef> SessionEventFields()
{
    return {Integer(kTrSessionEventID), Integer(kTrSessionID), Integer(kEcCashRegID), Moment(kEventDate),
            Integer(kEventType),        Integer(kUserID),      Money(kAmount)};
}

} // namespace qor::EcClientFacade
