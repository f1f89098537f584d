/*
 * Drives the to-do edit frame against the test server and compares what the user sees with what is
 * stored and announced. Open wires a frame to the fixture's party, module and bus, passes the
 * command as text and initializes it; the tests then work the controls, call Save and read the
 * item back through the facade as Anna. Bus messages reach the recorder only after DrainBus, so it
 * comes before each check of them. Settings, container and corrections are prepared before the
 * frame opens.
 */
#include "ChildControls.h"
#include "DataRowLinks.h"
#include "ModuleParamCommand.h"
#include "PatientFinder.h"
#include "ToDoCasebookTest.h"
#include "ToDo_Edit.h"
#include "ZVAttatchmentTree.h"
#include "UZVAddressCard.h"
#include "ZVShadowPanel.h"
#include "uframeAttatchment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ToDoFacade::Fields;

// Chooses the patients it was given, installed while it lives.
class ChoosingPatientFinder final : public PatientFinder {
public:
    // Installing returns the finder that was there before; it is kept and put back by the
    // destructor, so these objects must end in the reverse order of their creation.
    explicit ChoosingPatientFinder(TDynIntegerArray chosen) : m_chosen(std::move(chosen))
    {
        m_previous = InstallPatientFinder(this);
    }
    ~ChoosingPatientFinder() override { InstallPatientFinder(m_previous); }
    std::optional<TDynIntegerArray> ChoosePatients(bool) override { return m_chosen; }

private:
    TDynIntegerArray m_chosen;
    PatientFinder* m_previous = nullptr;
};

class ToDoEditTest : public test::ToDoCasebookTest {
protected:
    // The party, module and parameters are set before InitializeFrame, which loads from them. An
    // id of -1 stands for an item that does not exist yet. The frame refers to fixture members, so
    // it must not outlive the test.
    std::unique_ptr<TfrmToDoEdit> Open(TViewState viewState, int toDoId = -1)
    {
        auto frame = std::make_unique<TfrmToDoEdit>(nullptr, m_bus);
        frame->SetParty(&m_party);
        frame->SetDataModule(m_module.get());
        TZVModuleParamCommand params;
        params.SetViewState(viewState);
        params.SetDataRowID(toDoId);
        frame->SetParams(params.ToString());
        frame->InitializeFrame();
        return frame;
    }

    // Reads through the facade as Anna rather than from the frame, so the checks see what was
    // really saved. The result holds the item and its links as two data sets.
    ToDoFacade::ItemRecordsets Stored(int toDoId) { return FacadeProxy::Call(Anna(), ToDoFacade::GetToDo, toDoId); }

    // A new item's id is not known to the test, so the highest one is taken; this holds as long as
    // nothing else adds items in between.
    int NewestItem() { return SqlQuery(Db(), QStringLiteral("SELECT MAX(todo_id) FROM todo_items")).ExecScalar().toInt(); }
};

// The fixture's clock stands at 2 March 2026, so the start date is that day and the suggested due
// date one month later, 2 April. Save stays disabled until something is typed or chosen.
TEST_P(ToDoEditTest, ANewItemInACasebookTakesItsPatientAndALinkToIt)
{
    auto frame = Open(TViewState::vsNew);
    EXPECT_EQ(test::LabelsWithoutBuddies(*frame), QStringList());

    EXPECT_EQ(frame->PatientID(), m_marta);
    EXPECT_EQ(frame->Links().Tree().NodeCount(), 1);
    EXPECT_EQ(frame->StartDate().date(), QDate(2026, 3, 2));
    EXPECT_EQ(frame->DueDate().date(), QDate(2026, 4, 2));
    EXPECT_TRUE(frame->PriorityButton(QStringLiteral("M")).isChecked());
    EXPECT_FALSE(frame->AddPatientButton().isVisibleTo(frame.get())) << "patients are added in My work only";
    EXPECT_FALSE(frame->SaveButton().isEnabled());

    QTest::keyClicks(&frame->Subject(), QStringLiteral("Call back"));
    frame->PriorityButton(QStringLiteral("H")).click();
    EXPECT_TRUE(frame->SaveButton().isEnabled());
    EXPECT_TRUE(frame->Save());
    // The announcement is queued on the bus; without draining it the recorder would still be empty
    // below.
    DrainBus();

    auto [item, links] = Stored(NewestItem());
    item->First();
    EXPECT_EQ(item->FieldByName(kSubject).AsString(), QStringLiteral("Call back"));
    EXPECT_EQ(item->FieldByName(kPriority).AsString(), QStringLiteral("H"));
    EXPECT_EQ(item->FieldByName(kPatientID).AsInteger(), m_marta);
    EXPECT_EQ(item->FieldByName(kOwner).AsInteger(), m_annaUserId);
    EXPECT_EQ(Column(*links, kJournalTypeID), QStringList{QString::number(m_primary)});
    EXPECT_EQ(m_recorder.messages, QStringList{QStringLiteral("added")});
}

TEST_P(ToDoEditTest, InMyWorkAPatientIsAddedAndRemoved)
{
    // Must come before Open: the frame takes the casebook's patient while initializing, and in My
    // work there is none, hence the -1.
    m_container.kind = ContainerType::ctUser;
    auto frame = Open(TViewState::vsNew);
    EXPECT_EQ(frame->PatientID(), -1);
    EXPECT_EQ(frame->Links().Tree().NodeCount(), 0);
    ASSERT_TRUE(frame->AddPatientButton().isVisibleTo(frame.get()));
    EXPECT_TRUE(frame->AddPatientButton().isEnabled());

    // The card keeps its six lines, filled with the patient and emptied again.
    const auto* card = frame->findChild<TZVPatientAddressCard*>(QStringLiteral("ZVPatientAddressCard1"));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->LineCount(), 6);

    // Two patients are offered although an item holds one. Karl stands first, so the result cannot
    // be mistaken for Märta, the patient of the fixture's casebook.
    ChoosingPatientFinder finder({m_karl, m_marta});
    frame->AddPatient();
    EXPECT_EQ(frame->PatientID(), m_karl) << "the first chosen patient";
    EXPECT_EQ(card->LineCount(), 6);
    EXPECT_FALSE(card->GetPatientName().trimmed().isEmpty());
    EXPECT_FALSE(frame->AddPatientButton().isEnabled());
    EXPECT_TRUE(frame->RemovePatientButton().isEnabled());
    frame->RemovePatient();
    EXPECT_EQ(frame->PatientID(), -1);
    EXPECT_EQ(card->LineCount(), 6);
    EXPECT_TRUE(card->GetPatientName().trimmed().isEmpty());
    // Adding and then removing ends with no patient, as at the start, yet the frame still counts
    // as modified.
    EXPECT_TRUE(frame->IsModified());
}

// The stored item has one link, but the tree shows two nodes, because the row hangs under a node
// for its casebook.
TEST_P(ToDoEditTest, EditingRewritesTheLinksAndAnnouncesTheChange)
{
    const int row = AddDataRow(m_primary, m_norrby);
    const int id = AddItem(
        Anna(),
        {.subject = QStringLiteral("Old"), .priority = QStringLiteral("L"), .patientId = m_marta, .links = {{m_primary, row}}});
    auto frame = Open(TViewState::vsEdit, id);
    EXPECT_EQ(frame->Subject().text(), QStringLiteral("Old"));
    EXPECT_TRUE(frame->PriorityButton(QStringLiteral("L")).isChecked());
    ASSERT_EQ(frame->Links().Tree().NodeCount(), 2) << "the casebook node and its row";
    EXPECT_FALSE(frame->SaveButton().isEnabled()) << "loading marks nothing";

    // Index 0 is the casebook node. Deleting it takes the row below it along, which is why no link
    // is left after saving.
    frame->Links().Tree().SelectIndex(0);
    frame->Links().Tree().DeleteSelected();
    frame->Subject().setText(QStringLiteral("New"));
    EXPECT_TRUE(frame->Save());
    DrainBus();

    auto [item, links] = Stored(id);
    item->First();
    EXPECT_EQ(item->FieldByName(kSubject).AsString(), QStringLiteral("New"));
    EXPECT_TRUE(links->IsEmpty());
    EXPECT_EQ(m_recorder.messages, QStringList{QStringLiteral("changed:%1").arg(id)});
}

// Runs a completed item through the three delete modes, with both answers for the asking one. A
// deleted item reads back as an empty data set and is announced as deleted; a kept one has its
// completion date and is announced as changed.
TEST_P(ToDoEditTest, ACompletedItemIsDeletedOrSavedAsTheSettingsSay)
{
    const struct {
        const char* name;
        const char* autoDelete;
        const char* autoQuest;
        // Empty where no question is expected, so no answer is queued for that case.
        std::optional<ModalResult> answer;
        bool deleted;
    } cases[] = {
        {"never", "0", "0", std::nullopt, false},
        {"always", "-1", "0", std::nullopt, true},
        {"ask, OK", "-1", "-1", mrOk, true},
        {"ask, Cancel", "-1", "-1", mrCancel, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings().WriteString(QStringLiteral("AutoDelete"), QString::fromLatin1(c.autoDelete));
        Settings().WriteString(QStringLiteral("AutoQuest"), QString::fromLatin1(c.autoQuest));
        const int id = AddItem(Anna(), {.subject = QString::fromLatin1(c.name), .patientId = m_marta});
        auto frame = Open(TViewState::vsEdit, id);
        if (c.answer)
            m_dialogs.AnswerMessage(*c.answer);
        frame->Done().click();

        frame->SaveClicked();
        DrainBus();

        auto [item, links] = Stored(id);
        EXPECT_EQ(item->IsEmpty(), c.deleted);
        if (!c.deleted) {
            item->First();
            EXPECT_FALSE(item->FieldByName(kDoneDate).IsNull()) << "saved as completed";
        }
        // Reading with value(0) yields an empty text if nothing was announced, so the comparison
        // fails instead of the test reading past the end of the list.
        EXPECT_EQ(m_recorder.messages.value(0),
                  c.deleted ? QStringLiteral("deleted:%1").arg(id) : QStringLiteral("changed:%1").arg(id));
        // A queued answer that is still there would mean that the question was not asked.
        EXPECT_TRUE(m_dialogs.AllAnswersUsed());
        // The recorder lives for the whole test, so each case has to start with an empty list for
        // index 0 to be its own message.
        m_recorder.messages.clear();
    }
}

TEST_P(ToDoEditTest, WithoutACheckedPriorityTheItemIsLow)
{
    auto frame = Open(TViewState::vsNew);
    frame->Subject().setText(QStringLiteral("x"));
    for (const char* priority : {"H", "M", "L"}) {
        QRadioButton& button = frame->PriorityButton(QString::fromLatin1(priority));
        // Qt does not let the checked button of an auto-exclusive group be unchecked, so the
        // exclusion is lifted first; otherwise the preselected M would stay checked.
        button.setAutoExclusive(false);
        button.setChecked(false);
    }
    frame->MarkModified();

    ASSERT_TRUE(frame->Save());

    auto [item, links] = Stored(NewestItem());
    item->First();
    EXPECT_EQ(item->FieldByName(kPriority).AsString(), QStringLiteral("L"));
}

TEST_P(ToDoEditTest, AViewShowsTheItemReadOnlyAndPrintsItsCard)
{
    const int id = AddItem(Anna(), {.subject = QStringLiteral("Look"), .patientId = m_marta});
    auto frame = Open(TViewState::vsView, id);

    EXPECT_EQ(frame->Subject().text(), QStringLiteral("Look"));
    EXPECT_FALSE(frame->Subject().isEnabled());
    // In a view Save returns false, while printing still works and passes through the print
    // dialog, as directPrint is false.
    EXPECT_FALSE(frame->Save());
    frame->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, QStringLiteral("ToDo_Card1"));
    EXPECT_FALSE(m_printed[0].directPrint);
}

TEST_P(ToDoEditTest, SendingToANewItemTakesTheCopiedLinksSubjectAndText)
{
    const int row = AddDataRow(m_primary, m_norrby);
    m_session.SetLinkLists(std::make_unique<TZVDataRowLinkList>(), std::make_unique<TZVDataRowLinkList>());
    // List 1 is the one the frame pastes from. The cast is to a reference, so a list of another
    // type would throw here rather than give a null pointer.
    auto& clipboard = dynamic_cast<TZVDataRowLinkList&>(*m_session.GetLinkList(1));
    clipboard.Subject = QStringLiteral("Copied subject");
    clipboard.Text = QStringLiteral("Copied text");
    TZVDataRowLink& link = clipboard.AddLink();
    link.JournalTypeID = m_primary;
    link.DataRowID = row;
    link.PatientID = m_marta;
    link.ModuleID = TModuleID::miTest;
    // The frame is set up by hand because Open has no way to pass the extra parameter text that
    // asks for the paste.
    auto frame = std::make_unique<TfrmToDoEdit>(nullptr, m_bus);
    frame->SetParty(&m_party);
    frame->SetDataModule(m_module.get());
    TZVModuleParamCommand params;
    params.SetViewState(TViewState::vsNew);
    params.SetDataRowID(-1);
    params.SetParamsText(QStringLiteral("PasteLink"));
    frame->SetParams(params.ToString());
    frame->InitializeFrame();

    EXPECT_EQ(frame->Subject().text(), QStringLiteral("Copied subject"));
    EXPECT_EQ(frame->Description().toPlainText(), QStringLiteral("Copied text"));
    EXPECT_TRUE(frame->IsSameCommand(params.ToString())) << "sending again reuses the new item";
    ASSERT_TRUE(frame->Save());

    auto [item, links] = Stored(NewestItem());
    // One stored link is expected: the pasted row and the new item's own link to the casebook end
    // up as a single entry, not as two.
    EXPECT_EQ(Column(*links, kDataRowID), QStringList{QString::number(row)})
        << "the copied row stands in the casebook the new item was linked to";
}

// At height 300 the space left is below 520, so the minimum holds; at 1200 the height less the
// tool bar, the margin above and below the paper and 40 decides.
TEST_P(ToDoEditTest, ThePaperFollowsTheFramesHeightButKeepsItsMinimum)
{
    auto frame = Open(TViewState::vsNew);
    for (const int height : {300, 1200}) {
        SCOPED_TRACE(height);
        frame->resize(800, height);
        // Qt puts off the resize event of a widget that is not shown, so it is sent here directly
        // and handled before the check.
        QResizeEvent resize(frame->size(), QSize());
        QCoreApplication::sendEvent(frame.get(), &resize);
        const int expected = std::max(520, height - frame->ToolBar()->height() - 2 * frame->BackPanel()->y() - 40);
        EXPECT_EQ(frame->BackPanel()->minimumHeight(), expected);
    }
    EXPECT_GT(frame->BackPanel()->minimumHeight(), 520) << "the tall frame gives more than the minimum";
}

TEST_P(ToDoEditTest, TheDescriptionTakesTheUsersAutoCorrections)
{
    SqlQuery(Db(), QStringLiteral("INSERT INTO auto_corrections (UserID, KeySequence, Substitute) "
                                  "VALUES (:user, 'bp', 'blood pressure')"))
        .Bind(QStringLiteral("user"), m_annaUserId)
        .Exec();
    auto frame = Open(TViewState::vsNew);
    frame->show();

    // The space after "bp" ends the word and triggers the replacement; "check" has no entry and
    // stays as typed.
    QTest::keyClicks(&frame->Description(), QStringLiteral("check bp "));

    EXPECT_EQ(frame->Description().toPlainText(), QStringLiteral("check blood pressure "));
}

// Every TEST_P above runs once for each backend, with the backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, ToDoEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
