/*
 * Decodes the CBOR answers of the login operations into plain structs, reading items by position.
 */
#include "SessionFacade.h"

namespace qor {

LoginResult FacadeResults<LoginResult>::Decode(const QCborArray& results)
{
    LoginResult login;
    // The indexes are the contract with the sender: inserting a result before the end shifts every
    // later one.
    login.Ticket = ArgString(results, 0, FacadeItem::Result);
    login.UserID = ArgInt(results, 1, FacadeItem::Result);
    login.UserDataID = ArgInt(results, 2, FacadeItem::Result);
    login.UnitID = ArgInt(results, 3, FacadeItem::Result);
    login.CustomerInfo = ArgString(results, 4, FacadeItem::Result);
    login.LoginName = ArgString(results, 5, FacadeItem::Result);
    login.AdminLevel = ArgInt(results, 6, FacadeItem::Result);
    return login;
}

QList<LoginUnit> FacadeCodec<QList<LoginUnit>>::Decode(const QCborArray& items, qsizetype index, FacadeItem role)
{
    const QCborArray units = ArgArray(items, index, role);
    QList<LoginUnit> result;
    // Keeps the sender's order, in which the default unit comes first: [[3,"A"],[8,"B"]] gives
    // units 3 and 8, and an empty array an empty list.
    for (qsizetype i = 0; i < units.size(); ++i) {
        const QCborArray unit = ArgArray(units, i, role);
        result.append({ArgInt(unit, 0, role), ArgString(unit, 1, role)});
    }
    return result;
}

} // namespace qor
