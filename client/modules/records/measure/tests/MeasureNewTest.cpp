/*
 * Drives the frame for new procedures through its named child widgets and checks, for the backend
 * given as the test parameter, what the widgets show and what ends up in the casebook. A test
 * opens the frame in state vsNew, acts on the widgets or calls the frame's own methods, then reads
 * the widgets back or, after a save, the stored rows through the facade. Rows to repeat travel in
 * the module's RepeatRowIDs list, which the frame empties as it takes them, so a test fills that
 * list before it opens the frame or sends it a command.
 */
#include "BusMessages.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "MeasureCasebookTest.h"
#include "ManualTimers.h"
#include "Measure_New.h"
#include "ModuleParamCommand.h"
#include "SqlQuery.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace MeasureFacade;

using test::kMarch2;

// Saved() goes past the frame to the facade, so a test that uses it checks the stored rows and not
// what the widgets happen to hold.
class MeasureNewTest : public test::MeasureCasebookTest {
protected:
    // The casebook's rows as "code:name:list:comment:signed", by DataRowID.
    QStringList Saved()
    {
        // The explicit sort by id makes the result independent of the order in which a backend
        // returns rows, so tests can compare whole lists or skip the rows they added first
        // themselves.
        const FacadeDataSet rows = FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_primary);
        rows->SetSort(QStringLiteral("DataRowID ASC"));
        QStringList saved;
        for (rows->First(); !rows->Eof(); rows->Next())
            saved << QStringList{rows->FieldByName(Fields::kCode).AsString(), rows->FieldByName(Fields::kName).AsString(),
                                 rows->FieldByName(Fields::kMeasureListId).AsString(),
                                 rows->FieldByName(Fields::kComment).AsString(),
                                 rows->FieldByName(QStringLiteral("SignedBy")).IsNull() ? "unsigned" : "signed"}
                         .join(QLatin1Char(':'));
        return saved;
    }
};

TEST_P(MeasureNewTest, AProcedurePickedFromTheRegisterIsSavedWithItsListAndComment)
{
    auto frame = OpenFrame<TfrmMeasureNew>(TViewState::vsNew);
    EXPECT_EQ(Child<QComboBox>(*frame, "cbMeasureLists").count(), 1) << "the inactive list is not offered";
    EXPECT_EQ(Child<QTabWidget>(*frame, "pgcMeasure").currentIndex(), TfrmMeasureNew::kFindPage);
    Child<QTabWidget>(*frame, "pgcMeasure").setCurrentIndex(TfrmMeasureNew::kRegisterPage);
    auto& tree = Child<QTreeWidget>(*frame, "cxtlMeasureFolder");
    auto& add = Child<QPushButton>(*frame, "bbtnAdd");
    // Without the recursive flag findItems looks at top-level items only, which is where the
    // folders are. value(0) turns an empty result into a null pointer, so a missing folder fails
    // the assertion below instead of crashing.
    QTreeWidgetItem* folder = tree.findItems(QStringLiteral("Wounds"), Qt::MatchExactly).value(0);
    ASSERT_NE(folder, nullptr);
    auto& fullName = Child<QPlainTextEdit>(*frame, "memMeasureFullName");
    tree.setCurrentItem(folder);
    EXPECT_FALSE(add.isEnabled()) << "a folder is no procedure";
    EXPECT_EQ(fullName.toPlainText(), QStringLiteral("Wounds"));
    // Add follows the current tree item: it is off on the folder and on at its first child, while
    // the full-name box shows the text of either.
    tree.setCurrentItem(folder->child(0));
    ASSERT_TRUE(add.isEnabled());
    EXPECT_EQ(fullName.toPlainText(), folder->child(0)->text(0));
    EXPECT_TRUE(fullName.isReadOnly());
    add.click();
    Child<QPlainTextEdit>(*frame, "memComment").setPlainText(QStringLiteral("left arm"));
    // The result is dropped on purpose. The call comes before Save so that the expectation below
    // concerns the messages of the save alone.
    Posted(WM_DATAROW_ADDED);
    EXPECT_TRUE(frame->Save());
    EXPECT_EQ(Posted(WM_DATAROW_ADDED), QList<qintptr>{0});
    // The id of the list is known only at run time, hence the %1. The row ends in "unsigned"
    // because Save by itself signs nothing.
    EXPECT_EQ(Saved(), QStringList{QStringLiteral("QB002:Dressing of wound:%1:left arm:unsigned").arg(m_wounds)});
}

// The caption bar names the frame, and the register's tree gives the names their width.
TEST_P(MeasureNewTest, TheCaptionBarAndTheRegistersColumnsAreLaidOut)
{
    auto frame = OpenFrame<TfrmMeasureNew>(TViewState::vsNew);
    EXPECT_EQ(Child<QLabel>(*frame, "lblCaption").text(), QStringLiteral("New procedure"));
    auto& tree = Child<QTreeWidget>(*frame, "cxtlMeasureFolder");
    EXPECT_EQ(tree.columnWidth(0), 265);
    EXPECT_EQ(tree.columnWidth(1), 78);
}

TEST_P(MeasureNewTest, TheSearchTriesTheCodeThenTheNameAndNarrowsByTheWords)
{
    auto frame = OpenFrame<TfrmMeasureNew>(TViewState::vsNew);
    auto& results = Child<QTreeWidget>(*frame, "cxgMeasure");
    ASSERT_EQ(results.columnCount(), 2);
    EXPECT_EQ(results.headerItem()->text(0), QStringLiteral("Name"));
    EXPECT_EQ(results.headerItem()->text(1), QStringLiteral("Code"));
    EXPECT_EQ(results.columnWidth(0), 260);
    EXPECT_EQ(results.columnWidth(1), 80);
    // One search: the words typed, the full-text switch, the rows expected as "name|code", and
    // whether the current result may be added.
    struct Case {
        QString text;
        bool fullText;
        QStringList found;
        bool addable;
    };
    // "QB" matches two codes, and the hits come back by name, so QB002 stands before QB001. In
    // "QB00 sut" the first word matches the code and the second narrows by the name. "wound" is
    // not at the start of a name and is found only with full text on. "ecg" matches no code and
    // falls through to the name, ignoring case. "it's" carries a quote and must simply find
    // nothing.
    for (const Case& c :
         {Case{"QB", false, {"Dressing of wound|QB002", "Suture of wound|QB001"}, true},
          Case{"QB00 sut", false, {"Suture of wound|QB001"}, true}, Case{"QB00 wound", false, {}, false},
          Case{"QB00 wound", true, {"Dressing of wound|QB002", "Suture of wound|QB001"}, true},
          Case{"ecg", false, {"ECG recording|QT020"}, true}, Case{"wound", false, {}, false},
          Case{"wound", true, {"Dressing of wound|QB002", "Suture of wound|QB001"}, true}, Case{"it's", true, {}, false}}) {
        // The cases share one frame, so the switch is set in each round; otherwise it would keep
        // the value of the case before.
        Child<QCheckBox>(*frame, "cbFulltextSearch").setChecked(c.fullText);
        Child<QLineEdit>(*frame, "edtMSeek").setText(c.text);
        frame->Search();
        QStringList shown;
        for (int row = 0; row < results.topLevelItemCount(); ++row)
            shown << results.topLevelItem(row)->text(0) + u'|' + results.topLevelItem(row)->text(1);
        // A search without hits still leaves one row in the tree, "None found" with an empty code,
        // which reads as "None found|" here. It cannot be added and gives no full name.
        EXPECT_EQ(shown, c.found.isEmpty() ? QStringList{"None found|"} : c.found) << c.text.toStdString();
        EXPECT_EQ(Child<QPushButton>(*frame, "bbtnAdd").isEnabled(), c.addable) << c.text.toStdString();
        // section(u'|', 0, 0) keeps the part before the bar: "Suture of wound|QB001" becomes
        // "Suture of wound". The first hit is thus expected to be the current one right after the
        // search.
        EXPECT_EQ(Child<QPlainTextEdit>(*frame, "memMeasureFullName").toPlainText(),
                  c.found.isEmpty() ? QString() : c.found.first().section(u'|', 0, 0))
            << "the full name of the current result: " << c.text.toStdString();
    }
}

TEST_P(MeasureNewTest, SignSavesThePlainTextRowsWithANameAndSignsThemAsTheSession)
{
    auto frame = OpenFrame<TfrmMeasureNew>(TViewState::vsNew);
    // The row added here becomes the one that the name and code fields edit.
    frame->AddPlainText();
    Child<QLineEdit>(*frame, "memName").setText(QStringLiteral("Ear irrigation"));
    // setText does not emit textEdited, which Qt sends only for typing by the user, so the test
    // emits it by hand to stand in for the keyboard.
    emit Child<QLineEdit>(*frame, "memName").textEdited(QStringLiteral("Ear irrigation"));
    Child<QLineEdit>(*frame, "editCode").setText(QStringLiteral("X1"));
    emit Child<QLineEdit>(*frame, "editCode").textEdited(QStringLiteral("X1"));
    // This second row stays without a name, and signing must leave it out of the save.
    frame->AddPlainText();
    EXPECT_EQ(Child<QListWidget>(*frame, "cxGridChoosen").count(), 2);
    Child<QToolButton>(*frame, "btnSign").click();
    // Between the name and "signed" both the list and the comment are empty, which gives the three
    // colons in a row.
    EXPECT_EQ(Saved(), QStringList{"X1:Ear irrigation:::signed"}) << "the row without a name is dropped";
}

// With no active list for the casebook type, every picker and its label is disabled; Plaintext still adds.
TEST_P(MeasureNewTest, WithNoListOfferedOnlyPlaintextAddsAndThePickersAndTheirLabelsAreDisabled)
{
    // The list is switched off before the frame opens, so the frame finds no list to offer when it
    // loads.
    SqlQuery(Db(), QStringLiteral("UPDATE measure_lists SET active = :active WHERE measure_list_id = :id"))
        .Bind(QStringLiteral("active"), false)
        .Bind(QStringLiteral("id"), m_wounds)
        .Exec();
    auto frame = OpenFrame<TfrmMeasureNew>(TViewState::vsNew);
    EXPECT_EQ(Child<QComboBox>(*frame, "cbMeasureLists").count(), 0);
    // With a list on offer the frame starts on the find page, as the first test shows; without one
    // the register page is in front.
    EXPECT_EQ(Child<QTabWidget>(*frame, "pgcMeasure").currentIndex(), TfrmMeasureNew::kRegisterPage);
    QStringList enabled;
    // The two labels are picked out by their text. A label that is missing would leave its entry
    // out of the joined string below and so fail the comparison too.
    for (const QLabel* label : frame->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("R&egister:") || label->text() == QStringLiteral("Searchresults:"))
            enabled << QStringLiteral("%1 %2").arg(label->text()).arg(label->isEnabled());
    enabled << QStringLiteral("pgcMeasure %1").arg(Child<QTabWidget>(*frame, "pgcMeasure").isEnabled())
            << QStringLiteral("cbMeasureLists %1").arg(Child<QComboBox>(*frame, "cbMeasureLists").isEnabled())
            << QStringLiteral("cbFulltextSearch %1").arg(Child<QCheckBox>(*frame, "cbFulltextSearch").isEnabled())
            << QStringLiteral("btnSeek %1").arg(Child<QPushButton>(*frame, "btnSeek").isEnabled())
            << QStringLiteral("bbtnFreeReg %1").arg(Child<QPushButton>(*frame, "bbtnFreeReg").isEnabled());
    // Sorting makes the string independent of the order in which findChildren walks the widgets.
    // Capitals sort before small letters, so the two labels come first.
    std::sort(enabled.begin(), enabled.end());
    EXPECT_EQ(
        enabled.join(QStringLiteral(", ")),
        QStringLiteral(
            "R&egister: 0, Searchresults: 0, bbtnFreeReg 1, btnSeek 0, cbFulltextSearch 0, cbMeasureLists 0, pgcMeasure 0"));
    Child<QPushButton>(*frame, "bbtnFreeReg").click();
    Child<QLineEdit>(*frame, "memName").setText(QStringLiteral("Ear irrigation"));
    emit Child<QLineEdit>(*frame, "memName").textEdited(QStringLiteral("Ear irrigation"));
    EXPECT_TRUE(frame->Save());
    EXPECT_EQ(Saved(), QStringList{":Ear irrigation:::unsigned"}) << "a plain-text row has no list";
}

TEST_P(MeasureNewTest, RepeatedRowsComeInOrderAndARowOfAListNoLongerOfferedAsPlainText)
{
    const int old = AddProcedure({kMarch2, "Old dressing", "QX9", "kept", m_old});
    const int listed = AddProcedure({kMarch2, "Suture of wound", "QB001", {}, m_wounds});
    // The ids must be in place before the frame opens, since it reads them while opening. 4242
    // belongs to no row, and m_old is the list that is not offered.
    m_module->RepeatRowIDs() = {old, 4242, listed};
    auto frame = OpenFrame<TfrmMeasureNew>(TViewState::vsNew);
    EXPECT_TRUE(m_module->RepeatRowIDs().isEmpty());
    auto& chosen = Child<QListWidget>(*frame, "cxGridChoosen");
    ASSERT_EQ(chosen.count(), 2) << "an unknown row is skipped";
    // Repeated rows count as a change at once, because they are copies that have not been saved
    // yet.
    EXPECT_TRUE(frame->IsModified());
    // The current row is removed. As QX9 is the one that remains, the current row was the last one
    // repeated.
    frame->RemoveChosen();
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_TRUE(frame->Save());
    // mid(2) skips the two rows added at the start, whose ids are lower. The copy has an empty
    // list field, although its source belongs to m_old, and it keeps the code and the comment.
    EXPECT_EQ(Saved().mid(2), QStringList{"QX9:Old dressing::kept:unsigned"});
}

TEST_P(MeasureNewTest, AnotherListIsLoadedHalfASecondAfterItWasChosen)
{
    AddList(QStringLiteral("Second list"), true, m_primary);
    // The manual clock has to exist before the frame does, so that the frame's delay runs on it
    // and not on real time.
    test::ManualTimers timers;
    auto frame = OpenFrame<TfrmMeasureNew>(TViewState::vsNew);
    auto& lists = Child<QComboBox>(*frame, "cbMeasureLists");
    auto& tree = Child<QTreeWidget>(*frame, "cxtlMeasureFolder");
    ASSERT_EQ(lists.count(), 2);
    // With exactly two entries, 1 minus the current index is the other one: 0 gives 1 and 1 gives
    // 0.
    const int other = 1 - lists.currentIndex();
    // The test does not assume which list is chosen at the start. It works out whether the switch
    // goes to the wound list and expects folders to appear or disappear accordingly.
    const bool toWounds = lists.itemData(other).toInt() == m_wounds;
    const int shown = tree.topLevelItemCount();
    ASSERT_EQ(shown > 0, !toWounds) << "the wound list has folders, the second none";
    lists.setCurrentIndex(other);
    // Changing the index in code does not emit activated, which stands for a choice by the user,
    // so it is sent by hand.
    emit lists.activated(other);
    // 499 ms and then 1 more pin the delay to exactly 500 ms: the old tree must still stand at the
    // first mark and be replaced at the second.
    timers.Advance(499);
    EXPECT_EQ(tree.topLevelItemCount(), shown) << "not yet";
    timers.Advance(1);
    EXPECT_EQ(tree.topLevelItemCount() > 0, toWounds) << "the chosen list";
}

TEST_P(MeasureNewTest, ANewCommandWhileTheFrameIsOpenAddsTheRowsToRepeat)
{
    const int dressing = AddProcedure({kMarch2, "Dressing of wound", "QB002", {}, m_wounds});
    auto frame = OpenFrame<TfrmMeasureNew>(TViewState::vsNew);
    auto& chosen = Child<QListWidget>(*frame, "cxGridChoosen");
    ASSERT_EQ(chosen.count(), 0);
    m_module->RepeatRowIDs() = {dressing};
    TZVModuleParamCommand repeat;
    repeat.SetViewState(TViewState::vsNew);
    // IsSameCommand does more than compare: for a command to create rows it also takes over the
    // ids waiting in the module and empties that list.
    EXPECT_TRUE(frame->IsSameCommand(repeat.ToString()));
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_TRUE(m_module->RepeatRowIDs().isEmpty());
    TZVModuleParamCommand view;
    view.SetViewState(TViewState::vsView);
    view.SetDataRowID(dressing);
    // A view command is refused and must leave the chosen rows as they were, even though it names
    // an existing row.
    EXPECT_FALSE(frame->IsSameCommand(view.ToString())) << "another kind of command";
    EXPECT_EQ(chosen.count(), 1);
}

TEST_P(MeasureNewTest, DeleteRemovesTheChosenRowEnterAddsAProcedureAndTheArrowsOpenAndCloseTheFocusedFolderOnly)
{
    auto frame = OpenFrame<TfrmMeasureNew>(TViewState::vsNew);
    // sendEvent delivers the key straight to the widget and returns once it is handled, so no
    // focus or event loop is needed. It does not take ownership, which is why the event can live
    // on the stack.
    const auto press = [](QWidget& widget, Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &event);
    };
    auto& chosen = Child<QListWidget>(*frame, "cxGridChoosen");
    frame->AddPlainText();
    frame->AddPlainText();
    press(chosen, Qt::Key_Delete);
    EXPECT_EQ(chosen.count(), 1);
    // One unsaved row is left, so the frame still counts as modified. Once the last row has gone
    // there is nothing to save and the flag falls back.
    EXPECT_TRUE(frame->IsModified());
    press(chosen, Qt::Key_Delete);
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_FALSE(Child<QPushButton>(*frame, "bbtnRemove").isEnabled());
    EXPECT_FALSE(frame->IsModified());

    Child<QTabWidget>(*frame, "pgcMeasure").setCurrentIndex(TfrmMeasureNew::kRegisterPage);
    auto& tree = Child<QTreeWidget>(*frame, "cxtlMeasureFolder");
    QTreeWidgetItem* folder = tree.findItems(QStringLiteral("Wounds"), Qt::MatchExactly).value(0);
    ASSERT_NE(folder, nullptr);
    ASSERT_GT(folder->childCount(), 0);
    tree.setCurrentItem(folder);
    press(tree, Qt::Key_Right);
    EXPECT_TRUE(folder->isExpanded());
    // A stock Qt tree can move on to the first child when Right is pressed on an open folder; here
    // the focus must stay where it is.
    press(tree, Qt::Key_Right);
    EXPECT_EQ(tree.currentItem(), folder) << "an open folder keeps the focus";
    tree.setCurrentItem(folder->child(0));
    // Likewise Left on a child would normally go to its parent. It must neither move the focus nor
    // close the folder.
    press(tree, Qt::Key_Left);
    EXPECT_EQ(tree.currentItem(), folder->child(0)) << "a procedure keeps the focus";
    EXPECT_TRUE(folder->isExpanded());
    tree.setCurrentItem(folder);
    press(tree, Qt::Key_Left);
    EXPECT_FALSE(folder->isExpanded());

    // Return is pressed in the register and Enter, the key of the number pad, in the search
    // results, so both keys are covered.
    press(tree, Qt::Key_Return);
    EXPECT_EQ(chosen.count(), 0) << "a folder is not added";
    tree.setCurrentItem(folder->child(0));
    press(tree, Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.item(0)->text(), folder->child(0)->text(0));
    Child<QTabWidget>(*frame, "pgcMeasure").setCurrentIndex(TfrmMeasureNew::kFindPage);
    auto& results = Child<QTreeWidget>(*frame, "cxgMeasure");
    Child<QLineEdit>(*frame, "edtMSeek").setText(QStringLiteral("nothing like it"));
    frame->Search();
    // The current row is now the "None found" placeholder, which the key must ignore just as the
    // Add button does.
    press(results, Qt::Key_Enter);
    EXPECT_EQ(chosen.count(), 1) << "\"None found\" is not added";
    Child<QLineEdit>(*frame, "edtMSeek").setText(QStringLiteral("ecg"));
    frame->Search();
    press(results, Qt::Key_Enter);
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen.item(1)->text(), QStringLiteral("ECG recording"));
}

// Runs each TEST_P above once per backend. Without an instantiation GoogleTest would have no
// parameters to run them with.
INSTANTIATE_TEST_SUITE_P(Backends, MeasureNewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
