/*
 * Works the "Send / Print casebook..." dialog against the demo database, from picking a receiver
 * to what is left in the export log, the attendances, the registrations and the admissions. A test
 * hands over a function that runs inside the dialog's modal loop, and reads the database and the
 * told messages after the loop has ended. The dialog is opened by the action for the active
 * casebook, or through the export service with a kind, "S" or "C", and a list of records. The
 * printout tests also install a library in the database and read the file it writes when it runs.
 * Answers to message boxes have to be queued before the dialog opens, since the boxes come up
 * while the test is still inside the loop.
 */
#include "CasebookExportService.h"
#include "ChildCareFacade.h"
#include "ClassAdminFacade.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ExternalPrintoutFacade.h"
#include "MainWindowFixture.h"
#include "Registry.h"
#include "SignedProgramFile.h"
#include "ZVCheckComboBox.h"
#include "ZVExport.h"

#include <QCheckBox>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

namespace qor::test {
namespace {

// The closing pair is there even without modules, so the text is never empty: no id gives one
// pair, two ids give three.
TEST(ExportModuleListTest, EveryModuleIsFollowedByItsMarkersAndTheListEndsWithAnEmptyPair)
{
    EXPECT_EQ(ExportModuleList({}), QStringLiteral("<i></i>"));
    EXPECT_EQ(ExportModuleList({8}), QStringLiteral("<i>8</i><i></i>"));
    EXPECT_EQ(ExportModuleList({8, 12}), QStringLiteral("<i>8</i><i>12</i><i></i>"));
}

// "Send / Print casebook..." of a logged-in window with a demo patient's casebook open; each test
// works the dialog from inside its modal loop.
class CasebookExportTest : public ModalDialogTest {
protected:
    // The login comes before the casebook is opened, and the export service is registered here
    // because WithOverviewExport fetches it later.
    void SetUp() override
    {
        ModalDialogTest::SetUp();
        RegisterCasebookExportService();
        ShowAndLogIn(QStringLiteral("anna"));
        Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    }

    // Built anew from the window's user record at each call, so it carries the ticket and unit of
    // the present login.
    FacadeSession Session() { return {kServer, Window().UserRec().ticket, Window().UserRec().unitId}; }

    static int AddressId(const char* name)
    {
        return IdOf("SELECT address_id FROM addresses WHERE name = :name", QString::fromUtf8(name));
    }
    static int PersonId(const char* name)
    {
        return IdOf("SELECT person_id FROM address_persons WHERE name = :name", QString::fromUtf8(name));
    }
    // Rows are found by their comment alone, so a test that counts its own exports needs a comment
    // no other export uses.
    static int ExportsLogged(const QString& comment)
    {
        return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM journal_export_log WHERE comment = :comment"))
            .Bind(QStringLiteral("comment"), comment)
            .ExecScalar()
            .toInt();
    }

    // Runs act on the dialog open() opens (by default the action); the dialog is closed afterwards
    // when act left it open.
    void WithExportDialog(std::function<void(TZVExport&)> act, const std::function<void()>& open = {})
    {
        // Tells whether the dialog came up at all. Without it a dialog that never opened would
        // skip every check in act and the test would pass.
        bool shown = false;
        // Registered before the dialog is opened, because the opening call returns only when the
        // modal loop is over. For the same reason the reference to shown stays valid.
        OnNextModal<TZVExport>([&shown, act = std::move(act)](TZVExport& dialog) {
            shown = true;
            act(dialog);
            // An open dialog would keep the modal loop running and the test would hang. One that
            // has closed itself is not rejected, so its result stays as it was.
            if (dialog.isVisible())
                dialog.reject();
        });
        if (open)
            open();
        else
            Trigger("act03SendCaseBook");
        EXPECT_TRUE(shown);
    }

    // The dialog as an overview of My work hands it over: the user picks the casebook.
    void WithOverviewExport(const QString& kind, const QList<TCasebookExportRecord>& records, int journalTypeId,
                            const std::function<void(TZVExport&)>& act)
    {
        // Leaves the casebook only when one is shown, that is when its journal type is above 0. A
        // second call from a loop already starts in My work and must not trigger the action again.
        if (TZVFramesetContainer* shown = Window().ActiveContainer(); shown && shown->Party().JournalTypeID() > 0)
            Trigger("act03ToggleStart_patient");
        WithExportDialog(
            [&](TZVExport& dialog) {
                auto* casebooks = Control<QComboBox>(dialog, "cmbCaseBook");
                EXPECT_TRUE(casebooks->isEnabled()) << "My work has no casebook of its own";
                casebooks->setCurrentIndex(casebooks->findData(journalTypeId));
                // findData gives -1 for a type the box does not hold; this check then fails here
                // and not in some later step.
                EXPECT_EQ(dialog.JournalTypeID(), journalTypeId);
                act(dialog);
            },
            [&] { RequireCasebookExportService().ShowCasebookExport(&Window(), kind, records); });
    }

    // A receiver of casebooks and the statement ticked.
    static void ReadyToSend(TZVExport& dialog, const QString& comment = {})
    {
        // The ids are looked up by name, so the tests do not depend on the numbers the demo data
        // got. What these three steps leave is enough to enable both sending and printing.
        PickReceiver(dialog, AddressId("Medicinkliniken, Centralsjukhuset"), PersonId("Johan Ek"));
        Control<QCheckBox>(dialog, "cbAgreement")->setChecked(true);
        Control<QPlainTextEdit>(dialog, "memComment")->setPlainText(comment);
    }
    // To be asked inside the function given to WithExportDialog, where the dialog can still be
    // reached. Both conditions count: a dialog that was rejected is hidden too, but not accepted.
    static bool Closed(TZVExport& dialog) { return dialog.result() == QDialog::Accepted && !dialog.isVisible(); }

    // The demo pupils' attendances, in the order they were made.
    struct Pupil {
        int patientId = 0;
        // The attendance_id of the pupil's row in school_attendance; 0 means no attendance.
        int said = 0;

        TCasebookExportRecord Record() const { return {patientId, said, {}}; }
    };
    // A record with a patient but attendance 0, which the dialog has to answer with a message.
    static TCasebookExportRecord WithoutAttendance(int patientId) { return {patientId, 0, {}}; }
    // The index counts from zero. Ordering by attendance_id makes the same index give the same
    // pupil each time, so a test can take several different pupils by taking different indexes.
    static Pupil DemoPupil(int index)
    {
        SqlQuery query(Db(), QStringLiteral("SELECT patient_id, attendance_id FROM school_attendance "
                                            "ORDER BY attendance_id LIMIT 1 OFFSET :index"));
        query.Bind(QStringLiteral("index"), index).Exec();
        // An index beyond the demo pupils fails here, before the values are used.
        EXPECT_TRUE(query.Next());
        return {query.Value(0).toInt(), query.Value(1).toInt()};
    }
    // Read from the server at each call, so it shows what the dialog has saved and not an earlier
    // copy.
    QDateTime AttendanceEnd(int said)
    {
        const FacadeDataSet row = FacadeProxy::Call(Session(), ClassAdminFacade::GetPupilAttendance, said);
        return row->FieldByName(ClassAdminFacade::Fields::kEndDate).AsDateTime();
    }
    // Sets the starting point of a test, since tests and loop passes share pupils and the export
    // changes their end dates. Post completes the change in the local row; only the save call
    // after it brings the row to the server.
    void SetAttendanceEnd(int said, const QDateTime& end)
    {
        const FacadeDataSet row = FacadeProxy::Call(Session(), ClassAdminFacade::GetPupilAttendance, said);
        row->Edit();
        row->FieldByName(ClassAdminFacade::Fields::kEndDate).SetAsDateTime(end);
        row->Post();
        FacadeProxy::Call(Session(), ClassAdminFacade::SavePupilAttendances, *row);
    }

    // The demo children's centre registrations and admissions to child health care.
    struct Child {
        int patientId = 0;
        // The ids of the registration and the admission are kept as text in braces, the form in
        // which the facade calls take them.
        QString registration;
        QString admission;
    };
    Child DemoChild(const char* codeNumber, const char* registration, const char* admission)
    {
        return {PatientByCode(codeNumber), QString::fromLatin1(registration), QString::fromLatin1(admission)};
    }
    Child Elsa()
    {
        return DemoChild("20210412-2383", "{6F1C2A10-5B7E-4C11-9A50-0C8E1D2B3A01}", "{6F1C2A10-5B7E-4C11-9A50-0C8E1D2B3B01}");
    }
    Child Theo()
    {
        return DemoChild("20221103-2392", "{6F1C2A10-5B7E-4C11-9A50-0C8E1D2B3A02}", "{6F1C2A10-5B7E-4C11-9A50-0C8E1D2B3B02}");
    }
    // Only the registration goes into the record, with 0 for the attendance. The admission is not
    // handed over, so the dialog has to find it by itself.
    static TCasebookExportRecord RecordOf(const Child& child)
    {
        return {child.patientId, 0, QUuid::fromString(child.registration)};
    }

    FacadeDataSet Registration(const Child& child)
    {
        return FacadeProxy::Call(Session(), ChildCareFacade::GetCentreRegistration, child.registration);
    }
    FacadeDataSet Admission(const Child& child)
    {
        return FacadeProxy::Call(Session(), ChildCareFacade::GetAdmission, child.admission);
    }
    // An open row has no end date and is expected to give an empty QDate, which lets a test
    // compare open and ended rows in the same way.
    static QDate EndOf(const FacadeDataSet& row)
    {
        return row->FieldByName(ChildCareFacade::Fields::kEndDate).AsDateTime().date();
    }
    // The registration and the admission open again, as the demo has them.
    void Reopen(const Child& child)
    {
        // One function serves both rows; only the procedure that saves them differs. A row that is
        // already open is left unsaved.
        const auto open = [this](FacadeDataSet row, const auto& save) {
            if (row->FieldByName(ChildCareFacade::Fields::kEndDate).IsNull())
                return;
            row->Edit();
            row->FieldByName(ChildCareFacade::Fields::kEndDate).Clear();
            row->Post();
            FacadeProxy::Call(Session(), save, *row);
        };
        open(Registration(child), ChildCareFacade::SaveCentreRegistration);
        open(Admission(child), ChildCareFacade::SaveAdmission);
    }

    // Puts a function in place of the address book: it fills in both ids and returns true, as if
    // the user had chosen. A personId of -1 stands for an address picked without a person. The
    // picker has to be set before the click, which asks it at once.
    static void PickReceiver(TZVExport& dialog, int addressId, int personId)
    {
        dialog.SetAddressPicker([addressId, personId](QWidget*, int& address, int& person) {
            address = addressId;
            person = personId;
            return true;
        });
        // Clicking the button, and not setting the address directly, runs the dialog's own
        // handling of a picked address.
        QTest::mouseClick(Control<QPushButton>(dialog, "btnAddress1"), Qt::LeftButton);
    }

    // Clicks the text and not the box, to show that the label ticks the statement too.
    static void TickStatementByItsText(TZVExport& dialog)
    {
        QTest::mouseClick(Control<QLabel>(dialog, "StaticTextAgreement"), Qt::LeftButton);
    }

    // Looks for the label in column 0 at any depth and gives the text of column 1. A missing row
    // gives a marker text, so it cannot be mistaken for a row with an empty value.
    static QString Value(TZVExport& dialog, const char* row)
    {
        const QList<QTreeWidgetItem*> found =
            Control<QTreeWidget>(dialog, "cxTAddr")->findItems(QLatin1String(row), Qt::MatchExactly | Qt::MatchRecursive, 0);
        return found.isEmpty() ? QStringLiteral("<no row>") : found.first()->text(1);
    }

    static bool Enabled(TZVExport& dialog, const char* button) { return Control<QPushButton>(dialog, button)->isEnabled(); }
};

// Both states are checked in one window: the casebook opened by SetUp first, then My work.
TEST_F(CasebookExportTest, TheActionIsOnlyForACasebook)
{
    EXPECT_TRUE(Action("act03SendCaseBook").isEnabled());
    Trigger("act03ToggleStart_patient");
    EXPECT_FALSE(Action("act03SendCaseBook").isEnabled()) << "My work has no patient to send";
}

TEST_F(CasebookExportTest, TheActiveCasebookIsChosenWithItsModulesAndNothingMayBeDoneYet)
{
    WithExportDialog([this](TZVExport& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Send / print casebook");
        auto* casebooks = Control<QComboBox>(dialog, "cmbCaseBook");
        EXPECT_EQ(casebooks->currentData().toInt(), m_primaryCare);
        EXPECT_FALSE(casebooks->isEnabled()) << "the active casebook is not to be changed";
        EXPECT_EQ(dialog.JournalTypeID(), m_primaryCare);
        auto* modules = Control<TZVCheckComboBox>(dialog, "ckCmbModule");
        ASSERT_GT(modules->count(), 0);
        EXPECT_EQ(modules->DisplayText(), QStringLiteral("[ All modules ]"));
        const int lab = modules->findText(QStringLiteral("Laboratory"));
        ASSERT_GE(lab, 0);
        // The expected list is built from the tags of the box itself, so the check holds whichever
        // modules the casebook offers.
        EXPECT_EQ(dialog.ModuleListText(), ExportModuleList([modules] {
                      QList<int> all;
                      for (int index = 0; index < modules->count(); ++index)
                          all.append(modules->Tag(index));
                      return all;
                  }()))
            << "nothing ticked takes every module";
        // The first tick turns the meaning round: from now on only the ticked modules are in the
        // list, here the laboratory alone.
        modules->SetChecked(lab, true);
        EXPECT_EQ(dialog.ModuleListText(), ExportModuleList({int(TModuleID::miLab)}));
        EXPECT_FALSE(Control<QCheckBox>(dialog, "cbKickout")->isVisible());
        // Neither a receiver nor the statement is there yet, so both buttons must be off.
        EXPECT_FALSE(Enabled(dialog, "btnSend"));
        EXPECT_FALSE(Enabled(dialog, "btnPrintJournal"));
    });
}

TEST_F(CasebookExportTest, AReceiverOfCasebooksAndTheStatementSendTheCasebookWithItsComment)
{
    const QString comment = QStringLiteral("Moved to Lund, copy for the clinic");
    bool accepted = false;
    WithExportDialog([&](TZVExport& dialog) {
        PickReceiver(dialog, AddressId("Medicinkliniken, Centralsjukhuset"), PersonId("Johan Ek"));
        EXPECT_EQ(Value(dialog, "Person"), QStringLiteral("Johan Ek"));
        EXPECT_EQ(Value(dialog, "Title"), QString::fromUtf8("Överläkare"));
        EXPECT_EQ(Value(dialog, "Name"), QStringLiteral("Medicinkliniken, Centralsjukhuset"));
        EXPECT_EQ(Value(dialog, "City"), QStringLiteral("Lund"));
        // The receiver alone decides SendAllowed; the button needs the ticked statement as well.
        EXPECT_TRUE(dialog.SendAllowed());
        EXPECT_FALSE(Enabled(dialog, "btnSend")) << "not before the statement is ticked";

        TickStatementByItsText(dialog);
        EXPECT_TRUE(Control<QCheckBox>(dialog, "cbAgreement")->isChecked());
        EXPECT_TRUE(Enabled(dialog, "btnSend"));
        EXPECT_TRUE(Enabled(dialog, "btnPrintJournal"));
        Control<QPlainTextEdit>(dialog, "memComment")->setPlainText(comment);
        QTest::mouseClick(Control<QPushButton>(dialog, "btnSend"), Qt::LeftButton);
        // Read here because the dialog is not at hand once the modal loop has ended.
        accepted = dialog.result() == QDialog::Accepted && !dialog.isVisible();
    });

    EXPECT_TRUE(accepted);
    // Exactly one row shows both that the comment reached the log and that one click sends once.
    EXPECT_EQ(ExportsLogged(comment), 1);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'|').toStdString();
}

// The comment runs the user's auto-corrections, and the casebook goes with the corrected text.
TEST_F(CasebookExportTest, TheCommentRunsTheUsersAutoCorrections)
{
    // The correction has to be stored before the dialog opens. It is tied to the user's id,
    // because each user has corrections of their own.
    std::unique_ptr<DataSet> corrections = FacadeProxy::Call(Session(), FrameSetFacade::GetAutoCorrections);
    corrections->Append();
    corrections->FieldByName(QStringLiteral("UserID"))
        .SetAsInteger(IdOf("SELECT user_id FROM users WHERE login_name = :name", QStringLiteral("anna")));
    corrections->FieldByName(QStringLiteral("KeySequence")).SetAsString(QStringLiteral("vgk"));
    corrections->FieldByName(QStringLiteral("Substitute")).SetAsString(QString::fromUtf8("vårdgivarkopia"));
    corrections->Post();
    // One appended row, so the save has to report 1.
    ASSERT_EQ(FacadeProxy::Call(Session(), FrameSetFacade::SaveAutoCorrections, *corrections), 1);
    const QString corrected = QString::fromUtf8("Lund vårdgivarkopia ");
    WithExportDialog([&](TZVExport& dialog) {
        EXPECT_FALSE(Control<QLabel>(dialog, "imgCB")->pixmap().isNull()) << "the casebook line has its picture";
        PickReceiver(dialog, AddressId("Medicinkliniken, Centralsjukhuset"), -1);
        Control<QCheckBox>(dialog, "cbAgreement")->setChecked(true);
        auto* memo = Control<QPlainTextEdit>(dialog, "memComment");
        // Typed key by key, since setting the text at once would send the memo no key events. The
        // space ends the word: "Lund vgk" stays as typed until then, and becomes "Lund
        // vårdgivarkopia " with the space kept at its end.
        QTest::keyClicks(memo, QStringLiteral("Lund vgk"));
        QTest::keyClick(memo, Qt::Key_Space);
        EXPECT_EQ(memo->toPlainText(), corrected);
        // Saves a picture of the dialog only when the environment names a file for it; the checks
        // do not depend on it.
        if (const QByteArray path = qgetenv("QOR_EXPORT_SCREENSHOT"); !path.isEmpty())
            dialog.grab().save(QString::fromLocal8Bit(path));
        QTest::mouseClick(Control<QPushButton>(dialog, "btnSend"), Qt::LeftButton);
    });

    EXPECT_EQ(ExportsLogged(corrected), 1);
}

// The server refuses: the user is told and the dialog stays, with "Close" usable again.
TEST_F(CasebookExportTest, ARefusedSendingIsToldAndKeepsTheDialog)
{
    // One character more than the 2000 the server's message names.
    const QString comment(2001, u'x');
    // Queued before the dialog opens, because the message box comes up during the click on
    // "btnSend" inside the modal loop.
    m_dialogs.AnswerMessage(mrOk);
    WithExportDialog([&](TZVExport& dialog) {
        PickReceiver(dialog, AddressId("Medicinkliniken, Centralsjukhuset"), -1);
        Control<QCheckBox>(dialog, "cbAgreement")->setChecked(true);
        Control<QPlainTextEdit>(dialog, "memComment")->setPlainText(comment);
        QTest::mouseClick(Control<QPushButton>(dialog, "btnSend"), Qt::LeftButton);

        EXPECT_TRUE(dialog.isVisible());
        // A button left disabled after the refusal would keep the user from closing the dialog.
        EXPECT_TRUE(Enabled(dialog, "btnCancel"));
    });

    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages().first().contains(QStringLiteral("2000"))) << Messages().first().toStdString();
    EXPECT_EQ(ExportsLogged(comment), 0);
}

// Without an EID (or without the casebook message type) only printing needs nothing more than a
// receiver's name.
TEST_F(CasebookExportTest, AnAddressThatReceivesNoCasebooksAllowsOnlyPrinting)
{
    // No casebook printout may be installed, so that the allowed click on print ends in a message
    // and starts no library.
    SqlQuery(Db(), QStringLiteral("DELETE FROM external_printouts WHERE type_of_printout = :type"))
        .Bind(QStringLiteral("type"), ExternalPrintoutFacade::kCasebookExport)
        .Exec();
    m_dialogs.AnswerMessage(mrOk);
    WithExportDialog([this](TZVExport& dialog) {
        PickReceiver(dialog, AddressId("Apoteket Kronan"), -1);
        Control<QCheckBox>(dialog, "cbAgreement")->setChecked(true);

        // Here the address itself rules sending out; the statement is ticked and makes no
        // difference.
        EXPECT_FALSE(dialog.SendAllowed());
        EXPECT_FALSE(Enabled(dialog, "btnSend"));
        ASSERT_TRUE(Enabled(dialog, "btnPrintJournal"));
        QTest::mouseClick(Control<QPushButton>(dialog, "btnPrintJournal"), Qt::LeftButton);
    });

    EXPECT_EQ(Messages(), QList<QString>{"No printout is installed."});
}

TEST_F(CasebookExportTest, ATypedReceiverNameEnablesPrintingAndDeletingTheAddressClearsIt)
{
    WithExportDialog([](TZVExport& dialog) {
        Control<QCheckBox>(dialog, "cbAgreement")->setChecked(true);
        auto* tree = Control<QTreeWidget>(dialog, "cxTAddr");
        // Searched without recursion, as the "Name" row stands at the top level. value(0) gives
        // null when nothing is found, which the next line catches.
        QTreeWidgetItem* name = tree->findItems(QStringLiteral("Name"), Qt::MatchExactly, 0).value(0);
        ASSERT_NE(name, nullptr);
        // Changes the value directly, without an editor. The dialog has to notice the change of
        // the cell, as nothing else tells it of the new name.
        name->setText(1, QStringLiteral("Dr. Lind"));

        EXPECT_EQ(dialog.ReceiverName(), QStringLiteral("Dr. Lind"));
        EXPECT_TRUE(Enabled(dialog, "btnPrintJournal"));
        EXPECT_FALSE(Enabled(dialog, "btnSend"));

        // Deleting also has to work on a name that was only typed: the row is emptied, the id is
        // -1 and printing is off again because no receiver is left.
        QTest::mouseClick(Control<QPushButton>(dialog, "btnRemAddr1"), Qt::LeftButton);
        EXPECT_EQ(Value(dialog, "Name"), QString());
        EXPECT_EQ(dialog.AddressID(), -1);
        EXPECT_FALSE(Enabled(dialog, "btnPrintJournal"));
    });
}

// Types the text into the value of the row with that label as the user does: the cell's editor,
// when one opens, takes the text and Enter.
void TypeValue(QTreeWidget& tree, const char* label, const QString& text)
{
    QTreeWidgetItem* row = tree.findItems(QLatin1String(label), Qt::MatchExactly | Qt::MatchRecursive, 0).value(0);
    ASSERT_NE(row, nullptr) << label;
    tree.setCurrentItem(row, 1);
    tree.editItem(row, 1);
    if (auto* editor = tree.viewport()->findChild<QLineEdit*>()) {
        // Selecting the old value first makes the typed text replace it and not add to it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    QCoreApplication::processEvents(); // the editor commits once the events run
    // The closed editor is deleted later by a posted event. Sending that event now keeps the next
    // findChild from returning the old editor.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A picked address keeps its own rows: what is typed over one of them does not stay, nor does
// the typed name of a picked address replace it.
TEST_F(CasebookExportTest, APickedAddressKeepsItsRows)
{
    WithExportDialog([this](TZVExport& dialog) {
        auto* tree = Control<QTreeWidget>(dialog, "cxTAddr");
        // Shows first that typing works at all; otherwise the unchanged rows below could come from
        // a helper that types nothing.
        TypeValue(*tree, "City", QStringLiteral("Kalmar"));
        ASSERT_EQ(Value(dialog, "City"), QStringLiteral("Kalmar")) << "without an address the city is typed in";
        PickReceiver(dialog, AddressId("Medicinkliniken, Centralsjukhuset"), PersonId("Johan Ek"));
        ASSERT_EQ(Value(dialog, "City"), QStringLiteral("Lund"));
        // The locked rows open no editor or do not keep the text; either way the picked values
        // have to be there afterwards.
        for (const char* row : {"City", "Name"})
            TypeValue(*tree, row, QStringLiteral("Kalmar"));
        EXPECT_EQ(Value(dialog, "City"), QStringLiteral("Lund"));
        EXPECT_EQ(Value(dialog, "Name"), QStringLiteral("Medicinkliniken, Centralsjukhuset"));
        EXPECT_EQ(dialog.ReceiverName(), QStringLiteral("Medicinkliniken, Centralsjukhuset"));
    });
}

// Whether the user gets an editor in that cell of the address tree; the editor is closed again.
bool OpensEditor(QTreeWidget& tree, const char* label, int column)
{
    QTreeWidgetItem* row = tree.findItems(QLatin1String(label), Qt::MatchExactly | Qt::MatchRecursive, 0).value(0);
    // A label that is not found also gives false, the same as a cell that may not be changed.
    if (!row)
        return false;
    tree.editItem(row, column);
    QLineEdit* editor = tree.viewport()->findChild<QLineEdit*>();
    if (!editor)
        return false;
    // Escape closes the editor without taking its text, so asking about one cell does not change
    // the tree for the next.
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

// The labels are never typed over (the receiver's name is read from the "Name" row); a picked
// address keeps its rows, and its person too when one was picked.
TEST_F(CasebookExportTest, OnlyTheValuesOfTheAddressTreeThatMayChangeOpenAnEditor)
{
    // One cell to try: column 0 holds the label, column 1 the value.
    struct Cell {
        const char* label;
        int column;
        bool editable;
    };
    // A null receiver means that no address is picked, a null person that the address is picked
    // without one.
    struct Case {
        const char* receiver;
        const char* person;
        QList<Cell> cells;
    };
    // The cases differ in what was picked. With nothing picked the values are open; with address
    // and person all are locked. With the address alone "Person" and "Title" stay open while
    // "Zipcode" is locked.
    const Case cases[] = {
        {nullptr, nullptr, {{"Name", 0, false}, {"Person", 0, false}, {"Name", 1, true}, {"City", 1, true}, {"Title", 1, true}}},
        {"Medicinkliniken, Centralsjukhuset", "Johan Ek", {{"Person", 1, false}, {"Name", 1, false}, {"City", 1, false}}},
        {"Medicinkliniken, Centralsjukhuset",
         nullptr,
         {{"Person", 1, true}, {"Title", 1, true}, {"Zipcode", 1, false}, {"Name", 0, false}}},
    };
    // Each case gets a dialog of its own, so no picked address is carried over to the next.
    for (const Case& test : cases) {
        WithExportDialog([&](TZVExport& dialog) {
            if (test.receiver)
                PickReceiver(dialog, AddressId(test.receiver), test.person ? PersonId(test.person) : -1);
            auto* tree = Control<QTreeWidget>(dialog, "cxTAddr");
            for (const Cell& cell : test.cells)
                EXPECT_EQ(OpensEditor(*tree, cell.label, cell.column), cell.editable)
                    << (test.receiver ? test.receiver : "no address") << ", person " << (test.person ? test.person : "none")
                    << ": " << cell.label << " column " << cell.column;
            // Also shows that trying the editors has left the name as it was.
            EXPECT_EQ(Value(dialog, "Name"), test.receiver ? QString::fromUtf8(test.receiver) : QString())
                << "the labels are all there";
        });
    }
}

TEST_F(CasebookExportTest, EnteringTheAddressTreeGoesToItsValues)
{
    WithExportDialog([](TZVExport& dialog) {
        auto* tree = Control<QTreeWidget>(dialog, "cxTAddr");
        // The event is sent straight to the tree, so the test does not need the window system to
        // give it the focus. The tab key is given as the reason, as when the user moves through
        // the dialog.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(tree, &focusIn);
        ASSERT_NE(tree->currentItem(), nullptr);
        // The first row that holds a value is "Person"; column 1 is its value, not its label.
        EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Person"));
        EXPECT_EQ(tree->currentColumn(), 1);
    });
}

// The address labels are not cut off, also in a large font (the tree is filled again when the
// address is deleted), and the statement's last sentence stands on a line of its own.
TEST_F(CasebookExportTest, TheAddressLabelsAndTheStatementShowWhole)
{
    WithExportDialog([](TZVExport& dialog) {
        auto* tree = Control<QTreeWidget>(dialog, "cxTAddr");
        QFont large = tree->font();
        // Three times the size makes labels that fitted before too wide for the old column.
        large.setPointSize(large.pointSize() * 3);
        tree->setFont(large);
        // The column width is worked out when the tree is filled, so the new font counts only
        // after this click.
        QTest::mouseClick(Control<QPushButton>(dialog, "btnRemAddr1"), Qt::LeftButton);
        for (QTreeWidgetItem* row : tree->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive, 0)) {
            // A top-level row is indented once and a row below it twice. With an indentation of
            // 20, a child whose label is 90 wide needs a column of at least 130.
            const int depth = row->parent() ? 2 : 1;
            EXPECT_GE(tree->columnWidth(0), tree->indentation() * depth + tree->fontMetrics().horizontalAdvance(row->text(0)))
                << row->text(0).toStdString();
        }
        const QStringList lines = Control<QLabel>(dialog, "StaticTextAgreement")->text().split(u'\n');
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines.last(), QStringLiteral("This statement will be logged with the comment below."));
    });
}

// The export moves an end that lies ahead to today but leaves an earlier one alone: 30 days ahead
// becomes today, 3 days ago stays 3 days ago. The casebook is sent in both cases.
TEST_F(CasebookExportTest, ASchoolExportEndsThePupilsAttendanceTodayAndSendsTheCasebook)
{
    const Pupil pupil = DemoPupil(0);
    struct Case {
        const char* name;
        QDateTime endBefore;
        QDate endAfter;
    };
    const Case cases[] = {
        {"ending at the end of the school year", Today().addDays(30).startOfDay(), Today()},
        {"ended before", Today().addDays(-3).startOfDay(), Today().addDays(-3)},
    };
    for (const Case& test : cases) {
        // Both passes use the same pupil, and the first one ends the attendance, so the starting
        // date is set anew each time.
        SetAttendanceEnd(pupil.said, test.endBefore);
        // The case's name makes the comment different in each pass, so that each can count one row
        // of its own.
        const QString comment = QStringLiteral("School export, ") + QLatin1String(test.name);
        bool closed = false;
        WithOverviewExport(QStringLiteral("S"), {pupil.Record()}, m_schoolHealth, [&](TZVExport& dialog) {
            EXPECT_EQ(dialog.GetExportKind(), QStringLiteral("S"));
            EXPECT_FALSE(Control<QCheckBox>(dialog, "cbKickout")->isVisible());
            ReadyToSend(dialog, comment);
            QTest::mouseClick(Control<QPushButton>(dialog, "btnSend"), Qt::LeftButton);
            closed = Closed(dialog);
        });
        EXPECT_TRUE(closed) << test.name;
        EXPECT_EQ(AttendanceEnd(pupil.said).date(), test.endAfter) << test.name;
        EXPECT_EQ(ExportsLogged(comment), 1) << test.name;
    }
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'|').toStdString();
}

// The pupils before the one without attendance are sent; the dialog stays for the user to close.
TEST_F(CasebookExportTest, ASchoolExportStopsAtThePupilWithoutAttendance)
{
    const Pupil first = DemoPupil(1);
    const Pupil last = DemoPupil(2);
    const QDateTime yearEnd = Today().addDays(60).startOfDay();
    SetAttendanceEnd(first.said, yearEnd);
    SetAttendanceEnd(last.said, yearEnd);
    const QString comment = QStringLiteral("Three pupils, one without attendance");
    m_dialogs.AnswerMessage(mrOk);
    // The pupil without attendance stands in the middle, so the test sees both what happened
    // before the stop and that nothing happened after it.
    WithOverviewExport(QStringLiteral("S"), {first.Record(), WithoutAttendance(m_maerta), last.Record()}, m_schoolHealth,
                       [&](TZVExport& dialog) {
                           ReadyToSend(dialog, comment);
                           QTest::mouseClick(Control<QPushButton>(dialog, "btnSend"), Qt::LeftButton);
                           // The first casebook has gone, yet the sending as a whole did not
                           // finish, so the dialog may not close as accepted.
                           EXPECT_TRUE(dialog.isVisible());
                           EXPECT_TRUE(Enabled(dialog, "btnCancel"));
                       });
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("The selected pupil does not have an school attendance."));
    EXPECT_EQ(m_dialogs.Calls()[0].buttons, MsgDlgButtons(mbOK));
    EXPECT_EQ(ExportsLogged(comment), 1) << "the first pupil only";
    EXPECT_EQ(AttendanceEnd(first.said).date(), Today());
    // Compared with its time, not only its day: the last pupil's row was not touched.
    EXPECT_EQ(AttendanceEnd(last.said), yearEnd);
}

// The server refuses the casebook (a comment over its length): what was ended for it is open again.
TEST_F(CasebookExportTest, ARefusedOverviewSendingGivesTheEndedRecordsBack)
{
    const QString comment(2001, u'x');
    const Pupil pupil = DemoPupil(0);
    const Child elsa = Elsa();
    const QDateTime yearEnd = Today().addDays(30).startOfDay();
    SetAttendanceEnd(pupil.said, yearEnd);
    Reopen(elsa);
    // Kept because ending the admission writes the receiver's address into this field, which also
    // has to be given back.
    const int schoolBefore = Admission(elsa)->FieldByName(ChildCareFacade::Fields::kSchoolAddressID).AsInteger();
    struct Case {
        QString kind;
        TCasebookExportRecord record;
        int journalTypeId;
    };
    const Case cases[] = {{QStringLiteral("S"), pupil.Record(), m_schoolHealth},
                          {QStringLiteral("C"), RecordOf(elsa), m_childHealth}};
    for (const Case& test : cases) {
        m_dialogs.AnswerMessage(mrOk);
        WithOverviewExport(test.kind, {test.record}, test.journalTypeId, [&](TZVExport& dialog) {
            // Ticked for both kinds, though the box is shown only for "C". There it makes the
            // export end the admission as well, so that two rows have to be restored.
            Control<QCheckBox>(dialog, "cbKickout")->setChecked(true);
            ReadyToSend(dialog, comment);
            QTest::mouseClick(Control<QPushButton>(dialog, "btnSend"), Qt::LeftButton);
            EXPECT_TRUE(dialog.isVisible()) << test.kind.toStdString();
            EXPECT_TRUE(Enabled(dialog, "btnCancel")) << test.kind.toStdString();
        });
    }
    // One refusal for each of the two kinds, and no second message about giving the records back.
    ASSERT_EQ(Messages().size(), 2);
    for (const QString& told : Messages())
        EXPECT_TRUE(told.contains(QStringLiteral("2000"))) << told.toStdString();
    EXPECT_EQ(ExportsLogged(comment), 0);
    // The restored end has to be the old one, 30 days ahead, and not merely some date other than
    // today.
    EXPECT_EQ(AttendanceEnd(pupil.said), yearEnd);
    EXPECT_TRUE(Registration(elsa)->FieldByName(ChildCareFacade::Fields::kEndDate).IsNull());
    const FacadeDataSet admission = Admission(elsa);
    EXPECT_TRUE(admission->FieldByName(ChildCareFacade::Fields::kEndDate).IsNull());
    EXPECT_EQ(admission->FieldByName(ChildCareFacade::Fields::kSchoolAddressID).AsInteger(), schoolBefore);
}

// The registration ends today in either case. Only with the box ticked does the admission end too
// and take the receiver's address as its school address; otherwise it stays open with the address
// it had.
TEST_F(CasebookExportTest, AChildCareExportEndsTheRegistrationAndWithEndChildHealthcareTheAdmission)
{
    const int receiver = AddressId("Medicinkliniken, Centralsjukhuset");
    for (const bool kickout : {false, true}) {
        const Child child = kickout ? Elsa() : Theo();
        // Other tests end the same children's records, so they are opened before the old values
        // are read.
        Reopen(child);
        const int schoolBefore = Admission(child)->FieldByName(ChildCareFacade::Fields::kSchoolAddressID).AsInteger();
        const QString comment = kickout ? QStringLiteral("Child care export, ended") : QStringLiteral("Child care export");
        bool closed = false;
        WithOverviewExport(QStringLiteral("C"), {RecordOf(child)}, m_childHealth, [&](TZVExport& dialog) {
            auto* endCare = Control<QCheckBox>(dialog, "cbKickout");
            EXPECT_TRUE(endCare->isVisible());
            EXPECT_EQ(endCare->text(), QStringLiteral("End child healthcare"));
            endCare->setChecked(kickout);
            ReadyToSend(dialog, comment);
            QTest::mouseClick(Control<QPushButton>(dialog, "btnSend"), Qt::LeftButton);
            closed = Closed(dialog);
        });
        EXPECT_TRUE(closed);
        EXPECT_EQ(ExportsLogged(comment), 1);
        EXPECT_EQ(EndOf(Registration(child)), Today()) << kickout;
        const FacadeDataSet admission = Admission(child);
        // An empty date stands for an admission that is still open.
        EXPECT_EQ(EndOf(admission), kickout ? Today() : QDate()) << kickout;
        EXPECT_EQ(admission->FieldByName(ChildCareFacade::Fields::kSchoolAddressID).AsInteger(),
                  kickout ? receiver : schoolBefore);
    }
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'|').toStdString();
}

// The printouts: the recording library (or the demo one) installed for the kind, the demo key
// pinned in this machine's configuration.
class CasebookPrintoutTest : public CasebookExportTest {
protected:
    void SetUp() override
    {
        CasebookExportTest::SetUp();
        // The key file holds hex text; the line end is trimmed off before it is decoded to bytes.
        // The key has to be in place before the first print, when the library's signature is
        // checked against it.
        Registry(RegistryRoot::LocalMachine)
            .WriteBinary(QString::fromLatin1(kExternalProgramKey), QString::fromLatin1(kExternalProgramPublicKey),
                         QByteArray::fromHex(FileBytes(QStringLiteral(QOR_DEMO_PUBLIC_KEY)).trimmed()));
    }

    // A file that cannot be opened gives empty bytes and no failure. A record that was never
    // written therefore reads as one empty line.
    static QByteArray FileBytes(const QString& fileName)
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The old rows of this kind are deleted first, so exactly one library is installed for it.
    // Without a signature given, the one beside the library with the ending ".sig" is stored; a
    // test passes another to have the check fail.
    static void Install(int typeOfPrintout, const QString& library, std::optional<QByteArray> signature = std::nullopt)
    {
        SqlQuery(Db(), QStringLiteral("DELETE FROM external_printouts WHERE type_of_printout = :type"))
            .Bind(QStringLiteral("type"), typeOfPrintout)
            .Exec();
        SqlQuery(Db(), QStringLiteral("INSERT INTO external_printouts (type_of_printout, description, library, signature) "
                                      "VALUES (:type, 'Test', :library, :signature)"))
            .Bind(QStringLiteral("type"), typeOfPrintout)
            .Bind(QStringLiteral("library"), FileBytes(library))
            .Bind(QStringLiteral("signature"), signature.value_or(FileBytes(library + QStringLiteral(".sig"))))
            .Exec();
    }
    static void InstallRecording(int typeOfPrintout) { Install(typeOfPrintout, QStringLiteral(QOR_RECORDING_PRINTOUT)); }

    // Each "Run" call overwrites the record.
    QStringList Recorded() const { return QString::fromUtf8(FileBytes(RecordFile())).split(QLatin1Char('\n')); }
    QString RecordFile() const { return m_home.filePath(QStringLiteral("run.txt")); }

    void Print(TZVExport& dialog) { QTest::mouseClick(Control<QPushButton>(dialog, "btnPrintJournal"), Qt::LeftButton); }

    // Set when the fixture is constructed, before SetUp writes the key, so the machine's
    // configuration lies under the test's own home directory by then.
    ScopedEnv m_machine{"XDG_CONFIG_DIRS", QFile::encodeName(m_home.filePath(QStringLiteral("etc")))};
    // Names the file the recording library writes to, and Recorded reads the same one.
    ScopedEnv m_record{"QOR_RECORDED_PRINTOUT", QFile::encodeName(RecordFile())};
};

TEST_F(CasebookPrintoutTest, ThePatientsCasebookPrintoutRunsWithTheReceiverTheModulesAndTheComment)
{
    InstallRecording(ExternalPrintoutFacade::kCasebookExport);
    QString modules;
    bool closed = false;
    WithExportDialog([&](TZVExport& dialog) {
        ReadyToSend(dialog, QStringLiteral("Copy for the clinic"));
        // Taken from the open dialog, since nothing is ticked and the list then names every module
        // of this casebook.
        modules = dialog.ModuleListText();
        Print(dialog);
        closed = Closed(dialog);
    });
    EXPECT_TRUE(closed);
    // The patients come first as a list with a comma on both sides: one patient with the id 7
    // gives ",7,". Then follow ticket, server, journal type, unit, receiver, modules and comment,
    // in this order, and an empty last line.
    EXPECT_EQ(Recorded(), (QStringList{QStringLiteral(",%1,").arg(m_maerta), Window().UserRec().ticket, kServer,
                                       QString::number(m_primaryCare), QString::number(Window().UserRec().unitId),
                                       QStringLiteral("Medicinkliniken, Centralsjukhuset"), modules,
                                       QStringLiteral("Copy for the clinic"), QString()}));
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'|').toStdString();
}

TEST_F(CasebookPrintoutTest, TheDemoPrintoutWritesTheCoverSheetOfTheCasebook)
{
    Install(ExternalPrintoutFacade::kCasebookExport, QStringLiteral(QOR_DEMO_PRINTOUT));
    WithExportDialog([&](TZVExport& dialog) {
        ReadyToSend(dialog);
        Print(dialog);
    });
    // The file name carries the journal type and the patient, so finding it also shows that both
    // reached the library. A PDF file begins with the characters checked below.
    const QByteArray pdf = FileBytes(
        m_home.filePath(QStringLiteral("Kavlen/Qor/Export/casebook-%1-%2.pdf").arg(m_primaryCare).arg(m_maerta)));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
}

// A failed printout gives the attendances it ended their end dates back, is told and keeps the
// dialog; a pupil without attendance is told and left out.
TEST_F(CasebookPrintoutTest, ASchoolPrintoutEndsTheAttendancesAndAFailedOneGivesThemBack)
{
    InstallRecording(ExternalPrintoutFacade::kSchoolCasebook);
    const Pupil pupil = DemoPupil(3);
    const Pupil ended = DemoPupil(4);
    const QDateTime yearEnd = Today().addDays(45).startOfDay();
    // Ended yesterday: this pupil has nothing left to end, so it is neither printed nor changed.
    SetAttendanceEnd(ended.said, Today().addDays(-1).startOfDay());
    // The failing pass comes first; the second then shows that the given-back attendance can be
    // ended and printed as usual.
    for (const bool fails : {true, false}) {
        SetAttendanceEnd(pupil.said, yearEnd);
        // Without this the second pass could read the record of the first.
        QFile::remove(RecordFile());
        // The recording library reports this as its result: "0" for a failed printout, "1" for a
        // good one.
        const ScopedEnv printed("QOR_RECORDED_PRINTOUT_RESULT", QByteArray(fails ? "0" : "1"));
        // The pupil without attendance brings up a message in both passes; the failed printout
        // adds a second one, so that pass needs two answers.
        m_dialogs.AnswerMessage(mrOk);
        if (fails)
            m_dialogs.AnswerMessage(mrOk);
        bool closed = false;
        WithOverviewExport(QStringLiteral("S"), {ended.Record(), WithoutAttendance(m_maerta), pupil.Record()}, m_schoolHealth,
                           [&](TZVExport& dialog) {
                               ReadyToSend(dialog);
                               Print(dialog);
                               closed = Closed(dialog);
                               // The button has to be usable again after either outcome.
                               EXPECT_TRUE(Enabled(dialog, "btnCancel")) << fails;
                           });
        EXPECT_EQ(closed, !fails);
        EXPECT_EQ(Recorded().value(0), QStringLiteral(",%1,").arg(pupil.patientId))
            << "only the pupil whose attendance was ended now";
        // Compared with the time: success sets the very start of today, failure brings back the
        // exact old end.
        EXPECT_EQ(AttendanceEnd(pupil.said), fails ? yearEnd : Today().startOfDay()) << fails;
        EXPECT_EQ(AttendanceEnd(ended.said).date(), Today().addDays(-1)) << fails;
    }
    const QStringList told = Messages();
    // Two messages from the failing pass and one from the good pass. The missing attendance is
    // told before the library runs, so it stands ahead of the failure.
    EXPECT_EQ(told, (QStringList{QStringLiteral("The selected pupil does not have an school attendance."),
                                 QStringLiteral("The casebook could not be printed."),
                                 QStringLiteral("The selected pupil does not have an school attendance.")}));
}

// Registrations, admissions and the school address stored on them get back what they held.
TEST_F(CasebookPrintoutTest, AFailedChildCarePrintoutGivesTheRegistrationsAndAdmissionsBack)
{
    InstallRecording(ExternalPrintoutFacade::kChildCareCasebook);
    const Child elsa = Elsa();
    const Child theo = Theo();
    // Filled in the order elsa, theo; the loop at the end relies on that order when it reads them
    // by index.
    QList<int> schoolsBefore;
    for (const Child& child : {elsa, theo}) {
        Reopen(child);
        schoolsBefore.append(Admission(child)->FieldByName(ChildCareFacade::Fields::kSchoolAddressID).AsInteger());
    }
    const ScopedEnv printed("QOR_RECORDED_PRINTOUT_RESULT", QByteArrayLiteral("0"));
    // One answer is enough, as the two children share one run and so one failure.
    m_dialogs.AnswerMessage(mrOk);
    WithOverviewExport(QStringLiteral("C"), {RecordOf(elsa), RecordOf(theo)}, m_childHealth, [&](TZVExport& dialog) {
        // Makes the export end the admissions too, so that they and their school addresses have to
        // be given back.
        Control<QCheckBox>(dialog, "cbKickout")->setChecked(true);
        ReadyToSend(dialog);
        Print(dialog);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(Enabled(dialog, "btnCancel"));
    });
    // The library did get both children, so their records had been ended before it failed. The ids
    // 7 and 9 would read ",7,9,".
    EXPECT_EQ(Recorded().value(0), QStringLiteral(",%1,%2,").arg(elsa.patientId).arg(theo.patientId));
    EXPECT_EQ(Messages(), QList<QString>{"The casebook could not be printed."});
    for (qsizetype index = 0; index < 2; ++index) {
        const Child& child = index == 0 ? elsa : theo;
        EXPECT_TRUE(Registration(child)->FieldByName(ChildCareFacade::Fields::kEndDate).IsNull()) << index;
        const FacadeDataSet admission = Admission(child);
        EXPECT_TRUE(admission->FieldByName(ChildCareFacade::Fields::kEndDate).IsNull()) << index;
        EXPECT_EQ(admission->FieldByName(ChildCareFacade::Fields::kSchoolAddressID).AsInteger(), schoolsBefore[index]) << index;
    }
}

// A run for each child would leave only the second in the overwritten record. Both ids in its
// first line therefore prove a single run.
TEST_F(CasebookPrintoutTest, AChildCarePrintoutRunsOnceForTheChildrenWhoseRegistrationItEnded)
{
    InstallRecording(ExternalPrintoutFacade::kChildCareCasebook);
    const Child elsa = Elsa();
    const Child theo = Theo();
    // Only registrations that the export ends itself are printed, so both have to be open at the
    // start.
    Reopen(elsa);
    Reopen(theo);
    WithOverviewExport(QStringLiteral("C"), {RecordOf(elsa), RecordOf(theo)}, m_childHealth, [&](TZVExport& dialog) {
        Control<QCheckBox>(dialog, "cbKickout")->setChecked(true);
        ReadyToSend(dialog);
        Print(dialog);
    });
    EXPECT_EQ(Recorded().value(0), QStringLiteral(",%1,%2,").arg(elsa.patientId).arg(theo.patientId));
    // After a good printout the ended dates stay: nothing is given back.
    for (const Child& child : {elsa, theo}) {
        EXPECT_EQ(EndOf(Registration(child)), Today());
        EXPECT_EQ(EndOf(Admission(child)), Today());
    }
}

// Nothing is ended when the library does not load.
TEST_F(CasebookPrintoutTest, APrintoutThatDoesNotVerifyIsNotLoadedAndEndsNothing)
{
    // The signature belongs to the demo library and the bytes to the recording one. Each file is
    // intact, but the two do not match, so the check has to refuse them.
    Install(ExternalPrintoutFacade::kSchoolCasebook, QStringLiteral(QOR_RECORDING_PRINTOUT),
            FileBytes(QStringLiteral(QOR_DEMO_PRINTOUT) + QStringLiteral(".sig")));
    const Pupil pupil = DemoPupil(0);
    const QDateTime yearEnd = Today().addDays(20).startOfDay();
    SetAttendanceEnd(pupil.said, yearEnd);
    m_dialogs.AnswerMessage(mrOk);
    WithOverviewExport(QStringLiteral("S"), {pupil.Record()}, m_schoolHealth, [&](TZVExport& dialog) {
        ReadyToSend(dialog);
        Print(dialog);
        // A printout that could not start counts as not done, so the dialog stays and can be
        // closed by the user.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(Enabled(dialog, "btnCancel"));
    });
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    // Only the beginning is compared; the text after it is left open.
    EXPECT_TRUE(m_dialogs.Calls()[0].text.startsWith(QStringLiteral("The casebook printout could not be started")))
        << m_dialogs.Calls()[0].text.toStdString();
    EXPECT_EQ(AttendanceEnd(pupil.said), yearEnd);
    // The recording library writes this file when it runs, so its absence shows that it did not.
    EXPECT_FALSE(QFile::exists(RecordFile()));
}

} // namespace
} // namespace qor::test
