#include "MainForm.h"

#include "QtPrinters.h"
#include "ScriptedDialogs.h"
#include "XmlError.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace qor {
namespace {

// The server's core without a bus: no client is subscribed, so nothing is called.
class MainFormTest : public ::testing::Test {
protected:
    TMainForm m_form{QDBusConnection(QStringLiteral("no-bus"))};
};

TEST_F(MainFormTest, TheCountShownIsThatOfTheListTheLastSinkJoined)
{
    m_form.AddEventSink(QStringLiteral(":1.1"), 2);
    m_form.AddEventSink(QStringLiteral(":1.2"), 2);
    m_form.AddEventSink(QStringLiteral(":1.3"), 1);
    EXPECT_EQ(m_form.ClientCountText(), QStringLiteral("1 Clients connected"));

    m_form.AddEventSink(QStringLiteral(":1.4"), 1);
    m_form.AddEventSink(QStringLiteral(":1.5"), 2);
    EXPECT_EQ(m_form.ClientCountText(), QStringLiteral("5 Clients connected"));

    m_form.RemoveEventSink(QStringLiteral(":1.3"), 1);
    EXPECT_EQ(m_form.ClientCountText(), QStringLiteral("1 Clients connected"));
    EXPECT_EQ(m_form.SinkCount(), 4);
}

TEST_F(MainFormTest, AModuleLaunchThatFailsIsShownInAMessageBoxAndTheNextPostedWorkStillRuns)
{
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    QSignalSpy done(&m_form, &TMainForm::PostedWorkDone);
    m_form.PostExecute(7, QStringLiteral("<DATA/>")); // no client has logged in: the launch fails
    QCoreApplication::processEvents();
    ASSERT_EQ(done.count(), 1);
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtError);
    EXPECT_EQ(dialogs.Calls()[0].buttons, mbOK);
    EXPECT_FALSE(dialogs.Calls()[0].text.isEmpty());
    EXPECT_EQ(dialogs.Calls()[0].text, m_form.ErrorText()) << "the window's label shows it too";

    m_form.PostDataEvent(QStringLiteral("OnNewData"), 3, 4); // no sinks: nothing to fail
    QCoreApplication::processEvents();
    EXPECT_EQ(done.count(), 2);
    EXPECT_EQ(dialogs.Calls().size(), 1u);
}

TEST_F(MainFormTest, AnEventObjectTakesOneSinkOfAProgram)
{
    m_form.AddEventSink(QStringLiteral(":1.7"), 1);
    EXPECT_THROW(m_form.AddEventSink(QStringLiteral(":1.7"), 1), ECannotConnectError);
    EXPECT_NO_THROW(m_form.AddEventSink(QStringLiteral(":1.7"), 2));
    EXPECT_EQ(m_form.SinkCount(), 2);
}

TEST_F(MainFormTest, SubscriptionAndStateFollowTheClient)
{
    EXPECT_EQ(m_form.QorConnectedText(), QStringLiteral("Qor is not connected"));
    m_form.Subscribe(QStringLiteral(":1.9"));
    EXPECT_EQ(m_form.QorConnectedText(), QStringLiteral("Qor is connected"));
    EXPECT_FALSE(m_form.IsQorLoggedIn());
    m_form.SetState(QStringLiteral("<QorINSCOMDOC><DOCVER>1.04</DOCVER></QorINSCOMDOC>"));
    EXPECT_TRUE(m_form.IsQorLoggedIn());

    // A state that is not well-formed is refused; the document bound before stays.
    EXPECT_THROW(m_form.SetState(QStringLiteral("<QorINSCOMDOC>")), XmlError);
    EXPECT_TRUE(m_form.IsQorLoggedIn());

    m_form.Subscribe(QStringLiteral(":1.10"));
    EXPECT_EQ(m_form.ClientName(), QStringLiteral(":1.10"));
    m_form.UnSubscribe();
    EXPECT_FALSE(m_form.IsQorConnected());
    EXPECT_FALSE(m_form.IsQorLoggedIn());
    EXPECT_EQ(m_form.ExecuteCommand(QStringLiteral("[CLOSE_JOURNAL]")), -1);
}

TEST_F(MainFormTest, ATemplateWithoutVariablesNeedsNoStateAndOneWithThemFailsWithoutAClient)
{
    EXPECT_EQ(m_form.Parse(QStringLiteral("plain <#FUNCTION.NAME_MARK.Ann Lee|21>")), QStringLiteral("plain Ann *Lee"));
    EXPECT_EQ(m_form.Parse(QStringLiteral("no tags")), QStringLiteral("no tags"));
    EXPECT_THROW(m_form.Parse(QStringLiteral("<#PATIENT_NAME>")), EIntSrvError);
}

} // namespace
} // namespace qor
