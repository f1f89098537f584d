#pragma once

#include <QList>
#include <QString>

namespace qor {

// The ids of the party open in one container; ids only, never names or code numbers.
struct PartyIds {
    int ContainerIndex = -1;
    int PatientID = -1;
    int JournalTypeID = 0;
};

// What an error report tells of the running client. The session context implements it; it
// never hands out the ticket or a connection string.
class ErrorReportContext {
public:
    virtual ~ErrorReportContext() = default;

    virtual QString CustomerInfo() const = 0;
    virtual QString ClientVersion() const = 0;
    virtual QString ServerName() const = 0;
    virtual QString FacadeVersion() const = 0;
    virtual QString ServerVersion() const = 0;
    virtual int UserDataID() const = 0;
    virtual QString LoginName() const = 0;
    virtual int UnitID() const = 0;
    virtual int ActivePartyIndex() const = 0;
    virtual QList<PartyIds> Parties() const = 0;
};

} // namespace qor
