/*
 * Tests the report definition dialog and the facade functions behind it against a real database,
 * once for each backend. Definitions are stored through the facade, opened in the dialog, changed
 * through its widgets and stored with OK, after which they are fetched again and compared. The
 * dialog works on its own document, so edits are visible in Document() at once but on the server
 * only after an OK that passed its checks. Messages are answered by ScriptedDialogs objects, which
 * must exist, with their answers queued, before the click that raises the message.
 */
#include "ConditionEditor.h"
#include "ConditionGrid.h"
#include "ConditionList.h"
#include "DataSetField.h"
#include "DefinitionHead.h"
#include "EcReportFacade.h"
#include "EconomyReportWorld.h"
#include "IdListBox.h"
#include "ModalDialogs.h"
#include "ReportDefDialog.h"
#include "ReportDefOutput.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcReportFacade;
using namespace EcReportFacade::Fields;
using test::FacadeErrorCodeOf;

// The economy world with the print definitions of the report items, and the module "Dental"
// that only anna uses.
class ReportDefWorld : public test::EconomyReportWorld {
protected:
    // Gives anna two modules and leaves bo without access to "Dental", so that the permission
    // checks have something to refuse.
    void SetUp() override
    {
        EconomyReportWorld::SetUp();
        if (IsSkipped())
            return;
        m_dental = AddEcModule(QStringLiteral("Dental"));
        AddCashRegister(m_dental, m_norrby, QStringLiteral("Chair"), {m_annaUserId});
        m_monthly = AddPrintDefinition(EcReportFacade::kReportItem, "Monthly", true);
        // This definition and the next must not be offered for a report: one is inactive, the
        // other belongs to a different report item. Only "Monthly" remains.
        AddPrintDefinition(EcReportFacade::kReportItem, "Retired", false);
        AddPrintDefinition("Economy_TransListPerArticle", "Per article", true);
        // The editor warns of a module without items, item types or articles.
        m_visit = AddItem(m_clinic, QStringLiteral("Visit"));
        AddItem(m_dental, QStringLiteral("Filling"));
        SqlQuery(Db(), QStringLiteral("INSERT INTO ec_articles (ec_module_id, code, name, short_name) VALUES (:module, "
                                      "'10', 'Consultation', 'CO')"))
            .Bind(QStringLiteral("module"), m_clinic)
            .Exec();
    }

    // Fetches the record anew on each call, so a test sees what is stored and not what a dialog
    // still holds.
    FacadeDataSet Record(int id) { return FacadeProxy::Call(Anna(), GetEcReportRecord, id); }

    TEcReportDocument StoredDocument(int id) { return LoadEcReport(Record(id)->FieldByName(kReportDef).AsString().toUtf8()); }

    // Opens a definition of the clinic module; id 0 starts a new one. The name and the print
    // definition are passed in and not looked up here, so a test can hand over a print definition
    // that differs from the stored one.
    std::unique_ptr<TFormEconomyReportDef> Open(TFormEconomyReportDef::TKind kind, int id = 0, int printDef = 0,
                                                const QString& name = QString())
    {
        auto dialog = std::make_unique<TFormEconomyReportDef>();
        // The facade session has to be set first, as LoadDefinition fetches the definition and the
        // lookups through it.
        dialog->SetFacade(Anna());
        dialog->LoadDefinition(m_clinic, nullptr, false, printDef, kind, name, id);
        return dialog;
    }

    // click() runs the handler before it returns, so the result can be checked straight
    // afterwards.
    static void ClickOK(TFormEconomyReportDef& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click(); }

    int m_dental = 0;
    int m_monthly = 0;
    int m_visit = 0;
};

// IDs are unique over rows and columns together, and the cells refer to them: Row 5 with Col 3 is
// Children by Card. The sort orders run against the order in the document, so a test can tell
// sorting from position. Children by Cash, 5 and 2, has no cell.
const char* const kThreeConditions = "<EcReport><RowCond><Name>Adults</Name><ID>1</ID><SortOrder>4</SortOrder></RowCond>"
                                     "<RowCond><Name>Children</Name><ID>5</ID><SortOrder>2</SortOrder></RowCond>"
                                     "<ColCond><Name>Cash</Name><ID>2</ID><SortOrder>9</SortOrder></ColCond>"
                                     "<ColCond><Name>Card</Name><ID>3</ID><SortOrder>1</SortOrder></ColCond>"
                                     "<OutputCell><Row>1</Row><Col>2</Col><OutputType>1</OutputType></OutputCell>"
                                     "<OutputCell><Row>1</Row><Col>3</Col><OutputType>2</OutputType></OutputCell>"
                                     "<OutputCell><Row>5</Row><Col>3</Col><OutputType>3</OutputType></OutputCell></EcReport>";

// Access is decided by module on reading, listing and saving, and a refusal comes back as facade
// error 1101.
TEST_P(ReportDefWorld, DefinitionsAreStoredPerModuleForItsUsersOnly)
{
    const int id = StoreDefinition(Anna(), m_clinic, kReportKind, QStringLiteral("Day"), QStringLiteral("<EcReport/>"));
    StoreDefinition(Anna(), m_clinic, kListKind, QStringLiteral("Articles"), QStringLiteral("<EcReport/>"));
    StoreDefinition(Anna(), m_dental, kReportKind, QStringLiteral("Chairs"), QStringLiteral("<EcReport/>"));
    FacadeDataSet list = FacadeProxy::Call(Anna(), GetEcReportList, m_clinic);
    EXPECT_EQ(Column(*list, kName), (QStringList{"Day", "Articles"}));
    // StoreDefinition was called without a print definition, which must be stored as null.
    EXPECT_EQ(Column(*Record(id), kReportDefID), QStringList{QString()});
    // An id that does not exist gives an empty record and no error.
    EXPECT_TRUE(Record(id + 100)->IsEmpty());

    // bo uses no cash register of "Dental".
    const int dentalId = Column(*FacadeProxy::Call(Anna(), GetEcReportList, m_dental), kEcReportID).first().toInt();
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetEcReportList, m_dental); }), 1101);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetEcReportRecord, dentalId); }), 1101);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetReportItems, m_dental); }), 1101);
    EXPECT_EQ(FacadeErrorCodeOf(
                  [&] { StoreDefinition(Bo(), m_dental, kReportKind, QStringLiteral("Mine"), QStringLiteral("<EcReport/>")); }),
              1101);
    // Bo may read this record of the clinic, but saving must also check the module the record is
    // being moved to; otherwise a definition could be slipped into "Dental".
    FacadeDataSet moved = FacadeProxy::Call(Bo(), GetEcReportRecord, id);
    moved->Edit();
    moved->FieldByName(kEcModuleID).SetAsInteger(m_dental);
    moved->Post();
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), SaveEcReports, *moved); }), 1101);
    // Type 3 is neither a report nor a list and is refused with an error of its own, although anna
    // may use the module.
    EXPECT_EQ(FacadeErrorCodeOf(
                  [&] { StoreDefinition(Anna(), m_clinic, 3, QStringLiteral("Odd"), QStringLiteral("<EcReport/>")); }),
              1560);
    // Still the two definitions stored at the start: neither the refused move nor the refused type
    // has changed the clinic's list.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetEcReportList, m_clinic)->RecordCount(), 2);
}

TEST_P(ReportDefWorld, TheLookupsAreTheModulesItemsArticlesTypesAndActivePrintDefinitions)
{
    FacadeDataSet items = FacadeProxy::Call(Anna(), GetReportItems, m_clinic);
    // One item only: "Filling" belongs to "Dental" and must not appear among the clinic's items.
    ASSERT_EQ(items->RecordCount(), 1);
    EXPECT_EQ(items->FieldByName(kEcItemID).AsInteger(), m_visit);
    EXPECT_EQ(items->FieldByName(kEcItemTypeName).AsString(), QStringLiteral("Visit type"));
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetReportArticles, m_clinic), kShortName), QStringList{"CO"});
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetReportItemTypes, m_clinic)->RecordCount(), 1);
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetPrintDefinitions, QString::fromLatin1(EcReportFacade::kReportItem)), kName),
              QStringList{"Monthly"});
    // The test world has no report states; the state picker's message further down depends on
    // that.
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetReportStates)->IsEmpty());
}

// Reports and lists start from the same structure and differ in the column's refund filter and in
// the parts the dialog creates.
TEST_P(ReportDefWorld, ANewReportOrListStartsWithOneRowAndOneColumnCondition)
{
    const struct Case {
        TFormEconomyReportDef::TKind kind;
        bool columnIncludesAll;
    } cases[] = {{TFormEconomyReportDef::dkReport, false}, {TFormEconomyReportDef::dkList, true}};
    for (const Case& c : cases) {
        auto dialog = Open(c.kind);
        const TXMLEcReport& document = dialog->Document();
        ASSERT_EQ(document.RowCond().Count(), 1);
        ASSERT_EQ(document.ColCond().Count(), 1);
        const TXMLConditionType row = document.RowCond().Item(0);
        const TXMLConditionType column = document.ColCond().Item(0);
        // The row and the column share one ID sequence, so they get 1 and 2, while the sort order
        // starts at 1 in each of the two.
        EXPECT_EQ(std::pair(row.ID(), row.SortOrder()), std::pair(1, 1));
        EXPECT_EQ(std::pair(column.ID(), column.SortOrder()), std::pair(2, 1));
        EXPECT_TRUE(row.Name().isEmpty());
        EXPECT_TRUE(row.RefundCancelFilter().AllNoRefundCancel());
        EXPECT_FALSE(row.RefundCancelFilter().Refunded());
        EXPECT_TRUE(column.RefundCancelFilter().AllNoRefundCancel());
        // A new list counts canceled entries in its column from the start; a new report does not.
        EXPECT_EQ(column.RefundCancelFilter().Canceled(), c.columnIncludesAll);
        // A report gets the condition list and a list gets the head, and the other pointer is
        // null, so code using either must know the kind.
        EXPECT_EQ(dialog->ConditionList() != nullptr, c.kind == TFormEconomyReportDef::dkReport);
        EXPECT_EQ(dialog->ListHead() != nullptr, c.kind == TFormEconomyReportDef::dkList);
        // Gives both pictures the same size; grab() renders the dialog without showing it.
        dialog->resize(900, 640);
        const QString file = c.kind == TFormEconomyReportDef::dkReport ? QStringLiteral("report-definition.png")
                                                                       : QStringLiteral("list-definition.png");
        ASSERT_TRUE(dialog->grab().save(QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(file)));
    }
}

TEST_P(ReportDefWorld, TheReportsPagesShowTheirWholeCaptions)
{
    auto dialog = Open(TFormEconomyReportDef::dkReport);
    // The tabs get their final places only when the dialog is shown and its pending events are
    // handled, so measuring earlier would prove nothing.
    dialog->show();
    QCoreApplication::processEvents();
    const QTabBar& tabs = *dialog->ConditionList()->PageControlConditionList().tabBar();
    for (int page = 0; page < tabs.count(); ++page) {
        const QRect caption = tabs.tabRect(page);
        // QRect::right() is the last pixel inside the rectangle, hence the strict comparison: a
        // tab from 0 to 99 just fits a bar 100 wide. Scrolled-off tabs fail on one side or the
        // other.
        EXPECT_TRUE(caption.left() >= 0 && caption.right() < tabs.width()) << tabs.tabText(page).toStdString();
    }
}

// Cells find their conditions by ID alone, so a new condition must not reuse an ID, and a deleted
// one must take its cells along.
TEST_P(ReportDefWorld, AddingAndDeletingConditionsKeepsIDsAndCellsApart)
{
    const int id = StoreDefinition(Anna(), m_clinic, kReportKind, QStringLiteral("Day"), QString::fromLatin1(kThreeConditions));
    auto dialog = Open(TFormEconomyReportDef::dkReport, id, 0, QStringLiteral("Day"));
    TFrameConditionList& list = *dialog->ConditionList();
    // The rows show by order: Children (2), then Adults (4).
    EXPECT_EQ(list.RowGrid().Description(0), QStringLiteral("Children"));
    // One above the highest ID of rows and columns together: they hold 1, 5, 2 and 3, so the next
    // is 6.
    EXPECT_EQ(list.NextConditionID(), 6);
    list.ButtonNew().click();
    // The new condition is appended in the document, after Adults and Children, and therefore has
    // index 2.
    const TXMLConditionType added = dialog->Document().RowCond().Item(2);
    EXPECT_EQ(added.ID(), 6);
    // One above the highest order among the rows, 4; the 9 of the column Cash does not count.
    EXPECT_EQ(added.SortOrder(), 5);
    EXPECT_EQ(list.RowGrid().RecordID(list.RowGrid().FocusedRecord()), 6);

    // The New and Delete buttons act on the page that is showing, so the page is changed before a
    // column is deleted.
    list.PageControlConditionList().setCurrentIndex(TFrameConditionList::pgColumns);
    EXPECT_EQ(list.ColumnGrid().RecordID(list.ColumnGrid().FocusedRecord()), 3); // Card, order 1
    {
        test::ScriptedDialogs dialogs;
        // Answers are used up in order: the first Delete is cancelled and must change nothing, the
        // second is confirmed.
        dialogs.AnswerMessage(mrCancel).AnswerMessage(mrOk);
        list.ButtonDelete().click();
        EXPECT_EQ(dialog->Document().ColCond().Count(), 2);
        list.ButtonDelete().click();
        ASSERT_EQ(dialogs.Calls().size(), 2u);
        EXPECT_EQ(dialogs.Calls().at(1).caption, QStringLiteral("Delete column"));
    }
    ASSERT_EQ(dialog->Document().ColCond().Count(), 1);
    const TXMLOutputCellList cells = dialog->Document().OutputCell();
    // Deleting Card, ID 3, also removes the cells 1/3 and 5/3; only 1/2 is left of the three.
    ASSERT_EQ(cells.Count(), 1);
    EXPECT_EQ(std::pair(cells.Item(0).Row(), cells.Item(0).Col()), std::pair(1, 2));
    EXPECT_EQ(list.ColumnGrid().RecordCount(), 1);
}

// Goes through the checks that hold back an OK, for an empty name and for an incomplete output
// cell, before storing for good.
TEST_P(ReportDefWorld, StoringWritesNameOrderPrintDefinitionAndOutputCells)
{
    const int id = StoreDefinition(Anna(), m_clinic, kReportKind, QStringLiteral("Day"), QString::fromLatin1(kThreeConditions));
    // A print definition the item no longer offers opens as none.
    auto dialog = Open(TFormEconomyReportDef::dkReport, id, 9999, QStringLiteral("Day"));
    TFrameConditionList& list = *dialog->ConditionList();
    EXPECT_EQ(list.Head().PrintDefinitions().currentText(), QStringLiteral("No print definition"));
    // The two entries are "No print definition" and "Monthly".
    EXPECT_EQ(list.Head().PrintDefinitions().count(), 2);

    list.Head().NameEdit().clear();
    {
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrOk);
        // A name of spaces alone counts as empty.
        list.Head().NameEdit().setText(QStringLiteral("   "));
        ClickOK(*dialog);
        EXPECT_EQ(dialogs.Texts(), QStringList{QStringLiteral("Report/list name must not be empty.")});
    }
    // Rejected is also what a QDialog starts with, so this shows that the dialog has not been
    // accepted.
    EXPECT_EQ(dialog->result(), QDialog::Rejected);

    list.Head().NameEdit().setText(QStringLiteral(" Day and night "));
    // SetOrder takes a record's position in the grid, which changes with sorting, so the position
    // is looked up from the ID first.
    list.RowGrid().SetOrder(list.RowGrid().RecordOfID(1), 1); // Adults before Children
    list.PageControlConditionList().setCurrentIndex(TFrameConditionList::pgOutput);
    TFrameReportDefOutput& output = *dialog->OutputDefinition();
    EXPECT_TRUE(output.isVisibleTo(dialog.get()));
    EXPECT_FALSE(dialog->ConditionEditor().isVisibleTo(dialog.get()));
    // The output page is built from the current order of the conditions, so the change just made
    // already puts Adults on top.
    ASSERT_EQ(output.OutputGrid().rowCount(), 2);
    EXPECT_EQ(output.OutputGrid().item(0, 0)->text(), QStringLiteral("Adults"));
    // This type needs an item, and none is chosen, which leaves the cell incomplete.
    output.CellEditor(1, 2).setCurrentText(QStringLiteral("Item count"));
    {
        // Leaving the page with a cell lacking its item is told and leaves the cells alone; so
        // does storing.
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
        list.PageControlConditionList().setCurrentIndex(TFrameConditionList::pgRows);
        ClickOK(*dialog);
        EXPECT_EQ(dialogs.Calls().size(), 2u);
    }
    // Read from the server: the stored name is still the old one, so the refused OK has saved
    // nothing at all.
    EXPECT_EQ(Record(id)->FieldByName(kName).AsString(), QStringLiteral("Day"));
    // A type that needs no item makes the cell complete again, and the next OK can go through.
    output.CellEditor(1, 2).setCurrentText(QStringLiteral("Fee"));
    list.Head().PrintDefinitions().setCurrentText(QStringLiteral("Monthly"));
    ClickOK(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);

    FacadeDataSet stored = Record(id);
    // The spaces around the name are kept; they are ignored only in the check for an empty name.
    EXPECT_EQ(stored->FieldByName(kName).AsString(), QStringLiteral(" Day and night "));
    EXPECT_EQ(stored->FieldByName(kReportDefID).AsInteger(), m_monthly);
    const TEcReportDocument document = StoredDocument(id);
    EXPECT_EQ(FindReportCondition(document.Root(), 1)->SortOrder(), 1);
    const TXMLOutputCellList cells = document.Root().OutputCell();
    // Two rows by two columns give four cells, although the document was loaded with three:
    // Children by Cash, which had none, is now written as well.
    ASSERT_EQ(cells.Count(), 4);
    // Adults first now; Card (order 1) before Cash (order 9).
    EXPECT_EQ(std::tuple(cells.Item(0).Row(), cells.Item(0).Col(), cells.Item(0).OutputType()), std::tuple(1, 3, 2));
    EXPECT_EQ(std::tuple(cells.Item(3).Row(), cells.Item(3).Col(), cells.Item(3).OutputType()), std::tuple(5, 2, 2));
}

TEST_P(ReportDefWorld, ANewListIsStoredForTheModuleWithItsCondition)
{
    auto dialog = Open(TFormEconomyReportDef::dkList);
    TDefinitionHead& head = dialog->ListHead()->Head();
    // A list has no pages to choose a condition from, so the editor is visible from the start.
    EXPECT_TRUE(dialog->ConditionEditor().isVisibleTo(dialog.get()));
    EXPECT_EQ(head.PrintDefinitions().count(), 2);
    head.NameEdit().setText(QStringLiteral("Cash articles"));
    // The entry goes straight into the list box, so it is stored only if OK first writes the
    // editor back to the document.
    AddIdEntry(dialog->ConditionEditor().ListBoxPaymentType(), PaymentTypeName(1), 1);
    ClickOK(*dialog);
    ClickOK(*dialog); // a second OK stores the same definition again
    FacadeDataSet list = FacadeProxy::Call(Anna(), GetEcReportList, m_clinic);
    // One record after two OKs: the dialog must remember the ID it got from the first save, or the
    // second would insert a copy.
    ASSERT_EQ(list->RecordCount(), 1);
    EXPECT_EQ(list->FieldByName(kType).AsInteger(), kListKind);
    // "No print definition" is stored as null, not as 0.
    EXPECT_TRUE(list->FieldByName(kReportDefID).IsNull());
    const TEcReportDocument document = LoadEcReport(list->FieldByName(kReportDef).AsString().toUtf8());
    EXPECT_EQ(document.Root().RowCond().Item(0).EcPaymentType().Values(), QList<int>{1});
}

// With the instant flag set, the dialog keeps its definition in the dataset it is handed and
// stores nothing on the server.
TEST_P(ReportDefWorld, TheInstantConditionGoesToTheCallersDatasetOnly)
{
    // Belongs to the caller and outlives both dialogs, which is how the second one can pick up the
    // condition of the first.
    DataSet instant;
    {
        TFormEconomyReportDef dialog;
        dialog.SetFacade(Anna());
        dialog.LoadDefinition(m_clinic, &instant, true, 0, TFormEconomyReportDef::dkList, QString(), 0);
        // Neither the condition list nor the head is created in this mode, so both pointers must
        // be checked before use.
        EXPECT_EQ(dialog.ConditionList(), nullptr);
        EXPECT_EQ(dialog.ListHead(), nullptr);
    }
    // Loading into an empty dataset is enough to create the record; OK has not been clicked yet.
    ASSERT_EQ(instant.RecordCount(), 1);
    EXPECT_EQ(instant.FieldByName(kType).AsInteger(), kListKind);
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetEcReportList, m_clinic)->IsEmpty());

    TFormEconomyReportDef again;
    again.SetFacade(Anna());
    again.LoadDefinition(m_clinic, &instant, true, 0, TFormEconomyReportDef::dkList, QString(), 0);
    AddIdEntry(again.ConditionEditor().ListBoxArticle(), QStringLiteral("Any"), 44);
    ClickOK(again);
    // The second dialog has changed the existing record and not added another.
    ASSERT_EQ(instant.RecordCount(), 1);
    const TEcReportDocument document = LoadEcReport(instant.FieldByName(kReportDef).AsString().toUtf8());
    EXPECT_EQ(document.Root().RowCond().Item(0).EcArticleID().Values(), QList<int>{44});
}

// The states are kept in one of two lists, and the check box decides which. A click has to move
// the whole list and empty the other, or a state could be both included and excluded.
TEST_P(ReportDefWorld, StatesMoveBetweenIncludedAndExcluded)
{
    // "open" is stored in lower case on purpose: after the move it must read "OPEN", in the same
    // place as before.
    const int id = StoreDefinition(Anna(), m_clinic, kReportKind, QStringLiteral("Day"),
                                   QStringLiteral("<EcReport><ReportCond><IncludeState>PAID</IncludeState>"
                                                  "<IncludeState>open</IncludeState></ReportCond></EcReport>"));
    auto dialog = Open(TFormEconomyReportDef::dkReport, id, 0, QStringLiteral("Day"));
    TDefinitionHead& head = dialog->ConditionList()->Head();
    EXPECT_FALSE(head.Exclude().isChecked());
    EXPECT_EQ(head.StateList().count(), 2);
    head.Exclude().click();
    // Taken once and read again after the second click, since it refers to the live document.
    const TXMLReportCond condition = dialog->Document().ReportCond();
    EXPECT_TRUE(condition.IncludeState().Values().isEmpty());
    EXPECT_EQ(condition.ExcludeState().Values(), (QStringList{"PAID", "OPEN"}));
    head.Exclude().click();
    EXPECT_EQ(condition.IncludeState().Values(), (QStringList{"PAID", "OPEN"}));
    EXPECT_TRUE(condition.ExcludeState().Values().isEmpty());

    // The server lists no states: the picker does not open.
    test::ScriptedDialogs dialogs;
    // With an empty state list the button brings up this message instead of the picker, so one
    // answer is enough.
    dialogs.AnswerMessage(mrOk);
    head.findChild<QPushButton*>(QStringLiteral("ButtonSelectState"))->click();
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls().front().caption, QStringLiteral("Select states"));
    EXPECT_EQ(dialogs.Calls().front().text, QStringLiteral("No states available in state list"));
}

// Runs the tests above once for each backend and puts the backend in the test's name, so a failure
// shows which one it came from.
INSTANTIATE_TEST_SUITE_P(Backends, ReportDefWorld, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
