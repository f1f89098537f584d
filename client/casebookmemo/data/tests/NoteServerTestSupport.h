#pragma once

#include "CaseBookMemoServerTest.h"
#include "FacadeSession.h"
#include "ServerTestData.h"

namespace qor::test {

// The casebook note facade in-process with "anna" signed on at Norrby, which may sign in the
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
        const int anna = rows.AddUser({"anna", "pw"});
        m_annaDataId = rows.AddUserData(anna, "Anna Berg");
        m_session = {kEmbeddedServerName, OpenSession(anna, m_unit, kNoAdminLevel, m_annaDataId)};
    }

    FacadeSession m_session;
    int m_unit = 0;
    int m_journalType = 0;
    int m_annaDataId = 0;
};

} // namespace qor::test
