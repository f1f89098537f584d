#pragma once

#include <QString>

namespace qor {

class TZVParty;
class TZVFrameData;

// The client state document (root "QorINSCOMDOC", version "1.04") the integration server fills
// templates from: the client's status, the time and program, and with a party of the session
// also the link's ticket, facade server, user, unit, customer and the party's casebook,
// care-liable person and patient. The ticket is the integration link's (TZVLinkSession), never
// the client's own.
class TZVXMLParty {
public:
    const TZVParty* Party = nullptr;
    // The session the party belongs to; the party part is left out without it.
    TZVFrameData* FrameData = nullptr;
    QString LinkTicket;
    QString State;
    QString Action;

    QString GetXML() const;
};

// The text of the user's administration level: "AD_NONE", "AD_LOCAL", "AD_SYSTEM"; empty else.
QString AdminLevelText(int adminLevel);

} // namespace qor
