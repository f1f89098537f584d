/*
 * Runs the attestation settings nodes of the admin console and their edit dialog against a demo
 * server, and checks the outcome in three places: the node texts, the scripted message boxes and
 * the sign_delegations table. The fixture empties that table, so a test starts from the rows it
 * stores itself, and then opens the root node and a user node, which read them. A dialog is driven
 * by a callback registered before the command that opens it, and message boxes take answers queued
 * beforehand. The last test leaves the fixture out because it checks the demo's own rows.
 */
#include "AdminServerWorld.h"
#include "Clock.h"
#include "ComputerModule.h"
#include "DateUtils.h"
#include "EditDeleSign.h"
#include "MnemonicLabels.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"
#include "SignNodes.h"
#include "SqlQuery.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace qor {
namespace {

using test::ResultRowTexts;

// "Attestation settings" below the logged-in demo server, with two of its users, the user
// selection answering what the test puts into m_chosen.
class SignNodesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests' own settings, without the demo's.
        SqlQuery(m_world.Db(), "DELETE FROM sign_delegations").Exec();
        // A user can have several user_data records; the one with the highest user_data_id
        // supplies the name, so the join gives one row per user.
        SqlQuery query(m_world.Db(), "SELECT u.user_id, d.name FROM users u JOIN user_data d ON d.user_data_id = "
                                     "(SELECT MAX(n.user_data_id) FROM user_data n WHERE n.user_id = u.user_id) "
                                     "ORDER BY u.user_id");
        query.Exec();
        while (query.Next() && m_users.size() < 2)
            m_users.append({query.Value(0).toInt(), query.Value(1).toString()});
        // A fatal failure in SetUp keeps the test body from running, so the tests may index
        // m_users[0] and m_users[1] without a check of their own.
        ASSERT_EQ(m_users.size(), 2);
        // The selection hook reads m_chosen when it is called, not now, so a test can change the
        // answer between two clicks in the same dialog.
        SetSignUserSelection([this](const QString&, const QString&) { return m_chosen; });
    }
    // The hook captured this fixture, so it is replaced by an empty one before the fixture is
    // destroyed.
    void TearDown() override { SetSignUserSelection({}); }

    // Store writes straight to the table, so the node is refreshed on each call to pick up rows
    // added since it was last read. Call it after the rows are stored.
    TZVSignRootItem& Root()
    {
        auto& root = dynamic_cast<TZVSignRootItem&>(*m_world.LoggedInServer().FindChild("Attestation settings"));
        root.SetExpanded(true);
        root.Refresh();
        return root;
    }

    // The index is the position under the root, which need not match the position in m_users. A
    // child of another type makes the reference cast throw and fails the test.
    TZVSignUserItem& UserNode(TZVSignRootItem& root, int index)
    {
        auto& node = dynamic_cast<TZVSignUserItem&>(root.ScopeItems().At(index));
        node.SetExpanded(true);
        node.Refresh();
        return node;
    }

    // The end date is always NULL here. An invalid QVariant as from stores a row without a start
    // date as well.
    void Store(int userId, int signForId, const QString& type, const QVariant& from)
    {
        SqlQuery(m_world.Db(), "INSERT INTO sign_delegations (user_id, sign_for_id, from_date, to_date, delegate_type) "
                               "VALUES (:u, :s, :f, NULL, :t)")
            .Bind("u", userId)
            .Bind("s", signForId)
            .Bind("f", from)
            .Bind("t", type)
            .Exec();
    }

    // Dates are reduced to "date" or "-", so that comparisons do not depend on how they are
    // stored. User 3 signing for user 5 from some day on, with no end, as type D, reads "3 5 date
    // - D".
    QStringList Stored()
    {
        SqlQuery query(m_world.Db(), "SELECT user_id, sign_for_id, from_date, to_date, delegate_type FROM sign_delegations "
                                     "ORDER BY user_id, sign_for_id");
        query.Exec();
        QStringList rows;
        while (query.Next())
            rows << QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(query.Value(0).toInt())
                        .arg(query.Value(1).toInt())
                        .arg(query.Value(2).isNull() ? "-" : "date")
                        .arg(query.Value(3).isNull() ? "-" : "date")
                        .arg(query.Value(4).toString());
        return rows;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
    QList<TChosenUser> m_users;
    std::optional<QList<TChosenUser>> m_chosen;
};

TEST_F(SignNodesTest, TheRootListsTheUsersWithSettingsAndEachUserTheirRows)
{
    const QDateTime may(QDate(2026, 5, 1), QTime(0, 0));
    // The two rows mirror each other: one user has a start date and type D, the other no dates and
    // type C, so mixed-up users or columns would show.
    Store(m_users[0].userId, m_users[1].userId, "D", may);
    Store(m_users[1].userId, m_users[0].userId, "C", QVariant());
    TZVSignRootItem& root = Root();
    ASSERT_EQ(root.ScopeItems().Count(), 2);
    QStringList users;
    for (int i = 0; i < 2; ++i)
        users << root.ScopeItems().At(i).Text();
    EXPECT_TRUE(users.contains(m_users[0].name) && users.contains(m_users[1].name)) << users.join(", ").toStdString();

    // The order of the user nodes is not part of this test, so the position is looked up by name.
    // With two nodes, 1 - first is the other one: 0 gives 1 and 1 gives 0.
    const int first = users.indexOf(m_users[0].name);
    const QString rowText = ResultRowTexts(UserNode(root, first), " | ").value(0);
    EXPECT_TRUE(rowText.startsWith(m_users[1].name + " | ")) << rowText.toStdString();
    // The cells are name, title, from, to and type. The open end leaves an empty cell between two
    // separators; the title is not compared.
    EXPECT_TRUE(rowText.endsWith(DateToShortStr(false, may) + " |  | Delegated")) << rowText.toStdString();
    EXPECT_TRUE(ResultRowTexts(UserNode(root, 1 - first), " | ").value(0).endsWith(" |  |  | Contrasign"));
}

TEST_F(SignNodesTest, NewOnAUserNodeFixesTheUserAndNeedsTheSignedForUserAndAType)
{
    // An existing row is what makes the user appear under the root; without it there would be no
    // user node to call the command on.
    Store(m_users[0].userId, m_users[0].userId, "C", QVariant());
    TZVSignRootItem& root = Root();
    TZVSignUserItem& node = UserNode(root, 0);
    // One answer for each of the two OK clicks that the dialog refuses below.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    const TChosenUser other = m_users[1];
    // This only registers the callback. It runs when the command triggered further down opens the
    // dialog, so the expectations on the messages have to come after that trigger.
    test::OnNextModal<TZVEditDeleSign>([&](TZVEditDeleSign& dialog) {
        // The labels are found by their exact text, ampersand included, and the buddy must be the
        // edit field that belongs to that caption.
        for (const auto& [caption, field] : {std::pair{"&User:", dialog.EditUser}, {"&Sign for:", dialog.EditSignFor}}) {
            const auto labels = dialog.findChildren<QLabel*>();
            const auto label = std::find_if(labels.begin(), labels.end(),
                                            [&](const QLabel* l) { return l->text() == QLatin1String(caption); });
            ASSERT_NE(label, labels.end()) << caption;
            EXPECT_EQ((*label)->buddy(), field) << caption << " is shown with its ampersand unless it has a buddy";
        }
        EXPECT_EQ(test::MnemonicLabelsWithoutFocus(dialog), QStringList());
        EXPECT_EQ(dialog.EditUser->text(), m_users[0].name);
        EXPECT_FALSE(dialog.ButtonUser->isEnabled());
        EXPECT_TRUE(dialog.ButtonSignFor->isEnabled());
        EXPECT_FALSE(dialog.DateFrom->isEnabled());
        dialog.findChild<QPushButton*>("btnOK")->click(); // no signed-for user
        // The same user twice still counts as two choices, so the field must stay unset, with
        // SignForID at 0.
        m_chosen = QList<TChosenUser>{other, other};
        dialog.ButtonSignFor->click(); // two chosen: nothing taken
        EXPECT_EQ(dialog.SignForID, 0);
        m_chosen = QList<TChosenUser>{other};
        dialog.ButtonSignFor->click();
        EXPECT_EQ(dialog.EditSignFor->text(), other.name);
        dialog.findChild<QPushButton*>("btnOK")->click(); // no type
        // Still visible means that both refused clicks left the dialog open with what was entered
        // so far.
        EXPECT_TRUE(dialog.isVisible());
        dialog.RadioDelegated->setChecked(true);
        // The date field follows its check box: it was disabled when the dialog opened and can be
        // set from here on.
        dialog.CheckFrom->setChecked(true);
        EXPECT_TRUE(dialog.DateFrom->isEnabled());
        dialog.DateFrom->setDate(QDate(2026, 7, 1));
        dialog.findChild<QPushButton*>("btnOK")->click();
    });
    node.ContextMenu->actions().at(0)->trigger();
    // Exactly two messages: the third OK, with user, type and date in place, went through without
    // one.
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "Select user");
    EXPECT_EQ(m_dialogs.Calls()[1].text, "Choose type of delegated attestation");
    EXPECT_TRUE(Stored().contains(QStringLiteral("%1 %2 date - D").arg(m_users[0].userId).arg(other.userId)));
    // The row stored at the start plus the new one. The node is not refreshed by the test, so the
    // command itself has to update it.
    EXPECT_EQ(node.ResultItems().Count(), 2);
    EXPECT_TRUE(ResultRowTexts(node, " | ").join("\n").contains(DateToShortStr(QDate(2026, 7, 1))));
    // The date is read as a bare number and must be a multiple of 86,400,000, the milliseconds in
    // a day. A time of day left in it, such as 01:00, would give a remainder of 3,600,000.
    const qlonglong fromDate =
        SqlQuery(m_world.Db(), "SELECT from_date FROM sign_delegations WHERE delegate_type = 'D'").ExecScalar().toLongLong();
    EXPECT_EQ(fromDate % (24 * 3600 * 1000), 0) << "the whole day is stored";
}

TEST_F(SignNodesTest, ARowOpensWithItsValuesAndDeleteRemovesItAfterYes)
{
    Store(m_users[0].userId, m_users[1].userId, "C", QDateTime(QDate(2026, 5, 1), QTime(0, 0)));
    TZVSignRootItem& root = Root();
    TZVSignUserItem& node = UserNode(root, 0);
    ASSERT_EQ(node.ResultItems().Count(), 1);
    // For an existing row both users are fixed, unlike for a new one, where the signed-for user
    // can still be chosen.
    test::OnNextModal<TZVEditDeleSign>([&](TZVEditDeleSign& dialog) {
        EXPECT_FALSE(dialog.ButtonUser->isEnabled());
        EXPECT_FALSE(dialog.ButtonSignFor->isEnabled());
        EXPECT_TRUE(dialog.RadioContrasign->isChecked());
        EXPECT_TRUE(dialog.CheckFrom->isChecked());
        EXPECT_EQ(dialog.DateFrom->date(), QDate(2026, 5, 1));
        EXPECT_FALSE(dialog.CheckTo->isChecked());
        // Clearing the check box must clear the stored date too: the row goes from "date" to "-"
        // in the from column while users and type stay.
        dialog.CheckFrom->setChecked(false);
        dialog.findChild<QPushButton*>("btnOK")->click();
    });
    node.OnResultProperties(node.ResultItems().At(0));
    EXPECT_EQ(Stored(), QStringList{QStringLiteral("%1 %2 - - C").arg(m_users[0].userId).arg(m_users[1].userId)});

    // The first delete gets No and must leave the row in the table; the answers after it are Yes,
    // for the second delete.
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes).AnswerMessage(mrYes);
    node.OnResultDelete(node.ResultItems().At(0));
    EXPECT_EQ(Stored().size(), 1);
    // The reference is not used again after the delete below, which takes the row out of the node.
    TResultItem& row = node.ResultItems().At(0);
    node.OnResultDelete(row);
    EXPECT_TRUE(Stored().isEmpty());
    EXPECT_EQ(node.ResultItems().Count(), 0);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "Do you want to delete selected setting ?");
}

// The demo's delegations: Anna counter-signs for Mads without dates, Mads attests for Anna within
// an interval.
TEST(DemoSignNodesTest, TheDemoCliniciansSignForEachOther)
{
    // A world of its own instead of the fixture, whose SetUp would delete the delegations this
    // test is about.
    test::TAdminServerWorld world;
    auto& root = dynamic_cast<TZVSignRootItem&>(*world.LoggedInServer().FindChild("Attestation settings"));
    root.SetExpanded(true);
    root.Refresh();
    ASSERT_EQ(root.ScopeItems().Count(), 2);
    QStringList rows;
    for (int i = 0; i < root.ScopeItems().Count(); ++i) {
        auto& user = dynamic_cast<TZVSignUserItem&>(root.ScopeItems().At(i));
        // The rows are built directly, without expanding the user node first.
        user.Populate();
        rows << user.Text() + " > " + ResultRowTexts(user, " | ").join("; ");
    }
    // The demo's interval is relative to the current day, from seven days back to one month ahead,
    // so the expected texts are computed instead of written out.
    const QDate today = Now().date();
    const auto shortDate = [](const QDate& date) { return DateToShortStr(date); };
    EXPECT_EQ(rows, (QStringList{QString::fromUtf8("Anna Lindqvist > Mads Kjærgaard | Praktiserende læge |  |  | Contrasign"),
                                 QString::fromUtf8("Mads Kjærgaard > Anna Lindqvist | Distriktsläkare | ") +
                                     shortDate(today.addDays(-7)) + " | " + shortDate(today.addMonths(1)) + " | Delegated"}));
}

} // namespace
} // namespace qor
