/*
 * Tests the examination editor together with its server calls, stored rows and posted messages. A
 * test prepares examinations or settings, opens the editor for a new or stored one, works its
 * controls, and then reads the row back through the facade. The fixture's dialog double supplies
 * answers and records messages, while counters and message lists tell whether the editor closed
 * and what it announced. Choosing a type comes before most other steps, because that choice
 * creates the age page the helpers look into. The suite runs once for each backend parameter.
 */
#include "BusMessages.h"
#include "CasebookModuleTest.h"
#include "CheckupComment.h"
#include "ChildControls.h"
#include "ChildDevelopServer.h"
#include "ChildDevelop_Data.h"
#include "ChildDevelop_Edit.h"
#include "ChildDevelop_Settings.h"
#include "ChildDevelopmentFacade.h"
#include "ChildDevelopmentSettings.h"
#include "ChildDevelopmentXSD.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "FramesetPage.h"
#include "ZVFramesetContainer.h"
#include "ZVMemo.h"
#include "frmNotatInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ChildDevelopmentFacade;
using namespace ChildDevelopmentFacade::Fields;

class ChildDevelopEditTest : public test::CasebookModuleTest<test::ChildDevelopWorld, TZVChildDevelopData> {
protected:
    void SetUp() override
    {
        CasebookModuleTest::SetUp();
        // A skip in the base SetUp just returns from that function, so this one has to stop by
        // itself before it uses state that may not have been prepared.
        if (IsSkipped())
            return;
        m_party.SetDataDate(m_workingDate);
    }

    // Reads the row anew through the facade, so the tests see what was stored and not what the
    // editor still holds. First() puts the cursor on the row before fields are read.
    std::unique_ptr<DataSet> Stored(int id)
    {
        std::unique_ptr<DataSet> row = FacadeProxy::Call(Anna(), GetExamination, id);
        row->First();
        return row;
    }
    // The only examination of the casebook.
    std::unique_ptr<DataSet> OnlyExamination()
    {
        std::unique_ptr<DataSet> rows = FacadeProxy::Call(Anna(), GetExaminations, kPatient, m_primary);
        // This expectation does not stop the test; on another count the first row is still
        // returned and later checks may fail as well.
        EXPECT_EQ(rows->RecordCount(), 1);
        rows->First();
        return rows;
    }
    static TXMLChildDevelopmentXSD DocumentOf(const DataSet& row)
    {
        return GetChildDevelopmentXSD(row.FieldByName(kDevelopment).AsString().toUtf8());
    }
    // The list holds the types in order from 1, so type 6 is index 5. The choice takes effect at
    // once, including a message the editor may show.
    static void Choose(TfrmChildDevelopEdit& edit, int examType) { edit.Examination().setCurrentIndex(examType - 1); }
    static QComboBox& Result(const TfrmChildDevelopEdit& edit, const char* name)
    {
        // Needs an age page, so a type must have been chosen. Choosing another type can remove
        // that page, and a reference obtained earlier must not be used after that.
        return *test::Control<QComboBox>(*edit.AgePage(), name);
    }
    static void Click(QWidget& frame, const char* name)
    {
        auto* button = test::Control<QToolButton>(frame, name);
        // Qt ignores click() on a disabled button, so without this check a test could go on as if
        // the button had worked. The assertion leaves this helper only; the calling test
        // continues.
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
    }

    const QDateTime m_workingDate{QDate(2019, 3, 12), QTime(0, 0)};
    // Differs from the working date, so a test can tell whether saving kept a stored date or
    // replaced it.
    const QDateTime m_earlier{QDate(2017, 3, 1), QTime(0, 0)};
};

TEST_P(ChildDevelopEditTest, TheModuleMakesTheEditorAndTheSettingsPage)
{
    // New and edit lead to the same frame class; the view state, not the class, separates the two
    // uses.
    EXPECT_EQ(FrameFor(TModuleCommand::mcNew).className, QStringLiteral("qor::TfrmChildDevelopEdit"));
    EXPECT_EQ(FrameFor(TModuleCommand::mcEdit).className, QStringLiteral("qor::TfrmChildDevelopEdit"));
    EXPECT_EQ(FrameFor(TModuleCommand::mcEdit).helpContext, TfrmChildDevelopEdit::kHelpContext);
    EXPECT_EQ(FrameFor(TModuleCommand::mcSettings).className, QStringLiteral("qor::TZVChildDevelopSettingsFrame"));
    EXPECT_EQ(FrameFor(TModuleCommand::mcSettings).helpContext, TZVChildDevelopSettingsFrame::kHelpContext);
}

// Opened by a casebook container, the editor gives its tab the caption it ends with: "Edit ..."
// for a stored examination, "New ..." for a new one.
TEST_P(ChildDevelopEditTest, TheContainersTabTakesTheEditorsCaptionForAStoredOrANewExamination)
{
    const int id = AddExamination({.examType = 6, .dataDate = m_earlier});
    ModuleRegistry registry;
    registry.Add(ModuleClass{QStringLiteral("TZVChildDevelopData"), TModuleID::miChildDevelop,
                             TZVChildDevelopData::kModuleContexts,
                             [](QObject* owner) -> TZVdaModule* { return new TZVChildDevelopData(owner); }});
    // The container is given the registry declared before it, and is therefore destroyed first,
    // while the registry still exists.
    TZVFramesetContainer container(nullptr, ContainerType::ctCasebook, registry);
    auto party = std::make_unique<TZVParty>();
    party->SetFrameData(m_party.FrameData());
    party->Patient().SetID(m_party.Patient().ID());
    party->SetJournalTypeID(m_party.JournalTypeID());
    party->SetAllowEdit(true);
    party->SetAllowNew(true);
    party->CareLiable().Assign(m_party.CareLiable());
    // Ownership of the party passes to the container here, so everything it needs is set above.
    container.SetParty(std::move(party));
    container.GetModules(); // made on the first look, as the main window's
    container.show();
    const auto tabText = [&container](int page) {
        auto* tabs = container.findChild<QTabWidget*>();
        // Goes from page number to widget to tab, so the check does not assume that tabs and pages
        // are numbered alike.
        return tabs->tabText(tabs->indexOf(container.PageAt(page)));
    };

    // The command names the module, the action and the view state with the examination's id; the
    // new examination below passes -1 in place of an id.
    container.ExecuteCommand(QStringLiteral("miChildDevelop;mcEdit;vsEdit:%1:").arg(id));
    container.ExecuteCommand(QStringLiteral("miChildDevelop;mcNew;vsNew:-1:"));

    // Must hold before the tab texts are read, since those ask for pages 0 and 1.
    ASSERT_EQ(container.PageCount(), 2);
    EXPECT_EQ(tabText(0), QStringLiteral("Edit Child development"));
    EXPECT_EQ(tabText(1), QStringLiteral("New Child development"));
}

TEST_P(ChildDevelopEditTest, ANewExaminationStartsWithoutATypeAndSavesNothingWithoutOne)
{
    auto edit = Open<TfrmChildDevelopEdit>(TViewState::vsNew);
    EXPECT_EQ(edit->Caption(), QStringLiteral("New Child development"));
    EXPECT_TRUE(edit->Strip()->isHidden());
    ASSERT_EQ(edit->Examination().count(), 9);
    EXPECT_EQ(edit->Examination().itemText(0), QStringLiteral("4 veckor"));
    EXPECT_EQ(edit->Examination().itemData(8).toInt(), 9);
    EXPECT_EQ(edit->Examination().currentIndex(), -1);
    EXPECT_EQ(edit->AgePage(), nullptr);
    EXPECT_FALSE(edit->DefaultButton().isEnabled());
    // Text alone does not make a new examination worth saving: without a type the editor stays
    // unmodified, Save returns false and the frame is not closed. The text also serves the check
    // below that choosing a type clears the comment.
    edit->Comment().setPlainText(QStringLiteral("typed first"));
    EXPECT_FALSE(edit->IsModified()) << "no type yet";
    EXPECT_FALSE(edit->Save());
    EXPECT_EQ(m_closed, 0);

    Choose(*edit, 3);
    ASSERT_NE(edit->AgePage(), nullptr);
    EXPECT_EQ(edit->AgePage()->ExamType(), 3);
    EXPECT_EQ(edit->AgePage()->Exam().name, QStringLiteral("6 månader"));
    EXPECT_TRUE(edit->Comment().toPlainText().isEmpty()) << "a chosen type empties the comment";
    EXPECT_TRUE(edit->DefaultButton().isEnabled());
    EXPECT_FALSE(edit->IsModified());
}

TEST_P(ChildDevelopEditTest, ATypeThePatientHasIsGreyAndRefusedForANewExamination)
{
    AddExamination({.examType = 6, .dataDate = m_earlier});
    // Type 2 belongs to another journal type, so it must not count as present: just type 6, at
    // index 5, is expected in grey.
    AddExamination({.examType = 2, .journalTypeId = m_school});
    auto edit = Open<TfrmChildDevelopEdit>(TViewState::vsNew);
    EXPECT_EQ(edit->ExistingExamTypes(), QList<int>{6});
    for (int index = 0; index < 9; ++index)
        EXPECT_EQ(edit->Examination().itemData(index, Qt::ForegroundRole).value<QColor>() == QColor(Qt::gray), index == 5)
            << index;

    // A free type first, so that there is a page whose removal can be seen when type 6 is refused.
    Choose(*edit, 4);
    ASSERT_NE(edit->AgePage(), nullptr);
    // The answer has to be ready before the choice, because the message appears while Choose is
    // still running.
    m_dialogs.AnswerMessage(mrOk);
    Choose(*edit, 6);
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("En undersökning för 18 månader finns redan registrerad"));
    EXPECT_EQ(m_dialogs.Calls()[0].type, MsgDlgType::mtInformation);
    EXPECT_EQ(edit->AgePage(), nullptr) << "the earlier page is gone too";
    EXPECT_EQ(edit->Examination().currentIndex(), 5) << "the choice stays";
    EXPECT_FALSE(edit->Save());
    EXPECT_EQ(m_closed, 0);

    // The refusal does not lock the editor; choosing a free type afterwards gives a page again.
    Choose(*edit, 9);
    EXPECT_NE(edit->AgePage(), nullptr);
}

// Filling the list is no choice: a patient who has the first type is not told so on opening.
TEST_P(ChildDevelopEditTest, ANewExaminationOpensSilentlyWhenThePatientHasTheFirstType)
{
    // QComboBox makes its first item current when an empty one is filled. That item is type 1, so
    // reacting to it would show the message for this patient.
    AddExamination({.examType = 1, .dataDate = m_earlier});
    auto edit = Open<TfrmChildDevelopEdit>(TViewState::vsNew);
    EXPECT_TRUE(m_dialogs.Calls().empty());
    EXPECT_EQ(edit->Examination().currentIndex(), -1);
    EXPECT_EQ(edit->AgePage(), nullptr);
}

TEST_P(ChildDevelopEditTest, ANewExaminationIsSavedWithItsDocumentAndComment)
{
    auto edit = Open<TfrmChildDevelopEdit>(TViewState::vsNew);
    Choose(*edit, 2);
    Result(*edit, "cmbGrovOpp").setCurrentIndex(2);
    test::Control<TZVCheckupComment>(*edit->AgePage(), "memKomLe")->SetComment(QStringLiteral("ler tidigt"));
    EXPECT_TRUE(edit->IsModified());
    // Set after the type, because choosing a type empties the comment.
    edit->Comment().setPlainText(QStringLiteral("rad ett\nrad två"));
    Click(*edit, "btnSave");
    EXPECT_EQ(m_closed, 1);
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_ADDED});

    const std::unique_ptr<DataSet> row = OnlyExamination();
    EXPECT_EQ(row->FieldByName(kExamType).AsInteger(), 2);
    EXPECT_EQ(row->FieldByName(kComment).AsString(), QStringLiteral("rad ett\nrad två"));
    // The date comes from the party's data date set in SetUp, and the row is owned by the current
    // user but not signed.
    EXPECT_EQ(row->FieldByName(QStringLiteral("DataDate")).AsDateTime(), m_workingDate);
    EXPECT_EQ(row->FieldByName(QStringLiteral("OwnedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), 0);
    TXMLChildDevelopmentXSD document = DocumentOf(*row);
    EXPECT_EQ(document.ItemCount(), 10);
    // Index 2 chosen in the second gross motor row was saved as "-", at place 1 of that group.
    EXPECT_EQ(document.ThickMovement().Items(1).Value(), QStringLiteral("-"));
    EXPECT_EQ(document.CommunicationAndPlay().Items(0).Comment(), QStringLiteral("ler tidigt"));
}

TEST_P(ChildDevelopEditTest, AStoredExaminationOpensOnItsTypeAndKeepsItsDateWhenSaved)
{
    TXMLChildDevelopmentXSD stored = NewExaminationDocument(7);
    stored.FineMovement().Items(0).SetValue(QStringLiteral("M"));
    stored.Vision().Items(1).SetComment(QStringLiteral("skelar"));
    stored.Vision().Items(1).SetRemark(true);
    const int id = AddExamination(
        {.examType = 7, .comment = QStringLiteral("kommentar"), .dataDate = m_earlier, .development = stored.ToBytes()});
    // A second examination of another type, so that opening has to go by the id and not take
    // whatever row is there.
    AddExamination({.examType = 1});

    auto edit = Open<TfrmChildDevelopEdit>(TViewState::vsEdit, id);
    EXPECT_EQ(edit->Caption(), QStringLiteral("Edit Child development"));
    EXPECT_FALSE(edit->Strip()->isHidden());
    EXPECT_EQ(edit->Examination().currentText(), QStringLiteral("2,5-3 år"));
    EXPECT_FALSE(edit->Examination().isEnabled());
    EXPECT_FALSE(edit->DefaultButton().isEnabled());
    EXPECT_EQ(edit->Comment().toPlainText(), QStringLiteral("kommentar"));
    ASSERT_NE(edit->AgePage(), nullptr);
    EXPECT_EQ(Result(*edit, "cmbFinCir").currentText(), QStringLiteral("M"));
    EXPECT_TRUE(test::Control<QCheckBox>(*edit->AgePage(), "chkSynRemarkVa")->isChecked());
    // Filling the page changes its controls, so this shows that signals during loading do not mark
    // the editor. It must be checked before the result is changed below.
    EXPECT_FALSE(edit->IsModified()) << "loading marks nothing";

    Result(*edit, "cmbGrovHop").setCurrentIndex(1);
    ASSERT_TRUE(edit->Save());
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_CHANGED});
    const std::unique_ptr<DataSet> row = Stored(id);
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    EXPECT_EQ(row->FieldByName(QStringLiteral("DataDate")).AsDateTime(), m_earlier) << "the strip was not touched";
    EXPECT_EQ(row->FieldByName(kComment).AsString(), QStringLiteral("kommentar"));
    TXMLChildDevelopmentXSD saved = DocumentOf(*row);
    // The changed result is stored, and the untouched value and comment make the whole trip from
    // the stored document through the controls and back.
    EXPECT_EQ(saved.ThickMovement().Items(0).Value(), QStringLiteral("+"));
    EXPECT_EQ(saved.FineMovement().Items(0).Value(), QStringLiteral("M"));
    EXPECT_EQ(saved.Vision().Items(1).Comment(), QStringLiteral("skelar"));
}

TEST_P(ChildDevelopEditTest, SigningSignsTheVersionLoadedOrSavesAndSigns)
{
    const int unchanged = AddExamination({.examType = 5, .dataDate = m_earlier});
    auto edit = Open<TfrmChildDevelopEdit>(TViewState::vsEdit, unchanged);
    Click(*edit, "btnSign");
    // Nothing was changed, so signing posts no change message and the version stays at 1: the
    // loaded version is signed without a new save.
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_SIGNED});
    std::unique_ptr<DataSet> row = Stored(unchanged);
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 1);
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(m_closed, 1);

    // Forgets the messages of the first editor. The close counter is not reset, which is why it
    // reaches 2 further down.
    m_posted.clear();
    auto fresh = Open<TfrmChildDevelopEdit>(TViewState::vsNew);
    Choose(*fresh, 8);
    Result(*fresh, "cmbKogKan").setCurrentIndex(1);
    Click(*fresh, "btnSign");
    // Saving and signing a new examination announces one added row, with no separate message for
    // the signature.
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_ADDED});
    EXPECT_EQ(m_closed, 2);
    const std::unique_ptr<DataSet> rows = FacadeProxy::Call(Anna(), GetExaminations, kPatient, m_primary);
    // Two examinations exist by now, so the new one is found by its type. Should it be missing,
    // the flag stays false and the test fails.
    bool signedNew = false;
    for (rows->First(); !rows->Eof(); rows->Next())
        if (rows->FieldByName(kExamType).AsInteger() == 8)
            signedNew = rows->FieldByName(QStringLiteral("SignedBy")).AsInteger() == m_annaDataId;
    EXPECT_TRUE(signedNew);
}

TEST_P(ChildDevelopEditTest, DefaultValuesFillTheNewExaminationsPageAndMarkIt)
{
    // Four entries for the eight default rows of type 1. They reach the three development rows and
    // the language row as "-", "M", blank and "X"; the hearing and vision rows lie past the end
    // and take "0".
    TZVChildDevelopmentSettings(GetChildDevelopSettingsRoot(*m_session.Settings())).SetValues(1, {2, 3, 0, 2});
    auto edit = Open<TfrmChildDevelopEdit>(TViewState::vsNew);
    Choose(*edit, 1);
    Result(*edit, "cmbRu").setCurrentIndex(2);
    // Choosing R/U has already marked the editor. Clearing that shows that the button marks it
    // too, although ApplyDefaults itself sends no change signal.
    edit->ClearModified();
    Click(*edit, "btnDefault");
    EXPECT_TRUE(edit->IsModified());
    EXPECT_EQ(Result(*edit, "cmbGrovSym").currentText(), QStringLiteral("-"));
    EXPECT_EQ(Result(*edit, "cmbKomFix").currentText(), QStringLiteral("M"));
    EXPECT_EQ(Result(*edit, "cmbKomFol").currentText(), QString());
    EXPECT_EQ(Result(*edit, "cmbSpr").currentText(), QStringLiteral("X"));
    EXPECT_EQ(Result(*edit, "cmbSynVa").currentText(), QStringLiteral("0")) << "past a short list";
    EXPECT_EQ(Result(*edit, "cmbRu").currentText(), QStringLiteral("U")) << "R/U keeps its choice";
}

TEST_P(ChildDevelopEditTest, AnUnreadableDefaultListIsReportedAndChangesNothing)
{
    // Storing an empty list first makes the item, so that Find below has one to give the
    // unreadable text to.
    TZVChildDevelopmentSettings(GetChildDevelopSettingsRoot(*m_session.Settings())).SetValues(4, {});
    GetChildDevelopSettingsRoot(*m_session.Settings())
        ->Find(QStringLiteral("EightMonthValues"))
        ->SetValue(QStringLiteral("2;x;1;1;1"));
    auto edit = Open<TfrmChildDevelopEdit>(TViewState::vsNew);
    Choose(*edit, 4);
    m_dialogs.AnswerMessage(mrOk);
    Click(*edit, "btnDefault");
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].type, MsgDlgType::mtError);
    // The first entry, 2, is valid and would have selected "X" in this row. It stays without a
    // choice because the whole list is read before any combo is set.
    EXPECT_EQ(Result(*edit, "cmbSpr").currentIndex(), -1);
    EXPECT_FALSE(edit->IsModified());
}

TEST_P(ChildDevelopEditTest, ADeletedExaminationsTypeMayBeRecordedAgain)
{
    const int id = AddExamination({.examType = 3});
    const std::unique_ptr<DataSet> row = Stored(id);
    // The deletion is made in the data set and reaches the server with the save call below, the
    // same call that stores examinations.
    row->Delete();
    FacadeProxy::Call(Anna(), SaveExamination, *row);
    auto edit = Open<TfrmChildDevelopEdit>(TViewState::vsNew);
    // The deleted type is no longer listed as present, so choosing it brings a page and no
    // message.
    EXPECT_TRUE(edit->ExistingExamTypes().isEmpty());
    Choose(*edit, 3);
    ASSERT_NE(edit->AgePage(), nullptr);
    Result(*edit, "cmbFinFly").setCurrentIndex(1);
    EXPECT_TRUE(edit->Save());
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_P(ChildDevelopEditTest, CommentsRunTheUsersAutoCorrections)
{
    // The correction is stored before the editor is opened, for the user who then types.
    std::unique_ptr<DataSet> corrections = FacadeProxy::Call(Anna(), FrameSetFacade::GetAutoCorrections);
    corrections->Append();
    corrections->FieldByName(QStringLiteral("UserID")).SetAsInteger(m_annaUserId);
    corrections->FieldByName(QStringLiteral("KeySequence")).SetAsString(QStringLiteral("bt"));
    corrections->FieldByName(QStringLiteral("Substitute")).SetAsString(QStringLiteral("blodtryck"));
    corrections->Post();
    ASSERT_EQ(FacadeProxy::Call(Anna(), FrameSetFacade::SaveAutoCorrections, *corrections), 1);
    auto edit = Open<TfrmChildDevelopEdit>(TViewState::vsNew);
    Choose(*edit, 5);
    // The space is typed on its own after the text: it ends the word, and ending a word is what
    // triggers the replacement.
    const auto typed = [](QWidget& control, const char* text) {
        QTest::keyClicks(&control, QString::fromLatin1(text));
        QTest::keyClick(&control, Qt::Key_Space);
    };
    typed(edit->Comment(), "hogt bt");
    EXPECT_EQ(edit->Comment().toPlainText(), QStringLiteral("hogt blodtryck "));

    auto& box = *test::Control<TZVCheckupComment>(*edit->AgePage(), "memKomSla");
    typed(box, "bt");
    EXPECT_EQ(box.Comment(), QStringLiteral("blodtryck "));
    box.DropDown();
    typed(box.DropDownMemo(), "och bt");
    box.CloseUp();
    // The memo opened with the text of the box, "blodtryck ", and typing went on at its end.
    EXPECT_EQ(box.Comment(), QStringLiteral("blodtryck och blodtryck "));
    // Typing into the closed memo leaves the comment of the box alone. Opening it again therefore
    // loads the former text, drops the "bt " typed in between, and corrections work once more.
    box.DropDownMemo().SetText(QString());
    typed(box.DropDownMemo(), "bt");
    EXPECT_EQ(box.DropDownMemo().Text(), QStringLiteral("bt ")) << "a closed memo corrects nothing";
    box.DropDown();
    typed(box.DropDownMemo(), "bt");
    EXPECT_EQ(box.DropDownMemo().Text(), QStringLiteral("blodtryck och blodtryck blodtryck ")) << "opened again";
}

// Repeats every test of the suite for each backend and uses the backend's name in the test name,
// so a failure tells which one it came from.
INSTANTIATE_TEST_SUITE_P(Backends, ChildDevelopEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
