/*
 * Checks the report on opened journals by writing openings straight into the database and reading
 * the report's grid. The constructor picks two patients, Open() adds log rows for them, and Row()
 * builds the text that Listed() should then contain. Openings have to be added before InitForm(),
 * which lists for the first time; after a change of filter UpdateExecute() lists again and returns
 * false when it refuses the choice.
 */
#include "AdminServerWorld.h"
#include "ChildControls.h"
#include "Clock.h"
#include "ComputerModule.h"
#include "DataSetValue.h"
#include "DateUtils.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "JournalAccessLogReportX.h"
#include "ScriptedDialogs.h"
#include "SessionFacade.h"
#include "SqlQuery.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

class JournalAccessLogReportXTest : public ::testing::Test {
protected:
    // Takes the two lowest patient ids that have a code, so the tests do not depend on fixed ids.
    // The checks are EXPECTs because GoogleTest's ASSERT macros return from the function and
    // cannot be used in a constructor.
    JournalAccessLogReportXTest() : m_ticket(m_world.LoggedInServer().GetSessionTicket()), m_view(nullptr)
    {
        SqlQuery patients(m_world.Db(), QStringLiteral("SELECT patient_id, code_number, name FROM patients "
                                                       "WHERE code_number <> '' ORDER BY patient_id LIMIT 2"));
        patients.Exec();
        EXPECT_TRUE(patients.Next());
        m_patient = patients.Value(0).toInt();
        m_patientCode = patients.Value(1).toString();
        m_patientName = patients.Value(2).toString();
        EXPECT_TRUE(patients.Next());
        m_otherPatient = patients.Value(0).toInt();
        m_otherCode = patients.Value(1).toString();
    }

    // An opening of the patient by the demo user of that login, at the hour today.
    void Open(int patientId, const QString& loginName, int hour)
    {
        // The row comes from a SELECT on users, so an unknown login adds no row and raises no
        // error here; the test would notice it later by the missing line. Journal type and unit
        // are simply the lowest ids, and the user data is the user's latest by id.
        SqlQuery(m_world.Db(),
                 QStringLiteral("INSERT INTO journal_access_log (patient_id, journal_type_id, user_id, user_data_id, "
                                "unit_id, opened_at) SELECT :patient, (SELECT MIN(journal_type_id) FROM journal_types), "
                                "u.user_id, (SELECT MAX(d.user_data_id) FROM user_data d WHERE d.user_id = u.user_id), "
                                "(SELECT MIN(unit_id) FROM units), :at FROM users u WHERE u.login_name = :login"))
            .Bind(QStringLiteral("patient"), patientId)
            .Bind(QStringLiteral("login"), loginName)
            .Bind(QStringLiteral("at"), WallClockMs(QDateTime(Now().date(), QTime(hour, 0))))
            .Exec();
    }

    QTableView& Grid() { return *Control<QTableView>(m_view, "grdOpenings"); }

    // "Patient|opened" of each listed row.
    QStringList Listed()
    {
        // Column 4 holds the patient and column 5 the time of opening; a column put in before them
        // in the view shifts both.
        QStringList rows;
        for (int row = 0; row < Grid().model()->rowCount(); ++row)
            rows << Grid().model()->index(row, 4).data().toString() + '|' + Grid().model()->index(row, 5).data().toString();
        return rows;
    }

    // Uses the same day and full hour as Open() and the shared date formatting, so the texts
    // compare equal whatever format DateTimeToStr() uses.
    QString Row(const QString& patientName, int hour) const
    {
        return patientName + '|' + DateTimeToStr(QDateTime(Now().date(), QTime(hour, 0)));
    }

    // Declared first because the ticket is taken from it and the constructor queries its database;
    // it is also destroyed last, after the view.
    test::TAdminServerWorld m_world;
    QString m_ticket;
    TZVJournalAccessLogReportX m_view;
    int m_patient = 0;
    QString m_patientCode;
    QString m_patientName;
    int m_otherPatient = 0;
    QString m_otherCode;
};

TEST_F(JournalAccessLogReportXTest, TheFirstStartListsTodaysOpeningsAndAUserNarrowsThem)
{
    Open(m_patient, "anna", 7);
    Open(m_patient, "admin", 8);
    // Neither button is set before the start, which shows that the choice of all patients comes
    // from InitForm().
    EXPECT_FALSE(Control<QRadioButton>(m_view, "rbAllPatients")->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(m_view, "rbByPatient")->isChecked());

    m_view.InitForm(m_ticket, "embedded");

    EXPECT_TRUE(Control<QRadioButton>(m_view, "rbAllPatients")->isChecked());
    EXPECT_FALSE(Control<QLineEdit>(m_view, "edtPatientID")->isEnabled());
    for (const char* name : {"cmbUnit", "cmbCasebook", "cmbUser"}) {
        const QComboBox& list = *Control<QComboBox>(m_view, name);
        // The first entry is a single space and stands for no restriction; real choices start at
        // index 1.
        EXPECT_EQ(list.itemText(0), " ") << name;
        EXPECT_GT(list.count(), 1) << name;
    }
    const QStringList all = Listed();
    EXPECT_TRUE(all.contains(Row(m_patientName, 7)));
    EXPECT_TRUE(all.contains(Row(m_patientName, 8)));

    // The list shows users by the name in their user data and not by login, so the name is looked
    // up first.
    const QString anna = SqlQuery(m_world.Db(), QStringLiteral("SELECT d.name FROM user_data d JOIN users u ON "
                                                               "u.user_id = d.user_id WHERE u.login_name = 'anna'"))
                             .ExecScalar()
                             .toString();
    QComboBox& users = *Control<QComboBox>(m_view, "cmbUser");
    users.setCurrentIndex(users.findText(anna));
    // Rules out both -1, when the name is not found, and 0, the blank entry; either would leave
    // the list unfiltered and the test without meaning.
    ASSERT_GT(users.currentIndex(), 0);
    ASSERT_TRUE(m_view.UpdateExecute());
    EXPECT_TRUE(Listed().contains(Row(m_patientName, 7)));
    EXPECT_FALSE(Listed().contains(Row(m_patientName, 8)));
}

TEST_F(JournalAccessLogReportXTest, APatientIsChosenByTheOneCodeThatMatches)
{
    Open(m_patient, "anna", 7);
    Open(m_otherPatient, "anna", 9);
    m_view.InitForm(m_ticket, "embedded");
    // Kept to show further down that a refused update leaves the listed rows as they were.
    const QStringList all = Listed();
    Control<QRadioButton>(m_view, "rbByPatient")->setChecked(true);
    QLineEdit& code = *Control<QLineEdit>(m_view, "edtPatientID");
    EXPECT_TRUE(code.isEnabled());

    test::ScriptedDialogs dialogs;
    // One answer for each of the two refused updates: the first has no code, the second has a code
    // that fits two patients.
    dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    EXPECT_FALSE(m_view.UpdateExecute());
    code.setText(m_patientCode);
    // Gives the second patient the first one's code. A code that matches twice is refused with the
    // same message as one that matches nobody.
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE patients SET code_number = :code WHERE patient_id = :other"))
        .Bind(QStringLiteral("code"), m_patientCode)
        .Bind(QStringLiteral("other"), m_otherPatient)
        .Exec();
    EXPECT_FALSE(m_view.UpdateExecute());
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    EXPECT_EQ(dialogs.Calls().at(0).text, "Specify patient ID.");
    EXPECT_EQ(dialogs.Calls().at(1).text, "Cannot find patient with specified ID.");
    EXPECT_EQ(Listed(), all);

    // Puts the second patient's own code back, so the code in the field matches one patient again
    // and the update goes through.
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE patients SET code_number = :code WHERE patient_id = :other"))
        .Bind(QStringLiteral("code"), m_otherCode)
        .Bind(QStringLiteral("other"), m_otherPatient)
        .Exec();
    ASSERT_TRUE(m_view.UpdateExecute());
    for (const QString& row : Listed())
        EXPECT_TRUE(row.startsWith(m_patientName + '|')) << row.toStdString();
    // Needed beside the loop, which would also pass on an empty list.
    EXPECT_TRUE(Listed().contains(Row(m_patientName, 7)));
}

TEST_F(JournalAccessLogReportXTest, AClientSessionIsRefusedAtTheStart)
{
    // Logs in as an ordinary user through the client program; the view is then started with this
    // ticket instead of the fixture's.
    const LoginResult anna = FacadeProxy::Call(FacadeSession{"embedded", {}}, SessionFacade::Login, QStringLiteral("anna"),
                                               QString::fromLatin1(test::TAdminServerWorld::kDemoPassword),
                                               QStringLiteral("QorClient"), ConsoleVersion(), std::nullopt);
    try {
        m_view.InitForm(anna.Ticket, "embedded");
        // Reached when InitForm() does not throw; without it a start that succeeds would pass
        // unnoticed.
        ADD_FAILURE() << "the view started for a user without rights";
    } catch (const EOleException& refused) {
        // The refusal is recognised by its code and not by its text. The u suffix keeps the sum
        // unsigned: 0x80040200 + 197 is 0x800402C5.
        EXPECT_EQ(refused.ErrorCode(), 0x80040200u + 197);
    }
}

} // namespace
} // namespace qor
