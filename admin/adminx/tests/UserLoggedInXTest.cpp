#include "AdminServerWorld.h"
#include "ChildControls.h"
#include "ComputerModule.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "ScriptedDialogs.h"
#include "SessionFacade.h"
#include "UserLoggedInX.h"

#include <QKeyEvent>
#include <QTreeWidget>
#include <QCoreApplication>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

class UserLoggedInXTest : public ::testing::Test {
protected:
    UserLoggedInXTest() : m_ticket(m_world.LoggedInServer().GetSessionTicket()), m_view(nullptr) {}

    // A client session of the demo user.
    QString LogIn(const QString& loginName)
    {
        return FacadeProxy::Call(FacadeSession{"embedded", {}}, SessionFacade::Login, loginName,
                                 QString::fromLatin1(test::TAdminServerWorld::kDemoPassword), QStringLiteral("QorClient"),
                                 ConsoleVersion(), std::nullopt)
            .Ticket;
    }

    QTreeWidget& List() { return *Control<QTreeWidget>(m_view, "lstSessions"); }

    // "login|program" of each row.
    QStringList Rows()
    {
        QStringList rows;
        for (int row = 0; row < List().topLevelItemCount(); ++row)
            rows << List().topLevelItem(row)->text(2) + '|' + List().topLevelItem(row)->text(5);
        return rows;
    }

    void Select(const QStringList& wanted)
    {
        List().clearSelection();
        for (int row = 0; row < List().topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = List().topLevelItem(row);
            item->setSelected(wanted.contains(item->text(2) + '|' + item->text(5)));
        }
    }

    // Whether the session of the ticket still answers.
    static bool Works(const QString& ticket)
    {
        try {
            FacadeProxy::Call(FacadeSession{"embedded", ticket}, SessionFacade::OpenLinkSession);
        } catch (const EOleException&) {
            return false;
        }
        return true;
    }

    void PressDelete()
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(&List(), &press);
    }

    test::TAdminServerWorld m_world;
    QString m_ticket;
    TZVUserLoggedInX m_view;
};

TEST_F(UserLoggedInXTest, TheSelectedSessionsAreLoggedOutAfterTheQuestion)
{
    const QString anna = LogIn("anna");
    const QString mads = LogIn("mads");
    m_view.InitForm(m_ticket, "embedded");
    ASSERT_TRUE(Rows().contains("anna|QorClient"));
    ASSERT_TRUE(Rows().contains("admin|QorAdmin"));
    EXPECT_TRUE(List().isColumnHidden(6));

    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    Select({"anna|QorClient", "mads|QorClient"});
    PressDelete();
    EXPECT_TRUE(Works(anna)) << "No keeps the sessions";
    PressDelete();
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    EXPECT_EQ(dialogs.Calls().at(1).text, "Do you want to logout the selected (2) user ?");
    EXPECT_FALSE(Works(anna));
    EXPECT_FALSE(Works(mads));
    EXPECT_FALSE(Rows().contains("anna|QorClient"));
    EXPECT_TRUE(Rows().contains("admin|QorAdmin"));

    List().clearSelection();
    PressDelete();
    EXPECT_EQ(dialogs.Calls().size(), 2u) << "no question without a selection";

    const QString again = LogIn("anna");
    m_view.DoRefresh();
    EXPECT_TRUE(Rows().contains("anna|QorClient"));
    EXPECT_TRUE(Works(again));
}

TEST_F(UserLoggedInXTest, OneFailingLogoutIsShownAndBothRowsStillGo)
{
    LogIn("anna");
    m_view.InitForm(m_ticket, "embedded");
    QTreeWidgetItem* anna = List().findItems("anna", Qt::MatchExactly, 2).value(0);
    ASSERT_NE(anna, nullptr);
    auto* stranger = new QTreeWidgetItem(&List(), {"Stranger", "", "stranger", "", "", "Word", "0"});
    anna->setSelected(true);
    stranger->setSelected(true);

    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    m_view.LogoutExecute();
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    EXPECT_EQ(dialogs.Calls().at(1).text, "The client program is not known");
    EXPECT_FALSE(Rows().contains("anna|QorClient"));
    EXPECT_FALSE(Rows().contains("stranger|Word"));
}

TEST_F(UserLoggedInXTest, OneSelectedRowIsAskedForByName)
{
    LogIn("anna");
    m_view.InitForm(m_ticket, "embedded");
    Select({"anna|QorClient"});
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrNo);
    m_view.LogoutExecute();
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    const QString name = List().selectedItems().value(0)->text(0);
    EXPECT_EQ(dialogs.Calls().front().text, "Do you want to logout the user: " + name + " ?");
    EXPECT_TRUE(Rows().contains("anna|QorClient"));
}

} // namespace
} // namespace qor
