/*
 * Drives the quick result editor the way a user does, through its buttons, cell editors and key
 * presses, and then reads back the grid rows, the dialogs asked and, through the facade, what was
 * stored. Open builds a frame on the fixture's party and data module, Shown turns its rows into
 * short strings to compare, and EditorAt, Click and Press operate it. Answers to questions are
 * queued in m_dialogs, and handlers for modal dialogs registered, before the step that asks,
 * because the asking call returns only after its dialog is answered. The tests are parameterized
 * by backend, so each one runs against whatever AllBackends lists.
 */
#include "DataSetField.h"
#include "LabCasebookTest.h"
#include "Lab_EditQuickResult.h"
#include "FormAnaGroups.h"
#include "frmNotatInfo.h"
#include "ModalDialogs.h"
#include "ModuleParamCommand.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace lab = LabFacade;
using namespace LabFacade::Fields;
using test::OnNextModal;

// Each frame holds pointers to m_party and m_module and a callback that captures the fixture, so a
// frame must not outlive it. The tests keep to this by holding their frames in local variables.
class QuickResultEditTest : public test::LabCasebookTest {
protected:
    void SetUp() override
    {
        LabCasebookTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it is checked again here
        // before the fixture's members are used.
        if (IsSkipped())
            return;
        m_party.CareLiable().SetID(m_annaUserId);
        m_party.CareLiable().SetDataID(m_annaDataId);
    }

    // Everything the frame needs is set before InitializeFrame, which fills the frame. The
    // parameters travel as one string, as ToString writes them. dataRowId is the stored result to
    // edit and orderId the order to answer, with -1 for none: Open(vsNew, -1, 12) has no stored
    // result and passes "12" as the list parameter "DataRowId".
    std::unique_ptr<TfrmQuickResultEdit> Open(TViewState viewState, int dataRowId = -1, int orderId = -1)
    {
        auto frame = std::make_unique<TfrmQuickResultEdit>();
        frame->SetParty(&m_party);
        frame->SetDataModule(m_module.get());
        frame->SetModuleId(TModuleID::miLab);
        // The callback only counts and leaves the frame alive, so a test can still read Rows() and
        // DataRowID() after the frame has closed.
        frame->SetOnClose([this](TZVFrame&) { ++m_closed; });
        TZVModuleParamCommand params;
        params.SetViewState(viewState);
        params.SetDataRowID(dataRowId);
        if (orderId >= 0)
            params.ParamList().AddParam(QStringLiteral("DataRowId"), QString::number(orderId));
        frame->SetParams(params.ToString());
        frame->InitializeFrame();
        return frame;
    }

    // Each row as "S:" and its specimen or "A:" and its analysis.
    static QStringList Shown(const TfrmQuickResultEdit& frame)
    {
        QStringList rows;
        // TRow has just two alternatives, so a row that is no sample must be an analysis and
        // std::get cannot throw. A row without a name shows as a bare "S:" or "A:".
        for (const TfrmQuickResultEdit::TRow& row : frame.Rows())
            rows << (std::holds_alternative<TSampleResultRec>(row)
                         ? QStringLiteral("S:") + std::get<TSampleResultRec>(row).Specimen
                         : QStringLiteral("A:") + std::get<TAnaResultRec>(row).Analysis);
        return rows;
    }

    // The cell's editor, as the grid opens it when the cell becomes current.
    template <typename Editor>
    static Editor* EditorAt(TfrmQuickResultEdit& frame, int row, int column)
    {
        QTableView& grid = *frame.Grid();
        const QModelIndex index = grid.model()->index(row, column);
        // Making the cell current may already open its editor; edit() is called only if it did
        // not.
        grid.setCurrentIndex(index);
        if (!grid.indexWidget(index))
            grid.edit(index);
        // Null when the cell has no editor or one of another class, so the caller has to name the
        // class that the column uses.
        return qobject_cast<Editor*>(grid.indexWidget(index));
    }

    // The name must belong to a tool button of the frame, as the result of findChild is used
    // unchecked. click() does nothing on a disabled button.
    static void Click(QWidget& frame, const char* name) { frame.findChild<QToolButton*>(QString::fromLatin1(name))->click(); }

    // Counts the closings of all frames of one test; it starts at 0 each time because gtest builds
    // a new fixture for every test.
    int m_closed = 0;
};

TEST_P(QuickResultEditTest, SavingWithoutAnAnalysisStoresNothingAndKeepsTheFrameAndItsEntriesOpen)
{
    // Saving and signing must both refuse an empty result, each tried on a fresh frame.
    for (const char* button : {"btnSave", "btnSign"}) {
        auto frame = Open(TViewState::vsNew);
        EXPECT_EQ(frame->Caption(), QStringLiteral("New lab result"));
        EXPECT_EQ(Shown(*frame), QStringList({QStringLiteral("S:"), QStringLiteral("A:")}));
        EXPECT_FALSE(frame->IsModified()) << "the empty sample is no change";
        // Typed key by key because QLineEdit emits textEdited for user input but not for setText.
        QTest::keyClicks(frame->findChild<QLineEdit*>(QStringLiteral("edtLID")), QStringLiteral("L-17"));
        EXPECT_TRUE(frame->IsModified());
        // The list of calls runs on through both passes, so the new question is counted from here:
        // the second pass starts at 1 and expects 2.
        const std::size_t asked = m_dialogs.Calls().size();
        m_dialogs.AnswerMessage(mrOk);
        Click(*frame, button);
        ASSERT_EQ(m_dialogs.Calls().size(), asked + 1) << button;
        EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Analysis required")) << button;
        EXPECT_EQ(m_closed, 0) << button << " keeps the frame open";
        EXPECT_EQ(frame->findChild<QLineEdit*>(QStringLiteral("edtLID"))->text(), QStringLiteral("L-17"));
        EXPECT_FALSE(frame->findChild<QToolButton*>(QStringLiteral("btnSign"))->isEnabled())
            << "the emptied new result holds nothing to sign";
    }
    // Read after both passes, so neither button may have left a result behind.
    EXPECT_TRUE(FacadeProxy::Call(Anna(), lab::GetResults, m_marta, m_primary)->IsEmpty());
}

TEST_P(QuickResultEditTest, ANewResultIsStoredSampleBySampleAndSigningClosesTheFrame)
{
    auto frame = Open(TViewState::vsNew);
    auto* analysis = EditorAt<QComboBox>(*frame, 1, 1);
    ASSERT_NE(analysis, nullptr);
    ASSERT_EQ(analysis->count(), 2) << "the register's analyses";
    analysis->setCurrentText(QStringLiteral("P-Glukos"));
    // Makes sure the name was matched to an entry of the list and not merely kept as text.
    ASSERT_EQ(analysis->currentIndex(), 1);
    EditorAt<QLineEdit>(*frame, 1, 2)->setText(QStringLiteral("7.9"));
    // The enumerator serves as the list position, so the entries of the editor must stand in the
    // order of the enum.
    EditorAt<QComboBox>(*frame, 1, 6)->setCurrentIndex(TAnaResultRec::NotStated);
    // The grid starts as S, A. This makes it S, A, A; the new sample brings its own analysis, S,
    // A, A, S, A; and the last call adds row 5, which is filled next. Rows 2 and 4 stay empty on
    // purpose, for the pruning.
    frame->AddAnalysis();
    frame->AddSample();
    frame->AddAnalysis();
    EditorAt<QComboBox>(*frame, 5, 1)->setCurrentText(QStringLiteral("B-Hb"));
    frame->Grid()->setCurrentIndex(frame->Grid()->model()->index(0, 1));
    EXPECT_EQ(Shown(*frame), QStringList({"S:", "A:P-Glukos", "A:", "S:", "A:", "A:B-Hb"}));
    EXPECT_EQ(frame->Grid()->model()->index(1, 6).data().toString(), QStringLiteral("N/S"));
    EXPECT_EQ(frame->Grid()->columnSpan(1, 2), 2) << "an analysis's result spans two columns";
    Click(*frame, "btnSign");
    EXPECT_EQ(m_closed, 1);
    // Rows 2 and 4 are gone, while both samples stay because each still has a named analysis.
    EXPECT_EQ(Shown(*frame), QStringList({"S:", "A:P-Glukos", "S:", "A:B-Hb"})) << "empty rows were pruned";
    // After saving, the frame's DataRowID is that of the stored result, which makes it possible to
    // fetch a result that was new.
    auto [result, groups, lines, address, medication, copyTo] = FacadeProxy::Call(Anna(), lab::GetResult, frame->DataRowID());
    result->First();
    EXPECT_EQ(result->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(result->FieldByName(kPriority).AsString(), QStringLiteral("R"));
    EXPECT_EQ(Column(*groups, kGroupID), QStringList({"1", "2"})) << "groups numbered in grid order";
    EXPECT_EQ(Column(*lines, kAnalysis), QStringList({"P-Glukos", "B-Hb"}));
    // The mark has a third state: B-Hb, whose mark was never touched, is stored as "False", while
    // "N/S" is stored as an empty value.
    EXPECT_EQ(Column(*lines, kPathological), QStringList({"", "False"})) << "not stated is stored as none";
    EXPECT_EQ(Column(*address, kName), QStringList({"Klinlab"}));
}

TEST_P(QuickResultEditTest, AResultFromAnOrderGroupsItsAnalysesAndAnEditRewritesThem)
{
    const int order = SaveOrder({.analyses = {QStringLiteral("P-Glukos"), QStringLiteral("B-Hb")}});
    auto frame = Open(TViewState::vsNew, -1, order);
    // The specimen comes from the order and not from the register: B-Hb stands under Plasma here,
    // though the register lists it with Blod, as the group test shows.
    EXPECT_EQ(Shown(*frame), QStringList({"S:Plasma", "A:P-Glukos", "A:B-Hb"})) << "one sample for equal specimens";
    // The samples taken over count as a change, unlike the empty sample of a plain new result.
    EXPECT_TRUE(frame->IsModified());
    ASSERT_TRUE(frame->Save());
    const int stored = frame->DataRowID();
    auto [result, groups, lines, address, medication, copyTo] = FacadeProxy::Call(Anna(), lab::GetResult, stored);
    result->First();
    EXPECT_EQ(result->FieldByName(kOrderDataRowID).AsInteger(), order);

    auto edit = Open(TViewState::vsEdit, stored);
    EXPECT_EQ(edit->Caption(), QStringLiteral("Edit lab result"));
    EXPECT_EQ(Shown(*edit), QStringList({"S:Plasma", "A:P-Glukos", "A:B-Hb"}));
    // Row 2 is B-Hb. Deleting a single analysis asks nothing, so no answer is queued.
    edit->Grid()->setCurrentIndex(edit->Grid()->model()->index(2, 1));
    edit->DeleteCurrent();
    EXPECT_TRUE(edit->IsModified());
    ASSERT_TRUE(edit->Save());
    // Element 2 of the result set is the lines. The edit replaces the stored lines, so the deleted
    // analysis must not survive from the first save.
    EXPECT_EQ(Column(*std::get<2>(FacadeProxy::Call(Anna(), lab::GetResult, stored)), kAnalysis), QStringList({"P-Glukos"}));
}

TEST_P(QuickResultEditTest, DeleteIsOfferedWhileTheFrameCountsAsChanged)
{
    const auto deleteOffered = [](QWidget& frame) {
        return frame.findChild<QToolButton*>(QStringLiteral("btnDelete"))->isEnabled();
    };
    const int order = SaveOrder({.analyses = {QStringLiteral("P-Glukos")}});
    auto fromOrder = Open(TViewState::vsNew, -1, order);
    EXPECT_TRUE(fromOrder->IsModified());
    EXPECT_TRUE(deleteOffered(*fromOrder)) << "the samples taken over from the order";

    // A stored result opens unchanged, so Delete starts disabled, in contrast to the frame filled
    // from an order.
    auto edit = Open(TViewState::vsEdit, SaveResult(QVariant(), {QStringLiteral("P-Glukos=5")}));
    EXPECT_FALSE(deleteOffered(*edit));
    ChangeStripDate(*edit, QDateTime(QDate(2025, 10, 7), QTime(14, 5)));
    EXPECT_TRUE(deleteOffered(*edit)) << "a change in the note strip";

    auto empty = Open(TViewState::vsNew);
    // Row 0 is the sample, so the deletion takes its analysis along and leaves no rows.
    empty->Grid()->setCurrentIndex(empty->Grid()->model()->index(0, 1));
    m_dialogs.AnswerMessage(mrYes);
    empty->DeleteCurrent();
    ASSERT_TRUE(empty->Rows().empty());
    EXPECT_FALSE(deleteOffered(*empty)) << "the last sample of a new result gone";
}

TEST_P(QuickResultEditTest, TheSampleDatesAndTheirCaptionsShowWhole)
{
    // A date of the widest day and month numbers.
    ASSERT_TRUE(m_party.SetDataDate(QDateTime(QDate(2026, 12, 28), QTime(9, 0))));
    auto frame = Open(TViewState::vsNew);
    QTableView& grid = *frame->Grid();
    grid.setCurrentIndex(grid.model()->index(0, QlabEditLinks::colSpecimen));
    const QModelIndex date = grid.model()->index(0, QlabEditLinks::colSampleDate);
    // An empty text has width 0 and would let the width check below pass without proving anything.
    ASSERT_FALSE(date.data().toString().isEmpty());
    // Measured in the cell's own font, since bold text is wider than the same text in the grid's
    // normal font.
    const QFontMetrics bold(date.data(Qt::FontRole).value<QFont>());
    EXPECT_GT(grid.columnWidth(QlabEditLinks::colSampleDate), bold.horizontalAdvance(date.data().toString()));
    for (const int column : {QlabEditLinks::colSampleDate, QlabEditLinks::colReported})
        EXPECT_GE(grid.columnWidth(column), grid.horizontalHeader()->sectionSizeHint(column)) << column;
}

TEST_P(QuickResultEditTest, DeletingASampleAsksAndTheLastOneLeavesANewResultUnchanged)
{
    auto frame = Open(TViewState::vsNew);
    frame->Grid()->setCurrentIndex(frame->Grid()->model()->index(0, 1));
    m_dialogs.AnswerMessage(mrNo);
    frame->DeleteCurrent();
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete the sample and all its analysis"));
    EXPECT_EQ(m_dialogs.Calls().back().caption, QStringLiteral("Delete"));
    // Answering No keeps both the sample and its analysis. The cursor stays on the sample too, so
    // the second call needs no new selection.
    EXPECT_EQ(frame->Rows().size(), 2u);
    m_dialogs.AnswerMessage(mrYes);
    frame->DeleteCurrent();
    EXPECT_TRUE(frame->Rows().empty());
    // A new result without rows counts as unchanged again, although rows were removed from it.
    EXPECT_FALSE(frame->IsModified());
}

TEST_P(QuickResultEditTest, CancelDropsTheEmptyRowsSoThatTheyAloneAskNothing)
{
    auto frame = Open(TViewState::vsNew);
    frame->AddSample();
    EXPECT_TRUE(frame->IsModified());
    Click(*frame, "btnAvbryt");
    // The rows are S, A, S, A and the frame counts as changed, so a question asked before the
    // pruning would show up here. Cancel therefore has to prune first and only then decide whether
    // to ask.
    EXPECT_TRUE(m_dialogs.Calls().empty()) << "no close question";
    EXPECT_EQ(m_closed, 1);
    EXPECT_TRUE(frame->Rows().empty());
}

TEST_P(QuickResultEditTest, ChoosingAnotherLaboratoryAsksBeforeDroppingTheEnteredAnalyses)
{
    const int other = AddLaboratory(QStringLiteral("Centrallab"), QStringLiteral("7350000000035"), QVariant());
    AddCatalog(other, QStringLiteral("Hematologi"));
    auto frame = Open(TViewState::vsNew);
    auto* labs = frame->findChild<QComboBox*>(QStringLiteral("cmbLab"));
    ASSERT_EQ(labs->count(), 2);
    frame->AddAnalysis();
    // With exactly two laboratories, as asserted above, 1 - shown is always the other one: 0 gives
    // 1 and 1 gives 0.
    const int shown = labs->currentIndex();
    m_dialogs.AnswerMessage(mrNo);
    labs->setCurrentIndex(1 - shown);
    ASSERT_FALSE(m_dialogs.Calls().empty());
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("All analyses will be deleted. Continue?"));
    EXPECT_EQ(m_dialogs.Calls().back().caption, QStringLiteral("Change analysis-registers"));
    // The combo box has already moved when the question comes, so No must set it back as well as
    // keep the rows.
    EXPECT_EQ(labs->currentIndex(), shown);
    EXPECT_EQ(Shown(*frame), QStringList({"S:", "A:", "A:"}));
    m_dialogs.AnswerMessage(mrYes);
    labs->setCurrentIndex(1 - shown);
    EXPECT_EQ(labs->currentIndex(), 1 - shown);
    EXPECT_EQ(Shown(*frame), QStringList({"S:", "A:"})) << "a new start with one empty sample";
}

TEST_P(QuickResultEditTest, AGroupAddsItsAnalysesToTheLastSampleOfTheirSpecimenOrToANewOne)
{
    // The group and its members are stored before the frame opens, so that they are there when the
    // frame loads the register.
    Exec(QStringLiteral("INSERT INTO lab_groups (cat_id, group_id, name, description, active, order_group, result_group) "
                        "VALUES (%1, 1, 'Diabetes', '', TRUE, TRUE, TRUE)")
             .arg(m_kemi));
    Exec(QStringLiteral("INSERT INTO lab_group_members (cat_id, group_id, sort_no, analysis) VALUES (%1, 1, 1, 'P-Glukos'), "
                        "(%1, 1, 2, 'B-Hb')")
             .arg(m_kemi));
    auto frame = Open(TViewState::vsNew);
    // Registered before the click, because the click runs the dialog and returns only once it is
    // closed.
    OnNextModal<TZVFormAnaGroups>([](TZVFormAnaGroups& dialog) {
        QTreeWidget& tree = dialog.Tree();
        ASSERT_EQ(tree.topLevelItemCount(), 1);
        EXPECT_EQ(tree.topLevelItem(0)->text(0), QStringLiteral("Diabetes"));
        ASSERT_EQ(tree.topLevelItem(0)->childCount(), 2);
        EXPECT_EQ(tree.topLevelItem(0)->child(1)->text(0), QStringLiteral("B-Hb, Blod"));
        // A top-level item is a whole group, so accepting it adds both members in the order of
        // sort_no.
        tree.setCurrentItem(tree.topLevelItem(0));
        dialog.accept();
    });
    Click(*frame, "btnGroups");
    EXPECT_EQ(Shown(*frame), QStringList({"S:Plasma", "A:P-Glukos", "S:Blod", "A:B-Hb"})) << "the lone empty sample gave way";
    OnNextModal<TZVFormAnaGroups>([](TZVFormAnaGroups& dialog) {
        dialog.Tree().setCurrentItem(dialog.Tree().topLevelItem(0)->child(0));
        dialog.accept();
    });
    Click(*frame, "btnGroups");
    // The single analysis joins the Plasma sample although the Blod sample is the last in the
    // grid, and it is added even though the sample already has a P-Glukos.
    EXPECT_EQ(Shown(*frame), QStringList({"S:Plasma", "A:P-Glukos", "A:P-Glukos", "S:Blod", "A:B-Hb"}));
    EXPECT_TRUE(frame->IsModified());
}

TEST_P(QuickResultEditTest, TheNoteStripOfAStoredResultGivesItsNewDateOwnerAndReferrer)
{
    const int id = SaveResult(QVariant(), {QStringLiteral("P-Glukos=5")});
    auto frame = Open(TViewState::vsEdit, id);
    auto* strip = frame->findChild<TfrmNotatInfo*>(QStringLiteral("frmNotatInfo1"));
    ASSERT_TRUE(strip);
    // isHidden is used because the frame is never shown here: isVisible would be false for every
    // child, whether hidden on purpose or not.
    EXPECT_FALSE(strip->isHidden());
    EXPECT_TRUE(strip->IsEditMode());
    const QDateTime moved(QDate(2025, 10, 7), QTime(14, 5));
    ChangeStripDate(*frame, moved);
    EXPECT_TRUE(frame->IsModified());
    ASSERT_TRUE(frame->Save());
    // Kept in a local variable because the reference taken next points into a data set that this
    // result holds.
    const lab::ResultSet stored = FacadeProxy::Call(Anna(), lab::GetResult, id);
    DataSet& result = *std::get<0>(stored);
    result.First();
    EXPECT_EQ(result.FieldByName(QStringLiteral("DataDate")).AsDateTime(), moved);
    EXPECT_EQ(result.FieldByName(QStringLiteral("OwnedBy")).AsInteger(), strip->GetCareLiableID());
    EXPECT_EQ(result.FieldByName(kReferredBy).AsInteger(), strip->GetCareLiableID());
    EXPECT_TRUE(Open(TViewState::vsNew)->findChild<TfrmNotatInfo*>(QStringLiteral("frmNotatInfo1"))->isHidden());
}

// Delivers the key straight to the control, before returning, and past any event filter installed
// on it. This needs neither focus nor a shown window.
void Press(QWidget& control, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(&control, &press);
}

TEST_P(QuickResultEditTest, AltLeftAndRightCollapseAndExpandASampleUntilTheRowsChange)
{
    auto frame = Open(TViewState::vsNew);
    frame->AddAnalysis();
    frame->AddSample();
    ASSERT_EQ(Shown(*frame), QStringList({"S:", "A:", "A:", "S:", "A:"}));
    QTableView& grid = *frame->Grid();
    const auto hidden = [&] {
        QList<bool> rows;
        for (int row = 0; row < grid.model()->rowCount(); ++row)
            rows << grid.isRowHidden(row);
        return rows;
    };
    const auto press = [&](int row, int key) {
        // The key acts on the current row, so the cursor is placed first. Column 0 holds the "+"
        // or "-" mark, so column 1 is used.
        grid.setCurrentIndex(grid.model()->index(row, 1));
        Press(grid, key, Qt::AltModifier);
    };
    press(0, Qt::Key_Left);
    EXPECT_EQ(hidden(), QList<bool>({false, true, true, false, false}));
    EXPECT_FALSE(frame->IsSampleExpanded(0));
    EXPECT_EQ(grid.model()->index(0, 0).data().toString(), QStringLiteral("+"));
    press(4, Qt::Key_Left);
    EXPECT_EQ(hidden(), QList<bool>({false, true, true, false, false})) << "an analysis row collapses nothing";
    press(0, Qt::Key_Right);
    EXPECT_EQ(hidden(), QList<bool>({false, false, false, false, false}));
    EXPECT_EQ(grid.model()->index(0, 0).data().toString(), QStringLiteral("-"));
    press(3, Qt::Key_Left);
    EXPECT_EQ(hidden(), QList<bool>({false, false, false, false, true}));
    // The new analysis goes to the end of the first sample, at row 3, which moves the second
    // sample from row 3 to 4. That sample was collapsed, and it must be shown again at its new
    // row.
    grid.setCurrentIndex(grid.model()->index(0, 1));
    frame->AddAnalysis();
    EXPECT_EQ(hidden(), QList<bool>({false, false, false, false, false, false})) << "a new row shows every sample's";
    EXPECT_TRUE(frame->IsSampleExpanded(4));
}

TEST_P(QuickResultEditTest, TabLeavesTheGridOnlyFromItsLastCellAndShiftTabFromItsFirst)
{
    auto frame = Open(TViewState::vsNew);
    frame->show();
    // A widget has the keyboard focus only in the active window, so without this the focus checks
    // would fail.
    QApplication::setActiveWindow(frame.get());
    QTableView& grid = *frame->Grid();
    const struct {
        int row;
        int column;
        Qt::KeyboardModifiers modifiers;
        // The last cell is row 1 in the last column; the first is row 0 in column 1, after the
        // column of the marks.
        bool leaves;
    } cases[] = {{1, TfrmQuickResultEdit::kColumnCount - 1, Qt::NoModifier, true},
                 {0, 1, Qt::ShiftModifier, true},
                 {0, 1, Qt::NoModifier, false},
                 {1, 2, Qt::ShiftModifier, false}};
    for (const auto& c : cases) {
        grid.setCurrentIndex(grid.model()->index(c.row, c.column));
        grid.setFocus();
        // An open cell editor may hold the focus in place of the grid, so a focus widget inside
        // the grid counts as well.
        ASSERT_TRUE(grid.hasFocus() || grid.isAncestorOf(QApplication::focusWidget()));
        // Qt reports Shift+Tab as Key_Backtab and not as Key_Tab with Shift.
        Press(grid, c.modifiers & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab, c.modifiers);
        const bool inGrid = grid.hasFocus() || grid.isAncestorOf(QApplication::focusWidget());
        EXPECT_EQ(!inGrid, c.leaves) << c.row << "/" << c.column;
        if (c.leaves)
            EXPECT_EQ(grid.currentIndex(), grid.model()->index(c.row, c.column)) << "the cursor stays";
        else
            EXPECT_NE(grid.currentIndex(), grid.model()->index(c.row, c.column)) << "the cursor moves on";
    }
}

TEST_P(QuickResultEditTest, TheCursorPassesOverTheMergedResultCell)
{
    using namespace QlabEditLinks;
    auto frame = Open(TViewState::vsNew);
    QTableView& grid = *frame->Grid();
    ASSERT_EQ(Shown(*frame).mid(0, 2), QStringList({"S:", "A:"}));
    // Where the cursor ends depends on where it came from, so each case sets a start cell and then
    // moves either directly, with toColumn, or by a key. The expected cell is in the analysis row
    // 1 in each case.
    const struct {
        int fromRow;
        int fromColumn;
        int toColumn; // set, or a key pressed when 0
        int key;
        int expected;
    } cases[] = {
        {1, colResult, colResultMerged, 0, colUnit},  // from the left: on to Unit
        {1, colRange, colResultMerged, 0, colResult}, // from the right: back to Result
        {0, colResult, colResultMerged, 0, colUnit},  // from another row: on to Unit
        {1, colResult, 0, Qt::Key_Right, colUnit},    {1, colUnit, 0, Qt::Key_Left, colResult},
        {1, colResult, 0, Qt::Key_Tab, colUnit},
    };
    for (const auto& c : cases) {
        grid.setCurrentIndex(grid.model()->index(c.fromRow, c.fromColumn));
        if (c.key)
            Press(grid, c.key, Qt::NoModifier);
        else
            grid.setCurrentIndex(grid.model()->index(1, c.toColumn));
        EXPECT_EQ(grid.currentIndex(), grid.model()->index(1, c.expected))
            << c.fromRow << "/" << c.fromColumn << " key " << c.key;
    }
    // On a sample row the same column is a cell of its own, so the cursor must be able to rest
    // there.
    grid.setCurrentIndex(grid.model()->index(0, colResultMerged));
    EXPECT_EQ(grid.currentIndex().column(), colResultMerged) << "a sample row has no merged cell";
}

// TEST_P bodies run only through an instantiation; BackendParamName supplies the backend's part of
// each test name.
INSTANTIATE_TEST_SUITE_P(Backends, QuickResultEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
