/*
 * Exercises the worklist of a user's talons and the dialog that reports them, from grouping and
 * marking to closing, deleting and sending. Most tests write talons to the database, open the
 * worklist so that its first load finds them, queue the dialog answers and then press a button or
 * call the view. Results are read from the list, from the talons table, and from the report file
 * or the out_messages table. The expected groups, end dates and file names rely on the current
 * time being 5 March 2026, 09:00.
 */
#include "DataSet.h"
#include "DateUtils.h"
#include "ModalDialogs.h"
#include "ModuleFrameTesting.h"
#include "RegItem.h"
#include "ReportFacadeOperations.h"
#include "ReportSchema.h"
#include "ScopedDefaultLocale.h"
#include "SqlQuery.h"
#include "TalonCasebookTest.h"
#include "TalonExportNamespace.h"
#include "TalonReportForm.h"
#include "TalonSettings.h"
#include "Talon_OverViewUser.h"
#include "TreeListModel.h"
#include "XmlDocument.h"
#include "XmlNode.h"
#include "ZVCustomSettings.h"
#include "ZVFrameData.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using View = TfrmTalonOverViewUser;

using test::kExportNamespace;

// Anna's "My work" at Norrby with Märta's talons; the unit and Anna carry their report codes.
class TalonWorklistTest : public test::TalonCasebookTest {
protected:
    // The report migrations follow those of the casebook, so its tables are in place first.
    QList<Migration> Migrations() const override { return TalonCasebookTest::Migrations() + ReportMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        // The casebook's facades are still needed for talons; the report facade is added for
        // sending.
        TalonCasebookTest::RegisterFacades(dispatcher);
        RegisterReportFacade(dispatcher);
    }

    void SetUp() override
    {
        TalonCasebookTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the
        // statements below would still run.
        if (IsSkipped())
            return;
        // Has to be set before a test opens the worklist, which is the user's view and not that of
        // a single casebook.
        m_casebook.container.kind = ContainerType::ctUser;
        const int unitSystem = AddTerm("Unit code");
        const int userSystem = AddTerm("Care provider code");
        // Records which code system holds the unit's report code and which the person's. Sending
        // needs both codes: the unit's has the required 9 digits, and the person's here has 11.
        Exec(QStringLiteral("INSERT INTO talon_report_code_systems (report_unit_code_sys, report_user_code_sys) VALUES "
                            "(%1, %2)")
                 .arg(unitSystem)
                 .arg(userSystem));
        SetCode("unit", m_norrby, unitSystem, "123456789");
        SetCode("person", m_annaUserId, userSystem, "12345678901");
        // Kept so that a test can replace the unit's code with one of the wrong length.
        m_unitSystem = unitSystem;
    }

    // Runs the text as it stands, without bound values; the callers put only integer IDs into it.
    void Exec(const QString& statement) { SqlQuery(Db(), statement).Exec(); }

    // A talon of Märta from start, closed two days later when asked.
    QString AddTalon(const QDate& start, bool closed)
    {
        // A closed talon ends two days after its start, so one from 20 February ends on 22
        // February.
        const QString talonId = AddMartaTalon(start);
        if (closed)
            SqlQuery(Db(), QStringLiteral("UPDATE talons SET end_date = :end WHERE talon_id = :id"))
                .Bind(QStringLiteral("end"), start.addDays(2).startOfDay())
                .Bind(QStringLiteral("id"), talonId)
                .Exec();
        return talonId;
    }
    QString Column(const QString& talonId, const char* column)
    {
        // A column name cannot be bound like a value, so it becomes part of the text while the ID
        // is bound. The "(none)" result tells a missing talon from an empty column.
        SqlQuery query(Db(), QStringLiteral("SELECT %1 FROM talons WHERE talon_id = :id").arg(QString::fromLatin1(column)));
        query.Bind(QStringLiteral("id"), talonId).Exec();
        return query.Next() ? query.Value(0).toString() : QStringLiteral("(none)");
    }
    // The end date the list shows for the talon.
    static QString EndDate(const View& view, const QString& talonId)
    {
        // The talon must be in the list, as the found index goes straight to GetRow.
        return view.List().GetRow(view.List().FindRow(View::colTalonID, talonId))->GetCell(View::colEndDate)->GetText();
    }
    static QString Day(int month, int day) { return DateToShortStr(QDate(2026, month, day)); }

    // Opens the overview and loads settings that hold the report namespace, schema location and
    // start folder. Returns null when no frame was opened, which callers check before they use the
    // view.
    std::unique_ptr<View> OpenWorklist()
    {
        std::unique_ptr<View> view(test::OpenModuleFrame<View>(*m_module, m_owner, TModuleCommand::mcOverView));
        if (!view)
            return view;
        TRegItem settings(QStringLiteral("miTalon"));
        TZVCustomSettings(&settings).WriteString(QStringLiteral("ReportNamespace"), kExportNamespace);
        TZVCustomSettings(&settings).WriteString(QStringLiteral("ReportSchemaLocation"),
                                                 kExportNamespace + QStringLiteral("/x.xsd"));
        // With the trailing slash the path names a folder; the report's file name is proposed
        // inside it.
        TZVCustomSettings(&settings).WriteString(QStringLiteral("InitFolder"), m_folder.path() + u'/');
        view->InitializeFrame();
        view->LoadUserSettings(settings);
        return view;
    }

    // Each group's caption followed by its talons, or the top-level talons of the sent view.
    static QStringList Rows(const View& view)
    {
        QStringList rows;
        for (int index = 0; index < view.List().GetRowCount(); ++index) {
            const TZVTreeListRow* row = view.List().GetRow(index);
            // Group rows have their caption in column 0, while talon rows are identified by the
            // talon ID.
            rows << row->GetCell(row->GetIsGroup() ? 0 : View::colTalonID)->GetText();
        }
        return rows;
    }
    static void Focus(View& view, const QString& talonId)
    {
        // Only moves the selection and sets no mark; MarkAll, CloseTalons and the buttons start
        // from it.
        view.List().SetSelectedIndex(view.List().FindRow(View::colTalonID, talonId));
    }
    // Checks the row as the user does; whether the list took the mark.
    static bool UserMarks(View& view, const QString& talonId)
    {
        // Goes through setData with the check state role, as a click in the list does, so the
        // model can refuse the mark and its answer is returned.
        TZVTreeListRow* row = view.List().GetRow(view.List().FindRow(View::colTalonID, talonId));
        TreeListModel& model = view.List().GetModel();
        return model.setData(model.IndexOf(*row), Qt::Checked, Qt::CheckStateRole);
    }

    // Removed together with its files when the fixture is destroyed, so written reports do not
    // stay on disk.
    QTemporaryDir m_folder;
    int m_unitSystem = 0;
    // Outlives the views opened with it, since those are locals of the test bodies.
    QWidget m_owner;
};

TEST_P(TalonWorklistTest, TheCurrentTalonsAreGroupedAndClosedOnTheirCloseDate)
{
    // One talon for each group. The talon from 2 February reached its 30 days on 4 March, one day
    // before the current date, so it is listed as passed; the one from 5 March is still open.
    const QString today = AddTalon(QDate(2026, 3, 5), false);
    const QString passed = AddTalon(QDate(2026, 2, 2), false);
    const QString closed = AddTalon(QDate(2026, 2, 20), true);
    const std::unique_ptr<View> view = OpenWorklist();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Rows(*view), QStringList({QStringLiteral("Open"), today, QStringLiteral("Passed 30 days"), passed,
                                        QStringLiteral("Closed"), closed}));
    EXPECT_FALSE(view->DateFrom().isEnabled());

    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    for (const QString& talon : {passed, today}) {
        Focus(*view, talon);
        view->CloseTalons();
    }
    EXPECT_EQ(m_dialogs.Texts(), QStringList({QStringLiteral("Do you want to close selected registration?"),
                                              QStringLiteral("Do you want to close selected registration?")}));
    // Both talons have moved to the closed group. The emptied groups keep their captions, so
    // "Closed" is now the third row.
    EXPECT_EQ(Rows(*view).mid(0, 3),
              QStringList({QStringLiteral("Open"), QStringLiteral("Passed 30 days"), QStringLiteral("Closed")}));
    // The end date is the start plus 30 days, but not later than today. 2 February gives 4 March;
    // 5 March would give 4 April, so today's date is used instead.
    EXPECT_EQ(EndDate(*view, passed), Day(3, 4)) << "30 days after the start";
    EXPECT_EQ(EndDate(*view, today), Day(3, 5));
}

TEST_P(TalonWorklistTest, AStartDateShownWithATwoDigitYearClosesInItsOwnCentury)
{
    // In force before the list is filled, so its dates appear with two-digit years; the former
    // locale returns at the end of the test.
    const test::ScopedDefaultLocale latvian("lv_LV"); // "dd.MM.yy"
    const QString passed = AddTalon(QDate(2026, 2, 2), false);
    const std::unique_ptr<View> view = OpenWorklist();
    ASSERT_NE(view, nullptr);
    m_dialogs.AnswerMessage(mrOk);
    Focus(*view, passed);
    view->CloseTalons();
    // Checked with the full year, because a start date read back from "02.02.26" could end up in
    // 1926.
    EXPECT_EQ(EndDate(*view, passed), "04.03.2026") << "30 days after the start";
}

TEST_P(TalonWorklistTest, MarksStayInOneGroupAndMarkAllTakesTheFocusedGroup)
{
    const QString open = AddTalon(QDate(2026, 3, 4), false);
    const QString first = AddTalon(QDate(2026, 2, 20), true);
    const QString second = AddTalon(QDate(2026, 2, 21), true);
    const std::unique_ptr<View> view = OpenWorklist();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(UserMarks(*view, first));
    // The mark on the first talon ties the marking to the closed group, so a talon from the open
    // group is refused.
    EXPECT_FALSE(UserMarks(*view, open));
    // Clears the first mark, so that the marks counted below come from MarkAll alone.
    view->UnmarkAll();
    Focus(*view, second);
    view->MarkAll();
    QStringList marked;
    // Group rows are looked at too, so a checked caption would also spoil the expected count of 2.
    for (int index = 0; index < view->List().GetRowCount(); ++index)
        if (view->List().GetRow(index)->GetChecked())
            marked << view->List().GetRow(index)->GetCell(View::colTalonID)->GetText();
    EXPECT_EQ(marked.size(), 2);
    EXPECT_TRUE(marked.contains(first) && marked.contains(second));

    // A focused group row leaves nothing to close, send or look up.
    view->List().SetSelectedIndex(0);
    // Row 0 is the caption "Open", since a group's caption comes before its talons.
    view->RefreshData();
    for (const char* button : {"btnSend", "btnCloseTalon", "btnPatInfo"})
        EXPECT_FALSE(view->Button(button).isEnabled()) << button;
}

TEST_P(TalonWorklistTest, ThreeMarkedTalonsAreReportedToAFileAndThenListedAsSent)
{
    const QStringList talons = {AddTalon(QDate(2026, 2, 20), true), AddTalon(QDate(2026, 2, 21), true),
                                AddTalon(QDate(2026, 2, 22), true)};
    const std::unique_ptr<View> view = OpenWorklist();
    ASSERT_NE(view, nullptr);
    Focus(*view, talons[0]);
    // All three talons are closed and so share the focused talon's group, which is why one call
    // marks them all.
    view->MarkAll();
    const QString target = m_folder.filePath(QStringLiteral("report.xml"));
    QString proposed;
    test::OnNextModal<TFormReportOptions>([&](TFormReportOptions& form) {
        // Read before the path is replaced, to capture what the dialog proposed by itself.
        proposed = form.Path();
        form.EditPath->setText(target);
        form.ButtonOK->click();
    });
    m_dialogs.AnswerMessage(mrOk);
    view->Button("btnSend").click();
    EXPECT_EQ(m_dialogs.Texts(), QStringList{QStringLiteral("Do you want to send 3 registrations?")});
    // The name holds day, month, year and time: 05032026_090000 is 5 March 2026, 09:00:00.
    EXPECT_EQ(proposed, m_folder.path() + QStringLiteral("/apans_05032026_090000.xml"));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const XmlDocument written = XmlDocument::Parse(file.readAll());
    // The report's root has one child element for each talon sent.
    EXPECT_EQ(written.Root().ChildElements().size(), 3);
    for (const QString& talon : talons)
        EXPECT_EQ(Column(talon, "status"), QStringLiteral("R"));
    // The view remembers the chosen path as the starting point for the next report.
    EXPECT_EQ(view->InitialPath(), target);

    view->SentView().setChecked(true);
    EXPECT_TRUE(view->DateFrom().isEnabled());
    // Set early enough to take in all three talons. The sent view has no group captions, so three
    // rows mean three talons.
    view->DateFrom().setDate(QDate(2026, 2, 1));
    EXPECT_EQ(Rows(*view).size(), 3);
    EXPECT_EQ(view->Button("btnSend").text(), QStringLiteral("Resend selected"));
}

TEST_P(TalonWorklistTest, TheAgencySettingsSavedWhileTheWorklistIsOpenCountForTheNextReport)
{
    const QString talon = AddTalon(QDate(2026, 2, 20), true);
    // Opened without OpenWorklist, which would already load a namespace and schema location.
    const std::unique_ptr<View> view(test::OpenModuleFrame<View>(*m_module, m_owner, TModuleCommand::mcOverView));
    ASSERT_NE(view, nullptr);
    view->InitializeFrame();
    TRegItem unset(QStringLiteral("miTalon"));
    view->LoadUserSettings(unset);
    const QString target = m_folder.filePath(QStringLiteral("report.xml"));
    // Opened without agency settings; then the settings page writes the session's talon settings
    // and tells the module.
    SessionFrameData().SetSettings(std::make_unique<TRegItem>(QStringLiteral("root")));
    // The session's frame data is not part of the fixture, so the guard takes the settings out
    // again however the test ends.
    const auto forget = qScopeGuard([] { SessionFrameData().SetSettings(nullptr); });
    TZVCustomSettings agency(&TalonSettingsItem(*SessionFrameData().Settings()));
    agency.WriteString(QStringLiteral("ReportNamespace"), kExportNamespace);
    agency.WriteString(QStringLiteral("ReportSchemaLocation"), kExportNamespace + QStringLiteral("/x.xsd"));
    // The view was loaded with empty settings, and this tells it to take over the values just
    // written. The send below relies on them.
    view->DoModuleNotify(TZVTalonData::kSettingsSavedNotify);
    Focus(*view, talon);
    test::OnNextModal<TFormReportOptions>([&](TFormReportOptions& form) {
        form.EditPath->setText(target);
        form.ButtonOK->click();
    });
    m_dialogs.AnswerMessage(mrOk);
    view->Button("btnSend").click();
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_EQ(Column(talon, "status"), QStringLiteral("R"));
}

TEST_P(TalonWorklistTest, AReportToTheOutboxGoesToTheChosenReceiverAndCancelChangesNothing)
{
    Exec(QStringLiteral("INSERT INTO unit_addresses (unit_id, eid) VALUES (%1, '7350000000011')").arg(m_norrby));
    const int agency = SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, eid) VALUES ('Agency', '9000000001') "
                                                     "RETURNING address_id"))
                           .ExecScalar()
                           .toInt();
    // Links the address to the message type of the talon report, so that it can serve as a
    // receiver.
    Exec(QStringLiteral("INSERT INTO address_message_types (address_id, msg_type) VALUES (%1, 'QorTalonLvReport')").arg(agency));
    const QString talon = AddTalon(QDate(2026, 2, 20), true);
    const std::unique_ptr<View> view = OpenWorklist();
    ASSERT_NE(view, nullptr);
    Focus(*view, talon);

    // The question is answered with OK but the options dialog is cancelled, so agreeing to send
    // must not be enough to change the talon's status.
    test::OnNextModal<TFormReportOptions>([](TFormReportOptions& form) { form.reject(); });
    m_dialogs.AnswerMessage(mrOk);
    view->Button("btnSend").click();
    EXPECT_NE(Column(talon, "status"), QStringLiteral("R"));

    // Starts as true, so the check below also fails if the handler does not run.
    bool okWithoutReceiver = true;
    test::OnNextModal<TFormReportOptions>([&](TFormReportOptions& form) {
        form.RadioToOutbox->setChecked(true);
        // Read after the switch to the outbox and before a receiver is set, the moment when OK has
        // to be disabled.
        okWithoutReceiver = form.ButtonOK->isEnabled();
        form.SetAddressID(agency);
        form.ButtonOK->click();
    });
    m_dialogs.AnswerMessage(mrOk);
    view->Button("btnSend").click();
    EXPECT_FALSE(okWithoutReceiver);
    // Exactly one message also shows that the cancelled attempt left none behind.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM out_messages WHERE receiver_address_id = :address"))
                  .Bind(QStringLiteral("address"), agency)
                  .ExecScalar()
                  .toInt(),
              1);
    EXPECT_EQ(Column(talon, "status"), QStringLiteral("R"));
    EXPECT_EQ(view->ReportAddressID(), agency);
    EXPECT_FALSE(view->SavesToFile());
}

TEST_P(TalonWorklistTest, ReportCodesOfTheWrongLengthStopTheSendBeforeAnythingIsAsked)
{
    const QString talon = AddTalon(QDate(2026, 2, 20), true);
    const std::unique_ptr<View> view = OpenWorklist();
    ASSERT_NE(view, nullptr);
    Focus(*view, talon);
    // Shortened to 8 digits after the worklist was opened, so the send has to look at the code as
    // it is now.
    SetCode("unit", m_norrby, m_unitSystem, "12345678");
    // This answer closes the error message. As that is the only text recorded, the question about
    // sending was not reached.
    m_dialogs.AnswerMessage(mrOk);
    view->Button("btnSend").click();
    EXPECT_EQ(m_dialogs.Texts(),
              QStringList{QStringLiteral("Care provider unitcode: \"12345678\" is not valid. 9 digits required.")});
    EXPECT_NE(Column(talon, "status"), QStringLiteral("R"));
}

TEST_P(TalonWorklistTest, DeleteAsksForTheMarkedTalonsAndCancelKeepsThem)
{
    const QString first = AddTalon(QDate(2026, 3, 1), false);
    const QString second = AddTalon(QDate(2026, 3, 2), false);
    const QString kept = AddTalon(QDate(2026, 2, 20), true);
    const std::unique_ptr<View> view = OpenWorklist();
    ASSERT_NE(view, nullptr);
    Focus(*view, first);
    // Marks the two open talons. The closed one lies in another group and stays unmarked, so it
    // serves as the comparison below.
    view->MarkAll();
    m_dialogs.AnswerMessage(mrCancel).AnswerMessage(mrOk);
    view->DeleteTalons();
    // Compared with a talon that was not deleted instead of with a fixed text, since backends may
    // return a flag in different forms.
    EXPECT_EQ(Column(first, "deleted"), Column(kept, "deleted")) << "Cancel deletes nothing";
    view->DeleteTalons();
    // The second question still speaks of 2 registrations, so Cancel has kept the marks.
    EXPECT_EQ(m_dialogs.Texts(), QStringList({QStringLiteral("Do you want to delete 2 registrations?"),
                                              QStringLiteral("Do you want to delete 2 registrations?")}));
    EXPECT_EQ(Rows(*view),
              QStringList({QStringLiteral("Open"), QStringLiteral("Passed 30 days"), QStringLiteral("Closed"), kept}));
    EXPECT_NE(Column(second, "deleted"), Column(kept, "deleted"));
}

TEST_P(TalonWorklistTest, WithoutAStoredFolderTheReportFileIsProposedInTheHomeFolder)
{
    // A settings item with nothing stored in it, so no folder is given and the home folder has to
    // take its place.
    TRegItem fresh(QStringLiteral("miTalon"));
    TFormReportOptions form;
    form.SetInitialPath(TZVTalonSettings(&fresh).InitFolder());
    EXPECT_EQ(form.Path(), QDir::home().filePath(QStringLiteral("apans_05032026_090000.xml")));
}

TEST_P(TalonWorklistTest, TheReportDialogAsksBeforeOverwritingAndEnablesTheChosenTarget)
{
    const QString existing = m_folder.filePath(QStringLiteral("old.xml"));
    QFile file(existing);
    // Opening for writing creates the file. It stays empty, as its mere existence has to trigger
    // the overwrite question.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    TFormReportOptions form;
    form.SetSaveToFile(false);
    EXPECT_FALSE(form.EditPath->isEnabled());
    EXPECT_TRUE(form.ComboAddress->isEnabled());
    form.SetSaveToFile(true);
    EXPECT_TRUE(form.EditPath->isEnabled());
    EXPECT_FALSE(form.ComboAddress->isEnabled());
    // Given the path of a file, the dialog keeps only its folder and proposes a new name there, so
    // old.xml is not offered for overwriting.
    form.SetInitialPath(existing);
    EXPECT_EQ(form.Path(), m_folder.path() + QStringLiteral("/apans_05032026_090000.xml"));
    form.EditPath->setText(existing);
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    form.ButtonOK->click();
    // The result is 0 until the dialog is accepted, which stands in for a visibility check because
    // this dialog is not shown.
    EXPECT_EQ(form.result(), 0) << "No keeps the dialog open";
    form.ButtonOK->click();
    EXPECT_EQ(form.result(), int(QDialog::Accepted));
    EXPECT_EQ(m_dialogs.Texts(), QStringList({QStringLiteral("File already exists. Overwrite?"),
                                              QStringLiteral("File already exists. Overwrite?")}));
}

INSTANTIATE_TEST_SUITE_P(Backends, TalonWorklistTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
