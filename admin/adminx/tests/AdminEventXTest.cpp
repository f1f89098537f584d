/*
 * Tests the list of administrative events at two levels. The first test calls the text functions
 * directly and checks the line built for a code, two names and an extra number. The others write
 * events straight into the demo server's database, open or refresh the view and compare the rows
 * it lists. The last one covers an event that cannot be put into words, which ends the list with a
 * message.
 */
#include "AdminEventTexts.h"
#include "AdminEventX.h"
#include "AdminServerWorld.h"
#include "ChildControls.h"
#include "Clock.h"
#include "ComputerModule.h"
#include "DataSetValue.h"
#include "Error.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

TEST(AdminEventTextsTest, EachCodeReadsAsItsLine)
{
    // The meaning of extra1 depends on the code: an access type for JAcc, yes or no for UUni and
    // MsgT, a module for ShMo and MUPr. With JAcc, 0 leaves the access type out and 4 names none,
    // so the label stays without a value. Codes are case-sensitive, which is why "accu" gives no
    // line while "AccU" does.
    const struct {
        const char* code;
        int extra1;
        const char* line;
    } cases[] = {
        {"AccU", 0, "User=N1, Accesslevel=N2"},
        {"JAcc", 0, "Casebook=N1, Accesslevel=N2"},
        {"JAcc", 2, "Casebook=N1, Accesslevel=N2, Access type=Delegated write"},
        {"JAcc", 4, "Casebook=N1, Accesslevel=N2, Access type="},
        {"UUni", 1, "Unit=N1, User=N2, Administrator=Yes"},
        {"UUni", 2, "Unit=N1, User=N2, Administrator=No"},
        {"MsgT", 1, "Message type=N1, Setting=N2, Value=Yes"},
        {"ShMo", 5, "Share=N1, Module=Casebook note"},
        {"MUPr", 31, "Casebook=N1, Module=Ophthalmology"},
        {"JUPr", 0, "Casebook=N1"},
        {"TPAc", 0, "User=N1, Time manager private access=N2"},
        {"MeaI", 0, "Procedure=N1, Procedure register=N2"},
        {"DiaF", 0, "Folder=N1, Diagnoses register=N2"},
        {"HIsI", 0, "Health issue=N1, Health issues register=N2"},
        {"RadI", 0, "Radiology item=N1, Radiology catalog=N2"},
        {"AArt", 0, "Article=N1"},
        {"Vacc", 0, "Vaccine=N1"},
        {"MTpl", 0, "Measurement template=N1, Casebook=N2"},
        {"JCon", 1, "Casebook=N1, Contact type=N2"},
        {"ZZZZ", 1, ""},
        {"accu", 0, ""},
    };
    for (const auto& each : cases)
        EXPECT_EQ(AdminEventDescription(each.code, "N1", "N2", each.extra1), each.line) << each.code << each.extra1;
    // A name may contain a percent sign. "50%s" must appear unchanged and not be taken as a
    // placeholder for the second name.
    EXPECT_EQ(AdminEventDescription("JSha", "50%s", "N2", 0), "Casebook=50%s, Share=N2");
    // 31 is a module in the table above, so 0 and 32 probe just outside the numbers that are
    // accepted. An unknown module throws, unlike an unknown code, which gives an empty line.
    for (const int notAModule : {0, 32})
        EXPECT_THROW(AdminEventDescription("JMod", "N1", "", notAModule), Exception) << notAModule;
    EXPECT_EQ(AdminEventActionText("I"), "Add");
    EXPECT_EQ(AdminEventActionText("D"), "Delete");
    EXPECT_EQ(AdminEventActionText("M"), "Change");
    EXPECT_EQ(AdminEventActionText("X"), "");
}

class AdminEventXTest : public ::testing::Test {
protected:
    AdminEventXTest() : m_ticket(m_world.LoggedInServer().GetSessionTicket()), m_view(nullptr) {}

    // Adds an event of the admin user at 23:00 on the day given, by the program's clock. The names
    // are the same for all events, so the tests tell them apart by code and action.
    void Event(int daysAgo, const QString& code, const QString& action, const QVariant& extra1)
    {
        // The user's id is looked up in the same statement; without a login "admin" the SELECT
        // would find nothing and no event would be added.
        SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO admin_events (created, created_by, event_code, event_action, "
                                              "name1, name2, extra1) SELECT :at, user_id, :code, :action, 'Primary care', "
                                              "'Nurse', :extra FROM users WHERE login_name = 'admin'"))
            .Bind(QStringLiteral("at"), WallClockMs(QDateTime(Now().date().addDays(-daysAgo), QTime(23, 0))))
            .Bind(QStringLiteral("code"), code)
            .Bind(QStringLiteral("action"), action)
            .Bind(QStringLiteral("extra"), extra1)
            .Exec();
    }

    // "type|action|description" of each listed row.
    QStringList Listed()
    {
        // Columns 2 to 4 hold the type, action and description; the columns before them are not
        // compared.
        const QAbstractItemModel& rows = *Control<QTableView>(m_view, "lstEvents")->model();
        QStringList texts;
        for (int row = 0; row < rows.rowCount(); ++row)
            texts << QStringList{rows.index(row, 2).data().toString(), rows.index(row, 3).data().toString(),
                                 rows.index(row, 4).data().toString()}
                         .join('|');
        return texts;
    }

    test::TAdminServerWorld m_world;
    QString m_ticket;
    TZVAdminEventX m_view;
};

// The two events lie on either side of the limit: 7 days ago is still listed and 8 days ago is
// not.
TEST_F(AdminEventXTest, TheLastWeekIsListedAsReadableLines)
{
    // Both are written before InitForm, which loads the list.
    Event(7, "JAcc", "M", 1);
    Event(8, "AccU", "I", {});
    m_view.InitForm(m_ticket, "embedded");
    EXPECT_EQ(Control<QDateEdit>(m_view, "dtpFrom")->date(), Now().date().addDays(-7));
    const QStringList rows = Listed();
    // The oldest listed event comes first. The extra number 1 reads as "Read", and the action "M"
    // as "Change".
    EXPECT_EQ(rows.value(0), "JAcc|Change|Casebook=Primary care, Accesslevel=Nurse, Access type=Read");
    EXPECT_FALSE(rows.contains("AccU|Add|User=Primary care, Accesslevel=Nurse"));
}

TEST_F(AdminEventXTest, AModuleEventWithoutAModuleEndsTheListThereWithTheMessage)
{
    m_view.InitForm(m_ticket, "embedded");
    const QStringList before = Listed();
    ASSERT_FALSE(before.isEmpty()) << "the demo's events";
    // Module 99 does not exist. The AccU event added after it could be described, so its absence
    // from the list shows that listing stopped and did not just skip a row.
    Event(0, "JMod", "M", 99);
    Event(0, "AccU", "I", {});

    test::ScriptedDialogs dialogs;
    // The answer is prepared before the click, since the message appears while click() is still
    // running.
    dialogs.AnswerMessage(mrOk);
    Control<QPushButton>(m_view, "btnRefresh")->click();
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls().front().text, "ModuleID 99 not found");
    // The comparison is with the whole earlier list, so the refresh must neither empty it nor add
    // a partly described row.
    EXPECT_EQ(Listed(), before) << "the rows before the event stay, none after it";
}

} // namespace
} // namespace qor
