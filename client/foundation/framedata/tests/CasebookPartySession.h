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
// (the container's kind may change) with the user as care provider, on services with the
// session's ticket and unit.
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
        int adminLevel = 0;
    };

    void Start(const Login& login)
    {
        m_login = login;
        frameData.ticket = login.ticket;
        frameData.unitId = login.unitId;
        frameData.serverName = login.serverName;
        party.SetFrameData(&frameData);
        party.SetContainer(&container);
        party.Patient().SetID(login.patientId);
        party.SetJournalTypeID(login.journalTypeId);
        party.SetAllowEdit(true);
        party.SetAllowNew(true);
        party.CareLiable().SetID(login.userId);
        party.CareLiable().SetDataID(login.userDataId);
        StartSession();
    }

    // The session of the login Start was given; it reads the user's unit when it starts.
    void StartSession()
    {
        LoginResult result;
        result.Ticket = m_login.ticket;
        result.UserID = m_login.userId;
        result.UserDataID = m_login.userDataId;
        result.UnitID = m_login.unitId;
        result.LoginName = m_login.loginName;
        result.AdminLevel = m_login.adminLevel;
        session.StartSession(m_login.serverName, result);
        session.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
    }

    void End() { session.EndSession(); }

    // The admin level the next StartSession gives the session (0 none).
    void SetAdminLevel(int level) { m_login.adminLevel = level; }

    FakeFrameDataServices frameData;
    TestPartyContainer container{ContainerType::ctCasebook};
    TZVFrameData session;
    TZVParty party;

private:
    Login m_login;
};

} // namespace qor::test
