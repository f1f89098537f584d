/*
 * Drives the diagnosis editor frame as a user would: opens it from a parameterised fixture, finds
 * its controls by name, clicks, types and sends focus or key events, then compares the widgets,
 * the recorded dialogs, the messages on the application bus and the rows read back through the
 * facade. Picking runs from the register tree or the search list into the chosen list, whose
 * focused row decides what the check boxes and buttons act on. Dialog answers must be queued
 * before the step that asks, and posted bus messages must be delivered before they are checked.
 */
#include "BusMessages.h"
#include "ChildControls.h"
#include "DataSetField.h"
#include "DiagnoseCasebookTest.h"
#include "DiagnosePicking.h"
#include "DiagnoseSettings.h"
#include "Diagnose_New.h"
#include "FacadeProxy.h"
#include "ManualTimers.h"
#include "MnemonicLabels.h"
#include "SqlQuery.h"
#include "ModuleParamCommand.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DiagnoseFacade;
using namespace DiagnoseFacade::Fields;

// Fixture for the editor tests. It adds tree and picking helpers to the base fixture and listens
// on the application bus. The helpers are built on one another: PickFromRegister opens folders
// with Open, selects with Focus, and both of those look rows up with Node.
class DiagnoseEditorTest : public test::DiagnoseCasebookTest {
protected:
    // The working date and the sex are inputs to later expectations: 2024 is the year proposed for
    // a chronic diagnosis, and with a patient of sex F the item N40 raises the gender question
    // while N95 does not.
    void SetUp() override
    {
        DiagnoseCasebookTest::SetUp();
        // A skip in the base SetUp does not stop this override by itself, so it has to return
        // here, before it touches a party that may not have been prepared.
        if (IsSkipped())
            return;
        m_party.SetDataDate(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
        m_party.Patient().SetSex(QStringLiteral("F"));
        // The text of a WM_NEW_WITH_DATA message is looked up at once, while the message is being
        // handled, because lParam is just a number that the bus's message store turns into text.
        m_listening = QObject::connect(&ApplicationBus(), &TZVBusDispatcher::WindowMessage,
                                       [this](uint msg, quintptr, qintptr lParam) {
                                           m_posted << msg;
                                           if (msg == WM_NEW_WITH_DATA)
                                               m_moduleMessage = ApplicationBus().Messages().Text(int(lParam));
                                       });
    }
    // The handler captures this fixture, so it is disconnected before the base class tears down; a
    // late message would otherwise write into members on their way out. After a skipped SetUp the
    // connection is still a default one, and disconnecting that does nothing.
    void TearDown() override
    {
        QObject::disconnect(m_listening);
        DiagnoseCasebookTest::TearDown();
    }

    // The fixed size gives the layout the same start in each test, and the picture test expects
    // exactly these 900 by 620 pixels. New diagnoses keep the default row ID of -1; editing passes
    // the ID of a stored row.
    std::unique_ptr<TfrmDiagnoseNew> Open(TViewState viewState, int dataRowId = -1)
    {
        auto frame = OpenFrame<TfrmDiagnoseNew>(viewState, dataRowId);
        frame->resize(900, 620);
        return frame;
    }

    static TZVTreeList& Tree(QWidget& frame, const char* name) { return *test::Control<TZVTreeList>(frame, name); }

    // The row of the tree whose code is given, after opening the folders on the way.
    static TZVTreeListRow* Node(TZVTreeList& tree, const QString& code)
    {
        // Compares column 0 alone and returns the first match, or null. Nothing is expanded here,
        // so a row inside a closed folder has to be opened by the caller first. In the chosen list
        // column 0 holds the name, which is why tests pass names for that tree.
        for (int i = 0; i < tree.GetRowCount(); ++i)
            if (TZVTreeListRow* row = tree.GetRow(i); row->GetCell(0)->GetText() == code)
                return row;
        return nullptr;
    }
    // Expanding a folder is also what makes the editor load its content. A failed ASSERT leaves
    // just this helper, not the calling test, so a missing folder shows up as a failure here and
    // usually as more failures further on.
    static void Open(TZVTreeList& tree, const QString& code)
    {
        TZVTreeListRow* folder = Node(tree, code);
        ASSERT_NE(folder, nullptr) << code.toStdString();
        tree.GetGrid().expand(tree.GetModel().IndexOf(*folder));
    }
    // Makes the row current in the inner grid, which is how the editor learns of a new focused row
    // and updates its fields and buttons. As in Open, a missing row ends the helper but not the
    // test.
    static void Focus(TZVTreeList& tree, const QString& code)
    {
        TZVTreeListRow* row = Node(tree, code);
        ASSERT_NE(row, nullptr) << code.toStdString();
        tree.GetGrid().setCurrentIndex(tree.GetModel().IndexOf(*row));
    }
    // Gives one entry per row, in row order, so comparing the result with a list checks the
    // content, the order and the number of rows together.
    static QStringList Texts(TZVTreeList& tree, int column)
    {
        QStringList texts;
        for (int i = 0; i < tree.GetRowCount(); ++i)
            texts << tree.GetRow(i)->GetCell(column)->GetText();
        return texts;
    }

    // Picks the register item through the register tree: the folders on the way are opened.
    void PickFromRegister(TfrmDiagnoseNew& frame, QStringList path, const QString& code)
    {
        // The page is chosen first because btnAdd serves the register tree as well as the search
        // list.
        test::Control<QTabWidget>(frame, "pgcDiagnose")->setCurrentIndex(TfrmDiagnoseNew::ttfolders);
        TZVTreeList& tree = Tree(frame, "cxtlDiaFolders");
        // Folders must be given from the outside in: with C and C1, the row C1 can be found only
        // after C is expanded. An empty path is enough when an earlier pick has already opened the
        // folder.
        for (const QString& folder : path)
            Open(tree, folder);
        Focus(tree, code);
        test::Control<QPushButton>(frame, "btnAdd")->click();
    }

    // Text and full-text mode are both set before the click, since the click starts the search.
    // The mode is set on each call, so a full-text search does not carry over into the next one.
    void Search(TfrmDiagnoseNew& frame, const QString& text, bool fullText = false)
    {
        test::Control<QTabWidget>(frame, "pgcDiagnose")->setCurrentIndex(TfrmDiagnoseNew::ttSeek);
        test::Control<QCheckBox>(frame, "cbxFreeText")->setChecked(fullText);
        test::Control<QLineEdit>(frame, "edtDiaSeek")->setText(text);
        test::Control<QPushButton>(frame, "btnDiaSeek")->click();
    }

    // Reads back what Anna can see for the primary journal type, with the diagnoses first and
    // their complements second. Rows stored under another journal type do not appear here, so a
    // test using one has to query for itself.
    DiagnoseRecordsets Stored()
    {
        auto recordsets = FacadeProxy::Call(Anna(), GetPatientDiagnoses, kPatient, m_primary);
        // Sorting by row ID puts rows in the order they were stored, which lets tests use First,
        // Next and Last to tell them apart.
        std::get<0>(recordsets)->SetSort(QStringLiteral("DataRowID ASC"));
        return recordsets;
    }

    // Collects the message numbers in order of arrival, from opening the editor onwards. Tests
    // that count or search them clear the list just before the step they are about.
    QList<uint> m_posted;
    // Holds the latest text only; a second WM_NEW_WITH_DATA replaces the first. A count of two
    // diagnoses in it therefore means that one message carried both.
    QString m_moduleMessage;
    QMetaObject::Connection m_listening;
};

// One chosen diagnosis marked both chronic and contact becomes two rows on saving. The chronic row
// gets the year 2019, the contact row gets the Main mark, and the complement E11.3 is stored with
// both.
TEST_P(DiagnoseEditorTest, AChronicDiagnosisAlsoRegisteredForTheContactIsWrittenTwice)
{
    auto editor = Open(TViewState::vsNew);
    EXPECT_EQ(test::Control<QComboBox>(*editor, "cbDiagnoseLists")->count(), 1) << "inactive registers are not offered";
    PickFromRegister(*editor, {QStringLiteral("E")}, QStringLiteral("E11"));
    EXPECT_EQ(test::Control<QLabel>(*editor, "lblDiagnoseList")->text(), QStringLiteral("Primary care diagnoses"));
    test::Control<QTabWidget>(*editor, "pgcDiagnose")->setCurrentIndex(TfrmDiagnoseNew::ttLincs);
    TZVTreeList& links = Tree(*editor, "cxDiaLincs");
    EXPECT_EQ(Texts(links, 0), QStringList{QStringLiteral("K")}) << "E11 is complemented from its linked folder";
    Open(links, QStringLiteral("K"));
    Focus(links, QStringLiteral("E11.3"));
    ASSERT_TRUE(test::Control<QPushButton>(*editor, "btnLink")->isEnabled()) << "rule L: linked items complement it";
    test::Control<QPushButton>(*editor, "btnLink")->click();
    // Linking put a complement into the chosen list, so the diagnosis itself is focused again: the
    // check boxes below describe the focused row.
    Focus(Tree(*editor, "cxtlChoosen"), QStringLiteral("Type 2 diabetes"));

    auto* chronic = test::Control<QCheckBox>(*editor, "cbxChronic");
    // click() takes the user's path and emits clicked(), which setChecked() would not.
    chronic->click();
    EXPECT_EQ(test::Control<QLineEdit>(*editor, "edtmSince")->text(), QStringLiteral("2024")) << "the working date's year";
    auto* visit = test::Control<QCheckBox>(*editor, "cbxVisit");
    EXPECT_EQ(visit->text(), QStringLiteral("Register also as contact diagnosis"));
    EXPECT_FALSE(visit->isChecked());
    // Replacing the proposed 2024 with 2019 lets the stored year show that the typed value was
    // used and not the proposal.
    test::Control<QLineEdit>(*editor, "edtmSince")->setText(QStringLiteral("2019"));
    visit->click();
    test::Control<QCheckBox>(*editor, "cbxMain")->click();

    ASSERT_TRUE(editor->Save());
    // The save posts its message instead of sending it directly, so it is delivered here; without
    // this m_moduleMessage would still be empty below.
    QCoreApplication::sendPostedEvents(&ApplicationBus());
    const auto [rows, complements] = Stored();
    ASSERT_EQ(rows->RecordCount(), 2);
    // The chronic row has the lower ID, so it comes first after the sort in Stored(), and Next()
    // moves to the contact row.
    rows->First();
    EXPECT_TRUE(rows->FieldByName(kChronicDia).AsBoolean());
    EXPECT_EQ(rows->FieldByName(kChronicYear).AsString(), QStringLiteral("2019"));
    EXPECT_FALSE(rows->FieldByName(kMainDia).AsBoolean());
    EXPECT_EQ(rows->FieldByName(kDiaListId).AsInteger(), PrimaryListId());
    EXPECT_EQ(rows->FieldByName(QStringLiteral("DataDate")).AsDateTime(), m_party.GetDataDate());
    EXPECT_TRUE(rows->FieldByName(QStringLiteral("SignedBy")).IsNull());
    rows->Next();
    EXPECT_FALSE(rows->FieldByName(kChronicDia).AsBoolean());
    EXPECT_EQ(rows->FieldByName(kChronicYear).AsString(), QString());
    EXPECT_TRUE(rows->FieldByName(kMainDia).AsBoolean());
    EXPECT_EQ(complements->RecordCount(), 2) << "both rows carry the complement";
    EXPECT_EQ(m_moduleMessage.count(QStringLiteral("<Diagnose>")), 2) << m_moduleMessage.toStdString();
    EXPECT_TRUE(m_moduleMessage.contains(QStringLiteral("<DiagnoseType>M</DiagnoseType>")));
    EXPECT_TRUE(m_moduleMessage.contains(QStringLiteral("<ChronicYear>2019</ChronicYear>")));
    EXPECT_FALSE(editor->IsModified());
}

// Goes through the refusals in turn: an empty list is refused without a dialog, then a missing
// complement, a blank name and a doubtful year each bring one. The table is read again to show
// that no refused save left a row behind.
TEST_P(DiagnoseEditorTest, TheSaveRefusesWhatCannotBeStored)
{
    auto editor = Open(TViewState::vsNew);
    EXPECT_FALSE(editor->Save()) << "an empty list writes nothing";
    PickFromRegister(*editor, {QStringLiteral("C")}, QStringLiteral("I48"));
    // Two answers are queued, one for the save just below and one for the save with the blank
    // name.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    EXPECT_FALSE(editor->Save());
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().back().text,
              QStringLiteral("The diagnosis \"Atrial fibrillation\" must be complemented with another diagnosis"));

    // A name of two spaces counts as empty. I48 still lacks its complement at this point, yet the
    // message is about the name, so the name is checked before the complement.
    test::Control<QPlainTextEdit>(*editor, "memDiagnose")->setPlainText(QStringLiteral("  "));
    EXPECT_FALSE(editor->Save());
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Diagnosis name must not be empty."));
    EXPECT_TRUE(std::get<0>(Stored())->IsEmpty());

    // Born in 1970 and chronic since 1960: the year lies within the accepted range but before the
    // birth, so the editor asks instead of rejecting it outright. Answering No stops the save.
    m_party.Patient().SetBirthDate(QDateTime(QDate(1970, 3, 1), QTime()));
    test::Control<QPlainTextEdit>(*editor, "memDiagnose")->setPlainText(QStringLiteral("Atrial fibrillation"));
    test::Control<QCheckBox>(*editor, "cbxChronic")->click();
    test::Control<QLineEdit>(*editor, "edtmSince")->setText(QStringLiteral("1960"));
    m_dialogs.AnswerMessage(mrNo);
    EXPECT_FALSE(editor->Save());
    EXPECT_EQ(m_dialogs.Calls().back().caption, QStringLiteral("Chronic since"));
    EXPECT_TRUE(std::get<0>(Stored())->IsEmpty());
}

TEST_P(DiagnoseEditorTest, TheYearIsCheckedWhenItIsLeft)
{
    auto editor = Open(TViewState::vsNew);
    PickFromRegister(*editor, {QStringLiteral("C")}, QStringLiteral("I10"));
    test::Control<QCheckBox>(*editor, "cbxChronic")->click();
    auto* since = test::Control<QLineEdit>(*editor, "edtmSince");
    const QString nextYear = QString::number(QDate::currentDate().year() + 1);
    const QString thisYear = QString::number(QDate::currentDate().year());
    // Covers both sides of each limit: 1799 and next year are cleared, 1800 and this year stay. An
    // empty field is accepted without a message. The upper limit follows the computer's clock, not
    // the working date of 2024 set in SetUp.
    const struct {
        QString typed;
        QString kept;
    } cases[] = {{"985", ""}, {"1799", ""}, {nextYear, ""}, {"1800", "1800"}, {thisYear, thisYear}, {"", ""}};
    for (const auto& [typed, kept] : cases) {
        const size_t asked = m_dialogs.Calls().size();
        // An answer is queued only for a value that will be rejected, so no unused answer is left
        // over for a later round.
        if (kept != typed)
            m_dialogs.AnswerMessage(mrOk);
        since->setText(typed);
        // Sending the event directly runs the check made on leaving the field, without needing an
        // active window or a real change of focus.
        QFocusEvent leave(QEvent::FocusOut);
        QApplication::sendEvent(since, &leave);
        EXPECT_EQ(since->text(), kept) << typed.toStdString();
        EXPECT_EQ(m_dialogs.Calls().size(), asked + (kept == typed ? 0 : 1)) << typed.toStdString();
        if (kept != typed) {
            EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Year must be between 1800 and %1 !").arg(thisYear));
        }
    }
}

// Follows the marks across two chosen rows. Main belongs to one diagnosis at a time, Main and
// Secondary exclude each other on a row, and a row that is not chronic cannot lose its contact
// mark.
TEST_P(DiagnoseEditorTest, MainMovesBetweenDiagnosesAndContactStaysWithoutChronic)
{
    auto editor = Open(TViewState::vsNew);
    PickFromRegister(*editor, {QStringLiteral("A")}, QStringLiteral("J06"));
    test::Control<QCheckBox>(*editor, "cbxMain")->click();
    // The path is empty because the first pick has already opened folder A.
    PickFromRegister(*editor, {}, QStringLiteral("A09"));
    test::Control<QCheckBox>(*editor, "cbxSecondary")->click();
    test::Control<QCheckBox>(*editor, "cbxMain")->click();
    EXPECT_FALSE(test::Control<QCheckBox>(*editor, "cbxSecondary")->isChecked()) << "never both on a row";
    auto* visit = test::Control<QCheckBox>(*editor, "cbxVisit");
    // A disabled button ignores click(), so the box is enabled by hand to get the click through to
    // the editor. The box was checked, the click would clear it, and the editor puts the mark back
    // because the row is not chronic.
    visit->setEnabled(true);
    visit->click();
    EXPECT_TRUE(visit->isChecked()) << "a diagnosis is always chronic, contact or both";

    TZVTreeList& chosen = Tree(*editor, "cxtlChoosen");
    Focus(chosen, QStringLiteral("Upper respiratory infection"));
    EXPECT_FALSE(test::Control<QCheckBox>(*editor, "cbxMain")->isChecked()) << "the second took Main from the first";

    // Removes the focused row, J06, then the one that is left. With no row remaining there is
    // nothing to edit, so the fields and the Remove button are disabled.
    test::Control<QPushButton>(*editor, "btnRemove")->click();
    Focus(chosen, QStringLiteral("Gastroenteritis"));
    test::Control<QPushButton>(*editor, "btnRemove")->click();
    EXPECT_EQ(chosen.GetRowCount(), 0);
    EXPECT_FALSE(test::Control<QPushButton>(*editor, "btnRemove")->isEnabled());
    EXPECT_FALSE(test::Control<QPlainTextEdit>(*editor, "memDiagnose")->isEnabled());
    EXPECT_FALSE(editor->IsModified()) << "removing the last row clears the mark";
}

TEST_P(DiagnoseEditorTest, SearchFindsByCodeThenByNameAndNarrowsByTheWordAfterTheCode)
{
    auto editor = Open(TViewState::vsNew);
    TZVTreeList& found = Tree(*editor, "cxDiaSeek");
    // A first word that matches codes selects by the start of the code, and the rest narrows by
    // name; otherwise the whole text is looked for in names. Without full text the name must begin
    // with the word, so "E11 disease" finds nothing, while full text finds it inside the names of
    // E11.2 and E11.3. The percent sign is taken literally: as a wildcard it would have matched
    // every E11 item.
    const struct {
        const char* text;
        bool fullText;
        QStringList codes;
    } cases[] = {
        {"E11", false, {"E11", "E11.2", "E11.3", "E11.4"}},
        {"heart", false, {"I50"}},
        {"E11 diabetic", false, {"E11.2", "E11.3", "E11.4"}},
        {"E11 disease", false, {}},
        {"E11 disease", true, {"E11.2", "E11.3"}},
        {"Upper respiratory", false, {"J06"}},
        {"E11 %", true, {}},
        {"nothing here", false, {}},
    };
    for (const auto& [text, fullText, codes] : cases) {
        Search(*editor, QString::fromUtf8(text), fullText);
        // An empty result still shows one row, with no code and the "none found" text in column 1.
        // That is why the expected list holds one empty string instead of being empty.
        EXPECT_EQ(Texts(found, 0), codes.isEmpty() ? QStringList{QString()} : codes) << text;
        if (codes.isEmpty()) {
            EXPECT_EQ(Texts(found, 1), QStringList{kNoneFound}) << text;
            EXPECT_FALSE(test::Control<QPushButton>(*editor, "btnAdd")->isEnabled()) << text;
        }
    }
    // The last case above left the Add button disabled, so this hit also shows that a successful
    // search enables it again.
    Search(*editor, QStringLiteral("R51"));
    test::Control<QPushButton>(*editor, "btnAdd")->click();
    EXPECT_EQ(Texts(Tree(*editor, "cxtlChoosen"), 0), QStringList{QStringLiteral("Headache")});
}

TEST_P(DiagnoseEditorTest, AnItemForTheOtherSexIsAddedOnlyWhenTheUserAgrees)
{
    auto editor = Open(TViewState::vsNew);
    m_dialogs.AnswerMessage(mrNo);
    PickFromRegister(*editor, {QStringLiteral("G")}, QStringLiteral("N40"));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].caption, QStringLiteral("Gender-specific diagnosis"));
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("This diagnosis is gender-specific for males.\r\n"
                                                        "The patient is female.\r\nDo you wish to continue ?"));
    EXPECT_EQ(Tree(*editor, "cxtlChoosen").GetRowCount(), 0);
    m_dialogs.AnswerMessage(mrYes);
    // N40 is still the focused row after the refusal, so another click on Add asks the same
    // question again, this time answered with Yes.
    test::Control<QPushButton>(*editor, "btnAdd")->click();
    EXPECT_EQ(Tree(*editor, "cxtlChoosen").GetRowCount(), 1);
    Focus(Tree(*editor, "cxtlDiaFolders"), QStringLiteral("N95"));
    test::Control<QPushButton>(*editor, "btnAdd")->click();
    EXPECT_EQ(m_dialogs.Calls().size(), 2u) << "an item for the patient's sex asks nothing";
}

// Needs no fixture, database or window, as GenderQuestion depends on its two strings alone; it
// therefore runs once and not per backend.
TEST(DiagnoseGenderQuestion, IsAskedOnlyForTheOtherSex)
{
    // A question needs two known and different sexes. Empty values and the codes X and U ask
    // nothing, and " F " against M does ask, so spaces around the code are ignored. Only whether a
    // question exists is compared here, not its wording.
    const struct {
        const char* item;
        const char* patient;
        bool asked;
    } cases[] = {{"M", "F", true}, {"F", "M", true},  {"M", "M", false}, {"", "F", false},
                 {"M", "", false}, {"X", "F", false}, {"M", "U", false}, {" F ", "M", true}};
    for (const auto& [item, patient, asked] : cases)
        EXPECT_EQ(GenderQuestion(QString::fromUtf8(item), QString::fromUtf8(patient)).has_value(), asked)
            << item << "/" << patient;
}

// The same button obeys the rule of the diagnosis focused in the chosen list. I50 has rule L and
// takes complements from the links page only; I10 has rule N and takes them from other pages too.
TEST_P(DiagnoseEditorTest, TheComplementButtonFollowsTheFocusedDiagnosisRule)
{
    auto editor = Open(TViewState::vsNew);
    PickFromRegister(*editor, {QStringLiteral("C"), QStringLiteral("C1")}, QStringLiteral("I50"));
    auto* link = test::Control<QPushButton>(*editor, "btnLink");
    Focus(Tree(*editor, "cxtlDiaFolders"), QStringLiteral("I10"));
    EXPECT_FALSE(link->isEnabled()) << "rule L: not from the register";
    Search(*editor, QStringLiteral("R06"));
    EXPECT_FALSE(link->isEnabled()) << "rule L: not from the search";
    test::Control<QTabWidget>(*editor, "pgcDiagnose")->setCurrentIndex(TfrmDiagnoseNew::ttLincs);
    EXPECT_EQ(Texts(Tree(*editor, "cxDiaLincs"), 0), (QStringList{QStringLiteral("R06"), QStringLiteral("R60")}));
    EXPECT_TRUE(link->isEnabled());

    // Adding I10 also makes it the focused diagnosis, which switches the button from rule L to
    // rule N. Folder C is open from the first pick, so no path is given.
    PickFromRegister(*editor, {}, QStringLiteral("I10"));
    ASSERT_NE(Node(Tree(*editor, "cxtlChoosen"), QStringLiteral("Essential hypertension")), nullptr);
    Focus(Tree(*editor, "cxtlDiaFolders"), QStringLiteral("I48"));
    EXPECT_TRUE(link->isEnabled()) << "rule N: from any page";
}

TEST_P(DiagnoseEditorTest, EnterAddsTheFocusedRegisterItemOrSearchHit)
{
    auto editor = Open(TViewState::vsNew);
    const auto enter = [](TZVTreeList& tree) {
        // The key goes to the grid inside the tree list, the widget that holds the keyboard focus
        // in real use.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&tree.GetGrid(), &key);
    };
    TZVTreeList& chosen = Tree(*editor, "cxtlChoosen");
    test::Control<QTabWidget>(*editor, "pgcDiagnose")->setCurrentIndex(TfrmDiagnoseNew::ttfolders);
    TZVTreeList& folders = Tree(*editor, "cxtlDiaFolders");
    Focus(folders, QStringLiteral("C"));
    enter(folders);
    EXPECT_EQ(chosen.GetRowCount(), 0) << "a folder is not added";
    Open(folders, QStringLiteral("C"));
    Open(folders, QStringLiteral("C1"));
    Focus(folders, QStringLiteral("I50"));
    enter(folders);
    ASSERT_EQ(chosen.GetRowCount(), 1);
    // The chosen list shows the item's name, column 1 of the register tree, and not its code.
    const QString heart = Texts(chosen, 0).first();
    EXPECT_EQ(heart, Node(folders, QStringLiteral("I50"))->GetCell(1)->GetText());

    TZVTreeList& found = Tree(*editor, "cxDiaSeek");
    Search(*editor, QStringLiteral("nothing here"));
    enter(found);
    EXPECT_EQ(chosen.GetRowCount(), 1) << "\"None found\" is not added";
    Search(*editor, QStringLiteral("R51"));
    enter(found);
    EXPECT_EQ(Texts(chosen, 0), (QStringList{heart, QStringLiteral("Headache")}));
}

TEST_P(DiagnoseEditorTest, ChoosingAnotherRegisterWaitsAndBecomesTheDefault)
{
    // Makes the second register available, and must run before the editor is opened and fills its
    // list.
    SqlQuery(Db(), QStringLiteral("UPDATE diagnose_lists SET active = TRUE")).Exec();
    // Replaces real waiting by time that the test moves forward itself, so the delay can be
    // checked to the millisecond.
    test::ManualTimers timers;
    auto editor = Open(TViewState::vsNew);
    auto* lists = test::Control<QComboBox>(*editor, "cbDiagnoseLists");
    ASSERT_EQ(lists->count(), 2);
    EXPECT_EQ(lists->currentText(), QStringLiteral("Former primary care codes")) << "the first by name";
    lists->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt reserves for a choice made by the
    // user, so the signal is emitted by hand.
    emit lists->activated(1);
    // The reload is due after 500 ms: at 499 the tree still shows folder X of the old register,
    // and one more millisecond brings the new one.
    timers.Advance(499);
    EXPECT_EQ(Texts(Tree(*editor, "cxtlDiaFolders"), 0), QStringList{QStringLiteral("X")});
    timers.Advance(1);
    EXPECT_EQ(Texts(Tree(*editor, "cxtlDiaFolders"), 0).first(), QStringLiteral("A"));
    // The choice is read from the settings after the frame has closed, and is kept under the
    // journal type.
    editor->CloseFrame();
    const TZVDiagnoseSettings settings(DiagnoseSettingsRoot(*m_session.Settings()));
    EXPECT_EQ(settings.GetListPrechoosen(m_primary), PrimaryListId());
}

TEST_P(DiagnoseEditorTest, FoldersOpenOnceAndLoseTheirButtonWhenEmpty)
{
    // Folder Z has neither sub-folders nor items. It is inserted before the editor opens, so that
    // it is among the folders read.
    SqlQuery(Db(), QStringLiteral("INSERT INTO diagnose_folders (dia_list_id, code, name) VALUES (:list, 'Z', 'Empty')"))
        .Bind(QStringLiteral("list"), PrimaryListId())
        .Exec();
    auto editor = Open(TViewState::vsNew);
    test::Control<QTabWidget>(*editor, "pgcDiagnose")->setCurrentIndex(TfrmDiagnoseNew::ttfolders);
    TZVTreeList& tree = Tree(*editor, "cxtlDiaFolders");
    Focus(tree, QStringLiteral("C"));
    // The Right key expands the focused folder and the Left key closes it again, so loading is
    // tested by keyboard first and through the grid's expand() afterwards.
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(&tree.GetGrid(), &right);
    EXPECT_EQ(Node(tree, QStringLiteral("C"))->GetChildCount(), 3) << "sub-folders, then items";
    EXPECT_EQ(Node(tree, QStringLiteral("C"))->GetChild(0)->GetCell(0)->GetText(), QStringLiteral("C1"));
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(&tree.GetGrid(), &left);
    // A second load would append the same children again and the count would rise from 3 to 6.
    tree.GetGrid().expand(tree.GetModel().IndexOf(*Node(tree, QStringLiteral("C"))));
    EXPECT_EQ(Node(tree, QStringLiteral("C"))->GetChildCount(), 3) << "a folder with children is not loaded again";

    // Whether a folder is empty is not known until it is opened, so Z offers an expand button at
    // first and loses it once the load returns nothing.
    TZVTreeListRow* empty = Node(tree, QStringLiteral("Z"));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(tree.GetModel().hasChildren(tree.GetModel().IndexOf(*empty)));
    Open(tree, QStringLiteral("Z"));
    EXPECT_FALSE(tree.GetModel().hasChildren(tree.GetModel().IndexOf(*empty))) << "the expand button goes";
}

TEST_P(DiagnoseEditorTest, AJournalTypeWithoutRegistersOffersNoPicking)
{
    // With positive IDs this sum equals neither of the two journal types it is built from, which
    // gives a type that has no registers.
    m_party.SetJournalTypeID(m_school + m_child + 100);
    auto editor = Open(TViewState::vsNew);
    EXPECT_EQ(test::Control<QTabWidget>(*editor, "pgcDiagnose")->currentIndex(), int(TfrmDiagnoseNew::ttfolders));
    for (const char* name : {"pgcDiagnose", "cbDiagnoseLists", "cbxFreeText", "btnDiaSeek"})
        EXPECT_FALSE(test::Control<QWidget>(*editor, name)->isEnabled()) << name;
}

TEST_P(DiagnoseEditorTest, EditingKeepsTheKindReplacesComplementsAndAnnouncesBothRows)
{
    const int id = Save({.patientId = kPatient,
                         .journalTypeId = m_primary,
                         .code = QStringLiteral("E11"),
                         .name = QStringLiteral("Type 2 diabetes"),
                         .diaItemId = ItemId(QStringLiteral("E11")),
                         .chronic = true,
                         .chronicYear = QStringLiteral("2019"),
                         .diaListId = PrimaryListId(),
                         .complements = {QStringLiteral("Diabetic eye disease")}});
    // Discontinuing the row before the edit creates a second row that depends on it, and raises
    // the version from 1 to 2.
    FacadeProxy::Call(Anna(), CancelDiagnose, id, 1, m_annaUserId, QDateTime(QDate(2024, 5, 6), QTime(11, 0)), QString());
    auto editor = Open(TViewState::vsEdit, id);
    EXPECT_FALSE(test::Control<QPushButton>(*editor, "btnAdd")->isVisible());
    EXPECT_TRUE(test::Control<QCheckBox>(*editor, "cbxVisit")->isHidden()) << "a chronic row stays chronic";
    EXPECT_FALSE(test::Control<QCheckBox>(*editor, "cbxChronic")->isEnabled());
    TZVTreeList& chosen = Tree(*editor, "cxtlChoosen");
    EXPECT_EQ(Texts(chosen, 0), (QStringList{"Type 2 diabetes", "Diabetic eye disease"}));
    Focus(chosen, QStringLiteral("Type 2 diabetes"));
    EXPECT_FALSE(test::Control<QPushButton>(*editor, "btnRemove")->isEnabled()) << "the diagnosis itself stays";
    Focus(chosen, QStringLiteral("Diabetic eye disease"));
    test::Control<QPushButton>(*editor, "btnRemove")->click();
    test::Control<QTabWidget>(*editor, "pgcDiagnose")->setCurrentIndex(TfrmDiagnoseNew::ttLincs);
    // The links page follows the focused diagnosis, so the focus returns from the removed
    // complement to E11 before its folder K is opened.
    Focus(chosen, QStringLiteral("Type 2 diabetes"));
    TZVTreeList& links = Tree(*editor, "cxDiaLincs");
    Open(links, QStringLiteral("K"));
    Focus(links, QStringLiteral("E11.4"));
    test::Control<QPushButton>(*editor, "btnLink")->click();
    test::Control<QPlainTextEdit>(*editor, "memComment")->setPlainText(QStringLiteral("insulin since May"));
    // Drops what was announced up to now, so the count below covers the save alone.
    m_posted.clear();

    ASSERT_TRUE(editor->Save());
    QCoreApplication::sendPostedEvents(&ApplicationBus());
    const auto [row, complements] = FacadeProxy::Call(Anna(), GetDiagnose, id);
    // Version 1 when stored, 2 after the discontinuation and 3 after this save.
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 3);
    EXPECT_TRUE(row->FieldByName(kChronicDia).AsBoolean());
    EXPECT_EQ(row->FieldByName(kComment).AsString(), QStringLiteral("insulin since May"));
    ASSERT_EQ(complements->RecordCount(), 1);
    EXPECT_EQ(complements->FieldByName(kName).AsString(), QStringLiteral("Diabetic neuropathy"));
    EXPECT_EQ(m_posted.count(WM_DATAROW_CHANGED), 2) << "the row and its discontinuation";
}

TEST_P(DiagnoseEditorTest, ARefusedStoreIsReportedAndAnnouncesNothing)
{
    // The journal type is changed before the editor opens, because the user may read school health
    // but not write it.
    m_party.SetJournalTypeID(m_school);
    auto editor = Open(TViewState::vsNew);
    PickFromRegister(*editor, {QStringLiteral("F")}, QStringLiteral("F41"));
    m_posted.clear();
    m_dialogs.AnswerMessage(mrOk);
    // Forces the button on so that the click reaches the save even if the missing right had
    // disabled it; the refusal under test is the one that comes from storing.
    test::Control<QToolButton>(*editor, "btnSave")->setEnabled(true);
    test::Control<QToolButton>(*editor, "btnSave")->click();
    // Delivers anything still waiting, so that a missing WM_NEW_WITH_DATA means it was not posted
    // and not merely that it had not arrived.
    QCoreApplication::sendPostedEvents(&ApplicationBus());
    ASSERT_EQ(m_dialogs.Calls().size(), 1u) << "Norrby only reads school health";
    EXPECT_EQ(m_dialogs.Calls()[0].type, MsgDlgType::mtError);
    EXPECT_FALSE(m_posted.contains(WM_NEW_WITH_DATA));
    EXPECT_TRUE(editor->IsModified()) << "the chosen diagnosis is kept";
    // Queried directly because Stored() looks at the primary journal type and would be empty here
    // whatever happened.
    EXPECT_TRUE(std::get<0>(FacadeProxy::Call(Anna(), GetPatientDiagnoses, kPatient, m_school))->IsEmpty());
}

// Signing has two paths. With nothing changed, the stored version is signed and keeps its number;
// with a new diagnosis, the same button stores the row and signs it in one step.
TEST_P(DiagnoseEditorTest, SigningAnUnchangedRowSignsTheStoredVersionAndANewOneWritesSigned)
{
    const int id = Save(
        {.patientId = kPatient, .journalTypeId = m_primary, .code = QStringLiteral("R51"), .name = QStringLiteral("Headache")});
    auto editor = Open(TViewState::vsEdit, id);
    m_posted.clear();
    test::Control<QToolButton>(*editor, "btnSign")->click();
    QCoreApplication::sendPostedEvents(&ApplicationBus());
    const auto [row, complements] = FacadeProxy::Call(Anna(), GetDiagnose, id);
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 1) << "nothing was written";
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_TRUE(m_posted.contains(WM_DATAROW_SIGNED));

    auto created = Open(TViewState::vsNew);
    PickFromRegister(*created, {QStringLiteral("R")}, QStringLiteral("R60"));
    test::Control<QToolButton>(*created, "btnSign")->click();
    const auto [rows, stored] = Stored();
    ASSERT_EQ(rows->RecordCount(), 2);
    // The new row has the highest ID, so it is last after the sort in Stored().
    rows->Last();
    EXPECT_EQ(rows->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
}

// Copying takes over the diagnosis but not its marks: the chronic flag, the year 2015 and the Main
// mark are all dropped. Diagnoses from a register that is not offered are left out and named in a
// message.
TEST_P(DiagnoseEditorTest, CopiedDiagnosesArriveAsNewContactDiagnosesFromOfferedRegistersOnly)
{
    const int chronic = Save({.patientId = kPatient,
                              .journalTypeId = m_primary,
                              .code = QStringLiteral("I10"),
                              .name = QStringLiteral("Essential hypertension"),
                              .diaItemId = ItemId(QStringLiteral("I10")),
                              .chronic = true,
                              .chronicYear = QStringLiteral("2015"),
                              .diaListId = PrimaryListId()});
    const int contact = Save({.patientId = kPatient,
                              .journalTypeId = m_primary,
                              .code = QStringLiteral("R51"),
                              .name = QStringLiteral("Headache"),
                              .diaItemId = ItemId(QStringLiteral("R51")),
                              .main = true,
                              .diaListId = PrimaryListId()});
    // One above the primary register's ID, so it is not the single register the editor offers.
    const int foreign = Save({.patientId = kPatient,
                              .journalTypeId = m_primary,
                              .code = QStringLiteral("X01"),
                              .name = QStringLiteral("Unspecified complaint"),
                              .diaListId = PrimaryListId() + 1});
    // The row to be refused stands in the middle, which shows that the ones after it are still
    // copied and that the order is kept.
    m_module->CopyDataRowIDs() = {chronic, foreign, contact};
    m_dialogs.AnswerMessage(mrOk);
    auto editor = Open(TViewState::vsNew);
    // Opening the editor empties the list; IDs left in it would be copied again the next time.
    EXPECT_TRUE(m_module->CopyDataRowIDs().isEmpty());
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text,
              QStringLiteral("Diagnosis-register not available\r\nfor diagnosis: Unspecified complaint"));
    TZVTreeList& chosen = Tree(*editor, "cxtlChoosen");
    EXPECT_EQ(Texts(chosen, 0), (QStringList{"Essential hypertension", "Headache"}));
    for (int i = 0; i < chosen.GetRowCount(); ++i) {
        const TChosenDiagnose copy = TDiagnoseChosenList::Read(*chosen.GetRow(i));
        EXPECT_FALSE(copy.chronic || copy.main || copy.secondary) << i;
        EXPECT_TRUE(copy.chronicYear.isEmpty() && copy.regAsVisit) << i;
    }
    EXPECT_TRUE(editor->IsModified());

    // Here IsSameCommand does more than compare: it also takes the waiting IDs into the open
    // editor. R51 is already chosen and is added a second time, giving 2 + 1 = 3 rows.
    m_module->CopyDataRowIDs() = {contact};
    TZVModuleParamCommand repeat;
    repeat.SetViewState(TViewState::vsNew);
    EXPECT_TRUE(editor->IsSameCommand(repeat.ToString())) << "the open editor takes the repeat";
    EXPECT_EQ(chosen.GetRowCount(), 3);
}

TEST_P(DiagnoseEditorTest, ThePaperTakesTheRoomAboveItsMarginButNeverLessThanItsMinimum)
{
    auto editor = Open(TViewState::vsNew);
    editor->show();
    auto* paper = test::Control<QWidget>(*editor, "pnlBack");
    auto* workSpace = test::Control<QScrollArea>(*editor, "scrWorkSpace");
    // The two limits meet at a work space height of 510. In a frame of 500 the work space can give
    // at most 465, so the minimum of 475 applies; a work space of 700 would give 665.
    for (const int frameHeight : {500, 700, 1100}) {
        SCOPED_TRACE(frameHeight);
        editor->resize(900, frameHeight);
        // Resizing only requests a new layout. The waiting events have to run before the heights
        // are read, or the old ones would be compared.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(paper->height(), std::max(475, workSpace->height() - 35));
    }
}

TEST_P(DiagnoseEditorTest, TheFullNameShowsOnTheActivePageAndEnteringThePagesFocusesTheComplements)
{
    auto editor = Open(TViewState::vsNew);
    editor->show();
    auto* pages = test::Control<QTabWidget>(*editor, "pgcDiagnose");
    auto* fullName = test::Control<QPlainTextEdit>(*editor, "memDiagnoseFullName");
    // A single full-name field serves the three pages and is moved to whichever is active, so its
    // parent must change with the page.
    for (const int page : {TfrmDiagnoseNew::ttfolders, TfrmDiagnoseNew::ttLincs, TfrmDiagnoseNew::ttSeek}) {
        pages->setCurrentIndex(page);
        EXPECT_EQ(fullName->parentWidget(), pages->widget(page)) << page;
    }

    PickFromRegister(*editor, {QStringLiteral("C"), QStringLiteral("C1")}, QStringLiteral("I50"));
    pages->setCurrentIndex(TfrmDiagnoseNew::ttLincs);
    ASSERT_GT(Tree(*editor, "cxDiaLincs").GetRowCount(), 0);
    // Puts the focus somewhere else first, so the check at the end can pass only if entering the
    // tab bar really moves it.
    test::Control<QPlainTextEdit>(*editor, "memComment")->setFocus();
    QFocusEvent enter(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(pages->tabBar(), &enter);
    // focusWidget() is the frame's own record of its focused child, so this does not depend on the
    // window being active on the desktop.
    EXPECT_EQ(editor->focusWidget(), &Tree(*editor, "cxDiaLincs").GetGrid());
}

// The helper returns the labels whose mnemonic leads nowhere, so an empty list is the pass and a
// failure names the labels concerned.
TEST_P(DiagnoseEditorTest, EveryMnemonicOfTheEditorMovesTheFocusToItsField)
{
    auto editor = Open(TViewState::vsNew);
    EXPECT_EQ(test::MnemonicLabelsWithoutFocus(*editor), QStringList());
    EXPECT_EQ(test::BuddyOfLabel(*editor, QStringLiteral("&Selected diagnoses:")), &Tree(*editor, "cxtlChoosen").GetGrid())
        << "the list inside the tree list, which takes the focus";
    EXPECT_EQ(test::BuddyOfLabel(*editor, QStringLiteral("&Diagnosis:")), test::Control<QPlainTextEdit>(*editor, "memDiagnose"));
}

TEST_P(DiagnoseEditorTest, FindIsTheDefaultButtonWhileTheSearchFieldHoldsTheFocusAndAText)
{
    auto editor = Open(TViewState::vsNew);
    auto* field = test::Control<QLineEdit>(*editor, "edtDiaSeek");
    auto* find = test::Control<QPushButton>(*editor, "btnDiaSeek");
    const struct {
        const char* name;
        QString text;
        QEvent::Type focus;
        bool isDefault;
    } cases[] = {
        {"entered with a text", QStringLiteral("I10"), QEvent::FocusIn, true},
        {"left with a text", QStringLiteral("I10"), QEvent::FocusOut, false},
        {"entered empty", QString(), QEvent::FocusIn, false},
    };
    // The cases share one editor and their order matters: the first turns the default on, so the
    // second shows that leaving the field turns it off again. The third starts with it off and
    // shows that entering an empty field leaves it so.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        field->setText(c.text);
        QFocusEvent event(c.focus, Qt::TabFocusReason);
        QCoreApplication::sendEvent(field, &event);
        EXPECT_EQ(find->isDefault(), c.isDefault);
    }
}

// Saves a picture of a filled editor for viewing by eye; apart from its size and the successful
// save, nothing about it is checked. The file name is fixed, so each backend's run overwrites the
// picture of the one before.
TEST_P(DiagnoseEditorTest, TheEditorLeavesAPicture)
{
    auto editor = Open(TViewState::vsNew);
    PickFromRegister(*editor, {QStringLiteral("E")}, QStringLiteral("E11"));
    test::Control<QTabWidget>(*editor, "pgcDiagnose")->setCurrentIndex(TfrmDiagnoseNew::ttLincs);
    Open(Tree(*editor, "cxDiaLincs"), QStringLiteral("K"));
    Focus(Tree(*editor, "cxDiaLincs"), QStringLiteral("E11.3"));
    test::Control<QPushButton>(*editor, "btnLink")->click();
    test::Control<QPlainTextEdit>(*editor, "memComment")->setPlainText(QStringLiteral("Diet and metformin"));
    const QImage image = editor->grab().toImage();
    // The size is the one set in Open(). The comparison is in device pixels, so it holds at a
    // scale factor of 1.
    EXPECT_EQ(image.size(), QSize(900, 620));
    ASSERT_TRUE(image.save(QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(QStringLiteral("diagnose-editor.png"))));
}

// Runs each TEST_P above once per backend, so the expectations have to hold for all of them alike.
INSTANTIATE_TEST_SUITE_P(Backends, DiagnoseEditorTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
