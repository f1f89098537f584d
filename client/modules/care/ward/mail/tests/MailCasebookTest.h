#pragma once

#include "CasebookClock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FrameSetClientWorld.h"
#include "GetPatientFacadeOperations.h"
#include "MailSettings.h"
#include "MailWorld.h"
#include "Mail_Data.h"
#include "ModuleBusRecorder.h"
#include "ModuleCasebookTest.h"
#include "UserList.h"
#include "RecordedReport.h"
#include "SqlQuery.h"

namespace qor::test {

// The mail server with Anna at Norrby on the client side, in Märta's "Primary care" casebook
// unless a test changes the container: the session's frame data, the party, the mail module on
// it, the commands it ran, the reports it printed, scripted dialogs and a bus of the test's own.
// Bo writes to Anna through the facade.
class MailCasebookTest : protected CasebookClock, public TOwnBusModuleCasebookTest<TFrameSetClientWorld<MailWorld>, TZVMailData> {
protected:
    MailCasebookTest() : CasebookClock(QDateTime(QDate(2026, 3, 2), QTime(9, 0))) {}

    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        TFrameSetClientWorld::RegisterFacades(dispatcher);
        RegisterGetPatientFacade(dispatcher);
        RegisterUserListFacade(dispatcher);
    }

    void SetUp() override
    {
        TOwnBusModuleCasebookTest::SetUp();
        if (IsSkipped())
            return;
        SqlQuery(Db(), QStringLiteral("UPDATE user_data SET initial = 'AB' WHERE user_data_id = :id"))
            .Bind(QStringLiteral("id"), m_annaDataId)
            .Exec();
        OpenCasebook(m_marta, m_primary);
        m_session.SetOnNotification([this](const QString& text, const QString&) { m_notifications << text; });
    }

    std::unique_ptr<TZVMailData> MakeModule() override { return MakeModule(m_party); }

    std::unique_ptr<TZVMailData> MakeModule(TZVParty& party)
    {
        auto module = std::make_unique<TZVMailData>(nullptr, m_bus);
        module->SetParty(&party);
        module->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
        module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            m_printed << RecordReport(report, directPrint);
            return m_printAnswers.isEmpty() || m_printAnswers.takeFirst();
        });
        module->SetPopUpShower([this](int level) {
            m_popUps << level;
            return false;
        });
        module->SetForegroundProbe([this] { return m_inForeground; });
        return module;
    }

    // Bo's message to Anna; the id of Anna's copy.
    int MailFromBo(Message message)
    {
        if (message.receivers.isEmpty())
            message.receivers = {m_annaUserId};
        Send(Bo(), message);
        return InboxCopy(m_annaUserId, message.subject);
    }

    TZVMailSettings Settings() { return TZVMailSettings(GetMailSettingsRoot(*m_session.Settings())); }

    ModuleBusRecorder m_recorder{m_bus, TModuleID::miMail, ModuleBusRecorder::Notifications::Recorded};
    QList<TRecordedReport> m_printed;
    QList<bool> m_printAnswers;
    QStringList m_notifications;
    QList<int> m_popUps;
    bool m_inForeground = true;
};

} // namespace qor::test
