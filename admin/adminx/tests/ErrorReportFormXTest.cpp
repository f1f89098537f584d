/*
 * Exercises TZVErrorReportFormX, the view that filters, lists, shows and saves reported incidents,
 * against a server world built inside the test process. Incidents are stored through
 * IncidentFacade under the ticket of a logged-in session, then the view is started with InitForm
 * and driven through its own controls. The order matters: the incidents come first, then InitForm
 * fills the filters, and UpdateExecute queries again after a filter has changed. Dialogs are
 * answered by a script prepared before the action that opens them, so no test waits for a person.
 */
#include "AdminServerWorld.h"
#include "ChildControls.h"
#include "Clock.h"
#include "ComputerModule.h"
#include "ErrorLogFileEntry.h"
#include "ErrorReportFormX.h"
#include "ErrorViewForm.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "IncidentFacade.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"
#include "SessionFacade.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

// The sum is 0x800402C5. It is unsigned because the value exceeds the range of a signed 32-bit
// integer.
constexpr quint32 kAdminRightsRefused = 0x80040200u + 197;

class ErrorReportFormXTest : public ::testing::Test {
protected:
    ErrorReportFormXTest() : m_ticket(m_world.LoggedInServer().GetSessionTicket()), m_view(nullptr) {}

    // An incident of this test's computer, `daysAgo` days before today at noon.
    int Report(int daysAgo, const QString& client, const QString& version, const QString& report = "report")
    {
        // Noon keeps the incident well inside its day, so the date filters alone decide whether it
        // is listed. Incidents reported for the same day share one timestamp. The result is the
        // new incident's id, which the tests compare with the grid.
        return FacadeProxy::Call({kServer, m_ticket}, IncidentFacade::AddIncident,
                                 QDateTime(Now().date().addDays(-daysAgo), QTime(12, 0)), kComputer, QStringLiteral("tester"),
                                 client, version, QStringLiteral("embedded"), report);
    }

    QComboBox& List(const char* name) { return *Control<QComboBox>(m_view, name); }
    QPushButton& Button(const char* name) { return *Control<QPushButton>(m_view, name); }
    QTableView& Grid() { return *Control<QTableView>(m_view, "grdIncidents"); }

    static QStringList Items(const QComboBox& list)
    {
        QStringList items;
        for (int index = 0; index < list.count(); ++index)
            items << list.itemText(index);
        return items;
    }

    // The incident ids the grid lists, in order.
    QList<int> ListedIds()
    {
        QList<int> ids;
        // Column 0 carries the id. The rows are read from the grid's model, so their order is the
        // order the user sees.
        for (int row = 0; row < Grid().model()->rowCount(); ++row)
            ids << Grid().model()->index(row, 0).data().toInt();
        return ids;
    }

    // QComboBox emits activated only for a choice by the user, not for setCurrentIndex, so the
    // signal is emitted by hand to let the view react. A failed ASSERT leaves only this helper,
    // and the calling test runs on.
    void Choose(QComboBox& list, const QString& text)
    {
        const int index = list.findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list.setCurrentIndex(index);
        emit list.activated(index);
    }

    // Restricts the list to the incidents made by Report, so that exact ids and counts can be
    // expected whatever other computers have reported. The tests run UpdateExecute afterwards,
    // before they read the grid.
    void ChooseOwnComputer() { Choose(List("cmbComputer"), kComputer); }

    static constexpr auto kServer = "embedded";
    static constexpr auto kComputer = "WS-TEST";
    // Members are built in the order of their declaration: the constructor takes m_ticket from
    // m_world, so the world has to stay above it. The view comes last and is therefore destroyed
    // first, while the world still exists.
    test::TAdminServerWorld m_world;
    QString m_ticket;
    TZVErrorReportFormX m_view;
};

TEST_F(ErrorReportFormXTest, TheFirstStartFillsTheFiltersAndListsTheLastTwoDaysNewestFirst)
{
    const int today = Report(0, "Qor", "1.0");
    const int twoDaysAgo = Report(2, "Qor", "1.1");
    // One day outside the default range, which runs from today minus 2 to today. The incident of
    // two days ago sits on the lower bound and must still be listed.
    Report(3, "Qor", "1.0");

    m_view.InitForm(m_ticket, kServer);

    for (const char* name : {"cmbComputer", "cmbUser", "cmbFacade", "cmbSoftware"}) {
        // The first entry is a single space, which stands for no restriction. The version list
        // stays empty until a client kind is chosen.
        EXPECT_EQ(List(name).itemText(0), " ") << name;
        EXPECT_EQ(List(name).currentIndex(), 0) << name;
    }
    EXPECT_TRUE(Items(List("cmbComputer")).contains(kComputer));
    EXPECT_TRUE(Items(List("cmbUser")).contains("tester"));
    EXPECT_EQ(List("cmbVersion").count(), 0);
    EXPECT_EQ(Control<QDateEdit>(m_view, "dtpFrom")->date(), Now().date().addDays(-2));
    EXPECT_EQ(Control<QDateEdit>(m_view, "dtpTo")->date(), Now().date());

    ChooseOwnComputer();
    ASSERT_TRUE(m_view.UpdateExecute());
    EXPECT_EQ(ListedIds(), (QList<int>{today, twoDaysAgo}));
    EXPECT_TRUE(Button("btnSaveToFile").isEnabled());
}

TEST_F(ErrorReportFormXTest, AClientKindOffersItsVersionsAndTheBlankKindNone)
{
    const int first = Report(0, "QorTest", "1.0");
    Report(0, "QorTest", "1.1");
    // This kind begins with the same letters as QorTest. Its version 7.0 must not turn up among
    // the versions of QorTest, so a match on the beginning of the name would fail here.
    Report(0, "QorTestAdmin", "7.0");
    m_view.InitForm(m_ticket, kServer);
    ChooseOwnComputer();

    Choose(List("cmbSoftware"), "QorTest");
    EXPECT_EQ(Items(List("cmbVersion")), (QStringList{" ", "1.0", "1.1"}));
    Choose(List("cmbVersion"), "1.0");
    m_view.UpdateExecute();
    EXPECT_EQ(ListedIds(), QList<int>{first});

    Choose(List("cmbSoftware"), " ");
    EXPECT_EQ(List("cmbVersion").count(), 0);
    m_view.UpdateExecute();
    // With the blank kind the restriction falls away, and all three incidents of the computer are
    // back, QorTestAdmin among them.
    EXPECT_EQ(ListedIds().size(), 3);
}

TEST_F(ErrorReportFormXTest, AFromLaterThanToIsRefusedAndAnEmptyResultDisablesSaving)
{
    Report(0, "Qor", "1.0");
    m_view.InitForm(m_ticket, kServer);
    ChooseOwnComputer();
    m_view.UpdateExecute();
    const QList<int> shown = ListedIds();
    ASSERT_EQ(shown.size(), 1);

    auto& from = *Control<QDateEdit>(m_view, "dtpFrom");
    auto& to = *Control<QDateEdit>(m_view, "dtpTo");
    // From becomes tomorrow while To is still today, the smallest range that runs backwards.
    from.setDate(to.date().addDays(1));
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(m_view.UpdateExecute());
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls().front().text, "Not a valid date.");
    // The refusal happens before the list is touched: the old row stays, and saving stays enabled
    // with it.
    EXPECT_EQ(ListedIds(), shown);
    EXPECT_TRUE(Button("btnSaveToFile").isEnabled());

    // From is moved first because both dates are worked out from To, which is still today: the
    // range becomes today minus 100 to today minus 90. In the opposite order From would land at
    // today minus 190.
    from.setDate(to.date().addDays(-100));
    to.setDate(to.date().addDays(-90));
    EXPECT_TRUE(m_view.UpdateExecute());
    EXPECT_TRUE(ListedIds().isEmpty());
    EXPECT_FALSE(Button("btnSaveToFile").isEnabled());
}

TEST_F(ErrorReportFormXTest, TheSameServerAgainReloadsNothingButTheNewTicketTakesEffect)
{
    Report(0, "Qor", "1.0");
    m_view.InitForm(m_ticket, kServer);
    const QList<int> shown = ListedIds();
    // The world counts the calls that reach the server, so an unchanged number after the second
    // InitForm proves that neither filters nor rows were loaded again.
    const qsizetype callsAfterStart = m_world.Calls().size();
    m_view.InitForm(QStringLiteral("a-stale-ticket"), kServer);
    EXPECT_EQ(m_world.Calls().size(), callsAfterStart);

    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    // The message that appears now can only come from the replaced ticket, since the filters are
    // as they were at the start.
    Button("btnUpdate").click();
    ASSERT_EQ(dialogs.Calls().size(), 1u) << "the stale ticket reached the server";
    EXPECT_EQ(ListedIds(), shown) << "a failed query keeps the previous rows";
}

TEST_F(ErrorReportFormXTest, ShowOpensTheCurrentIncidentWithItsWholeReport)
{
    // Both incidents are dated today at noon, so the date cannot order them. The test relies on
    // the one added later standing in row 0.
    Report(0, "Qor", "1.0", "older");
    const int newest = Report(0, "Qor", "1.2", "line one\nline two");
    m_view.InitForm(m_ticket, kServer);
    ChooseOwnComputer();
    m_view.UpdateExecute();
    Grid().setCurrentIndex(Grid().model()->index(0, 0));

    QWidget console;
    const QRect screen = console.screen()->availableGeometry();
    // A quarter-size console in the top left corner has its centre far from that of the screen, so
    // the two possible positions of the dialog can be told apart.
    console.setGeometry(screen.left(), screen.top(), screen.width() / 4, screen.height() / 4);
    console.show();
    m_view.SetSnapinHandle(&console);
    bool shown = false;
    // Registered before ShowExecute, because the handler has to act while the modal dialog is
    // open. It ends by closing the dialog, and the flag shows that the handler ran at all.
    test::OnNextModal<TZVErrorViewForm>([&](TZVErrorViewForm& form) {
        shown = true;
        EXPECT_EQ(form.parentWidget(), &console) << "the dialog belongs to the console's window";
        // The tolerance allows for rounding and window frames: 2 pixels off in each direction adds
        // up to 4 and passes.
        EXPECT_LE((form.frameGeometry().center() - screen.center()).manhattanLength(), 4)
            << "and opens in the middle of the screen, not of the console";
        EXPECT_EQ(form.windowTitle(), "Properties Application error");
        EXPECT_EQ(Control<QLabel>(form, "lblEventID")->text(), QString::number(newest));
        EXPECT_EQ(Control<QLabel>(form, "lblVersion")->text(), "1.2");
        EXPECT_EQ(Control<QLabel>(form, "lblComputer")->text(), kComputer);
        EXPECT_EQ(Control<QPlainTextEdit>(form, "memReport")->toPlainText(), "line one\nline two");
        Control<QPushButton>(form, "btnClose")->click();
    });
    m_view.ShowExecute();
    EXPECT_TRUE(shown);
}

TEST_F(ErrorReportFormXTest, SaveToFileWritesTheListedReportsInGridOrderAndOverwrites)
{
    // The trailing line breaks are there to be dropped: the file is expected to hold the same
    // entry as for plain "first".
    Report(0, "Qor", "1.0", "first\n\n");
    Report(1, "Qor", "1.0", "second");
    Report(1, "QorAdmin", "1.0", "not listed");
    m_view.InitForm(m_ticket, kServer);
    ChooseOwnComputer();
    Choose(List("cmbSoftware"), "Qor");
    m_view.UpdateExecute();

    QTemporaryDir folder;
    const QString path = folder.filePath("errors.elf");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old content is 500 bytes of filler. Appending to it, or leaving its tail in place, would
    // break the exact comparison at the end.
    old.write(QByteArray(500, 'x'));
    old.close();

    test::ScriptedDialogs dialogs;
    dialogs.AnswerFiles({path});
    m_view.SaveToFileExecute();
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls().front().fileKind, FileRequest::Kind::Save);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), ErrorLogFileEntry("first") + ErrorLogFileEntry("second"));
}

TEST_F(ErrorReportFormXTest, AFileThatCannotBeCreatedIsReportedAndTheViewStaysUsable)
{
    Report(0, "Qor", "1.0", "first");
    m_view.InitForm(m_ticket, kServer);
    QTemporaryDir folder;
    // The parent folder is never created, so opening the file for writing must fail although the
    // chosen name itself is valid.
    const QString path = folder.filePath("missing-folder/errors.elf");

    test::ScriptedDialogs dialogs;
    // Two answers are queued for one click: the file dialog takes the path, and the error message
    // that follows takes OK.
    dialogs.AnswerFiles({path}).AnswerMessage(mrOk);
    Button("btnSaveToFile").click();
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    EXPECT_TRUE(dialogs.Calls().at(1).text.startsWith("Cannot create file " + path)) << dialogs.Calls().at(1).text.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(Button("btnSaveToFile").isEnabled());
}

TEST_F(ErrorReportFormXTest, AUserWithoutSystemRightsIsRefusedAtTheStart)
{
    // The login itself needs no ticket, hence the empty one in the session. It succeeds and yields
    // a genuine ticket, so the refusal below concerns the user's rights and not the login.
    const LoginResult anna = FacadeProxy::Call(FacadeSession{kServer, {}}, SessionFacade::Login, QStringLiteral("anna"),
                                               QString::fromLatin1(test::TAdminServerWorld::kDemoPassword),
                                               QStringLiteral("QorClient"), ConsoleVersion(), std::nullopt);
    try {
        m_view.InitForm(anna.Ticket, kServer);
        // Reached only if InitForm does not throw. Without this line a view that let the user in
        // would pass the test unnoticed.
        ADD_FAILURE() << "the view started for a user without rights";
    } catch (const EOleException& refused) {
        EXPECT_EQ(refused.ErrorCode(), kAdminRightsRefused);
        EXPECT_EQ(refused.Message(), "Administrative rights required");
    }
}

} // namespace
} // namespace qor
