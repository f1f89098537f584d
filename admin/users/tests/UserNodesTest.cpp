/*
 * Exercises the console's user nodes on a scope tree over the embedded server: the users and
 * administrators of a unit, and the Users node that starts a list view and creates users. The
 * relation tests populate a node, add, edit or remove through it and compare its rows as lines of
 * text. The creation tests hand the node a fake view and check which user ids it is told.
 * Callbacks for modal dialogs have to be installed before the call that opens the dialog, as that
 * call returns only after the dialog closes.
 */
#include "AddWinUser.h"
#include "AdminUserFacade.h"
#include "AdminUserNodeServer.h"
#include "ChildControls.h"
#include "DataSetField.h"
#include "EditUser.h"
#include "FacadeProxy.h"
#include "ListWidgetCaptions.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"
#include "SelectUsers.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "UserNodes.h"
#include "WinUsers.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AdminUserFacade::Fields;

// The user list view as the console's node sees it: records what it is told.
class FakeUserList : public IZVUserList {
public:
    // Points into this object, so the widget lives no longer than the fake view.
    QWidget* Widget() override { return &widget; }
    void SetAxBorderStyle(int style) override { borderStyle = style; }
    void InitForm(const QString& ticket, const QString& facadeServer) override
    {
        started << ticket << facadeServer;
        // Copies the module list at the moment of the start; a list that came only afterwards
        // would leave "not told" here.
        modulesWhenStarted = modules;
    }
    void DoRefresh() override {}
    void AddNewUser(int userId) override { added << userId; }
    void SetModuleIDList(const QString& commaText) override { modules = commaText; }

    QWidget widget;
    // Starts at -1 so that the 0 a test expects can only come from a call.
    int borderStyle = -1;
    QStringList started;
    QString modules = QStringLiteral("not told");
    QString modulesWhenStarted;
    QList<int> added;
};

class UserNodesTest : public test::AdminUserNodeServer {
protected:
    template <typename Node>
    Node& Relation(int ownerId)
    {
        // The new node belongs to the server node's collection, and the test works on a reference
        // to it.
        auto& node = m_server.ScopeItems().Add<Node>(ownerId);
        node.Populate();
        node.SetExpanded(true);
        return node;
    }

    // Joins text, sub-items and image index with '|'. Anna, active and without a title, gives
    // "Anna Berg||anna||4"; the last empty place is her title, and the image becomes 8 when she is
    // inactive.
    static QStringList Rows(const TScopeItem& node)
    {
        QStringList rows;
        for (int i = 0; i < node.ResultItems().Count(); ++i) {
            const TResultItem& row = node.ResultItems().At(i);
            rows << (QStringList{row.Text()} + row.SubItems() + QStringList{QString::number(row.ImageIndex())}).join(u'|');
        }
        return rows;
    }

    // Picks the users of those texts in the next "Select user" and presses OK; m_offered then
    // holds what it offered.
    void PickNext(const QStringList& names, bool* unitsEnabled = nullptr)
    {
        // Shared with the callback, which fills the list only when the picker opens; until then
        // m_offered points to an empty list.
        auto offered = std::make_shared<QStringList>();
        // The capture copies the names and the pointers, so the arguments may go away, but the
        // bool behind unitsEnabled has to exist until the dialog has run.
        test::OnNextModal<TZVAddUsers>([=](TZVAddUsers& dialog) {
            auto* list = test::Control<QListWidget>(dialog, "lbUsers");
            *offered = test::ListCaptions(*list);
            if (unitsEnabled)
                *unitsEnabled = test::Control<QComboBox>(dialog, "cbUnits")->isEnabled();
            // Every row is set one way or the other, so a selection the dialog might open with
            // does not count.
            for (int row = 0; row < list->count(); ++row)
                list->item(row)->setSelected(names.contains(list->item(row)->text()));
            test::Control<QPushButton>(dialog, "btnOK")->click();
        });
        m_offered = offered;
    }

    static QStringList Names(DataSet& users)
    {
        QStringList names;
        for (users.First(); !users.Eof(); users.Next())
            names << users.FieldByName(kName).AsString();
        return names;
    }

    test::ScriptedDialogs m_dialogs;
    // Null until PickNext is called.
    std::shared_ptr<QStringList> m_offered;
};

// An inactive user stays listed in her unit, with image 8 in place of 4. The three others are
// linked to Norrby already, so Bo is all the picker has to offer.
TEST_P(UserNodesTest, AUnitsUsersAreListedAndAPickedUserIsAddedThroughTheRelationNode)
{
    SqlQuery(Db(), QStringLiteral("UPDATE users SET active = FALSE WHERE user_id = :user"))
        .Bind(QStringLiteral("user"), m_annaUserId)
        .Exec();
    auto& users = Relation<TZVUserRootInUnitItem>(m_norrby);
    EXPECT_EQ(Rows(users), (QStringList{QStringLiteral("Anna Berg||anna||8"), QStringLiteral("Nina Norrby||nina||4"),
                                        QStringLiteral("Sys Admin||sys||4")}));
    EXPECT_EQ(users.Text(), QStringLiteral("Users"));

    PickNext({QStringLiteral("Bo Ek")});
    users.AddLinks();

    EXPECT_EQ(*m_offered, QStringList{QStringLiteral("Bo Ek")}) << "active users not yet linked, of all units";
    EXPECT_EQ(Rows(users).size(), 4);
    EXPECT_TRUE(Rows(users).contains(QStringLiteral("Bo Ek||bo||4")));
}

// AddLinks has to read the rows again whatever becomes of its own link. Each half therefore makes
// a link through the facade, which the node does not notice, and then lets AddLinks fail to add
// one: first by a cancel, then by a refusal from the server.
TEST_P(UserNodesTest, AddUserShowsTheLinksOfOthersAlsoAfterACancelOrAFailure)
{
    // A cancelled picker.
    auto& users = Relation<TZVUserRootInUnitItem>(m_norrby);
    // Bo has to be missing at first, or finding him after the cancel would prove nothing.
    ASSERT_FALSE(Rows(users).contains(QStringLiteral("Bo Ek||bo||4")));
    FacadeProxy::Call(Sys(), AdminUserFacade::AddUnitUser, m_boUserId, m_norrby);
    test::OnNextModal<TZVAddUsers>([](TZVAddUsers& dialog) { dialog.reject(); });
    users.AddLinks();
    EXPECT_TRUE(Rows(users).contains(QStringLiteral("Bo Ek||bo||4")));

    // A refused link: an administrator of another unit.
    m_server.SetSessionTicket(m_nina);
    // Added after the change to Nina's session: she administers Norrby but not Söderby, so she
    // gets this node's rows while a link to the unit is refused.
    auto& otherUnit = Relation<TZVUserRootInUnitItem>(m_soderby);
    FacadeProxy::Call(Sys(), AdminUserFacade::AddUnitUser, m_annaUserId, m_soderby);
    const QStringList before = Rows(otherUnit);
    ASSERT_FALSE(before.contains(QStringLiteral("Anna Berg||anna||4")));
    test::OnNextModal<TZVAddUsers>([](TZVAddUsers& dialog) {
        auto* list = test::Control<QListWidget>(dialog, "lbUsers");
        ASSERT_GT(list->count(), 0);
        list->item(0)->setSelected(true);
        test::Control<QPushButton>(dialog, "btnOK")->click();
    });
    m_dialogs.AnswerMessage(mrOk);
    otherUnit.AddLinks();
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("The user or unit is outside the units you administer"));
    EXPECT_TRUE(Rows(otherUnit).contains(QStringLiteral("Anna Berg||anna||4")));
}

TEST_P(UserNodesTest, ARemovalAnsweredYesUnlinksTheUserAndARefusalKeepsTheRow)
{
    auto& users = Relation<TZVUserRootInUnitItem>(m_norrby);
    // The same row serves both calls, because a No leaves it in place; it is not used after the
    // removal.
    TResultItem& anna = users.ResultItems().At(0);
    ASSERT_EQ(anna.Text(), QStringLiteral("Anna Berg"));

    m_dialogs.AnswerMessage(mrNo);
    EXPECT_FALSE(users.RemoveLink(anna));
    m_dialogs.AnswerMessage(mrYes);
    EXPECT_TRUE(users.RemoveLink(anna));

    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Do you want to remove user: Anna Berg ?"));
    // Asks the server instead of the node, so the link itself is known to be gone and not just its
    // row.
    EXPECT_EQ(Names(*FacadeProxy::Call(Sys(), AdminUserFacade::GetUnitUsers, m_norrby)),
              (QStringList{QStringLiteral("Nina Norrby"), QStringLiteral("Sys Admin")}));

    m_server.SetSessionTicket(m_nina);
    auto& otherUnit = Relation<TZVUserRootInUnitItem>(m_soderby);
    // The replies follow the order of the boxes: Yes to the question, then OK to the error.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    EXPECT_FALSE(otherUnit.RemoveLink(otherUnit.ResultItems().At(0)));
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("The user or unit is outside the units you administer"));
}

TEST_P(UserNodesTest, ARowsPropertiesEditTheUserAndTheNodeShowsTheSavedData)
{
    auto& users = Relation<TZVUserRootInUnitItem>(m_norrby);
    test::OnNextModal<TZVEditUser>([](TZVEditUser& dialog) {
        auto* title = test::Control<QLineEdit>(dialog, "edtTitle");
        title->clear();
        QTest::keyClicks(title, QStringLiteral("Nurse"));
        test::Control<QPushButton>(dialog, "btnOK")->click();
    });

    users.OnResultProperties(users.ResultItems().At(0));

    // The title fills the sub-item that was empty before, without the test refreshing the node.
    EXPECT_EQ(Rows(users).first(), QStringLiteral("Anna Berg||anna|Nurse|4"));
}

// The picker is fixed to Norrby, so Bo, who is not in that unit, is missing, and Nina is left out
// because she is an administrator already.
TEST_P(UserNodesTest, TheAdministratorsPickerOffersOnlyTheUnitsUsersWithTheUnitFixed)
{
    auto& admins = Relation<TZVUserRootInUnitAdmin>(m_norrby);
    EXPECT_EQ(admins.Text(), QStringLiteral("Administrators"));
    EXPECT_EQ(Rows(admins), QStringList{QStringLiteral("Nina Norrby||nina||4")});
    // Starts as true, so the false expected below has to come from the dialog.
    bool unitsEnabled = true;

    PickNext({QStringLiteral("Anna Berg")}, &unitsEnabled);
    admins.AddLinks();

    EXPECT_EQ(*m_offered, (QStringList{QStringLiteral("Anna Berg"), QStringLiteral("Sys Admin")}));
    EXPECT_FALSE(unitsEnabled);
    EXPECT_EQ(Rows(admins), (QStringList{QStringLiteral("Anna Berg||anna||4"), QStringLiteral("Nina Norrby||nina||4")}));
}

TEST_P(UserNodesTest, TheUsersNodeStartsItsViewAndTellsItOfAUserCreatedInTheDialog)
{
    m_server.SetModuleList(QStringLiteral("8,22"));
    auto& node = m_server.ScopeItems().Add<TZVUserRootItem>();
    FakeUserList view;
    // Takes the console's part in handing the node its view; the node tells this view of the users
    // it creates.
    node.OnInitOCX(view);
    EXPECT_EQ(view.borderStyle, 0);
    EXPECT_EQ(view.started, (QStringList{m_sys, QString::fromLatin1(kEmbeddedServerName)}));
    EXPECT_EQ(view.modulesWhenStarted, "8,22") << "the server's modules are told before the start";

    test::OnNextModal<TZVEditUser>([](TZVEditUser& dialog) { dialog.reject(); });
    node.ActionNewUserExecute();
    EXPECT_TRUE(view.added.isEmpty()) << "a cancelled dialog saves nothing";

    test::OnNextModal<TZVEditUser>([](TZVEditUser& dialog) {
        // No password is typed, as the dialog of a new user comes with a generated one in both
        // fields.
        QTest::keyClicks(test::Control<QLineEdit>(dialog, "edtName"), QStringLiteral("Karin Lund"));
        QTest::keyClicks(test::Control<QLineEdit>(dialog, "edtUserName"), QStringLiteral("karin"));
        test::Control<QPushButton>(dialog, "btnOK")->click();
    });
    node.ActionNewUserExecute();
    EXPECT_EQ(view.added, QList<int>{UserIdOf(QStringLiteral("karin"))});
}

// Accepting with nothing selected is not a cancel but has to end like one: no user stored and no
// call to the view.
TEST_P(UserNodesTest, NewWindowsUserWithNothingPickedSavesNothing)
{
    auto& node = m_server.ScopeItems().Add<TZVUserRootItem>();
    FakeUserList view;
    node.OnInitOCX(view);
    test::OnNextModal<TZVAddWinUser>([](TZVAddWinUser& dialog) { dialog.accept(); });

    node.NewWindowsUserExecute();

    EXPECT_TRUE(view.added.isEmpty());
    EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("users")), 4);
}

TEST_P(UserNodesTest, NewWindowsUsersAreCreatedForThePickedAccounts)
{
    QTemporaryDir dir;
    QFile passwd(dir.filePath(QStringLiteral("passwd")));
    ASSERT_TRUE(passwd.open(QIODevice::WriteOnly));
    // The fifth field of a passwd line holds the full name: John Doe for jdoe, which gives the
    // initials JD, and nothing for mona, whose name and initials stay empty.
    passwd.write("jdoe:x:1000:1000:John Doe:/home/jdoe:/bin/bash\nmona:x:1001:1001::/home/mona:/bin/bash\n");
    // Closing writes out the buffered text before the account source reads the file.
    passwd.close();
    const auto source = NewPasswdFileAccountSource(passwd.fileName(), QStringLiteral("CLINIC"));
    // The installed source is global and passed as a raw pointer, so the local one has to outlive
    // its use and the previous one is kept to be put back.
    const AccountSource* previous = InstallAccountSource(source.get());
    auto& node = m_server.ScopeItems().Add<TZVUserRootItem>();
    FakeUserList view;
    node.OnInitOCX(view);
    test::OnNextModal<TZVAddWinUser>([](TZVAddWinUser& dialog) {
        auto* list = test::Control<QListWidget>(dialog, "lbUsers");
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setSelected(true);
        dialog.accept();
    });

    node.NewWindowsUserExecute();
    // Put back before the ASSERT below, which on failure would leave the test with a pointer to a
    // destroyed source installed.
    InstallAccountSource(previous);

    ASSERT_EQ(view.added.size(), 2);
    const struct {
        QString login;
        QString name;
        QString initial;
    } expected[] = {{QStringLiteral("CLINIC\\jdoe"), QStringLiteral("John Doe"), QStringLiteral("JD")},
                    {QStringLiteral("CLINIC\\mona"), QString(), QString()}};
    for (const auto& user : expected) {
        const int userId = UserIdOf(user.login);
        // Only membership is checked, so the order in which the accounts are saved is left open.
        EXPECT_TRUE(view.added.contains(userId)) << user.login.toStdString();
        FacadeDataSet stored = FacadeProxy::Call(Sys(), AdminUserFacade::GetUser, userId);
        stored->First();
        EXPECT_EQ(stored->FieldByName(kName).AsString(), user.name);
        EXPECT_EQ(stored->FieldByName(kInitial).AsString(), user.initial);
        EXPECT_TRUE(stored->FieldByName(kWinUser).AsBoolean());
        EXPECT_FALSE(stored->FieldByName(kSystemAdmin).AsBoolean());
    }
}

// Creates the runs of the tests above, one per backend.
INSTANTIATE_TEST_SUITE_P(Backends, UserNodesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
