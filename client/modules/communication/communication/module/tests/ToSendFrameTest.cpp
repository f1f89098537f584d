#include "InboxFixture.h"

#include "CommunicationCalls.h"
#include "DataRowFacadeProxy.h"
#include "DataSet.h"
#include "DocumentFacade.h"
#include "DateUtils.h"
#include "DemoNoteModule.h"
#include "ModuleContexts.h"
#include "SqlQuery.h"
#include "ZVParty.h"
#include "ZVdaModule.h"
#include "frmCommunicationToSend.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <memory>

namespace qor {
namespace {

using ToSend = TfrmCommunicationToSend;

// The module of the demo note rows, as far as the list uses it: it records the rows it is asked
// to send and, when it sends, takes them off the server's list as a successful send does.
class RecordingSender : public TZVdaModuleOf<RecordingSender> {
public:
    static constexpr TModuleID kModuleID = TModuleID::miDemoNote;
    static constexpr qor::ModuleContexts kModuleContexts = kContextSending;

    // The caption is what the tree shows as the type of this module's rows, hence the
    // "|Notes|First" in the expected lines.
    RecordingSender(Database& server) : TZVdaModuleOf(nullptr), m_server(server) { SetCaption(QStringLiteral("Notes")); }

    bool SendDataRow(int dataRowID) override
    {
        // Recorded before the outcome is decided, so a refused row appears in the list too.
        sent << dataRowID;
        // With sends false the queue entry stays and false is returned, which is how a test plays
        // a module that could not send.
        if (sends)
            SqlQuery(m_server, QStringLiteral("DELETE FROM to_send_list WHERE data_row_id = :id"))
                .Bind(QStringLiteral("id"), dataRowID)
                .Exec();
        return sends;
    }

    QList<int> sent;
    bool sends = true;

private:
    Database& m_server;
};

// The container the party hands to the frame. It offers whatever modules a test puts in its list
// and accepts every working date.
class Casebook : public IPartyContainer {
public:
    ContainerType Kind() const override { return ContainerType::ctCasebook; }
    QList<TZVdaModule*> Modules() const override { return modules; }
    bool ConfirmWorkingDate(TZVParty&) override { return true; }

    // The pointers are not owned. A test clears the list to play a casebook that lacks the module
    // of a queued row.
    QList<TZVdaModule*> modules;
};

class ToSendFrameTest : public test::InboxTest {
protected:
    void SetUp() override
    {
        InboxTest::SetUp();
        // Starts from an empty queue, so that the row counts and positions the tests expect come
        // from their own rows alone.
        SqlQuery(ServerDb(), QStringLiteral("DELETE FROM to_send_list")).Exec();
        m_casebook.modules = {&m_sender};
        m_party.SetContainer(&m_casebook);
        SqlQuery patients(ServerDb(), QStringLiteral("SELECT patient_id, name FROM patients ORDER BY patient_id"));
        for (patients.Exec(); patients.Next() && m_patients.size() < 2;)
            m_patients.append({patients.Value(0).toInt(), patients.Value(1).toString()});
        // The two patients with the lowest ids are put in name order, so that index 0 is the one
        // whose group comes first when the list is grouped by patient.
        std::sort(m_patients.begin(), m_patients.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        // Commands are collected as text instead of being carried out, so a test can compare what
        // viewing a row or opening a casebook asks for.
        m_module.SetOnExecuteCommand([this](QObject*, const QString& text) { m_commands << text; });
    }

    // A note anna writes for the patient in the casebook on that day, queued on her list.
    int Queue(int patient, const char* casebook, const QDate& day, const QString& title = QStringLiteral("Referral"))
    {
        // Works in two steps because the queue entry refers to a saved row: the note is stored
        // first, then its id goes on the list under the given title.
        const auto rows = CreateDRFacade(DemoNoteModule(), m_frameData.ServerName());
        std::unique_ptr<DataSet> rs = rows->NewRecordset(m_frameData.Ticket());
        rs->Append();
        rs->FieldByName(QStringLiteral("PatientID")).SetAsInteger(m_patients[patient].first);
        rs->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(JournalType(casebook));
        // 9 * 3600 seconds after the start of the day puts the note at 09:00.
        rs->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(day.startOfDay().addSecs(9 * 3600));
        rs->FieldByName(QStringLiteral("Note")).SetAsString(QStringLiteral("note"));
        rs->Post();
        // The id is read from the recordset that saving returns, not from the one filled in above.
        const int id = rows->SaveRecordset(m_frameData.Ticket(), *rs)->FieldByName(QStringLiteral("DataRowID")).AsInteger();
        CreateDRMsgOut(DemoNoteModule(), m_frameData.ServerName())->AddToSendList(m_frameData.Ticket(), id, title);
        return id;
    }

    // Puts the row on the list of another user of the unit instead.
    static void HandToAdmin(int dataRowId)
    {
        // Only the owner of the entry changes. The note keeps its author, which lets a test tell
        // the owner filter from the created-by filter.
        SqlQuery(ServerDb(), QStringLiteral("UPDATE to_send_list SET owner_id = (SELECT user_id FROM users WHERE "
                                            "login_name = 'admin') WHERE data_row_id = :id"))
            .Bind(QStringLiteral("id"), dataRowId)
            .Exec();
    }

    // Opens the list for the fixture's party and passes its ownership to the caller. The party is
    // set before the frame is made, and tests queue their rows before calling this, so that
    // initializing finds them.
    std::unique_ptr<ToSend> Open()
    {
        m_module.SetParty(&m_party);
        std::unique_ptr<ToSend> frame(qobject_cast<ToSend*>(MakeList(QStringLiteral("ToSend"))));
        EXPECT_NE(frame, nullptr);
        frame->InitializeFrame();
        return frame;
    }

    static QStringList Texts(const QComboBox& box)
    {
        QStringList texts;
        for (int i = 0; i < box.count(); ++i)
            texts << box.itemText(i);
        return texts;
    }

    // Each top-level row's text with its children's, indented by level.
    static QStringList Tree(const QTreeWidget& list)
    {
        QStringList lines;
        // A std::function rather than auto, because the lambda calls itself for the children. Each
        // level adds two spaces: a data row under a day and a patient is at level 2 and starts
        // with four.
        const std::function<void(const QTreeWidgetItem*, int)> walk = [&](const QTreeWidgetItem* item, int level) {
            lines << QString(level * 2, u' ') + item->text(ToSend::DateColumn) + u'|' + item->text(ToSend::TypeColumn) + u'|' +
                         item->text(ToSend::DescriptionColumn);
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i), level + 1);
        };
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            walk(list.topLevelItem(i), 0);
        return lines;
    }

    // Finds a data row at any depth by its id, or gives null when the list does not show it; tests
    // use the null to prove a row is hidden or gone. The exact match keeps id 12 from finding 123.
    static QTreeWidgetItem* RowOf(const ToSend& frame, int dataRowId)
    {
        const auto found = frame.List()->findItems(QString::number(dataRowId), Qt::MatchExactly | Qt::MatchRecursive,
                                                   ToSend::DataRowIdColumn);
        return found.isEmpty() ? nullptr : found.front();
    }

    static QToolButton* Button(const ToSend& frame, const char* name)
    {
        return frame.findChild<QToolButton*>(QLatin1String(name));
    }

    // ServerDb() is called here while the fixture is being built, before SetUp runs. The sender is
    // declared before the casebook that points to it, and the casebook before the party, so each
    // outlives its user.
    RecordingSender m_sender{ServerDb()};
    Casebook m_casebook;
    TZVParty m_party;
    QList<std::pair<int, QString>> m_patients;
    QStringList m_commands;
};

// Lowers the unit's access to a casebook while it lives.
class LoweredAccess {
public:
    // The destructor writes level 3 rather than a remembered value, so this suits a casebook whose
    // access starts at 3. Create it before opening the frame that should see the lower level.
    LoweredAccess(Database& db, int journalTypeId) : m_db(db), m_journalTypeId(journalTypeId) { Set(2); }
    ~LoweredAccess() { Set(3); }

private:
    void Set(int level)
    {
        SqlQuery(m_db, QStringLiteral("UPDATE journal_type_access SET access_level = :level WHERE journal_type_id = :type "
                                      "AND unit_id = (SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby')"))
            .Bind(QStringLiteral("level"), level)
            .Bind(QStringLiteral("type"), m_journalTypeId)
            .Exec();
    }
    Database& m_db;
    int m_journalTypeId;
};

TEST_F(ToSendFrameTest, RowsAreGroupedByPatientOrByDateAndOnlyCasebooksWithFullAccessShow)
{
    const QDate monday(2026, 3, 2);
    // The later note is queued first, so that the order in which rows were queued cannot pass for
    // the order by date.
    const int late = Queue(0, "Primary care", monday.addDays(1), QStringLiteral("Second"));
    const int early = Queue(0, "Primary care", monday, QStringLiteral("First"));
    const int other = Queue(1, "Primary care", monday, QStringLiteral("Other patient"));
    // The fourth row is in the casebook whose access is lowered next. It must be missing from the
    // tree and from the counts, which therefore say 3.
    Queue(1, "Child health", monday, QStringLiteral("Hidden"));
    const LoweredAccess lowered(ServerDb(), JournalType("Child health"));

    auto frame = Open();
    const QString first = m_patients[0].second;
    const QString second = m_patients[1].second;
    const QStringList byName = Tree(*frame->List());
    // Two patient rows and three data rows make five lines.
    ASSERT_EQ(byName.size(), 5) << byName.join(u'\n').toStdString();
    EXPECT_TRUE(byName[0].startsWith(first)) << "the patient group row, sorted by name";
    EXPECT_TRUE(byName[1].endsWith(QStringLiteral("|Notes|First")));
    EXPECT_TRUE(byName[2].endsWith(QStringLiteral("|Notes|Second")));
    EXPECT_TRUE(byName[3].startsWith(second));
    EXPECT_TRUE(byName[4].endsWith(QStringLiteral("|Notes|Other patient")));
    EXPECT_EQ(Texts(*frame->CasebookChoice()), (QStringList{"All  (3)", "Primary care  (3)"}));
    EXPECT_EQ(frame->List()->topLevelItem(0)->text(ToSend::PatientIdColumn), QString::number(m_patients[0].first));
    const QTreeWidgetItem* row = RowOf(*frame, early);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(ToSend::ModuleIdColumn), QString::number(kDemoNoteModuleID));
    EXPECT_EQ(row->checkState(ToSend::DateColumn), Qt::Unchecked);
    // The focus starts on a data row, not on the patient group above it.
    EXPECT_EQ(frame->List()->currentItem(), row) << "the first data row is focused";

    frame->findChild<QRadioButton*>(QStringLiteral("rdoDescending"))->click();
    const QStringList byDate = Tree(*frame->List());
    ASSERT_EQ(byDate.size(), 8) << byDate.join(u'\n').toStdString();
    EXPECT_TRUE(byDate[1].startsWith(QStringLiteral("  ") + first));
    EXPECT_TRUE(byDate[2].endsWith(QStringLiteral("Notes|Primary care|Second"))) << byDate[2].toStdString();
    EXPECT_TRUE(byDate[4].startsWith(QStringLiteral("  ") + first)) << "a new day opens the patient's group again";
    EXPECT_TRUE(byDate[5].endsWith(QStringLiteral("Notes|Primary care|First")));
    const QTreeWidgetItem* patientGroup = RowOf(*frame, other)->parent();
    EXPECT_TRUE(patientGroup->text(ToSend::PatientIdColumn).isEmpty()) << "date order's patient groups carry no patient";
    frame->List()->setCurrentItem(const_cast<QTreeWidgetItem*>(patientGroup));
    EXPECT_FALSE(Button(*frame, "btnView")->isEnabled());
    EXPECT_FALSE(Button(*frame, "btnSend")->isEnabled());
    // Called directly, since the disabled buttons would not get this far: the methods themselves
    // must also do nothing on a group without a patient.
    frame->ViewRow();
    frame->OpenCasebook();
    EXPECT_TRUE(m_commands.isEmpty());
    // From the data row, the first parent is the patient group and the second is the day.
    EXPECT_EQ(RowOf(*frame, late)->parent()->parent()->text(ToSend::DateColumn),
              DateToShortStr(false, QDateTime(monday.addDays(1), {})))
        << "descending: the later day first";
    EXPECT_EQ(frame->List()->indexOfTopLevelItem(RowOf(*frame, late)->parent()->parent()), 0);
}

TEST_F(ToSendFrameTest, FiltersNarrowTheRowsAndSwitchingTheQueueResetsThem)
{
    const QDate day(2026, 3, 2);
    const int own = Queue(0, "Primary care", day);
    const int child = Queue(0, "Child health", day);
    const int others = Queue(1, "Primary care", day);
    HandToAdmin(others);

    auto frame = Open();
    EXPECT_TRUE(RowOf(*frame, own) && RowOf(*frame, child));
    EXPECT_EQ(RowOf(*frame, others), nullptr) << "another owner's row is not the user's own";
    QComboBox& casebooks = *frame->CasebookChoice();
    casebooks.setCurrentIndex(casebooks.findData(JournalType("Child health")));
    // Setting the index from code does not make a QComboBox emit activated, so the test emits it
    // to act as a user's pick.
    emit casebooks.activated(casebooks.currentIndex());
    EXPECT_EQ(RowOf(*frame, own), nullptr);
    EXPECT_NE(RowOf(*frame, child), nullptr);
    frame->CreatedByChoice()->setCurrentIndex(int(TCreatedByChoice::Other));
    // The casebook filter still applies here, and the one row it leaves was written by the user,
    // so asking for other authors empties the list.
    EXPECT_EQ(frame->List()->topLevelItemCount(), 0) << "anna wrote them all";

    frame->CreatedByChoice()->setCurrentIndex(int(TCreatedByChoice::All));
    // The casebook choice still stands at "Child health" when the queue is switched. The
    // handed-over row is in "Primary care", so it can only appear if that choice is reset.
    frame->SendForChoice()->setCurrentIndex(ToSend::ContrasendFor);
    EXPECT_EQ(frame->CasebookChoice()->currentIndex(), 0) << "the casebook choice starts again at All";
    EXPECT_NE(RowOf(*frame, others), nullptr);
    EXPECT_EQ(RowOf(*frame, own), nullptr);
    EXPECT_EQ(Texts(*frame->SendForNameChoice()).size(), 2);
    EXPECT_TRUE(frame->SendForNameChoice()->isEnabled());
    EXPECT_FALSE(frame->CreatedByChoice()->isEnabled());
}

TEST_F(ToSendFrameTest, CheckedRowsWinOverTheFocusedOneAndEmptiedGroupsGo)
{
    const QDate day(2026, 3, 2);
    const int a1 = Queue(0, "Primary care", day);
    const int a2 = Queue(0, "Primary care", day.addDays(1));
    const int b1 = Queue(1, "Primary care", day);
    auto frame = Open();
    frame->List()->setCurrentItem(RowOf(*frame, a1));
    // The focus is on one patient's row and the check mark on the other's, so the sent id shows
    // which of the two decides.
    RowOf(*frame, b1)->setCheckState(ToSend::DateColumn, Qt::Checked);
    frame->Send();
    EXPECT_EQ(m_sender.sent, QList<int>{b1}) << "only the checked row is sent";
    EXPECT_EQ(RowOf(*frame, b1), nullptr);
    EXPECT_EQ(frame->List()->topLevelItemCount(), 1) << "its patient group went with it";
    EXPECT_EQ(frame->List()->currentItem(), RowOf(*frame, a1)) << "the focus stays";

    // The focused row, sent, hands the focus to its neighbour.
    frame->Send();
    EXPECT_EQ(m_sender.sent, (QList<int>{b1, a1}));
    EXPECT_EQ(frame->List()->currentItem(), RowOf(*frame, a2));

    // A module that does not send keeps its row.
    m_sender.sends = false;
    frame->Send();
    EXPECT_NE(RowOf(*frame, a2), nullptr);
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(ToSendFrameTest, ARowTheServerNoLongerQueuesLeavesWithoutItsModule)
{
    const int row = Queue(0, "Primary care", QDate(2026, 3, 2));
    auto frame = Open();
    // The queue is emptied behind the open frame, so the tree still shows a row that the server no
    // longer has.
    SqlQuery(ServerDb(), QStringLiteral("DELETE FROM to_send_list")).Exec();
    // The answer has to be in place before sending, because the message comes up during the call.
    m_dialogs.AnswerMessage(mrOk);
    frame->Send();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Datarow removed from to send list"));
    EXPECT_TRUE(m_sender.sent.isEmpty());
    EXPECT_EQ(RowOf(*frame, row), nullptr);
}

TEST_F(ToSendFrameTest, ADocumentTheSendRoutineQueuedIsListedAndStillQueued)
{
    // MIN gives NULL when no row matches, which toInt turns into 0; the assertion below then stops
    // the test.
    const int letter = SqlQuery(ServerDb(), QStringLiteral("SELECT MIN(data_row_id) FROM document_rows WHERE m_direction = 'O'"))
                           .ExecScalar()
                           .toInt();
    ASSERT_GT(letter, 0);
    CreateDRMsgOut(DocumentFacade::DocumentModule(), m_frameData.ServerName())
        ->AddToSendList(m_frameData.Ticket(), letter, QStringLiteral("Document to Medicinkliniken"));
    const auto rows = CallCommunication(CommunicationFacade::GetOwnToSend);
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("DataRowID")).AsInteger(), letter);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("ModuleID")).AsInteger(), ModuleIDToInt(TModuleID::miDocument));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Description")).AsString(), QStringLiteral("Document to Medicinkliniken"));
    // Asks for the single row by its id, unlike the call above, which fetches the user's whole
    // list.
    EXPECT_EQ(CallCommunication(CommunicationFacade::GetToSendEntries, letter)->RecordCount(), 1)
        << "sending asks whether the row still waits";
}

TEST_F(ToSendFrameTest, ViewAndOpenCasebookNameTheRowsCasebookAndARowWithoutItsModuleIsDisabled)
{
    const int row = Queue(0, "Primary care", QDate(2026, 3, 2));
    auto frame = Open();
    const QString casebook = QString::number(JournalType("Primary care"));
    const QString patient = QString::number(m_patients[0].first);
    frame->ViewRow();
    frame->OpenCasebook();
    // The top-level item is the patient group. Viewing it names no row, so the third command has
    // journal type -1 and just the patient.
    frame->List()->setCurrentItem(frame->List()->topLevelItem(0));
    frame->ViewRow();
    ASSERT_EQ(m_commands.size(), 3);
    // With casebook 5 and patient 12 the text would begin "Journal:5:12#NoPopUp#NoMacro#". The
    // row's id is looked for only after this prefix, so that a casebook or patient number cannot
    // match by chance.
    const QString view = QStringLiteral("Journal:%1:%2#NoPopUp#NoMacro#miDemoNote;mcView;").arg(casebook, patient);
    EXPECT_TRUE(m_commands[0].startsWith(view)) << m_commands[0].toStdString();
    EXPECT_TRUE(m_commands[0].mid(view.size()).contains(QString::number(row))) << m_commands[0].toStdString();
    EXPECT_EQ(m_commands[1], QStringLiteral("Journal:%1:%2#").arg(casebook, patient));
    EXPECT_EQ(m_commands[2], QStringLiteral("Journal:-1:%1#NoPopUp#NoMacro#").arg(patient));

    // The module goes before a second frame is opened, so that this frame finds none for the
    // queued row. The row is still listed, but it cannot be checked or sent.
    m_casebook.modules.clear();
    auto without = Open();
    const QTreeWidgetItem* item = RowOf(*without, row);
    EXPECT_EQ(item->text(ToSend::TypeColumn), QStringLiteral("Module 99:miDemoNote is not available"));
    EXPECT_FALSE(item->flags() & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(Button(*without, "btnOpenJournal")->isEnabled());
    without->Send();
    EXPECT_NE(RowOf(*without, row), nullptr) << "nothing can send it";
}

TEST_F(ToSendFrameTest, EnterViewsTheFocusedRowOfAListWithRows)
{
    auto empty = Open();
    // The key goes to the list itself, while nothing is queued and so no row can be focused.
    QTest::keyClick(empty->List(), Qt::Key_Return);
    EXPECT_TRUE(m_commands.isEmpty()) << "an empty list views nothing";

    const int row = Queue(0, "Primary care", QDate(2026, 3, 2));
    auto frame = Open();
    frame->List()->setCurrentItem(RowOf(*frame, row));
    QTest::keyClick(frame->List(), Qt::Key_Return);
    frame->List()->setCurrentItem(frame->List()->topLevelItem(0));
    // Return and Enter are separate key codes in Qt, so each is pressed once: Return on a data
    // row, Enter on the patient group.
    QTest::keyClick(frame->List(), Qt::Key_Enter);
    ASSERT_EQ(m_commands.size(), 2);
    const QString casebook = QString::number(JournalType("Primary care"));
    const QString patient = QString::number(m_patients[0].first);
    EXPECT_TRUE(
        m_commands[0].startsWith(QStringLiteral("Journal:%1:%2#NoPopUp#NoMacro#miDemoNote;mcView;").arg(casebook, patient)))
        << m_commands[0].toStdString();
    EXPECT_EQ(m_commands[1], QStringLiteral("Journal:-1:%1#NoPopUp#NoMacro#").arg(patient));
}

} // namespace
} // namespace qor
