#pragma once

#include "CaseBookMemoServerTest.h"
#include "FacadeSession.h"
#include "ServerTestData.h"

namespace qor::test {

// The casebook note facade in-process with "anna", a member of Norrby, signed on there, which may sign in the
// journal type "Primary care".
class NoteServerTest : public CaseBookMemoServerTest {
protected:
    void SetUp() override
    {
        CaseBookMemoServerTest::SetUp();
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        m_unit = rows.AddUnit("Norrby");
        m_journalType = rows.AddJournalType("Primary care");
        rows.SetAccess(m_unit, m_journalType, 3);
        m_anna = rows.AddUser({"anna", "pw"});
        rows.AddMembership(m_anna, m_unit);
        m_annaDataId = rows.AddUserData(m_anna, "Anna Berg");
        m_session = {kEmbeddedServerName, OpenSession(m_anna, m_unit, kNoAdminLevel, m_annaDataId), m_unit};
    }

    FacadeSession m_session;
    int m_unit = 0;
    int m_journalType = 0;
    int m_anna = 0;
    int m_annaDataId = 0;
};

} // namespace qor::test
