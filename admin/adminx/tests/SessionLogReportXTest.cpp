/*
 * Checks the list of login sessions against an embedded demo server. Logins are written straight
 * into the log at chosen days and hours, then the view is opened or its filters are changed and
 * run with UpdateExecute. The rows shown are compared as text with the time and program expected
 * for each login. Days are counted back from Now(), so the tests do not depend on a fixed date.
 */
#include "AdminServerWorld.h"
#include "ChildControls.h"
#include "Clock.h"
#include "ComputerModule.h"
#include "DataSetValue.h"
#include "DateUtils.h"
#include "ScriptedDialogs.h"
#include "SessionLogReportX.h"
#include "SqlQuery.h"

#include <QComboBox>
#include <QDateEdit>
#include <QTableView>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

class SessionLogReportXTest : public ::testing::Test {
protected:
    SessionLogReportXTest() : m_ticket(m_world.LoggedInServer().GetSessionTicket()), m_view(nullptr) {}

    // A finished login of the demo user at the hour, days before today.
    void Logged(const QString& loginName, const QString& program, int daysAgo, int hour)
    {
        // The user's id and newest user_data row are looked up in the same statement from the
        // login name. An unknown login name would therefore insert no row and raise no error. The
        // logout is set 1800 seconds, half an hour, after the login.
        SqlQuery(m_world.Db(),
                 QStringLiteral("INSERT INTO session_log (user_id, user_data_id, client_type, logged_in_at, "
                                "logged_out_at) SELECT u.user_id, (SELECT MAX(d.user_data_id) FROM user_data d "
                                "WHERE d.user_id = u.user_id), :program, :at, :out FROM users u WHERE u.login_name = :login"))
            .Bind(QStringLiteral("program"), program)
            .Bind(QStringLiteral("at"), WallClockMs(At(daysAgo, hour)))
            .Bind(QStringLiteral("out"), WallClockMs(At(daysAgo, hour).addSecs(1800)))
            .Bind(QStringLiteral("login"), loginName)
            .Exec();
    }

    // Counts calendar days, not spans of 24 hours: At(1, 2) is 02:00 yesterday, whatever the time
    // is now.
    static QDateTime At(int daysAgo, int hour) { return QDateTime(Now().date().addDays(-daysAgo), QTime(hour, 0)); }

    // "logged in|program" of each listed row.
    QStringList Listed()
    {
        // Column 0 holds the login time and column 3 the program.
        const QAbstractItemModel& rows = *Control<QTableView>(m_view, "grdSessions")->model();
        QStringList texts;
        for (int row = 0; row < rows.rowCount(); ++row)
            texts << rows.index(row, 0).data().toString() + '|' + rows.index(row, 3).data().toString();
        return texts;
    }

    // Formats the time with DateTimeToStr, as the grid shows it, so the expected text follows the
    // same date settings.
    static QString Row(int daysAgo, int hour, const QString& program) { return DateTimeToStr(At(daysAgo, hour)) + '|' + program; }

    // The world comes first because the ticket is taken from its server, and the view last so that
    // it is destroyed before that server.
    test::TAdminServerWorld m_world;
    QString m_ticket;
    TZVSessionLogReportX m_view;
};

TEST_F(SessionLogReportXTest, TheFirstStartListsYesterdayAndTodayAndTheFiltersNarrowIt)
{
    // Written before the view opens, since opening already loads the list. The login of two days
    // ago lies just outside the first range.
    Logged("anna", "QorClient", 0, 3);
    Logged("anna", "QorClient", 1, 2);
    Logged("anna", "QorClient", 2, 4);
    Logged("mads", "QorClient", 0, 1);

    m_view.InitForm(m_ticket, "embedded");

    EXPECT_EQ(m_view.windowTitle(), "Login sessions");
    QComboBox& programs = *Control<QComboBox>(m_view, "cmbApplication");
    QComboBox& users = *Control<QComboBox>(m_view, "cmbUser");
    EXPECT_EQ(programs.itemText(0), " ");
    EXPECT_NE(programs.findText("QorAdmin"), -1) << "the console's own login is in the log";
    EXPECT_EQ(users.itemText(0), " ");
    const QStringList all = Listed();
    EXPECT_TRUE(all.contains(Row(0, 3, "QorClient")));
    EXPECT_TRUE(all.contains(Row(1, 2, "QorClient")));
    EXPECT_FALSE(all.contains(Row(2, 4, "QorClient")));

    // The drop-down lists the names from user_data, not the login names, so the name to choose is
    // looked up first.
    const QString anna = SqlQuery(m_world.Db(), QStringLiteral("SELECT d.name FROM user_data d JOIN users u ON "
                                                               "u.user_id = d.user_id WHERE u.login_name = 'anna'"))
                             .ExecScalar()
                             .toString();
    users.setCurrentIndex(users.findText(anna));
    // Index 0 is the blank item and -1 means not found; with either of them the list would not be
    // filtered by this user.
    ASSERT_GT(users.currentIndex(), 0);
    // Choosing an item is not enough; the list is fetched again by this call.
    ASSERT_TRUE(m_view.UpdateExecute());
    const QStringList annas = Listed();
    EXPECT_TRUE(annas.contains(Row(0, 3, "QorClient")));
    EXPECT_TRUE(annas.contains(Row(1, 2, "QorClient")));
    EXPECT_FALSE(annas.contains(Row(0, 1, "QorClient"))) << "mads's login";
    const QAbstractItemModel& rows = *Control<QTableView>(m_view, "grdSessions")->model();
    // The loop would also pass on an empty list; the checks for anna's two logins above rule that
    // out.
    for (int row = 0; row < rows.rowCount(); ++row)
        EXPECT_EQ(rows.index(row, 2).data().toString(), anna);

    // The user filter is still set, so both must match. The console's login belongs to another
    // user, which leaves no row.
    programs.setCurrentIndex(programs.findText("QorAdmin"));
    ASSERT_TRUE(m_view.UpdateExecute());
    EXPECT_TRUE(Listed().isEmpty());
}

TEST_F(SessionLogReportXTest, AFromLaterThanToIsRefusedAndKeepsTheRows)
{
    Logged("anna", "QorClient", 0, 3);
    m_view.InitForm(m_ticket, "embedded");
    const QStringList shown = Listed();
    auto& from = *Control<QDateEdit>(m_view, "dtpFrom");
    // One day past the end is the smallest range that is the wrong way round.
    from.setDate(Control<QDateEdit>(m_view, "dtpTo")->date().addDays(1));
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(m_view.UpdateExecute());
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls().front().text, "Not a valid date.");
    // The dates are checked before the list is replaced, so the rows of the last valid range stay.
    EXPECT_EQ(Listed(), shown);
}

} // namespace
} // namespace qor
