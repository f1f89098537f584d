/*
 * Exercises the attachments frame by pasting, opening, deleting, previewing and storing links to
 * casebooks and data rows. Links come either from the link list held by the frame data or from an
 * exchange document on the system clipboard. PasteLinks puts them into the frame's tree, where a
 * casebook node stands before its row nodes and all share one running index. The fixtures hook
 * recorders and scripted dialogs to the frame, so a test acts on it and then compares tree,
 * recorded calls and messages. Lists, lookup and clipboard have to be ready before the paste or
 * click that reads them.
 */
#include "DataRowLinks.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "MacroCommand.h"
#include "ModuleDataExchange.h"
#include "ModalDialogs.h"
#include "PatientRecordsTestSupport.h"
#include "QtPrinters.h"
#include "ScriptedDialogs.h"
#include "TestDataModule.h"
#include "UfrmSelectLinkedPatient.h"
#include "ZVActionManager.h"
#include "ZVAttatchmentTree.h"
#include "ZVBusDispatcher.h"
#include "ZVFrame.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVdaModule.h"
#include "ZVfrmPopUp.h"
#include "uframeAttatchment.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace qor::test {

namespace {

// Casebook numbers. The tests tell them apart by value alone; kLocked is the one FakeLookup
// refuses to read.
constexpr int kPrimaryCare = 5;
constexpr int kSchoolHealth = 7;
constexpr int kLocked = 9;
// Patient numbers for the tests without a server. Two are enough to tell the frame's own patient
// from another.
constexpr int kAnna = 11;
constexpr int kBo = 12;

// Expected when part of the links was pasted and the rest belonged to someone else. The tests
// compare the whole text, so it must match the frame's wording to the letter.
const QString kSomeOtherPatient = QStringLiteral(
    "The clipboard contains links from another patient. Those links could not be pasted.");
// Expected when no link on the clipboard belongs to the frame's patient, so nothing was added.
const QString kOnlyAnotherPatient = QStringLiteral("The clipboard contains another patient. The links cannot be pasted.");

// Casebooks by number; casebook 9 may not be read.
class FakeLookup final : public IAttatchmentLookup {
public:
    QString CaseBookName(int journalTypeId) override { return QStringLiteral("Casebook %1").arg(journalTypeId); }
    // Refuses one number only, so a test gets a no-access node by linking to kLocked and a
    // readable one with any other casebook.
    bool CanReadCaseBook(int journalTypeId) override { return journalTypeId != kLocked; }
    QString ModuleName(TModuleID moduleId) override { return ModuleIDToStr(moduleId); }
};

// The casebooks cannot be named: the server is gone.
class FailingLookup final : public IAttatchmentLookup {
public:
    // Each method throws, so whichever one the tree asks first while adding a node, the exception
    // leaves AddLink.
    QString CaseBookName(int) override { throw std::runtime_error("the server is gone"); }
    bool CanReadCaseBook(int) override { throw std::runtime_error("the server is gone"); }
    QString ModuleName(TModuleID) override { throw std::runtime_error("the server is gone"); }
};

// Sets the fields the tree and the tests look at. A dataRowId of -1 makes a link to the casebook
// as a whole instead of to one of its rows.
void FillLink(TZVDataRowLink& link, int journalTypeId, int dataRowId, int patientId, TModuleID moduleId = TModuleID::miLab)
{
    link.JournalTypeID = journalTypeId;
    link.DataRowID = dataRowId;
    link.PatientID = patientId;
    link.ModuleID = moduleId;
    link.Text = QStringLiteral("Row %1").arg(dataRowId);
}

void ClearClipboard()
{
    // An empty QMimeData replaces whatever was there, including an exchange document of an earlier
    // test. The clipboard takes ownership of the object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
}

// A data row of the exchange document on the clipboard.
struct ExchangeRow {
    int rowId;
    int patientId;
    int journalId;
    // A plain int rather than TModuleID, so that a test can write a number that is no known
    // module, such as 999.
    int moduleId;
};

// Builds the document row by row and hands it over through TZVFrameData, the same class whose
// clipboard the frame pastes from. An empty list gives a document with a type but no data rows.
void PutExchangeRows(const QList<ExchangeRow>& rows)
{
    ModuleDataExchange::TXMLQorModuleDataExchange document = ModuleDataExchange::NewQorModuleDataExchange();
    document.SetType(QStringLiteral("ClipBoardCopy"));
    ModuleDataExchange::TXMLQorDataRowTypeList list = document.Datarow();
    for (const ExchangeRow& row : rows) {
        ModuleDataExchange::TXMLQorDataRowType item = list.Add();
        item.SetRowID(row.rowId);
        item.SetPatientID(row.patientId);
        item.SetJournalID(row.journalId);
        item.SetModuleID(row.moduleId);
    }
    TZVFrameData::CopyExchangeDataToClipboard(document);
}

class PreviewContainer final : public IPartyContainer {
public:
    ContainerType Kind() const override { return ContainerType::ctCasebook; }
    QList<TZVdaModule*> Modules() const override { return modules; }
    bool ConfirmWorkingDate(TZVParty&) override { return true; }

    // Public so that a test can put its modules in directly. The list holds plain pointers and
    // frees nothing; the modules belong to the test.
    QList<TZVdaModule*> modules;
};

// What the frame's owner is told, recorded by the frame's handlers.
struct OwnerRecord {
    // One entry for each executed command, at the same position as its text in commands.
    QList<QObject*> senders;
    QStringList commands;
    int changes = 0;
    int deletes = 0;
};

// The handlers keep a reference to record, not a copy, so a test can set a counter back to 0
// between steps and go on counting with the same handlers.
void BindRecorder(TfrmAttatchments& frame, OwnerRecord& record)
{
    frame.SetOnExecuteCommand([&record](QObject* sender, const QString& text) {
        record.senders << sender;
        record.commands << text;
    });
    frame.SetOnChange([&record](TfrmAttatchments&) { ++record.changes; });
    frame.SetOnDelete([&record](TfrmAttatchments&) { ++record.deletes; });
}

// The attachments frame of an edit frame in a session without server: the link clipboard of
// the frame data, the system clipboard emptied, scripted dialogs.
class AttatchmentsFrameTest : public ::testing::Test {
protected:
    AttatchmentsFrameTest()
    {
        auto clipboard = std::make_unique<TZVDataRowLinkList>();
        // The raw pointer is taken before the list is moved into frameData. It stays usable
        // because the object itself does not move, only its ownership.
        linkClipboard = clipboard.get();
        frameData.SetLinkLists(std::move(clipboard), std::make_unique<TZVDataRowLinkList>());
        // The lookup has to be set before the first link is added, since the tree asks it for
        // casebook names and access when it makes nodes.
        frame.Tree().SetLookup(&lookup);
        frame.SetOwnerFrame(&owner);
        BindRecorder(frame, record);
    }

    void CopyLink(int journalTypeId, int dataRowId, int patientId, TModuleID moduleId = TModuleID::miLab)
    {
        FillLink(linkClipboard->AddLink(), journalTypeId, dataRowId, patientId, moduleId);
    }

    // Casebook 5 with rows 100 and 101, casebook 7 with row 200 (nodes 0 to 4), of Anna.
    void PasteThreeRows()
    {
        // Gives the indexes used all over these tests: 0 is casebook 5, 1 and 2 are rows 100 and
        // 101, 3 is casebook 7 and 4 is row 200.
        CopyLink(kPrimaryCare, 100, kAnna);
        CopyLink(kPrimaryCare, 101, kAnna);
        CopyLink(kSchoolHealth, 200, kAnna, TModuleID::miDocument);
        frame.PasteLinks();
        // Emptying the clipboard and the change counter hides this preparation: a later paste sees
        // only what the test copies, and counts start at 0.
        linkClipboard->Clear();
        record.changes = 0;
    }

    // name has to be the object name of a button in the frame: findChild gives null for an unknown
    // name, and the result is dereferenced at once.
    QPushButton& Button(const char* name) const { return *frame.findChild<QPushButton*>(QLatin1String(name)); }

    QList<int> RowIds() const
    {
        // NextLink moves index forward itself and returns false after the last link, which is why
        // the loop starts at -1 and has no step of its own. Casebook nodes that only group rows
        // are passed over.
        QList<int> ids;
        for (int index = -1; frame.NextLink(index);)
            ids << frame.Tree().GetNodeInfo(index).DataRowID;
        return ids;
    }

    // Emptied before the frame is made, which reads it for its Paste button, and after the test.
    struct EmptyClipboard {
        EmptyClipboard() { ClearClipboard(); }
        ~EmptyClipboard() { ClearClipboard(); }
    } emptyClipboard;
    // Members are made in this order and destroyed in reverse. The link lists, the bus and the
    // lookup stand before the frame, so they are there when it is made and still there when it
    // goes.
    TZVFrameData frameData;
    // Not owned: points into the list that frameData holds.
    TZVDataRowLinkList* linkClipboard = nullptr;
    ScriptedDialogs dialogs;
    TZVBusDispatcher bus;
    TZVFrame owner{nullptr, bus};
    FakeLookup lookup;
    TfrmAttatchments frame;
    OwnerRecord record;
};

// --- The form ---

TEST_F(AttatchmentsFrameTest, TheFormHoldsTheTreeAndThreeButtons)
{
    struct Case {
        const char* name;
        const char* caption;
        QRect geometry;
    };
    // With both clipboards empty and no node selected there is nothing to paste, delete or open,
    // so all three start disabled.
    const Case cases[] = {
        {"btnOpen", "Open", QRect(9, 2, 73, 25)},
        {"btnPaste", "Paste", QRect(9, 33, 73, 25)},
        {"btnDelete", "Delete", QRect(9, 61, 73, 25)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPushButton& button = Button(c.name);
        EXPECT_EQ(button.text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(button.geometry(), c.geometry);
        EXPECT_EQ(button.parentWidget()->objectName(), QStringLiteral("pnlButton"));
        EXPECT_FALSE(button.isEnabled());
    }
    EXPECT_EQ(Button("btnPaste").toolTip(), QStringLiteral("Paste link"));
    EXPECT_EQ(frame.size(), QSize(322, 89));
    EXPECT_EQ(frame.findChild<QWidget*>(QStringLiteral("pnlButton"))->width(), 91);
    EXPECT_EQ(frame.Tree().parentWidget()->objectName(), QStringLiteral("pnlTree"));
    EXPECT_EQ(frame.Tree().CaseBookImageIndex(), 4);
    EXPECT_EQ(frame.Tree().RowImageIndex(), 5);
    // -1 stands for no patient yet; the first paste may still choose one.
    EXPECT_EQ(frame.PatientID(), -1);
    EXPECT_FALSE(frame.ReadOnly());
}

// --- Pasting ---

TEST_F(AttatchmentsFrameTest, PastingTheLinkClipboardTakesItsPatientAndTellsTheChange)
{
    // Two links of one patient in two casebooks give nodes 0 to 3, so the second casebook is top
    // level item 1.
    CopyLink(kPrimaryCare, 100, kAnna);
    CopyLink(kSchoolHealth, 200, kAnna);

    frame.PasteLinks();

    EXPECT_EQ(frame.PatientID(), kAnna);
    EXPECT_EQ(frame.Tree().PatientFilter(), kAnna);
    EXPECT_EQ(RowIds(), (QList<int>{100, 200}));
    EXPECT_TRUE(frame.Tree().topLevelItem(1)->isExpanded());
    // One paste is one change, however many links it brings: two links here, one call.
    EXPECT_EQ(record.changes, 1);
    // A single patient on the clipboard needs neither a question nor a warning.
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(AttatchmentsFrameTest, WithAnEmptyLinkClipboardTheDataRowsOfTheExchangeDocumentArePasted)
{
    // The second row carries module number 999, which TModuleID does not know. It must still be
    // pasted, with miNone as its module, rather than be dropped.
    PutExchangeRows({{300, kAnna, kPrimaryCare, int(TModuleID::miLab)}, {301, kAnna, kSchoolHealth, 999}});

    frame.btnPasteClick();

    EXPECT_EQ(frame.PatientID(), kAnna);
    ASSERT_EQ(RowIds(), (QList<int>{300, 301}));
    // Nodes 0 and 2 are the casebooks, so rows 300 and 301 sit at 1 and 3.
    EXPECT_EQ(frame.Tree().GetNodeInfo(1).ModuleID, TModuleID::miLab);
    EXPECT_EQ(frame.Tree().GetNodeInfo(3).ModuleID, TModuleID::miNone);
    EXPECT_EQ(frame.Tree().GetNodeInfo(3).JournalTypeID, kSchoolHealth);
    EXPECT_EQ(frame.Tree().topLevelItem(0)->child(0)->text(0), QStringLiteral("miLab"));
    EXPECT_EQ(record.changes, 1);
}

TEST_F(AttatchmentsFrameTest, TheLinkClipboardGoesBeforeTheExchangeDocument)
{
    // Both sources are filled. Only row 100 of the link list may arrive; the two are not merged,
    // so row 300 of the document stays out.
    PutExchangeRows({{300, kAnna, kPrimaryCare, int(TModuleID::miLab)}});
    CopyLink(kPrimaryCare, 100, kAnna);

    frame.PasteLinks();

    EXPECT_EQ(RowIds(), QList<int>{100});
}

TEST_F(AttatchmentsFrameTest, NothingIsPastedWithoutLinks)
{
    // First with both clipboards empty, then with a document that has a type but no data rows.
    // Neither may set a patient or report a change.
    frame.PasteLinks();
    ModuleDataExchange::TXMLQorModuleDataExchange document = ModuleDataExchange::NewQorModuleDataExchange();
    document.SetType(QStringLiteral("ClipBoardCopy"));
    TZVFrameData::CopyExchangeDataToClipboard(document);
    frame.PasteLinks();

    EXPECT_EQ(frame.PatientID(), -1);
    EXPECT_EQ(frame.Tree().NodeCount(), 0);
    EXPECT_EQ(record.changes, 0);
}

TEST_F(AttatchmentsFrameTest, LinksAlreadyInTheTreeAreNotAddedAgainAndNotReported)
{
    PasteThreeRows();
    // Both links repeat casebook, row, patient and module of nodes 1 and 4. The count staying at 5
    // shows that duplicates are skipped, and the empty call list that this is no reason for a
    // message.
    CopyLink(kPrimaryCare, 100, kAnna);
    CopyLink(kSchoolHealth, 200, kAnna, TModuleID::miDocument);

    frame.PasteLinks();

    EXPECT_EQ(frame.Tree().NodeCount(), 5);
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(AttatchmentsFrameTest, OnceTheFrameHasAPatientLinksOfOthersAreLeftOutAndReported)
{
    struct Case {
        const char* name;
        bool fromExchangeDocument;
        QList<int> patients;
        // The rows expected afterwards. Rows are numbered from 300 by their position in patients,
        // so {kBo, kAnna} makes 300 Bo's and 301 Anna's, and only 301 is added.
        QList<int> added;
        QString warning;
    };
    const Case cases[] = {
        {"clipboard of both", false, {kBo, kAnna}, {301}, kSomeOtherPatient},
        {"clipboard of the other", false, {kBo, kBo}, {}, kOnlyAnotherPatient},
        {"document of the other", true, {kBo}, {}, kOnlyAnotherPatient},
        {"document of both", true, {kAnna, kBo}, {300}, kSomeOtherPatient},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clear comes before SetPatientID because it resets the patient to -1. Both clipboards are
        // emptied too: a leftover link list would win over the document of a later case.
        frame.Clear();
        frame.SetPatientID(kAnna);
        linkClipboard->Clear();
        ClearClipboard();
        QList<ExchangeRow> rows;
        for (int index = 0; index < c.patients.size(); ++index) {
            if (c.fromExchangeDocument)
                rows << ExchangeRow{300 + index, c.patients[index], kPrimaryCare, int(TModuleID::miLab)};
            else
                CopyLink(kPrimaryCare, 300 + index, c.patients[index]);
        }
        if (c.fromExchangeDocument)
            PutExchangeRows(rows);
        // The answer is scripted before the paste, since the warning is shown while PasteLinks is
        // still running.
        dialogs.AnswerMessage(mrOk);
        // The calls of earlier cases stay in the list, so one warning per case is checked as a
        // difference.
        const int calls = int(dialogs.Calls().size());

        frame.PasteLinks();

        EXPECT_EQ(RowIds(), c.added);
        EXPECT_EQ(frame.PatientID(), kAnna);
        ASSERT_EQ(int(dialogs.Calls().size()), calls + 1);
        EXPECT_EQ(dialogs.Calls().back().text, c.warning);
        EXPECT_EQ(dialogs.Calls().back().type, MsgDlgType::mtWarning);
    }
}

TEST_F(AttatchmentsFrameTest, ClearForgetsThePatient)
{
    PasteThreeRows();

    frame.Clear();

    EXPECT_EQ(frame.PatientID(), -1);
    EXPECT_EQ(frame.Tree().NodeCount(), 0);
    EXPECT_EQ(frame.Tree().PatientFilter(), -1);
    // Bo's link is taken without a warning although the frame held Anna's before: Clear drops the
    // tree's filter together with the patient.
    CopyLink(kPrimaryCare, 500, kBo);
    frame.PasteLinks();
    EXPECT_EQ(frame.PatientID(), kBo);
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(AttatchmentsFrameTest, ReadOnlyOrViewingFramesDoNotPaste)
{
    CopyLink(kPrimaryCare, 100, kAnna);

    // The two conditions are tried one at a time, read-only first and then viewing, so each must
    // block the paste by itself. A link is waiting on the clipboard throughout.
    frame.SetReadOnly(true);
    frame.PasteLinks();
    frame.SetReadOnly(false);
    frame.SetViewState(TViewState::vsView);
    frame.PasteLinks();

    EXPECT_EQ(frame.Tree().NodeCount(), 0);
    EXPECT_EQ(frame.PatientID(), -1);
    EXPECT_EQ(record.changes, 0);
}

// --- Opening ---

TEST_F(AttatchmentsFrameTest, OpenViewsTheSelectedRowInItsCasebookWithoutPopUps)
{
    PasteThreeRows();
    // Index 4 is row 200 of casebook 7, the one row with the module miDocument.
    frame.Tree().SelectIndex(4);

    frame.btnOpenClick();

    ASSERT_EQ(record.commands.size(), 1);
    // The command goes out in the name of the owner frame, not of the attachments frame that was
    // clicked.
    EXPECT_EQ(record.senders.first(), &owner);
    TZVMacroCommand command;
    // The command travels as text. Parsing it back checks its meaning without fixing how it is
    // written.
    command.Parse(record.commands.first());
    EXPECT_EQ(command.Journal().JournalTypeID(), kSchoolHealth);
    EXPECT_EQ(command.Journal().PatientID(), kAnna);
    EXPECT_FALSE(command.Journal().ShowPopUps());
    EXPECT_EQ(command.Module().GetModuleID(), int(TModuleID::miDocument));
    EXPECT_EQ(command.Module().GetCommand(), TModuleCommand::mcView);
    EXPECT_EQ(command.Module().ParamCommand().ViewState(), TViewState::vsView);
    EXPECT_EQ(command.Module().ParamCommand().DataRowID(), 200);
}

TEST_F(AttatchmentsFrameTest, OpenOnACasebookNodeOpensTheCasebookWithPopUps)
{
    PasteThreeRows();
    // Index 0 is the node of casebook 5. It names no row, so the command has a journal part but no
    // module part, and unlike for a row the pop-ups are allowed.
    frame.Tree().SelectIndex(0);

    frame.btnOpenClick();

    ASSERT_EQ(record.commands.size(), 1);
    TZVMacroCommand command;
    command.Parse(record.commands.first());
    EXPECT_EQ(command.Journal().JournalTypeID(), kPrimaryCare);
    EXPECT_EQ(command.Journal().PatientID(), kAnna);
    EXPECT_TRUE(command.Journal().ShowPopUps());
    EXPECT_FALSE(command.Module().HasModule());
}

TEST_F(AttatchmentsFrameTest, OpenNeedsASelectedNodeOfAReadableCasebook)
{
    CopyLink(kLocked, 100, kAnna);
    frame.PasteLinks();

    // The first click has no selection, the second has row 100 of the locked casebook. Calling the
    // handler directly shows that it checks for itself and does not rely on the button being
    // disabled.
    frame.btnOpenClick();
    frame.Tree().SelectIndex(1);
    frame.btnOpenClick();
    frame.UpdateButtons();

    EXPECT_TRUE(record.commands.isEmpty());
    EXPECT_FALSE(Button("btnOpen").isEnabled());
}

// --- Deleting ---

TEST_F(AttatchmentsFrameTest, DeleteSelectsTheNodeThatTookTheIndexOrTheLastOne)
{
    struct Case {
        int selected;
        int selectedAfter;
        QList<int> left;
    };
    // Deleting index 1 leaves row 101 at 1. Deleting 4 takes the emptied casebook 7 along, so
    // three nodes remain and the selection falls back to 2. Deleting 0 removes casebook 5 with
    // both rows, and casebook 7 moves up to 0.
    const Case cases[] = {
        {1, 1, {101, 200}},
        {4, 2, {100, 101}},
        {0, 0, {200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        // The tree is built anew because each case deletes from it, and deletes is reset so that
        // one click must count exactly once, even when several nodes go.
        frame.Clear();
        PasteThreeRows();
        record.deletes = 0;
        frame.Tree().SelectIndex(c.selected);

        frame.btnDeleteClick();

        EXPECT_EQ(RowIds(), c.left);
        EXPECT_EQ(frame.Tree().GetSelectedIndex(), c.selectedAfter);
        EXPECT_EQ(record.deletes, 1);
    }
}

TEST_F(AttatchmentsFrameTest, DeletingTheLastNodeLeavesNoSelection)
{
    // A row number of -1 gives a casebook node without rows, so the tree has a single node and
    // deleting it leaves no index to select.
    CopyLink(kSchoolHealth, -1, kAnna);
    frame.PasteLinks();
    frame.Tree().SelectIndex(0);

    frame.btnDeleteClick();

    EXPECT_EQ(frame.Tree().NodeCount(), 0);
    EXPECT_EQ(frame.Tree().GetSelectedIndex(), -1);
    EXPECT_EQ(record.deletes, 1);
}

TEST_F(AttatchmentsFrameTest, DeleteNeedsASelectionAndAnEditingFrame)
{
    PasteThreeRows();

    // Nothing is selected yet at this first click. The second has a selection, but the frame is
    // only viewing.
    frame.btnDeleteClick();
    frame.Tree().SelectIndex(1);
    frame.SetViewState(TViewState::vsView);
    frame.btnDeleteClick();

    EXPECT_EQ(frame.Tree().NodeCount(), 5);
    EXPECT_EQ(record.deletes, 0);
}

// --- Buttons and clicks ---

TEST_F(AttatchmentsFrameTest, TheButtonsFollowModeClipboardAndSelection)
{
    struct Case {
        const char* name;
        TViewState viewState;
        bool readOnly;
        bool clipboardLinks;
        int selected;
        bool paste;
        bool remove;
        bool open;
    };
    // Paste needs an editing state, no read-only mode and links to paste. Delete needs a selection
    // and is blocked by viewing, but not by read-only. Open needs only a selected node whose
    // casebook may be read, so it works in the first, third and fourth case.
    const Case cases[] = {
        {"editing with links and a row", TViewState::vsEdit, false, true, 2, true, true, true},
        {"nothing to paste, nothing selected", TViewState::vsEdit, false, false, -1, false, false, false},
        {"read-only", TViewState::vsNew, true, true, 2, false, true, true},
        {"viewing", TViewState::vsView, false, true, 2, false, false, true},
        {"no-access row", TViewState::vsEdit, false, false, 6, false, true, false},
    };
    PasteThreeRows();
    // Adds casebook 9 as node 5 and its row 900 as node 6, the no-access row of the last case. It
    // goes straight into the tree, past the clipboards.
    ASSERT_TRUE(frame.Tree().AddLink([] {
        TZVDataRowLink link;
        FillLink(link, kLocked, 900, kAnna);
        return link;
    }()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The system clipboard is empty in this test, so the link list alone decides whether there
        // is something to paste.
        linkClipboard->Clear();
        if (c.clipboardLinks)
            CopyLink(kPrimaryCare, 700, kAnna);
        frame.SetViewState(c.viewState);
        frame.SetReadOnly(c.readOnly);
        frame.Tree().SelectIndex(c.selected);

        frame.UpdateButtons();

        EXPECT_EQ(Button("btnPaste").isEnabled(), c.paste);
        EXPECT_EQ(Button("btnDelete").isEnabled(), c.remove);
        EXPECT_EQ(Button("btnOpen").isEnabled(), c.open);
    }
}

TEST_F(AttatchmentsFrameTest, PasteIsOfferedForAnExchangeDocumentWithDataRowsOnly)
{
    struct Case {
        const char* name;
        QByteArray document;
        bool offered;
    };
    // The first document has neither a type nor a casebook or module number: one data row is
    // enough for the offer. The second has the type but no row, and the third has another root
    // element.
    const Case cases[] = {
        {"a data row",
         "<QorModuleDataExchange><Datarow><RowID>1</RowID><PatientID>11</PatientID></Datarow></QorModuleDataExchange>", true},
        {"no data row", "<QorModuleDataExchange><Type>ClipBoardCopy</Type></QorModuleDataExchange>", false},
        {"not a document", "<Other/>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TZVFrameData::CopyExchangeDataToClipboard(c.document);

        frame.UpdateButtons();

        EXPECT_EQ(Button("btnPaste").isEnabled(), c.offered);
    }
}

TEST_F(AttatchmentsFrameTest, AClickInTheTreeTellsTheOwnerWhetherLinksCanBePasted)
{
    PasteThreeRows();
    // The frame is made taller and shown so that the row has a place on the screen; the click is
    // aimed at the middle of its visible rectangle.
    frame.resize(322, 200);
    frame.show();
    QTreeWidgetItem* row = frame.Tree().topLevelItem(0)->child(0);
    const QPoint onRow = frame.Tree().visualItemRect(row).center();

    QTest::mouseClick(frame.Tree().viewport(), Qt::LeftButton, Qt::NoModifier, onRow);
    // Both clipboards are empty by now, so what the owner is told follows whether the frame
    // accepts links, not whether any are waiting.
    EXPECT_TRUE(owner.GetCanPasteLink());
    EXPECT_TRUE(Button("btnOpen").isEnabled());
    EXPECT_TRUE(Button("btnDelete").isEnabled());

    frame.SetReadOnly(true);
    // Only the press is sent before the check: the owner must know by then, without waiting for
    // the release. The release follows to leave the mouse in a normal state.
    QTest::mousePress(frame.Tree().viewport(), Qt::LeftButton, Qt::NoModifier, onRow);
    EXPECT_FALSE(owner.GetCanPasteLink());
    QTest::mouseRelease(frame.Tree().viewport(), Qt::LeftButton, Qt::NoModifier, onRow);
}

// --- Walking the links ---

TEST_F(AttatchmentsFrameTest, NextLinkStepsThroughRowNodesAndCasebookLinks)
{
    CopyLink(kPrimaryCare, 100, kAnna);
    CopyLink(kPrimaryCare, 101, kAnna);
    frame.PasteLinks();

    // Node 0 is casebook 5, which is there only to hold its rows, so the walk gives 1 and 2.
    QList<int> indexes;
    for (int index = -1; frame.NextLink(index);)
        indexes << index;
    EXPECT_EQ(indexes, (QList<int>{1, 2}));

    // A link to casebook 7 itself makes node 3. It has no row beneath it but is a link in its own
    // right, so the walk must stop there as well.
    ASSERT_TRUE(frame.Tree().AddLink([] {
        TZVDataRowLink link;
        FillLink(link, kSchoolHealth, -1, kAnna);
        return link;
    }()));
    int index = 2;
    EXPECT_TRUE(frame.NextLink(index));
    EXPECT_EQ(index, 3);
    // From the last link there is nowhere to go, and the false result is what ends the loops
    // written with NextLink.
    EXPECT_FALSE(frame.NextLink(index));
}

// --- What the owner stores and copies ---

// Two rows of casebook 5 and a link to the whole casebook 7, of Anna.
class AttatchmentsLinksTest : public AttatchmentsFrameTest {
protected:
    AttatchmentsLinksTest()
    {
        CopyLink(kPrimaryCare, 100, kAnna);
        CopyLink(kPrimaryCare, 101, kAnna);
        frame.PasteLinks();
        // Added through the frame's own method, with no clipboard involved. Casebook 7 becomes
        // node 3, after casebook 5 and its two rows.
        frame.AddCasebookLink(kSchoolHealth, kAnna);
    }
};

TEST_F(AttatchmentsLinksTest, TheStoredRowsAreReplacedByOnePerLink)
{
    DataSet rows;
    for (const char* name : {"JournalTypeID", "DataRowID", "MailID"})
        rows.AddFieldDef({QString::fromLatin1(name), FieldType::Integer});
    // A row from an earlier save. It must be gone afterwards, as writing replaces the stored links
    // and does not add to them.
    rows.Append();
    rows.FieldByName(QStringLiteral("DataRowID")).SetAsInteger(999);
    rows.Post();

    // The frame fills in the casebook and row numbers; the callback adds what only the owner
    // knows, here the mail number, to each written row.
    frame.WriteLinkRows(rows, [](DataSet& row) { row.FieldByName(QStringLiteral("MailID")).SetAsInteger(42); });

    QList<QList<QVariant>> written;
    for (rows.First(); !rows.Eof(); rows.Next())
        written.append({rows.FieldByName(QStringLiteral("JournalTypeID")).Value(),
                        rows.FieldByName(QStringLiteral("DataRowID")).Value(),
                        rows.FieldByName(QStringLiteral("MailID")).Value()});
    // The whole casebook's link is stored with a null DataRowID, not with the -1 used in memory.
    EXPECT_EQ(written,
              (QList<QList<QVariant>>{{kPrimaryCare, 100, 42}, {kPrimaryCare, 101, 42}, {kSchoolHealth, QVariant(), 42}}));
}

TEST_F(AttatchmentsLinksTest, ThePatientsLinkGoesBeforeTheLinksOfItsRowsAndCasebooks)
{
    TZVDataRowLinkList links;
    frame.AddPatientLinks(links, kAnna);

    ASSERT_EQ(links.Count(), 4);
    // Casebook 0 with row -1 and no module is the link to the patient. The frame's three links
    // follow in tree order, so four come out of three.
    const struct {
        int journalTypeId;
        int dataRowId;
        TModuleID moduleId;
    } expected[] = {{0, -1, TModuleID::miNone},
                    {kPrimaryCare, 100, TModuleID::miLab},
                    {kPrimaryCare, 101, TModuleID::miLab},
                    {kSchoolHealth, -1, TModuleID::miNone}};
    for (int index = 0; index < links.Count(); ++index) {
        SCOPED_TRACE(index);
        const TZVDataRowLink& link = links.GetLink(index);
        EXPECT_EQ(link.JournalTypeID, expected[index].journalTypeId);
        EXPECT_EQ(link.DataRowID, expected[index].dataRowId);
        EXPECT_EQ(link.ModuleID, expected[index].moduleId);
        EXPECT_EQ(link.PatientID, kAnna);
    }
}

// The clipboard's subject and text fill only what the owner left empty; the subject is cut.
TEST_F(AttatchmentsFrameTest, PastedLinksBringTheirSubjectAndTextIntoEmptyInputs)
{
    const struct {
        QString subject;
        QString text;
        QString subjectAfter;
        // The subject may have 7 characters in this test, so "Lab results" arrives as "Lab res".
        // In the second case both inputs are filled already and stay untouched.
        QString textAfter;
    } cases[] = {{QString(), QString(), QStringLiteral("Lab res"), QStringLiteral("Values of March")},
                 {QStringLiteral("Mine"), QStringLiteral("Kept"), QStringLiteral("Mine"), QStringLiteral("Kept")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subject.toStdString());
        // Without this the second case would find row 100 and the patient of the first one still
        // in the frame.
        frame.Clear();
        linkClipboard->Clear();
        CopyLink(kPrimaryCare, 100, kAnna);
        linkClipboard->Subject = QStringLiteral("Lab results");
        linkClipboard->Text = QStringLiteral("Values of March");
        QLineEdit subject(c.subject);
        QPlainTextEdit text(c.text);

        frame.PasteLinksWithText(subject, 7, text);

        EXPECT_EQ(RowIds(), QList<int>{100});
        EXPECT_EQ(subject.text(), c.subjectAfter);
        EXPECT_EQ(text.toPlainText(), c.textAfter);
    }
}

TEST_F(AttatchmentsFrameTest, TheOwnersBulkAdditionsAreExpandedAtTheEnd)
{
    TZVDataRowLink link;
    FillLink(link, kPrimaryCare, 100, kAnna);

    frame.BeginUpdate();
    frame.Tree().AddLink(link);
    // Still closed: inside an update new nodes are not opened one by one, EndUpdate does it for
    // them together.
    EXPECT_FALSE(frame.Tree().topLevelItem(0)->isExpanded());
    frame.EndUpdate();

    EXPECT_TRUE(frame.Tree().topLevelItem(0)->isExpanded());
}

TEST_F(AttatchmentsFrameTest, AnOwnersAdditionThatFailsEndsTheUpdateAndTheTreePaints)
{
    TZVDataRowLink link;
    FillLink(link, kPrimaryCare, 100, kAnna);
    FailingLookup failing;
    frame.Tree().SetLookup(&failing);

    // The update object lives in the block, so the exception destroys it on the way out. Its
    // destructor is what ends the update; otherwise the tree would stay without painting.
    EXPECT_THROW(
        {
            const TAttatchmentsUpdate update(frame);
            frame.Tree().AddLink(link);
        },
        std::runtime_error);
    EXPECT_TRUE(frame.Tree().updatesEnabled());

    // The working lookup goes back in before failing leaves its scope, as the tree was given only
    // a pointer to it.
    frame.Tree().SetLookup(&lookup);
    frame.Tree().AddLink(link);
    // One top level item shows that the failed attempt left no half-made casebook node behind.
    ASSERT_EQ(frame.Tree().topLevelItemCount(), 1);
    EXPECT_TRUE(frame.Tree().topLevelItem(0)->isExpanded()) << "outside an update a new node opens at once";
}

// --- Row previews ---

class AttatchmentsPreviewTest : public AttatchmentsFrameTest {
protected:
    AttatchmentsPreviewTest()
    {
        // The module's previews become labels with the row number in place of %1, so a test can
        // read from the text which row was asked for.
        documents.PreviewRowsAsLabels(QStringLiteral("Preview of %1"));
        container.modules << &documents;
        party.SetContainer(&container);
        owner.SetParty(&party);
    }

    // The members of this class, party among them, are destroyed before the base class's owner.
    // Detaching the party first keeps the owner from pointing at a dead object.
    ~AttatchmentsPreviewTest() override { owner.SetParty(nullptr); }

    TTestDataModule documents{nullptr, TModuleID::miDocument, 0, bus}; // previews its rows as labels naming them
    PreviewContainer container;
    TZVParty party;
};

TEST_F(AttatchmentsPreviewTest, TheRowsModuleMakesThePreviewInTheTreesPopUp)
{
    PasteThreeRows();

    // Node 4 is row 200 with the module miDocument, the one module in the party. The frame finds
    // that module through its owner's party and lets it make the control.
    frame.Tree().RequestPreview(4);

    ASSERT_NE(frame.PreviewControl(), nullptr);
    auto* label = qobject_cast<QLabel*>(frame.PreviewControl());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Preview of 200"));
    EXPECT_EQ(frame.Tree().PopUp().Content(), label);
}

TEST_F(AttatchmentsPreviewTest, ThePreviewIsFreedWhenThePopUpClosesOrAnotherIsAsked)
{
    PasteThreeRows();
    frame.Tree().RequestPreview(4);
    // QPointer turns null when its widget is destroyed, so the test can ask after the old preview
    // without touching freed memory.
    const QPointer<QWidget> first = frame.PreviewControl();

    // The same node again: the old control is replaced, not reused.
    frame.Tree().RequestPreview(4);
    EXPECT_TRUE(first.isNull());
    const QPointer<QWidget> second = frame.PreviewControl();
    frame.Tree().PopUp().HidePopUp();

    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(frame.PreviewControl(), nullptr);
}

TEST_F(AttatchmentsPreviewTest, ARowOfAModuleOutsideTheOwnersPartyHasNoPreview)
{
    PasteThreeRows();

    // Node 1 is row 100 of miLab, and the party holds miDocument only. No control is made, and the
    // pop-up must not open empty.
    frame.Tree().RequestPreview(1);

    EXPECT_EQ(frame.PreviewControl(), nullptr);
    EXPECT_FALSE(frame.Tree().PopUp().isVisible());
}

// --- Choosing among several patients (demo server) ---

class AttatchmentsPatientChoiceTest : public PatientRecordsTest {
protected:
    void SetUp() override
    {
        // The base class goes first: storing patients needs the session it sets up.
        PatientRecordsTest::SetUp();
        auto clipboard = std::make_unique<TZVDataRowLinkList>();
        linkClipboard = clipboard.get();
        m_frameData.SetLinkLists(std::move(clipboard), std::make_unique<TZVDataRowLinkList>());
        karin = StorePatient(NewCodeNumber(QDate(1962, 8, 9), false), QStringLiteral("Sand, Karin"), QDate(1962, 8, 9));
        bo = StorePatient(NewCodeNumber(QDate(1950, 1, 2), true), QStringLiteral("Ek, Bo"), QDate(1950, 1, 2));
        frame = std::make_unique<TfrmAttatchments>();
        frame->Tree().SetLookup(&lookup);
        BindRecorder(*frame, record);
        // Unlike the numbers used above, these patients exist on the server. Two links are Karin's
        // and one is Bo's, each with its own row number, so the rows left in the tree tell whose
        // links were taken.
        FillLink(linkClipboard->AddLink(), kPrimaryCare, 100, karin);
        FillLink(linkClipboard->AddLink(), kPrimaryCare, 101, karin);
        FillLink(linkClipboard->AddLink(), kSchoolHealth, 200, bo);
    }

    void TearDown() override
    {
        // The frame goes before the base class takes down the session it was made in.
        frame.reset();
        PatientRecordsTest::TearDown();
    }

    // Must be called before the paste: the picker is modal and PasteLinks does not return until it
    // closes. A negative row clears the selection and presses Cancel, any other row is chosen with
    // OK.
    static void Choose(int row)
    {
        OnNextModal<TfrmSelectLinkedPatient>([row](TfrmSelectLinkedPatient& picker) {
            picker.findChild<QListWidget*>(QStringLiteral("lstPatients"))->setCurrentRow(row);
            picker.findChild<QPushButton*>(QLatin1String(row < 0 ? "btnCancel" : "btnOk"))->click();
        });
    }

    TZVDataRowLinkList* linkClipboard = nullptr;
    FakeLookup lookup;
    std::unique_ptr<TfrmAttatchments> frame;
    OwnerRecord record;
    int karin = -1;
    int bo = -1;
};

TEST_F(AttatchmentsPatientChoiceTest, LinksOfSeveralPatientsAskWhichAndTakeOnlyThatPatients)
{
    const std::size_t calls = dialogs.Calls().size();
    // Row 1 is Bo, the second patient met on the clipboard.
    Choose(1);

    frame->PasteLinks();

    EXPECT_EQ(frame->PatientID(), bo);
    // Casebook 7 and its row 200.
    ASSERT_EQ(frame->Tree().NodeCount(), 2);
    EXPECT_EQ(frame->Tree().GetNodeInfo(1).DataRowID, 200);
    // Karin's links are left out without a warning, since the user has just chosen that. The
    // picker does not count among the scripted calls.
    EXPECT_EQ(dialogs.Calls().size(), calls);
    EXPECT_EQ(record.changes, 1);
}

TEST_F(AttatchmentsPatientChoiceTest, CancellingTheChoiceLeavesTheFrameAsItWas)
{
    Choose(-1);

    frame->PasteLinks();

    // With no patient set, a later paste can ask again.
    EXPECT_EQ(frame->PatientID(), -1);
    EXPECT_EQ(frame->Tree().NodeCount(), 0);
    EXPECT_EQ(record.changes, 0);
}

TEST_F(AttatchmentsPatientChoiceTest, AFrameWithAPatientDoesNotAsk)
{
    // The patient is fixed beforehand, so no picker is prepared: the links of others are left out
    // with the warning instead.
    frame->SetPatientID(karin);
    dialogs.AnswerMessage(mrOk);

    frame->PasteLinks();

    // Casebook 5 with Karin's rows 100 and 101; Bo's row 200 and its casebook are not there.
    EXPECT_EQ(frame->Tree().NodeCount(), 3);
    ASSERT_FALSE(dialogs.Calls().empty());
    EXPECT_EQ(dialogs.Calls().back().text, kSomeOtherPatient);
}

} // namespace
} // namespace qor::test
