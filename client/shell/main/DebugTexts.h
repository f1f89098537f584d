#pragma once

#include <QString>

namespace qor {

class TZVDataRowLinkList;
class TZVParty;
class TZVPerson;

// What the session adds to a party in the container report.
struct TDebugSession {
    int PartyIndex = -1;
    quint8 AdminLevel = 0; // 0 none, 1 local, 2 system
    QString Server;
    int UnitID = -1;
    QString UnitName;
};

// The support texts of the Debug menu. The session ticket is never part of them.
QString ContainerDebugText(const TZVParty& party, const TZVPerson& loginUser, const TDebugSession& session);
QString LinksDebugText(const TZVDataRowLinkList& clientLinks, const TZVDataRowLinkList& systemLinks);

} // namespace qor
