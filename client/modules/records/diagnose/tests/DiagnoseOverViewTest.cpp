/*
 * Drives the diagnosis overview through its real controls and checks the list, the tool bar
 * actions, printing and the preview, once for each backend. A test adds diagnoses with the
 * fixture, opens the frame with Overview(), picks rows by focus or check box and clicks buttons by
 * name. Results are read from four places: the list rows, the stored records, the bus messages
 * posted and the commands or reports recorded by the fixture. Answers to message boxes and
 * handlers for modal dialogs have to be set up before the click that opens them.
 */
#include "BusMessages.h"
#include "ChildControls.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DiagnoseCasebookTest.h"
#include "DiagnoseFrames.h"
#include "Diagnose_OverView.h"
#include "ModalDialogs.h"
#include "PreViewSlide.h"
#include "ZVCustomcxTreeList.h"
#include "RegItem.h"
#include "TreeListModel.h"
#include "ZVCustomSettings.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "uCancelDiagnose.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;
using test::DialogCall;
using test::NewDiagnose;
using Column = TfrmDiagnoseOverView::TColumn;
using namespace DiagnoseFacade::Fields;

using test::Day;

class DiagnoseOverViewTest : public test::DiagnoseCasebookTest {
protected:
    // The frame classes are registered after the base set-up and before any test calls Open(),
    // which needs them to create an overview for the command.
    void SetUp() override
    {
        DiagnoseCasebookTest::SetUp();
        RegisterDiagnoseFrames();
    }

    // Gives null when the frame could not be opened, so callers assert on the result before using
    // it. InitializeFrame() is run here; a test that calls Open() directly gets a frame without
    // that step.
    TfrmDiagnoseOverView* Overview()
    {
        auto* overview = Open<TfrmDiagnoseOverView>(TModuleCommand::mcOverView);
        if (overview)
            overview->InitializeFrame();
        return overview;
    }

    // Each row: a group's caption, a diagnosis as "code|name|kind", a complement as "+code|name".
    static QStringList Rows(const TfrmDiagnoseOverView& overview)
    {
        QStringList rows;
        const TZVTreeList& list = overview.TreeList();
        // The walk includes rows of collapsed groups, so the discontinued diagnoses are listed
        // although their group starts closed.
        for (int index = 0; index < list.GetRowCount(); ++index) {
            const TZVTreeListRow* row = list.GetRow(index);
            const auto cell = [row](Column column) { return row->GetCell(column)->GetText(); };
            if (row->GetIsGroup())
                rows << cell(Column::colDate);
            else if (cell(Column::colComplement) == QStringLiteral("YES"))
                rows << u'+' + cell(Column::colCode) + u'|' + cell(Column::colName);
            else
                rows << cell(Column::colCode) + u'|' + cell(Column::colName) + u'|' + cell(Column::colKind);
        }
        return rows;
    }

    // The row of the diagnosis, or of its complement of that index.
    static int RowOf(const TfrmDiagnoseOverView& overview, int dataRowId, int complement = -1)
    {
        const int found = overview.TreeList().FindRow(Column::colDataRowID, QString::number(dataRowId));
        // Complements follow directly below their diagnosis, so index 0 is one row further down.
        // With the diagnosis in row 2, complement 1 is in row 2 + 1 + 1 = 4; the default -1 adds
        // nothing and gives the diagnosis itself. A negative search result is passed on unchanged.
        return found < 0 ? found : found + complement + 1;
    }

    // Focuses the row as the user's arrow key does: the tool bar follows when the key is let go.
    static void Select(TfrmDiagnoseOverView& overview, int row)
    {
        overview.TreeList().SetSelectedIndex(row);
        // Only the release is sent, without a press, so the row chosen above stays the focused
        // one.
        QTest::keyRelease(&overview.TreeList().GetGrid(), Qt::Key_Down);
    }

    static void Focus(TfrmDiagnoseOverView& overview, int dataRowId, int complement = -1)
    {
        Select(overview, RowOf(overview, dataRowId, complement));
    }

    // Checks the row as the user's click on its box does; whether the list let it.
    static bool Check(TfrmDiagnoseOverView& overview, int dataRowId, int complement = -1)
    {
        TreeListModel& model = overview.TreeList().GetModel();
        const TZVTreeListRow& row = *overview.TreeList().GetRow(RowOf(overview, dataRowId, complement));
        // Going through the model's setData() lets the list's own rule decide: it returns false
        // and leaves the box empty for a row that may not be checked. The row must exist, as it is
        // dereferenced without a test.
        return model.setData(model.IndexOf(row), Qt::Checked, Qt::CheckStateRole);
    }

    static void Click(TfrmDiagnoseOverView& overview, const char* button)
    {
        // click() on a disabled Qt button does nothing, so without this check a test could go on
        // as if the action had run. A failed assertion leaves just this helper; the calling test
        // carries on and is marked as failed.
        ASSERT_TRUE(Control<QToolButton>(overview, button)->isEnabled()) << button;
        Control<QToolButton>(overview, button)->click();
    }

    QStringList MessagesShown() const
    {
        QStringList texts;
        for (const DialogCall& call : m_dialogs.Calls())
            texts << call.text;
        return texts;
    }

    bool IsDeleted(int dataRowId)
    {
        auto [diagnose, complements] = Read(dataRowId);
        // A record that can no longer be read and one that is still there with its Deleted flag
        // set both count as deleted.
        return diagnose->IsEmpty() || diagnose->FieldByName(QStringLiteral("Deleted")).AsBoolean();
    }

    QString AnnasInitials() { return m_session.GetUserByDataID(m_annaDataId).Initial(); }
};

TEST_P(DiagnoseOverViewTest, ListsChronicDiscontinuedAndContactGroupsWithComplementsBelowTheirDiagnosis)
{
    const int diabetes = Add({.code = "E11",
                              .name = "Type 2 diabetes",
                              .chronic = true,
                              .chronicYear = "2019",
                              .complements = {"E11.2 Kidney", "E11.3 Eye"},
                              .dataDate = Day(3)});
    Add({.code = "J45", .name = "Asthma", .chronic = true, .dataDate = Day(1)});
    const int gout = Add({.code = "M10", .name = "Gout", .chronic = true, .chronicYear = "2020", .dataDate = Day(2)});
    Discontinue(gout);
    Add({.code = "J06", .name = "Cold", .main = true, .dataDate = Day(5)});
    Add({.code = "R05", .name = "Cough", .dataDate = Day(4)});

    TfrmDiagnoseOverView* overview = Overview();
    ASSERT_NE(overview, nullptr);
    // The date is formatted with the same default locale as the program's, so the expected text
    // holds on machines with other regional settings.
    const QString discontinued = QStringLiteral("Discontinued: ") + QLocale().toString(QDate(2026, 3, 1), QLocale::ShortFormat) +
                                 QStringLiteral("  ") + AnnasInitials();
    // Diagnoses run from the oldest date to the newest within their group, whatever the order they
    // were added in: J45 of day 1 stands before E11 of day 3. Gout has a chronic year too, but
    // once it is discontinued the kind column shows that instead of "Since 2020".
    EXPECT_EQ(Rows(*overview),
              QStringList({"Chronic diagnoses", "J45|Asthma|", "E11|Type 2 diabetes|Since 2019", "+E11|E11.2 Kidney",
                           "+E11|E11.3 Eye", "Discontinued chronic diagnoses", "M10|Gout|" + discontinued, "Contact diagnoses",
                           "R05|Cough|", "J06|Cold|Main diagnosis"}));
    const TZVTreeList& list = overview->TreeList();
    // Rows 0, 5 and 7 of the ten listed above are the three captions; the discontinued group is
    // the one that starts collapsed.
    EXPECT_TRUE(list.GetRow(0)->GetExpanded());
    EXPECT_FALSE(list.GetRow(5)->GetExpanded());
    EXPECT_TRUE(list.GetRow(7)->GetExpanded());
    const TZVTreeListRow* complement = list.GetRow(RowOf(*overview, diabetes, 0));
    EXPECT_EQ(complement->GetCell(Column::colDate)->GetText(), QString());
    EXPECT_EQ(complement->GetCell(Column::colVersion)->GetText(), QString());
    EXPECT_EQ(complement->GetParent(), list.GetRow(0)) << "complements are siblings of their diagnosis";
    EXPECT_EQ(overview->Caption(), QStringLiteral("Diagnoses"));
}

TEST_P(DiagnoseOverViewTest, TheCodeColumnShowsTheLongestCodeWhole)
{
    Add({.code = "E11",
         .name = "Type 2 diabetes",
         .chronic = true,
         .complements = {"Diabetic eye disease"},
         .complementCodes = {"E11.319"}});
    Add({.code = "S52.501A", .name = "Fracture of the radius"});
    TfrmDiagnoseOverView* overview = Overview();
    ASSERT_NE(overview, nullptr);
    const TZVTreeList& list = overview->TreeList();
    const QFontMetrics metrics(list.GetGrid().font());
    // One code belongs to a complement and the other to a diagnosis, so the width has to take both
    // sorts of row into account. It must be strictly greater than the text, since a column of
    // exactly that width leaves nothing for the cell's margins.
    for (const char* code : {"E11.319", "S52.501A"})
        EXPECT_GT(list.GetColumn(Column::colCode)->GetWidth(), metrics.horizontalAdvance(QString::fromLatin1(code))) << code;
}

TEST_P(DiagnoseOverViewTest, OnlyContactDiagnosesMakeOneGroupAndDiscontinuedContactsAreLeftOut)
{
    Add({.code = "J06", .name = "Cold"});
    const int flu = Add({.code = "J11", .name = "Influenza"});
    Discontinue(flu);
    TfrmDiagnoseOverView* overview = Overview();
    ASSERT_NE(overview, nullptr);
    // Chronic captions do not appear when their groups would be empty. A discontinued contact
    // diagnosis has no group to move to, unlike a chronic one, and drops out of the list.
    EXPECT_EQ(Rows(*overview), QStringList({"Contact diagnoses", "J06|Cold|"}));
}

TEST_P(DiagnoseOverViewTest, SortsAscendingUntilTheUserChoosesDescendingAndKeepsTheChoice)
{
    Add({.code = "A", .name = "First", .dataDate = Day(1)});
    Add({.code = "B", .name = "Second", .dataDate = Day(2)});
    TfrmDiagnoseOverView* overview = Overview();
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(Control<QRadioButton>(*overview, "rdoAscending")->isChecked());
    EXPECT_EQ(Rows(*overview), QStringList({"Contact diagnoses", "A|First|", "B|Second|"}));

    Control<QRadioButton>(*overview, "rdoDescending")->click();
    EXPECT_EQ(Rows(*overview), QStringList({"Contact diagnoses", "B|Second|", "A|First|"}));
    TRegItem item(QStringLiteral("miDiagnose"));
    overview->SaveUserSettings(item);
    // True stands for descending. The default passed here is false, so the check fails if the
    // setting was never written.
    EXPECT_TRUE(TZVCustomSettings(&item).ReadBool(QStringLiteral("SortOrder"), false));

    auto* again = Open<TfrmDiagnoseOverView>(TModuleCommand::mcOverView);
    ASSERT_NE(again, nullptr);
    // The second frame gets the choice from the saved item alone, which proves that it travels
    // through the settings and not through the first frame.
    again->LoadUserSettings(item);
    EXPECT_TRUE(Control<QRadioButton>(*again, "rdoDescending")->isChecked());
}

TEST_P(DiagnoseOverViewTest, DiscontinueIsOfferedForCurrentChronicDiagnosesOnly)
{
    const int chronic = Add({.code = "E11", .name = "Diabetes", .chronic = true, .complements = {"E11.2 Kidney"}});
    const int ended = Add({.code = "M10", .name = "Gout", .chronic = true});
    Discontinue(ended);
    const int contact = Add({.code = "J06", .name = "Cold"});
    TfrmDiagnoseOverView* overview = Overview();
    ASSERT_NE(overview, nullptr);
    const struct {
        const char* name;
        int row;
        bool discontinue;
        bool copyLink;
    } cases[] = {
        {"chronic", RowOf(*overview, chronic), true, true},
        {"its complement", RowOf(*overview, chronic, 0), false, false},
        {"discontinued", RowOf(*overview, ended), false, true},
        {"contact", RowOf(*overview, contact), false, true},
        {"group", 0, false, false},
    };
    for (const auto& c : cases) {
        Select(*overview, c.row);
        // btnCancel is the button that discontinues a diagnosis; it does not close the frame.
        EXPECT_EQ(Control<QToolButton>(*overview, "btnCancel")->isEnabled(), c.discontinue) << c.name;
        EXPECT_EQ(overview->CanCopyLink(), c.copyLink) << c.name;
    }
}

TEST_P(DiagnoseOverViewTest, ComplementRowsCannotBeCheckedAndRefuseEveryRowAction)
{
    const int id = Add({.code = "E11", .name = "Diabetes", .chronic = true, .complements = {"E11.2 Kidney"}});
    TfrmDiagnoseOverView* overview = Overview();
    ASSERT_NE(overview, nullptr);
    EXPECT_FALSE(Check(*overview, id, 0));
    EXPECT_FALSE(overview->TreeList().GetRow(RowOf(*overview, id, 0))->GetChecked());

    const struct {
        const char* button;
        const char* message;
    } cases[] = {
        {"btnSign", "You cannot sign complementary diagnosis."},
        {"btnDelete", "You cannot delete complementary diagnosis."},
        {"btnCopy", "You cannot copy complementary diagnosis."},
    };
    // The buttons stay enabled on a complement, as Click() requires, and the refusal comes as a
    // message instead. The answer is queued before the click because the message box is asked
    // during it.
    for (const auto& c : cases) {
        Focus(*overview, id, 0);
        m_dialogs.AnswerMessage(mrOk);
        Click(*overview, c.button);
        ASSERT_FALSE(m_dialogs.Calls().empty()) << c.button;
        EXPECT_EQ(m_dialogs.Calls().back().text, QString::fromLatin1(c.message));
        EXPECT_EQ(m_dialogs.Calls().back().type, MsgDlgType::mtInformation);
    }
    EXPECT_EQ(m_dialogs.Calls().size(), std::size(cases)) << "no question before the refusal";
    TZVDataRowLinkList links;
    m_dialogs.AnswerMessage(mrOk);
    // Copying links is refused in the same way, with the text of the copy button, and the list
    // handed in stays empty.
    overview->GetDataRowLinks(links, 0);
    EXPECT_EQ(links.Count(), 0);
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("You cannot copy complementary diagnosis."));

    auto [diagnose, complements] = Read(id);
    EXPECT_TRUE(diagnose->FieldByName(QStringLiteral("SignedBy")).IsNull());
    EXPECT_FALSE(IsDeleted(id));
    EXPECT_TRUE(m_executed.isEmpty()) << "Repeat opened an editor";
    EXPECT_TRUE(m_module->CopyDataRowIDs().isEmpty());
}

TEST_P(DiagnoseOverViewTest, DeleteAsksWithTheCountOfCheckedRowsElseForTheFocusedOne)
{
    const int diabetes = Add({.code = "E11", .name = "Diabetes", .chronic = true, .complements = {"E11.2 Kidney"}});
    const int cold = Add({.code = "J06", .name = "Cold"});
    const int cough = Add({.code = "R05", .name = "Cough"});
    TfrmDiagnoseOverView* overview = Overview();
    ASSERT_NE(overview, nullptr);
    ASSERT_TRUE(Check(*overview, diabetes));
    ASSERT_TRUE(Check(*overview, cold));
    // The focus is put on a row that is not checked, so the test can tell which of the two
    // decides: as long as rows are checked, the focused one must be left alone.
    Focus(*overview, cough);
    Posted(WM_DATAROW_DELETED);

    m_dialogs.AnswerMessage(mrCancel);
    Click(*overview, "btnDelete");
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    // The count is of diagnoses: E11 and J06 make 2, and the complement below E11 is not counted.
    // Cancel is the default button, so a careless Enter deletes nothing.
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Do you want to delete 2 registrations?"));
    EXPECT_EQ(m_dialogs.Calls()[0].defaultButton, unsigned(mbCancel));
    EXPECT_FALSE(IsDeleted(diabetes));
    EXPECT_TRUE(Posted(WM_DATAROW_DELETED).isEmpty());

    m_dialogs.AnswerMessage(mrOk);
    Click(*overview, "btnDelete");
    EXPECT_TRUE(IsDeleted(diabetes));
    EXPECT_TRUE(IsDeleted(cold));
    EXPECT_FALSE(IsDeleted(cough));
    EXPECT_EQ(Posted(WM_DATAROW_DELETED), (QList<qintptr>{diabetes, cold}));
    EXPECT_EQ(Rows(*overview), QStringList({"Contact diagnoses", "R05|Cough|"})) << "the complement went with its diagnosis";

    // The checked rows went with the delete, so nothing is checked now and the same button falls
    // back to the focused row, with a question that has no number in it.
    Focus(*overview, cough);
    m_dialogs.AnswerMessage(mrOk);
    Click(*overview, "btnDelete");
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete selected registration?"));
    EXPECT_TRUE(IsDeleted(cough));
    EXPECT_TRUE(m_dialogs.AllAnswersUsed());
}

TEST_P(DiagnoseOverViewTest, SignSignsTheCheckedRowsWithoutAQuestion)
{
    const int first = Add({.code = "J06", .name = "Cold"});
    const int second = Add({.code = "R05", .name = "Cough"});
    const int third = Add({.code = "J11", .name = "Influenza"});
    TfrmDiagnoseOverView* overview = Overview();
    ASSERT_NE(overview, nullptr);
    ASSERT_TRUE(Check(*overview, first));
    ASSERT_TRUE(Check(*overview, third));
    Focus(*overview, second);
    Posted(WM_DATAROW_SIGNED);
    Click(*overview, "btnSign");
    EXPECT_TRUE(m_dialogs.Calls().empty());
    // The focused R05 is missing from the messages because checked rows take precedence here as
    // they do for deleting. One message is posted for each signed diagnosis, in list order.
    EXPECT_EQ(Posted(WM_DATAROW_SIGNED), (QList<qintptr>{first, third}));
    for (const auto& [id, signed_] : {std::pair{first, true}, std::pair{second, false}, std::pair{third, true}}) {
        auto [diagnose, complements] = Read(id);
        EXPECT_EQ(diagnose->FieldByName(QStringLiteral("SignedBy")).AsInteger() > 0, signed_) << id;
    }
}

TEST_P(DiagnoseOverViewTest, DiscontinuingStoresTheDialogsCommentAndMovesTheDiagnosis)
{
    const int id = Add({.code = "E11",
                        .name = "Type 2 diabetes",
                        .chronic = true,
                        .chronicYear = "2019",
                        .complements = {"E11.2 Kidney", "E11.3 Eye"}});
    SetComment(id, QStringLiteral("Diet\nTablets"));
    const int asthma = Add({.code = "J45", .name = "Asthma", .chronic = true});
    TfrmDiagnoseOverView* overview = Overview();
    ASSERT_NE(overview, nullptr);
    // The list puts a space in place of the line break so that the comment fits on one row; the
    // stored text keeps the break, as the dialog further down shows.
    EXPECT_EQ(overview->TreeList().GetRow(RowOf(*overview, id))->GetCell(Column::colComment)->GetText(),
              QStringLiteral("Diet Tablets"));

    Focus(*overview, asthma);
    // The handler has to be in place before the click, since the click does not return until the
    // modal dialog is closed.
    test::OnNextModal<TfrmCancelDia>([](TfrmCancelDia& dialog) { dialog.reject(); });
    Click(*overview, "btnCancel");
    auto [kept, keptComplements] = Read(asthma);
    EXPECT_TRUE(kept->FieldByName(kCanceledBy).IsNull()) << "Cancel stores nothing";

    Focus(*overview, id);
    Posted(WM_DATAROW_CHANGED);
    QString shownComment;
    // Capturing locals by reference works because the handler runs inside the click below, while
    // they are still alive. It reads the comment before pressing OK, as the dialog is not there to
    // ask afterwards.
    test::OnNextModal<TfrmCancelDia>([&](TfrmCancelDia& dialog) {
        EXPECT_EQ(Control<QLabel>(dialog, "lblCode")->text(), QStringLiteral("E11"));
        EXPECT_EQ(Control<QLabel>(dialog, "lblDiagnos")->text(), QStringLiteral("Type 2 diabetes"));
        EXPECT_EQ(Control<QLabel>(dialog, "lblSince")->text(), QStringLiteral("2019"));
        EXPECT_EQ(Control<QLabel>(dialog, "lblLDiagnos")->text(), QStringLiteral("E11.2 Kidney\nE11.3 Eye"));
        shownComment = Control<QPlainTextEdit>(dialog, "memCancelComm")->toPlainText();
        Control<QPushButton>(dialog, "btnOK")->click();
    });
    // Recorded messages are emptied right before the action, so what is found afterwards comes
    // from discontinuing alone.
    m_posted.clear();
    Click(*overview, "btnCancel");
    EXPECT_EQ(shownComment, QStringLiteral("Diet\nTablets\n\nComment to discontinue:")) << "the stored comment, line breaks kept";
    // Bus messages are queued, so they have to be delivered before the record of them is read.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(m_posted.contains(std::pair{WM_DATAROW_CHANGED, qintptr(id)}));
    // Besides the change of this row, an added message with id 0 goes out. It is the same message
    // that makes the mini panel read its list again.
    EXPECT_TRUE(m_posted.contains(std::pair{WM_DATAROW_ADDED, qintptr(0)}));
    auto [diagnose, complements] = Read(id);
    EXPECT_EQ(diagnose->FieldByName(kCanceledBy).AsInteger(), m_annaDataId);
    // The dialog adds a blank line and a heading below the old comment. With nothing typed under
    // the heading, the comment is stored as it was, without that addition.
    EXPECT_EQ(diagnose->FieldByName(kComment).AsString(), QStringLiteral("Diet\nTablets"));
    const QStringList rows = Rows(*overview);
    // indexOf() gives -1 for a missing entry. Asserting the caption first keeps the comparison
    // below meaningful: a missing diagnosis would then be -1 against 0 or more and fail.
    ASSERT_GE(rows.indexOf(QStringLiteral("Discontinued chronic diagnoses")), 0);
    // The search with an expression has to match the whole entry, hence the ".*" that takes in the
    // date and initials.
    EXPECT_GT(rows.indexOf(QRegularExpression(QStringLiteral("^E11\\|Type 2 diabetes\\|Discontinued:.*"))),
              rows.indexOf(QStringLiteral("Discontinued chronic diagnoses")));
}

TEST_P(DiagnoseOverViewTest, RepeatHandsTheCheckedDiagnosesToTheNewEditor)
{
    const int first = Add({.code = "J06", .name = "Cold", .dataDate = Day(1)});
    const int second = Add({.code = "R05", .name = "Cough", .dataDate = Day(2)});
    TfrmDiagnoseOverView* overview = Overview();
    ASSERT_NE(overview, nullptr);
    ASSERT_TRUE(Check(*overview, first));
    ASSERT_TRUE(Check(*overview, second));
    Focus(*overview, first);
    Click(*overview, "btnCopy");
    // Repeat leaves the ids in the module and then asks for an ordinary new editor; the command
    // itself has -1 and names no diagnosis. The ids are the only link between the two, and the
    // check marks are cleared once they are handed over.
    EXPECT_EQ(m_module->CopyDataRowIDs(), (QList<int>{first, second}));
    EXPECT_EQ(overview->TreeList().GetCheckedCount(), 0);
    EXPECT_EQ(m_executed, QStringList({"miDiagnose;mcNew;vsNew:-1:"}));

    // Emptied by hand, since the ids from Repeat would otherwise still be there and hide whether
    // New adds some of its own.
    m_module->CopyDataRowIDs().clear();
    Click(*overview, "btnNew");
    EXPECT_EQ(m_executed.last(), QStringLiteral("miDiagnose;mcNew;vsNew:-1:"));
    EXPECT_TRUE(m_module->CopyDataRowIDs().isEmpty());
    Click(*overview, "btnView");
    // View and Edit act on the focused row, which is still the one focused before Repeat, and put
    // its id into the command.
    EXPECT_EQ(m_executed.last(), QStringLiteral("miDiagnose;mcView;vsView:%1:").arg(first));
    Click(*overview, "btnEdit");
    EXPECT_EQ(m_executed.last(), QStringLiteral("miDiagnose;mcEdit;vsEdit:%1:").arg(first));
}

TEST_P(DiagnoseOverViewTest, PrintsTheChosenListOrACardPerCheckedRowUntilOneIsCancelled)
{
    const int cold = Add({.code = "J06", .name = "Cold", .dataDate = Day(1)});
    const int diabetes = Add({.code = "E11", .name = "Diabetes", .chronic = true, .dataDate = Day(2)});
    const int cough = Add({.code = "R05", .name = "Cough", .dataDate = Day(3)});
    TfrmDiagnoseOverView* overview = Overview();
    ASSERT_NE(overview, nullptr);
    const char* lists[] = {"Diagnose_List1", "Diagnose_List2", "Diagnose_List3"};
    // Nothing is checked yet, so the combo box decides: index 0 gives Diagnose_List1 and index 2
    // gives Diagnose_List3.
    for (int kind = 0; kind < 3; ++kind) {
        Control<QComboBox>(*overview, "cbxPrints")->setCurrentIndex(kind);
        m_printed.clear();
        overview->Print();
        ASSERT_EQ(m_printed.size(), 1) << lists[kind];
        EXPECT_EQ(m_printed[0].name, QString::fromLatin1(lists[kind]));
        EXPECT_FALSE(m_printed[0].directPrint);
    }

    // From here on the checked rows win over the combo box, which still stands on the third list.
    for (const int id : {cold, diabetes, cough})
        ASSERT_TRUE(Check(*overview, id));
    m_printed.clear();
    // This is the answer the fixture gives for each report, false being a cancelled print. The
    // first refusal has to end the loop over the three cards.
    m_printAnswer = false;
    overview->Print();
    ASSERT_EQ(m_printed.size(), 1) << "cancelling the first card prints none of the others";
    EXPECT_EQ(m_printed[0].name, QStringLiteral("Diagnose_Card1"));

    m_printed.clear();
    m_printAnswer = true;
    // The rows are not checked again: a cancelled print keeps the check marks, so the same three
    // cards come up. Only the first is sent with directPrint false; the others follow without
    // asking.
    overview->Print();
    ASSERT_EQ(m_printed.size(), 3);
    const QList<bool> direct = {m_printed[0].directPrint, m_printed[1].directPrint, m_printed[2].directPrint};
    EXPECT_EQ(direct, (QList<bool>{false, true, true})) << "the print dialog once";
    for (const test::TDiagnoseReport& card : m_printed)
        EXPECT_EQ(card.name, QStringLiteral("Diagnose_Card1"));
}

TEST_P(DiagnoseOverViewTest, ThePreviewFollowsTheDiagnosisOfAComplementAndEmptiesWhenMinimised)
{
    const int id = Add({.code = "E11", .name = "Diabetes", .chronic = true, .complements = {"E11.2 Kidney"}});
    TfrmDiagnoseOverView* overview = Overview();
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(overview->PreViewSlide()->IsMiniMized());
    EXPECT_EQ(overview->LastPreviewID(), -1);
    // The focus moves while the preview is minimised, so nothing is loaded until it is opened. It
    // then shows the diagnosis that the complement belongs to, as a complement has no preview of
    // its own.
    Focus(*overview, id, 0);
    overview->PreViewSlide()->Button()->SetMiniMized(false);
    EXPECT_EQ(overview->LastPreviewID(), id);
    overview->DoDataRowChanged(TModuleID::miDiagnose, id);
    EXPECT_EQ(overview->LastPreviewID(), id) << "reloaded for the same diagnosis";
    overview->PreViewSlide()->Button()->SetMiniMized(true);
    // Minimising resets the id to -1, the same value as before the first opening, so no diagnosis
    // counts as shown while the preview is closed.
    EXPECT_EQ(overview->LastPreviewID(), -1);
}

INSTANTIATE_TEST_SUITE_P(Backends, DiagnoseOverViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
