/*
 * Runs SendModuleMessage against a scripted facade and observes it from three sides: the facade
 * calls in order, the notifications on the application bus and the texts of the dialogs. The
 * fixture supplies the frame data with an empty settings tree, and each test sets the
 * confirmations and failures it needs before it sends. Together the tests cover a plain send, the
 * owner's refusal on either server call, the two confirmations and the failures that are passed
 * on.
 */
#include "BusMessages.h"
#include "CommunicationSettings.h"
#include "DataRowFacadeProxy.h"
#include "FacadeErrors.h"
#include "RegItem.h"
#include "ScriptedDialogs.h"
#include "SendModuleMessage.h"
#include "SettingsPaths.h"
#include "ZVBusDispatcher.h"
#include "ZVFrameData.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Builds the exception a facade call raises for a server code: the code is added to
// kFacadeErrorBase, so 136 travels as the base plus 136.
EOleException ServerError(int code)
{
    return EOleException(kFacadeErrorBase + quint32(code), FacadeErrorMessage(code));
}

// A module facade that records its calls and fails the steps it is told to.
class ScriptedMsgOut final : public IDRMsgOut {
public:
    int CreateOutMessage(const QString& ticket, const QString& messageXml, int receiverAddressId, int unitId, int patientId,
                         int ownerId, int receiverPersonId) override
    {
        // The call is recorded before it may fail, so a refused step still appears in the list.
        calls << QStringLiteral("CreateOutMessage %1 %2 %3 %4 %5 %6 %7")
                     .arg(ticket, messageXml)
                     .arg(receiverAddressId)
                     .arg(unitId)
                     .arg(patientId)
                     .arg(ownerId)
                     .arg(receiverPersonId);
        Fail(createFailure);
        // SendOutMessage has to receive this id, which is why the expected call ends in 77.
        return 77;
    }
    void SendOutMessage(const QString& ticket, int dataRowId, int version, int messageId) override
    {
        calls << QStringLiteral("SendOutMessage %1 %2 %3 %4").arg(ticket).arg(dataRowId).arg(version).arg(messageId);
        Fail(sendFailure);
    }
    void AddToSendList(const QString& ticket, int dataRowId, const QString& title) override
    {
        calls << QStringLiteral("AddToSendList %1 %2 %3").arg(ticket).arg(dataRowId).arg(title);
        Fail(addFailure);
    }

    // An empty function lets its step succeed; a set one is expected to throw.
    std::function<void()> createFailure;
    std::function<void()> sendFailure;
    std::function<void()> addFailure;
    QStringList calls;

private:
    static void Fail(const std::function<void()>& failure)
    {
        if (failure)
            failure();
    }
};

class SendModuleMessageTest : public ::testing::Test {
protected:
    SendModuleMessageTest()
    {
        m_frameData.SetSettings(std::make_unique<TRegItem>());
        // With m_listener as the context object the connection ends when the fixture is destroyed,
        // so the bus does not call into a finished test.
        QObject::connect(&ApplicationBus(), &TZVBusDispatcher::WindowMessage, &m_listener,
                         [this](uint msg, quintptr wParam, qintptr lParam) {
                             if (msg == WM_NOTIFY_CODE)
                                 m_notified << QStringLiteral("%1 %2").arg(wParam).arg(lParam);
                         });
    }

    TZVCommunicationSettings Settings() { return TZVCommunicationSettings(m_frameData.Settings()); }

    void Send()
    {
        // The numbers all differ, so two swapped arguments would change the recorded calls.
        SendModuleMessage(m_msgOut, "ticket", 12, 3, "<QorMessage/>", 40, 5, 6, 8, 0, "Document to Dr Lund");
        // The notification is posted, not sent, so the queue is emptied here before a test looks
        // at m_notified.
        QCoreApplication::sendPostedEvents();
    }

    // The texts of all dialogs shown so far in the test, in order; they add up over several sends.
    QStringList Dialogs() const
    {
        QStringList texts;
        for (const test::DialogCall& call : m_dialogs.Calls())
            texts << call.text;
        return texts;
    }

    TZVFrameData m_frameData;
    test::ScriptedDialogs m_dialogs;
    ScriptedMsgOut m_msgOut;
    QObject m_listener;
    QStringList m_notified;
};

TEST_F(SendModuleMessageTest, ASendCreatesAndSendsAndTellsTheOutbox)
{
    Send();
    EXPECT_EQ(m_msgOut.calls, (QStringList{"CreateOutMessage ticket <QorMessage/> 40 5 6 8 0", "SendOutMessage ticket 12 3 77"}));
    // The first number is the wParam, 0, and the second is the outbox code in the lParam.
    EXPECT_EQ(m_notified, QStringList{"0 2026"});
    EXPECT_TRUE(Dialogs().isEmpty()) << "no confirmation without the setting";
    EXPECT_NE(m_frameData.Settings()->Find(ModuleSettingsPath(TModuleID::miCommunication)), nullptr)
        << "the first send makes the settings item";
}

// Both confirmations are switched on, so the test also shows that a listed row gets the list's
// text and not the one for a sent message.
TEST_F(SendModuleMessageTest, TheOwnersRefusalOnEitherStepPutsTheRowOnTheToSendList)
{
    Settings().SetConfOutBox(true);
    Settings().SetConfToSend(true);
    // A refused creation leaves two calls and a refused sending three; in both cases the last one
    // is AddToSendList.
    for (std::function<void()> ScriptedMsgOut::*step : {&ScriptedMsgOut::createFailure, &ScriptedMsgOut::sendFailure}) {
        // A fresh facade drops the calls and the failure of the previous round.
        m_msgOut = {};
        m_msgOut.*step = [] { throw ServerError(kMessageMustBeSentByOwnerCode); };
        // Dialogs are not reset between the rounds, so only those after this count are compared.
        const auto dialogsBefore = Dialogs().size();
        m_dialogs.AnswerMessage(mrOk);
        Send();
        EXPECT_EQ(m_msgOut.calls.last(), "AddToSendList ticket 12 Document to Dr Lund");
        EXPECT_EQ(Dialogs().mid(dialogsBefore), QStringList{"Message added to \"To send\" list."});
    }
    EXPECT_TRUE(m_notified.isEmpty());
}

TEST_F(SendModuleMessageTest, TheConfirmationsFollowTheSettings)
{
    Settings().SetConfOutBox(true);
    m_dialogs.AnswerMessage(mrOk);
    Send();
    EXPECT_EQ(Dialogs(), QStringList{"Message has been sent."});
    EXPECT_EQ(m_dialogs.Calls().front().type, MsgDlgType::mtInformation);
    EXPECT_EQ(m_dialogs.Calls().front().buttons, MsgDlgButtons(mbOK));

    // ConfToSend is still off, so the refused second send adds the row silently and the count
    // stays at the one dialog of the first send.
    m_msgOut.sendFailure = [] { throw ServerError(kMessageMustBeSentByOwnerCode); };
    Send();
    EXPECT_EQ(Dialogs().size(), 1) << "no confirmation of the list without its setting";
}

// Only a server code 136 is the owner's refusal; everything else reaches the caller, with
// neither a bus message nor a dialog.
TEST_F(SendModuleMessageTest, OtherFailuresReachTheCallerUnchanged)
{
    struct Case {
        const char* name;
        std::function<void()> ScriptedMsgOut::*step;
        std::function<void()> failure;
    };
    // The third case throws a plain Exception with the refusal's text. It is not an EOleException,
    // so the handler does not see it and the row is not listed.
    const Case cases[] = {
        {"no EID", &ScriptedMsgOut::sendFailure, [] { throw ServerError(270); }},
        {"inactive type", &ScriptedMsgOut::createFailure, [] { throw ServerError(271); }},
        {"the text of 136 without its code", &ScriptedMsgOut::sendFailure,
         [] { throw Exception(FacadeErrorMessage(kMessageMustBeSentByOwnerCode)); }},
        {"the list refused", &ScriptedMsgOut::addFailure, [] { throw ServerError(15); }},
    };
    Settings().SetConfOutBox(true);
    Settings().SetConfToSend(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_msgOut = {};
        m_msgOut.*c.step = c.failure;
        // AddToSendList is reached only after a refusal, so this case needs the owner's refusal
        // first and then its own failure.
        if (c.step == &ScriptedMsgOut::addFailure)
            m_msgOut.sendFailure = [] { throw ServerError(kMessageMustBeSentByOwnerCode); };
        // EXPECT_THROW also accepts derived types, so this covers the server errors and the plain
        // exception alike.
        EXPECT_THROW(Send(), Exception);
    }
    EXPECT_TRUE(m_notified.isEmpty());
    EXPECT_TRUE(Dialogs().isEmpty());
}

} // namespace
} // namespace qor
