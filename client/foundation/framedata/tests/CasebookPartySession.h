#pragma once

#include "FakeFrameDataServices.h"
#include "RegItem.h"
#include "SessionFacade.h"
#include "TestPartyContainer.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <memory>

namespace qor::test {

// A user's session on a server as a module test needs it: the process's frame data
// with an empty settings tree, and a party allowed to add and edit, of a patient's casebook
// (the container's kind may change) on services with the session's ticket and unit.
class CasebookPartySession {
public:
    struct Login {
        QString serverName;
        QString ticket;
        int userId = 0;
        int userDataId = 0;
        int unitId = 0;
        int patientId = 0;
        int journalTypeId = 0;
        QString loginName = {};
    };

    void Start(const Login& login)
    {
        frameData.ticket = login.ticket;
        frameData.unitId = login.unitId;
        frameData.serverName = login.serverName;
        party.SetFrameData(&frameData);
        party.SetContainer(&container);
        party.Patient().SetID(login.patientId);
        party.SetJournalTypeID(login.journalTypeId);
        party.SetAllowEdit(true);
        party.SetAllowNew(true);
        LoginResult result;
        result.Ticket = login.ticket;
        result.UserID = login.userId;
        result.UserDataID = login.userDataId;
        result.UnitID = login.unitId;
        result.LoginName = login.loginName;
        session.StartSession(login.serverName, result);
        session.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
    }

    void End() { session.EndSession(); }

    FakeFrameDataServices frameData;
    TestPartyContainer container{ContainerType::ctCasebook};
    TZVFrameData session;
    TZVParty party;
};

} // namespace qor::test
