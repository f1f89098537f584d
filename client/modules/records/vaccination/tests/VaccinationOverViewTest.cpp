/*
 * Drives the vaccination overview, its read view, the mini panel, the journal line and the
 * settings page through their widgets, with the tests repeated for each database backend. A test
 * usually stores rows with Store, opens a frame with Open, clicks controls found by object name
 * and compares what the widgets show with what is read back from storage. Dialog answers and modal
 * handlers are queued before the click that needs them. Posted is called once before an action and
 * again after it, so that the comparison covers just the messages that action caused.
 */
#include "BusMessages.h"
#include "ChildControls.h"
#include "DataRowPreViewRich.h"
#include "IDataRow.h"
#include "ModalDialogs.h"
#include "ManualTimers.h"
#include "PreviewRestyleProbe.h"
#include "VaccinationCasebookTest.h"
#include "VaccinationSettings.h"
#include "Vaccination_Mini.h"
#include "Vaccination_OverView.h"
#include "Vaccination_Settings.h"
#include "PreViewSlide.h"
#include "ZVCustomcxTreeList.h"
#include "Vaccination_View.h"
#include "ZVMiniStringGrid.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"
#include "frmAdverseReaction.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;
using Column = TfrmVaccinationOverView::TColumn;
using namespace VaccinationFacade::Fields;

// Rows are looked up by data row id through colDataRowID and not by position, because sorting,
// grouping and added rows move them.
class VaccinationOverViewTest : public test::VaccinationCasebookTest {
protected:
    TfrmVaccinationOverView* Overview()
    {
        auto* overview = Open<TfrmVaccinationOverView>(TModuleCommand::mcOverView);
        // A frame that did not open is handed back as null. The tests check it with ASSERT_NE,
        // which GoogleTest allows in functions returning void and so not in this helper.
        if (overview)
            overview->InitializeFrame();
        return overview;
    }

    // Each row as "vaccine|dose" with its group's caption before it when it has one.
    static QStringList Rows(TfrmVaccinationOverView& overview)
    {
        QStringList rows;
        TZVTreeList& list = overview.List();
        for (int index = 0; index < list.GetRowCount(); ++index) {
            const TZVTreeListRow* row = list.GetRow(index);
            // A group row has just its caption, in cell 0, while a data row gives two columns. A
            // dose that was not taken comes out as "  DTP-IPV|": two spaces for having a parent,
            // and nothing after the bar when no dose number is stored.
            const QString text = row->GetIsGroup() ? row->GetCell(0)->GetText()
                                                   : row->GetCell(Column::colVaccine)->GetText() + u'|' +
                                                         row->GetCell(Column::colDose)->GetText();
            rows << (row->GetParent() ? QStringLiteral("  ") : QString()) + text;
        }
        return rows;
    }

    static void Focus(TfrmVaccinationOverView& overview, int dataRowId)
    {
        // Selection stands for the focused row, which is separate from the check mark that Check
        // sets. The buttons work on the focused row when no row is checked.
        overview.List().SetSelectedIndex(overview.List().FindRow(Column::colDataRowID, QString::number(dataRowId)));
    }

    static void Check(TfrmVaccinationOverView& overview, int dataRowId)
    {
        // The id must already be in the list, since the row found is used directly.
        overview.List().GetRow(overview.List().FindRow(Column::colDataRowID, QString::number(dataRowId)))->SetChecked(true);
    }

    static bool Enabled(TfrmVaccinationOverView& overview, const char* button)
    {
        return Control<QToolButton>(overview, button)->isEnabled();
    }
};

TEST_P(VaccinationOverViewTest, DosesNotTakenStandUnderTheirGroupInEveryOrder)
{
    // The dates, names and dose numbers are mixed so that each order gives a different sequence.
    // DTP-IPV is the newest row, yet it has to come last because it belongs to the group.
    Store({.name = "MMR", .daysAgo = 30, .iteration = 1});
    Store({.name = "Influenza", .daysAgo = 10, .iteration = 0});
    Store({.name = "MMR", .daysAgo = 5, .iteration = 2});
    Store({.name = "DTP-IPV", .daysAgo = 1, .notTaken = true});
    TfrmVaccinationOverView* overview = Overview();
    ASSERT_NE(overview, nullptr);
    // The list opens newest first: MMR 2 at 5 days, Influenza at 10, MMR 1 at 30. Iteration 0 is
    // shown as a dash.
    EXPECT_EQ(Rows(*overview), QStringList({"MMR|2", "Influenza|-", "MMR|1", "Not taken", "  DTP-IPV|"}));
    // The two MMR rows tie on name, so the vaccine orders also show how ties fall: dose 1 before 2
    // ascending, 2 before 1 descending. The group stays at the bottom in all three.
    const struct {
        const char* order;
        QStringList rows;
    } orders[] = {
        {"rdoAscending", {"MMR|1", "Influenza|-", "MMR|2", "Not taken", "  DTP-IPV|"}},
        {"rdoVaccineAsc", {"Influenza|-", "MMR|1", "MMR|2", "Not taken", "  DTP-IPV|"}},
        {"rdoVaccineDesc", {"MMR|2", "MMR|1", "Influenza|-", "Not taken", "  DTP-IPV|"}},
    };
    for (const auto& order : orders) {
        Control<QRadioButton>(*overview, order.order)->click();
        EXPECT_EQ(Rows(*overview), order.rows) << order.order;
        // rdoDescending matches the opening order, so it must lose its mark as soon as another
        // order is chosen.
        EXPECT_FALSE(Control<QRadioButton>(*overview, "rdoDescending")->isChecked());
    }
}

TEST_P(VaccinationOverViewTest, TheGroupRowAndRowsOfAnotherCasebookTypeLimitTheButtons)
{
    TfrmVaccinationOverView* empty = Overview();
    ASSERT_NE(empty, nullptr);
    // The group row is present even with nothing stored, so an empty list still has one row that
    // can be selected.
    EXPECT_EQ(Rows(*empty), QStringList({"Not taken"}));
    // The group row is not a registration, so the buttons that act on one must stay disabled.
    for (const char* button : {"btnEdit", "btnView", "btnDelete", "btnSign", "btnAdverse"})
        EXPECT_FALSE(Enabled(*empty, button)) << button;

    const int school = Store({.name = "MMR", .journalTypeId = m_school});
    TfrmVaccinationOverView* overview = Overview();
    ASSERT_NE(overview, nullptr);
    // Either an empty list or the bare group row is accepted; what matters is that the MMR row of
    // the other casebook type does not appear.
    EXPECT_TRUE(Rows(*overview).isEmpty() || Rows(*overview) == QStringList({"Not taken"}))
        << "the list reads the party's casebook type";
    // Reading the row by its id shows that it was stored, so its absence from the list comes from
    // the casebook type.
    ASSERT_EQ(FacadeProxy::Call({kEmbeddedServerName, m_anna}, DataRowOperations(VaccinationFacade::kCoClass).GetDataRow, school)
                  ->RecordCount(),
              1);
}

TEST_P(VaccinationOverViewTest, AnAdverseReactionIsStoredOnTheRowAndRemovedByUntickingActive)
{
    // One row goes through three rounds with the dialog: accepted, accepted with Active unticked,
    // and cancelled. Each round builds on the state left by the one before.
    const int id = Store({.name = "Influenza", .iteration = 1});
    TfrmVaccinationOverView* overview = Overview();
    ASSERT_NE(overview, nullptr);
    Focus(*overview, id);
    ASSERT_TRUE(Enabled(*overview, "btnAdverse"));
    Posted(WM_DATAROW_CHANGED);
    // The handler has to be registered before the click, because the modal dialog keeps the click
    // from returning until it is closed.
    test::OnNextModal<TfrmReaction>([](TfrmReaction& dialog) {
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblDataVaccine"))->text(), QStringLiteral("Influenza"));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblDataLot"))->text(), QStringLiteral("LOT-Influenza"));
        dialog.accept();
    });
    Control<QToolButton>(*overview, "btnAdverse")->click();
    FacadeDataSet row = m_module->Facade().GetDataRow(id);
    // Accepting the dialog untouched stores the party's data date as the report date, with an
    // empty comment.
    EXPECT_EQ(row->FieldByName(kSideEffectReported).AsDateTime().date(), m_party.GetDataDate().date());
    EXPECT_EQ(row->FieldByName(kSideEffectComment).AsString(), QString());
    EXPECT_EQ(Posted(WM_DATAROW_CHANGED), QList<qintptr>({id}));
    // The row is focused again so that the next click does not depend on the list having kept its
    // selection through the change.
    Focus(*overview, id);
    // The row is looked up on each call and no pointer is kept, since the list may replace its row
    // objects when the data changes.
    const auto picture = [&] {
        const TZVTreeListRow* listed = overview->List().GetRow(
            overview->List().FindRow(Column::colDataRowID, QString::number(id)));
        return listed->GetCell(Column::colReaction)->GetImageIndex();
    };
    // Image 3 in the reaction column goes with a reported reaction; after the removal below the
    // cell must show something else.
    EXPECT_EQ(picture(), 3);

    test::OnNextModal<TfrmReaction>([](TfrmReaction& dialog) {
        dialog.findChild<QCheckBox*>(QStringLiteral("chkActive"))->click();
        dialog.accept();
    });
    Control<QToolButton>(*overview, "btnAdverse")->click();
    row = m_module->Facade().GetDataRow(id);
    // Removal has to leave both fields null. An empty comment alone would not tell a withdrawn
    // report from one without a comment.
    EXPECT_TRUE(row->FieldByName(kSideEffectReported).IsNull());
    EXPECT_TRUE(row->FieldByName(kSideEffectComment).IsNull());
    EXPECT_NE(picture(), 3);

    // A comment is typed before cancelling, so there is a real change that must be thrown away.
    test::OnNextModal<TfrmReaction>([](TfrmReaction& dialog) {
        dialog.findChild<QPlainTextEdit*>(QStringLiteral("memReportComment"))->setPlainText(QStringLiteral("Rash"));
        dialog.reject();
    });
    Control<QToolButton>(*overview, "btnAdverse")->click();
    // The first store makes version 1, the report version 2 and the removal version 3. A fourth
    // version would mean that the cancelled dialog had saved.
    EXPECT_EQ(m_module->Facade().GetDataRow(id)->FieldByName(QStringLiteral("Version")).AsInteger(), 3)
        << "Cancel stores nothing";
}

TEST_P(VaccinationOverViewTest, DeletingTwoCheckedRowsAsksWithTheirCountAndStoresOnce)
{
    const int first = Store({.name = "MMR"});
    const int second = Store({.name = "Influenza"});
    const int kept = Store({.name = "DTP-IPV"});
    TfrmVaccinationOverView* overview = Overview();
    ASSERT_NE(overview, nullptr);
    Check(*overview, first);
    Check(*overview, second);
    Posted(WM_DATAROW_DELETED);
    m_dialogs.AnswerMessage(mrOk);
    Control<QToolButton>(*overview, "btnDelete")->click();
    // One question covers both rows; a dialog per row would give two calls here.
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Do you want to delete 2 registrations?"));
    QList<qintptr> deleted = Posted(WM_DATAROW_DELETED);
    // The two messages may arrive in either order, so they are sorted before comparing. The
    // expected list counts on the row stored first having the lower id.
    std::sort(deleted.begin(), deleted.end());
    EXPECT_EQ(deleted, QList<qintptr>({first, second}));
    const FacadeDataSet stored = Stored();
    ASSERT_EQ(stored->RecordCount(), 1);
    EXPECT_EQ(stored->FieldByName(QStringLiteral("DataRowID")).AsInteger(), kept);
    // The overview has dropped the deleted rows by itself, without being reopened.
    EXPECT_EQ(Rows(*overview), QStringList({"DTP-IPV|", "Not taken"}));
}

TEST_P(VaccinationOverViewTest, ARefusedDeletionAnnouncesNothing)
{
    const int id = Store({.name = "MMR"});
    TfrmVaccinationOverView* overview = Overview();
    ASSERT_NE(overview, nullptr);
    Focus(*overview, id);
    // Access is lowered after the overview is open and the row is focused, so the button can still
    // be clicked and the refusal comes when the deletion is attempted.
    SqlQuery(Db(), QStringLiteral("UPDATE journal_type_access SET access_level = 1 WHERE unit_id = :unit"))
        .Bind(QStringLiteral("unit"), m_norrby)
        .Exec();
    Posted(WM_DATAROW_DELETED);
    // The first answer confirms the question and the second closes the error message.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    Control<QToolButton>(*overview, "btnDelete")->click();
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    // A single focused row gets a wording without a number, unlike the question for two checked
    // rows.
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Do you want to delete selected registration?"));
    EXPECT_EQ(m_dialogs.Calls()[1].type, MsgDlgType::mtError) << "the refusal is shown";
    EXPECT_TRUE(Posted(WM_DATAROW_DELETED).isEmpty());
    EXPECT_EQ(Stored()->RecordCount(), 1);
}

TEST_P(VaccinationOverViewTest, CheckedRowsPrintACardEachAndStopAtACancelledOne)
{
    const int first = Store({.name = "MMR", .iteration = 2});
    const int second = Store({.name = "Influenza"});
    QList<std::tuple<QString, bool, QString>> printed;
    bool cancel = true;
    // The runner stands in for the report dialog, and its result says whether to go on. The
    // exchange returns true once and false afterwards, so the first report counts as cancelled and
    // later ones as completed.
    m_module->SetReportRunner([&](TZVReportManager& report) {
        report.MainDataSet().data->First();
        printed << std::tuple{report.ReportName, false, report.MainDataSet().data->FieldByName("Dose no").AsString()};
        return !std::exchange(cancel, false);
    });
    TfrmVaccinationOverView* overview = Overview();
    ASSERT_NE(overview, nullptr);
    Check(*overview, first);
    Check(*overview, second);
    overview->Print();
    // Two rows are checked but just one report was started, so the cancelled card ended the loop
    // before the second.
    ASSERT_EQ(printed.size(), 1) << "the first card's dialog was cancelled";
    EXPECT_EQ(std::get<0>(printed[0]), kVaccinationCardReport);

    // With no row checked, Print turns to the list report. It becomes the second entry, after the
    // one cancelled card.
    overview->List().GetRow(overview->List().FindRow(Column::colDataRowID, QString::number(first)))->SetChecked(false);
    overview->List().GetRow(overview->List().FindRow(Column::colDataRowID, QString::number(second)))->SetChecked(false);
    overview->Print();
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(std::get<0>(printed[1]), kVaccinationListReport);
}

TEST_P(VaccinationOverViewTest, TheFirstVaccinationOfAnEmptyListIsPreviewedWhenAdded)
{
    // The timers are taken over before the overview opens, so the row selection delay passes when
    // Advance is called and no real waiting is needed.
    test::ManualTimers timers;
    TfrmVaccinationOverView* overview = Overview();
    ASSERT_NE(overview, nullptr);
    // The slide has to be open for the preview to be tested, and its starting state is not
    // assumed.
    if (overview->PreViewSlide()->IsMiniMized())
        overview->TogglePreview();
    timers.Advance(TZVCustomcxTreeList::kSelectRowDelayMs + 1);
    auto* preview = overview->findChild<TfrmDataRowPreViewRich*>();
    ASSERT_NE(preview, nullptr);
    ASSERT_FALSE(preview->RichView()->toPlainText().contains(QStringLiteral("MMR")));

    const int id = Store({.name = "MMR", .iteration = 1});
    // Store writes the row without telling the overview, so the notification is given by hand.
    overview->DoDataRowAdded(TModuleID::miVaccination, id);
    timers.Advance(TZVCustomcxTreeList::kSelectRowDelayMs + 1);
    // The new row goes in at index 0, ahead of the group row. The selected index can therefore
    // keep its number while another row stands there, and the preview must still be refreshed.
    ASSERT_EQ(overview->List().GetSelectedIndex(), overview->List().FindRow(Column::colDataRowID, QString::number(id)))
        << "the new row took the group row's place";
    EXPECT_TRUE(preview->RichView()->toPlainText().contains(QStringLiteral("MMR")));
}

TEST_P(VaccinationOverViewTest, TheViewShowsTheRowAndSignsTheVersionShown)
{
    // The contraindication gives the preview a line of text that can be searched for.
    const int id = Store({.name = "MMR", .iteration = 0, .counterIndication = QStringLiteral("X")});
    auto* view = Open<TfrmVaccinationView>(TModuleCommand::mcView, TViewState::vsView, id);
    ASSERT_NE(view, nullptr);
    view->InitializeFrame();
    auto* preview = view->findChild<TfrmDataRowPreViewRich*>();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->RichView()->toPlainText().contains(QStringLiteral("Contraindication")));
    EXPECT_TRUE(test::PreviewIsRestyledBy(*preview, [&] { view->DoStyleChanged(TModuleID::miVaccination); }));
    EXPECT_TRUE(Control<QToolButton>(*view, "btnEdit")->isEnabled());
    Control<QToolButton>(*view, "btnEdit")->click();
    // Clicking Edit issues a single command, and that command starts by closing the view.
    ASSERT_EQ(m_executed.size(), 1);
    EXPECT_TRUE(m_executed[0].startsWith(QStringLiteral("Close#"))) << m_executed[0].toStdString();
    Posted(WM_DATAROW_SIGNED);
    Control<QToolButton>(*view, "btnSign")->click();
    EXPECT_EQ(m_module->Facade().GetDataRow(id)->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(Posted(WM_DATAROW_SIGNED), QList<qintptr>({id}));
}

TEST_P(VaccinationOverViewTest, AnOlderVersionPickedInTheViewIsShownWithoutSignOrEdit)
{
    const int id = Store({.name = "MMR", .counterIndication = QStringLiteral("X")});
    FacadeDataSet row = m_module->Facade().GetDataRow(id);
    row->Edit();
    // Saving the cleared field makes a second version. The contraindication is then found in
    // version 1 alone, so its text tells which version the preview shows.
    row->FieldByName(kCounterIndication).Clear();
    row->Post();
    m_module->Facade().SaveDataRows(*row);

    auto* view = Open<TfrmVaccinationView>(TModuleCommand::mcView, TViewState::vsView, id);
    ASSERT_NE(view, nullptr);
    view->InitializeFrame();
    auto* preview = view->findChild<TfrmDataRowPreViewRich*>();
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->RichView()->toPlainText().contains(QStringLiteral("Contraindication")));
    EXPECT_TRUE(Control<QToolButton>(*view, "btnSign")->isEnabled());
    QMenu* versions = Control<QToolButton>(*view, "btnVersions")->menu();
    // The versions menu is filled when it is about to show. Emitting the signal does that without
    // opening a popup, which would wait for input.
    emit versions->aboutToShow();
    ASSERT_EQ(versions->actions().size(), 2);
    // The last entry is the older version. Picking it brings the contraindication back and
    // disables signing and editing.
    versions->actions().last()->trigger();
    EXPECT_TRUE(preview->RichView()->toPlainText().contains(QStringLiteral("Contraindication")));
    EXPECT_FALSE(Control<QToolButton>(*view, "btnSign")->isEnabled());
    EXPECT_FALSE(Control<QToolButton>(*view, "btnEdit")->isEnabled());
}

TEST_P(VaccinationOverViewTest, TheMiniPanelAsksForOneRowMoreAndLeavesOutDosesNotTaken)
{
    Store({.name = "MMR", .daysAgo = 9});
    Store({.name = "Influenza", .daysAgo = 3, .notTaken = true});
    Store({.name = "DTP-IPV", .daysAgo = 1});
    TfrmVaccinationMini mini;
    mini.SetParty(&m_party);
    mini.SetDataModule(m_module.get());
    TZVMiniStringGrid& grid = mini.Grid();
    // The height gives room for two rows of 16 pixels, and the number of rows the panel asks for
    // follows from it.
    grid.resize(340, 2 * 16);
    ASSERT_EQ(grid.CalcVisibleRows(), 2);
    mini.LoadData();
    EXPECT_EQ(grid.Cells(1, 0), QStringLiteral("DTP-IPV (Disease)"));
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("MMR (Disease)"));
    // The panel asks for 2 + 1 = 3 rows and gets DTP-IPV, Influenza and MMR. Influenza was not
    // taken and is left out, so the third line stays empty.
    EXPECT_EQ(grid.Cells(1, 2), QString()) << "three rows asked for, one of them not taken";
}

TEST_P(VaccinationOverViewTest, TheJournalLineOfARow)
{
    const int id = Store({.name = "MMR", .iteration = 0});
    // Records what the module renders as caption, level and text. Rich items are recorded too, so
    // an unexpected one would make the comparison fail.
    struct Target final : IDataRow {
        int id;
        QStringList items;
        int GetDataRowID() const override { return id; }
        void AddRichItem(const QString& caption, int, const QTextDocumentFragment&) override { items << caption; }
        void AddTextItem(const QString& caption, int level, const QString& text) override
        {
            items << caption + u'|' + QString::number(level) + u'|' + text;
        }
    } target;
    target.id = id;
    m_module->RenderDataRowPreview(target);
    EXPECT_EQ(target.items, QStringList({"Vaccination|0|MMR against Disease, Dose no -\r\n"}));
}

TEST_P(VaccinationOverViewTest, TheSettingsPageKeepsKnownLotNumbersOnly)
{
    auto* page = Open<TZVVaccinationSettingsFrame>(TModuleCommand::mcSettings);
    ASSERT_NE(page, nullptr);
    page->ActivatePage();
    // Four presses use six dialogs: one text each for the first two, then a text and a message for
    // each of the last two. The messages are therefore calls 3 and 5. A leading space makes a
    // different lot number, but blanks alone count as empty.
    m_dialogs.AnswerText(QStringLiteral("FL-1"));
    m_dialogs.AnswerText(QStringLiteral(" FL-1"));
    m_dialogs.AnswerText(QStringLiteral("FL-1")).AnswerMessage(mrOk);
    m_dialogs.AnswerText(QStringLiteral("   ")).AnswerMessage(mrOk);
    for (int press = 0; press < 4; ++press)
        Control<QPushButton>(*page, "btnNew")->click();
    ASSERT_EQ(m_dialogs.Calls().size(), 6u);
    EXPECT_EQ(m_dialogs.Calls()[3].text, QStringLiteral("The inputed lot number does already exist"));
    EXPECT_EQ(m_dialogs.Calls()[5].text, QStringLiteral("The inputed lot number is empty"));
    auto* list = Control<QListWidget>(*page, "memBatch");
    ASSERT_EQ(list->count(), 2);
    // Row 0 holds "FL-1", and renaming it to the text of row 1 is refused, so both numbers stay as
    // they were.
    list->setCurrentRow(0);
    m_dialogs.AnswerText(QStringLiteral(" FL-1")).AnswerMessage(mrOk);
    Control<QPushButton>(*page, "btnRename")->click();
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("The inputed lot number does already exist"));
    // The settings are read afresh on each call, so the checks see what was saved and not what the
    // list widget shows.
    const auto stored = [this] { return TZVVaccinationSettings(VaccinationSettingsRoot(*m_session.Settings())).GetLotNumbers(); };
    EXPECT_EQ(stored(), QStringList({"FL-1", " FL-1"}));
    // Row 0 is still current after the refused rename, so this deletes "FL-1" and leaves the
    // number with the leading space.
    Control<QPushButton>(*page, "btnDelete")->click();
    EXPECT_EQ(stored(), QStringList({" FL-1"}));
    list->setCurrentRow(0);
    Control<QPushButton>(*page, "btnDelete")->click();
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_FALSE(Control<QPushButton>(*page, "btnDelete")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Backends, VaccinationOverViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
