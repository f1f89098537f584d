#pragma once

#include "ClassAdminScope.h"
#include "ClassAdminServer.h"
#include "ClassAdmin_Data.h"
#include "ManualClock.h"
#include "ModuleCasebookTest.h"
#include "RecordedReport.h"

namespace qor::test {

// The class administration module on Alva's "Primary care" casebook in the class administration
// world, on 2025-10-06, with the reports it printed and the scope its dialogs get.
class ClassAdminModuleTest : public TModuleCasebookTest<ClassAdminWorld, TZVClassAdminData> {
protected:
    int CasebookPatientId() const override { return m_alva; }

    void SetUp() override
    {
        TModuleCasebookTest::SetUp();
        if (IsSkipped())
            return;
        m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            m_printed << RecordReport(report, directPrint);
            return true;
        });
    }

    // Anna's session and the client's login get the system administrator's level.
    void BecomeAdministrator()
    {
        m_anna = OpenSession(m_annaUserId, m_norrby, kSystemAdminLevel, m_annaDataId);
        m_frameData.ticket = m_anna;
        m_session.EndSession();
        LoginResult login;
        login.Ticket = m_anna;
        login.UserID = m_annaUserId;
        login.UserDataID = m_annaDataId;
        login.UnitID = m_norrby;
        login.LoginName = QStringLiteral("anna");
        login.AdminLevel = kSystemAdminLevel;
        m_session.StartSession(QString::fromLatin1(kEmbeddedServerName), login);
    }

    // What the editor would hand its dialogs: the school year 2025/26 at Ekskolan, the class.
    TClassAdminScope Scope(int classId, const QDate& viewDate = QDate(2025, 10, 6)) const
    {
        return {m_module.get(), Id(QStringLiteral("2025/26")), Id(QStringLiteral("Ekskolan")), classId, kYearStart, kYearEnd,
                viewDate};
    }

    ManualClock m_clock{QDateTime(QDate(2025, 10, 6), QTime(10, 0))};
    QList<TRecordedReport> m_printed;
};

} // namespace qor::test
