#pragma once

#include "FacadeSession.h"
#include "ZVPerson.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace qor {

class TZVdaModule; // a data module; defined by the framework
class TZVParty;

// The kind of a frameset container.
enum class ContainerType : quint8 {
    ctNone = 0,
    ctUser = 1, // "My work"
    ctCasebook = 2,
    ctPatientAdm = 3, // patient administration
};

// The frameset container a party belongs to.
class IPartyContainer {
public:
    virtual ~IPartyContainer() = default;
    virtual ContainerType Kind() const = 0;
    // In the container's order; the container keeps them.
    virtual QList<TZVdaModule*> Modules() const = 0;
    // Lets the user confirm the party's working date and care provider; false when cancelled.
    virtual bool ConfirmWorkingDate(TZVParty& party) = 0;
};

// What a party takes from the session context.
class IFrameDataServices {
public:
    virtual ~IFrameDataServices() = default;
    virtual TZVPerson LoginUser() const = 0;
    // The facade server and the session's ticket; "" while logged out.
    virtual QString ServerName() const = 0;
    virtual QString Ticket() const = 0;
    // The login unit.
    virtual int UnitID() const = 0;
    // Server, ticket and unit, as facade calls take them.
    FacadeSession Facade() const { return {ServerName(), Ticket(), UnitID()}; }
    virtual QString UnitName() = 0;
    // "" for an unknown journal type.
    virtual QString GetCaseBookName(int journalTypeId) = 0;
};

} // namespace qor
