/*
 * Opens the talon module's overview, view, editor, mini panels, patient page and settings page
 * over a test database and checks what they show, ask, store and send on. Talons enter through the
 * casebook fixture and direct SQL, frames are opened by module command, and results are read back
 * from the widgets, the database or the facade. Two recorders carry the indirect results:
 * m_executed holds the commands a frame asked to run, and m_dialogs holds the messages shown and
 * the answers to give. An answer has to be set before the call that asks, and talons or settings
 * are stored before the frame that loads them is opened. The settings tests extend the same
 * fixture with the report tables and facade, and both suites run once per backend.
 */
#include "DateUtils.h"
#include "PreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "ModuleBusRecorder.h"
#include "ModuleFrameTesting.h"
#include "OpenModuleCommand.h"
#include "ParamList.h"
#include "SqlQuery.h"
#include "TalonCasebookTest.h"
#include "TalonExportNamespace.h"
#include "Talon_Mini.h"
#include "Talon_Edit.h"
#include "Talon_OverView.h"
#include "Talon_PatientAttributes.h"
#include "Talon_Settings.h"
#include "TalonAccountingExport.h"
#include "RegItem.h"
#include "ReportFacadeOperations.h"
#include "ReportSchema.h"
#include "TalonReferrals.h"
#include "TalonSettings.h"
#include "Talon_View.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeListColumn.h"
#include "XmlNode.h"
#include "frmVersionInfo.h"
#include "ZVMiniStringGrid.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QListWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::kExportNamespace;
using namespace TalonLvFacade;
using namespace TalonLvFacade::Fields;

// Shared helpers for the frame tests. The open helpers may return null, so a test asserts on the
// pointer before it uses the frame.
class TalonFramesTest : public test::TalonCasebookTest {
protected:
    // A talon of Märta from start, closed two days later when asked, its Status set.
    QString AddTalon(const QDate& start, bool closed, const QString& status = {})
    {
        const QString talonId = AddMartaTalon(start);
        // Written straight to the table, so a test can have a closed or reported talon without
        // going through the editor. Example: start 1 February 2026 with closed true stores 3
        // February at midnight; with closed false end_date becomes NULL. An empty status is stored
        // as NULL too, not as an empty string.
        SqlQuery(Db(), QStringLiteral("UPDATE talons SET end_date = :end, status = :status WHERE talon_id = :id"))
            .Bind(QStringLiteral("end"), closed ? QVariant(start.addDays(2).startOfDay()) : QVariant())
            .Bind(QStringLiteral("status"), status.isEmpty() ? QVariant() : QVariant(status))
            .Bind(QStringLiteral("id"), talonId)
            .Exec();
        return talonId;
    }

    // Opens and fills the overview. Initialising is skipped when no frame came back, which leaves
    // the null for the caller's ASSERT_NE to report.
    std::unique_ptr<TfrmTalonOverView> OpenOverview()
    {
        std::unique_ptr<TfrmTalonOverView> overview(
            test::OpenModuleFrame<TfrmTalonOverView>(*m_module, m_owner, TModuleCommand::mcOverView));
        if (overview)
            overview->InitializeFrame();
        return overview;
    }

    // The talon ids under each group row, in list order.
    static QList<QStringList> Groups(const TfrmTalonOverView& overview)
    {
        QList<QStringList> groups;
        for (int index = 0; index < overview.List().GetRowCount(); ++index) {
            const TZVTreeListRow* row = overview.List().GetRow(index);
            // A row without a parent is a group row and starts a new inner list; a row with a
            // parent goes into the latest one. The rows Open, a, b, Closed, c give {{a, b}, {c}}.
            // This needs a group row ahead of the first talon row, as back() has nothing to return
            // on an empty list.
            if (!row->GetParent())
                groups << QStringList();
            else
                groups.back() << row->GetCell(TfrmTalonOverView::colTalonID)->GetText();
        }
        return groups;
    }

    // The index counts group rows as well as talon rows, so it can go straight to GetRow or
    // SetSelectedIndex. Tests compare it with -1 to tell whether a talon is listed.
    int RowOf(const TfrmTalonOverView& overview, const QString& talonId)
    {
        return overview.List().FindRow(TfrmTalonOverView::colTalonID, talonId);
    }

    // Counts in the table and not in the list, so a delete is checked by what was stored. A
    // deleted talon keeps its row with the flag set, hence the WHERE clause.
    int LiveTalons()
    {
        return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM talons WHERE deleted = FALSE")).ExecScalar().toInt();
    }

    // The module's mini panel in a container of that kind.
    template <typename Mini>
    std::unique_ptr<Mini> OpenMini(ContainerType kind)
    {
        // Both minis are opened with the same mcMini command, so the kind of container has to be
        // in place before the frame is requested. It stays set on the casebook until the next call
        // changes it.
        m_casebook.container.kind = kind;
        return std::unique_ptr<Mini>(test::OpenModuleFrame<Mini>(*m_module, m_owner, TModuleCommand::mcMini));
    }

    // Joins the first columns of each row with a bar. Empty cells are kept, so a talon without an
    // end date reads as start, two bars, diagnosis.
    static QStringList GridRows(const TZVMiniStringGrid& grid, int columns)
    {
        QStringList rows;
        for (int row = 0; row < grid.RowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < columns; ++column)
                cells << grid.Cells(column, row);
            rows << cells.join(u'|');
        }
        return rows;
    }

    // Passed as owner to each frame opened here. Being a fixture member, it outlives the
    // unique_ptrs local to a test body, so those frames are gone before it is destroyed.
    QWidget m_owner;
};

TEST_P(TalonFramesTest, TheOverviewGroupsTalonsByEndDateAndReportAndListsNoDeletedOne)
{
    // Four talons cover the combinations of open or closed with reported or not; a fifth is
    // deleted at once and must not turn up. The three groups expected are open, closed, and closed
    // with status R.
    const QString open = AddTalon(QDate(2026, 3, 1), false);
    const QString openReported = AddTalon(QDate(2026, 3, 2), false, QStringLiteral("R"));
    const QString closed = AddTalon(QDate(2026, 2, 1), true);
    const QString sent = AddTalon(QDate(2026, 1, 1), true, QStringLiteral("R"));
    FacadeProxy::Call(Anna(), DeleteTalon, AddTalon(QDate(2026, 3, 3), false));

    const std::unique_ptr<TfrmTalonOverView> overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    const QList<QStringList> groups = Groups(*overview);
    ASSERT_EQ(groups.size(), 3);
    // Compared as sets because the order inside the open group is not what this test pins. It does
    // pin that status R leaves an open talon in the open group: the end date decides first.
    EXPECT_EQ(QSet<QString>(groups[0].begin(), groups[0].end()), QSet<QString>({open, openReported}));
    EXPECT_EQ(groups[1], QStringList{closed});
    EXPECT_EQ(groups[2], QStringList{sent});
    const TZVTreeListRow* first = overview->List().GetRow(0);
    EXPECT_EQ(first->GetCell(0)->GetText(), QStringLiteral("Open"));
    // A group row carries its group constant as row data, which identifies it without relying on
    // the caption.
    EXPECT_EQ(first->GetData().toInt(), TfrmTalonOverView::kOpenGroup);
    EXPECT_EQ(overview->List().GetRow(RowOf(*overview, closed))->GetCell(TfrmTalonOverView::colDiagnosis)->GetText(),
              QStringLiteral("J06.9"));
    // The comparison covers order as well as names, so adding or moving a tool button means
    // changing this list.
    EXPECT_EQ(test::ToolButtonNames(*overview->ToolBar()),
              QStringList({"btnCancel", "btnNew", "btnEdit", "btnView", "btnDelete", "btnPatInfo", "btnSettings"}));
}

// Under the group rows a talon's start and end dates, four-digit years included, stand whole.
TEST_P(TalonFramesTest, TheOverviewShowsATalonsDatesWhole)
{
    // 27 December closes on 29 December, so both dates have two-digit days and months and take
    // their full length whatever the short format does with leading zeros.
    const QString closed = AddTalon(QDate(2026, 12, 27), true);
    const std::unique_ptr<TfrmTalonOverView> overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    // Lets pending layout and resize events run, so the widths measured below are the settled
    // ones.
    QCoreApplication::processEvents();
    const TZVTreeList& list = overview->List();
    const int row = RowOf(*overview, closed);
    ASSERT_GE(row, 0);
    for (const int column : {TfrmTalonOverView::colStartDate, TfrmTalonOverView::colEndDate}) {
        const QModelIndex cell = list.GetModel().IndexOf(*list.GetRow(row), column);
        // The size hint is the width the cell's delegate asks for its text. A column narrower than
        // that would cut the date short.
        EXPECT_GE(list.GetColumn(column)->GetWidth(), list.GetGrid().sizeHintForIndex(cell).width())
            << list.GetColumn(column)->GetCaption().toStdString();
    }
}

TEST_P(TalonFramesTest, AReloadKeepsTheSelectedTalonAndAGroupRowLeavesNothingToEdit)
{
    const QString older = AddTalon(QDate(2026, 3, 1), false);
    const QString newer = AddTalon(QDate(2026, 3, 2), false);
    const std::unique_ptr<TfrmTalonOverView> overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    overview->List().SetSelectedIndex(RowOf(*overview, older));
    // Added behind the open frame's back. The new row can shift the others, so the selection has
    // to be found again by talon id; keeping the row number would not be enough.
    AddTalon(QDate(2026, 3, 3), false);
    overview->RefreshData();
    EXPECT_EQ(overview->SelectedTalonID(), older);
    EXPECT_NE(RowOf(*overview, newer), -1);

    // Row 0 is a group row and has no talon behind it, so the selected id must come back empty.
    overview->List().SetSelectedIndex(0);
    EXPECT_TRUE(overview->SelectedTalonID().isEmpty());
    // Drops commands recorded earlier, so the emptiness check below speaks for the edit and view
    // calls alone.
    m_executed.clear();
    overview->EditTalon();
    overview->ViewTalon();
    EXPECT_TRUE(m_executed.isEmpty());
}

TEST_P(TalonFramesTest, EditAndViewOpenTheSelectedTalonWithoutCountingAContact)
{
    const QString talonId = AddTalon(QDate(2026, 3, 1), false);
    const std::unique_ptr<TfrmTalonOverView> overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    overview->List().SetSelectedIndex(RowOf(*overview, talonId));
    m_executed.clear();
    overview->EditTalon();
    overview->ViewTalon();
    // An ASSERT, because the loop below indexes both entries. Commands are recorded in call order:
    // edit first, then view.
    ASSERT_EQ(m_executed.size(), 2);
    // Edit must carry the contact type and emergency parameters besides the talon id, while view
    // is required to carry just the id.
    const struct {
        TModuleCommand kind;
        QStringList params;
    } expected[] = {{TModuleCommand::mcEdit, {"TALONGUID", "ContactType", "Emergency"}}, {TModuleCommand::mcView, {"TALONGUID"}}};
    for (int index = 0; index < 2; ++index) {
        TZVOpenModuleCommand command;
        command.Parse(m_executed[index]);
        EXPECT_EQ(command.GetCommand(), expected[index].kind);
        const TZVParamList& params = command.ParamCommand().ParamList();
        EXPECT_EQ(params.GetParam(QStringLiteral("TALONGUID")), talonId);
        // -1 means the parameter is absent. Neither command may carry Continue, which is how this
        // test tells that no contact is counted.
        EXPECT_EQ(params.IndexOfParam(QStringLiteral("Continue")), -1);
        for (const QString& name : expected[index].params)
            EXPECT_NE(params.IndexOfParam(name), -1) << name.toStdString();
    }
}

TEST_P(TalonFramesTest, DeleteAsksForTheMarkedTalonsElseTheSelectedOneAndCancelKeepsThem)
{
    const QString a = AddTalon(QDate(2026, 3, 1), false);
    const QString b = AddTalon(QDate(2026, 3, 2), false);
    const QString c = AddTalon(QDate(2026, 3, 3), false);
    const std::unique_ptr<TfrmTalonOverView> overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    // Ticks the row's check box, which is separate from the selected row. Ticked rows take
    // precedence when deleting.
    const auto mark = [&](const QString& talonId) { overview->List().GetRow(RowOf(*overview, talonId))->SetChecked(true); };
    mark(a);
    mark(b);
    // Set before DeleteTalons because the question is asked inside that call.
    m_dialogs.AnswerMessage(mrCancel);
    overview->DeleteTalons();
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete 2 registrations?"));
    // Cancel is the default button, so pressing Enter by reflex deletes nothing.
    EXPECT_EQ(m_dialogs.Calls().back().defaultButton, unsigned(mbCancel));
    EXPECT_EQ(LiveTalons(), 3);

    m_dialogs.AnswerMessage(mrOk);
    overview->DeleteTalons();
    // Three talons less the two marked leaves c. The next check shows that the list was also
    // reloaded, without a call to RefreshData here.
    EXPECT_EQ(LiveTalons(), 1);
    EXPECT_EQ(Groups(*overview)[0], QStringList{c});

    // The ticked rows went with their talons, so nothing is marked now and the selected row is
    // what gets deleted. The question then has its singular wording, without a count.
    overview->List().SetSelectedIndex(RowOf(*overview, c));
    m_dialogs.AnswerMessage(mrOk);
    overview->DeleteTalons();
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete selected registration?"));
    EXPECT_EQ(LiveTalons(), 0);
}

TEST_P(TalonFramesTest, TheViewShowsTheTalonAndEditsItInItsOwnCasebook)
{
    const QString talonId = AddTalon(QDate(2026, 3, 1), false);
    const QString deleted = AddTalon(QDate(2026, 3, 2), false);
    FacadeProxy::Call(Anna(), DeleteTalon, deleted);
    // A deleted talon can still be opened for viewing, but its Edit button must be off. The loop
    // therefore leaves early for that id and checks the edit command for the live talon alone.
    for (const QString& id : {talonId, deleted}) {
        std::unique_ptr<TfrmTalonView> view(test::OpenModuleFrame<TfrmTalonView>(
            *m_module, m_owner, TModuleCommand::mcView, TViewState::vsView, -1, {{QStringLiteral("TALONGUID"), id}}));
        ASSERT_NE(view, nullptr);
        view->InitializeFrame();
        EXPECT_EQ(view->Caption(), QStringLiteral("View Talon"));
        EXPECT_EQ(view->EditButton().isEnabled(), id == talonId);
        if (id != talonId)
            continue;
        TZVMacroCommand macro;
        // The edit command is text that holds a whole macro. Parsing it back shows that it names
        // the journal and the patient as well as the module command, so the edit lands in the
        // talon's own casebook.
        macro.Parse(view->EditCommandText());
        EXPECT_TRUE(macro.Close());
        EXPECT_EQ(macro.Journal().JournalTypeID(), m_primary);
        EXPECT_EQ(macro.Journal().PatientID(), m_marta);
        EXPECT_EQ(macro.Module().GetCommand(), TModuleCommand::mcEdit);
        EXPECT_EQ(macro.Module().ParamCommand().ParamList().GetParam(QStringLiteral("TALONGUID")), talonId);
    }
}

TEST_P(TalonFramesTest, TheViewShowsAnEarlierVersionChosenInItsStripWithoutEditOrCopyLink)
{
    const QString talonId = AddTalon(QDate(2026, 3, 1), false);
    Talon current = FacadeProxy::Call(Anna(), GetTalon, talonId, m_norrby);
    DataSet& row = *std::get<0>(current);
    // The row must be current before Edit, and Post must commit the new end date to the data set
    // before Save sends it. This save produces version 2; version 1 stays without an end date.
    row.First();
    row.Edit();
    row.FieldByName(kEndDate).SetAsDateTime(QDate(2026, 3, 4).startOfDay());
    row.Post();
    Save(current);

    std::unique_ptr<TfrmTalonView> view(test::OpenModuleFrame<TfrmTalonView>(
        *m_module, m_owner, TModuleCommand::mcView, TViewState::vsView, -1, {{QStringLiteral("TALONGUID"), talonId}}));
    ASSERT_NE(view, nullptr);
    view->InitializeFrame();
    // Reads the preview anew on each call, so the same lambda serves whichever version is shown.
    // The marker text keeps a missing row apart from a row whose value is blank, which is what
    // version 1 must give.
    const auto endDate = [&view] {
        for (const auto& [caption, value] : view->Preview().TextRows())
            if (caption == QStringLiteral("End date:"))
                return value;
        return QStringLiteral("<no row>");
    };
    const QString ended = endDate();
    EXPECT_FALSE(ended.isEmpty());
    EXPECT_EQ(view->VersionInfo().Version(), 2);
    EXPECT_TRUE(view->EditButton().isEnabled());
    EXPECT_TRUE(view->CanCopyLink());

    QToolButton* versions = view->VersionInfo().findChild<QToolButton*>(QStringLiteral("btnVersions"));
    ASSERT_NE(versions, nullptr);
    // The entries are read straight from the menu, so the signal that opening it would send is
    // emitted by hand and no popup has to appear.
    emit versions->menu()->aboutToShow();
    QStringList listed;
    // Keeps the first two words of each entry, the number, and leaves out whatever follows it.
    for (QAction* action : versions->menu()->actions())
        listed << action->text().section(u' ', 0, 1);
    EXPECT_EQ(listed, (QStringList{"No: 2", "No: 1"}));

    // Entries run from newest to oldest, so index 1 is version 1.
    versions->menu()->actions().at(1)->trigger();
    EXPECT_EQ(view->VersionInfo().Version(), 1);
    EXPECT_EQ(endDate(), QString()) << "the first version was still open";
    EXPECT_FALSE(view->EditButton().isEnabled());
    EXPECT_FALSE(view->CanCopyLink());

    // Going back to the latest version must restore editing and link copying, not just the text.
    view->ShowVersion(2);
    EXPECT_EQ(endDate(), ended);
    EXPECT_TRUE(view->EditButton().isEnabled());
    EXPECT_TRUE(view->CanCopyLink());
}

TEST_P(TalonFramesTest, TheCasebookMiniListsUnreportedTalonsAndTheUserMiniCountsTheUnits)
{
    // Two open talons, one closed and one closed and reported. The open ones start 50 days apart
    // (10 January and 1 March), so that one can have passed 30 days while the other still counts
    // as open.
    AddTalon(QDate(2026, 3, 1), false);
    AddTalon(QDate(2026, 1, 10), false);
    AddTalon(QDate(2026, 2, 1), true);
    AddTalon(QDate(2026, 2, 10), true, QStringLiteral("R"));

    const std::unique_ptr<TfrmTalonMini> mini = OpenMini<TfrmTalonMini>(ContainerType::ctCasebook);
    ASSERT_NE(mini, nullptr);
    // Room for five rows, set before loading, so the three expected rows are not limited by the
    // height of the grid.
    mini->Grid().resize(320, 5 * TZVCustomMiniColorGrid::kMiniRowHeight);
    mini->LoadData();
    // Expected dates go through the same short-date formatter, so the test does not fix a date
    // format of its own.
    const auto day = [](int month, int dayOfMonth) { return DateToShortStr(QDate(2026, month, dayOfMonth)); };
    // Newest start first. The talon reported on 10 February is missing, and an open talon has an
    // empty middle cell.
    EXPECT_EQ(GridRows(mini->Grid(), 3),
              QStringList({day(3, 1) + "||J06.9", day(2, 1) + u'|' + day(2, 3) + "|J06.9", day(1, 10) + "||J06.9"}));
    EXPECT_TRUE(mini->OffersNew());

    const std::unique_ptr<TfrmTalonMiniUser> user = OpenMini<TfrmTalonMiniUser>(ContainerType::ctUser);
    ASSERT_NE(user, nullptr);
    user->LoadData();
    // The three counts add up to three of the four talons: the reported one is in none of them.
    EXPECT_EQ(GridRows(user->Grid(), 2), QStringList({"Open|1", "Passed 30 days|1", "Closed|1"}));
}

TEST_P(TalonFramesTest, ThePatientPageLoadsAndSavesTheAttributesAndOpenEditorsFollow)
{
    QStringList payers;
    TalonPayers->AddValuesTo(payers);
    QStringList insurers;
    TalonInsurers->AddValuesTo(insurers);
    // Patient groups are stored as one string with a comma and a space after each code, the last
    // one included. The saved value is checked in the same form further down.
    SaveMartaInfo(payers.value(kTalonInsurerPayerIndex), insurers.value(1), QStringLiteral("12"), QStringLiteral("02, 04, "));
    std::unique_ptr<TfrmTalonPatientAttributes> page(
        test::OpenModuleFrame<TfrmTalonPatientAttributes>(*m_module, m_owner, TModuleCommand::mcPatAttributes));
    ASSERT_NE(page, nullptr);
    // The patient has to be set before the page is activated, since activation loads that
    // patient's attributes.
    page->SetPatientID(m_marta);
    page->ActivatePage();
    EXPECT_EQ(page->GetPageCaption(0), QStringLiteral("Talon"));
    // Item n of the check list stands for value n of TalonPatientGroups, so both must keep the
    // same order for the codes to come out right.
    const auto checkedCodes = [&page] {
        QStringList codes;
        TalonPatientGroups->AddValuesTo(codes);
        QStringList checked;
        for (int row = 0; row < page->PatientGroups().count(); ++row)
            if (page->PatientGroups().item(row)->checkState() == Qt::Checked)
                checked << codes.value(row);
        return checked;
    };
    EXPECT_EQ(checkedCodes(), QStringList({"02", "04"}));
    EXPECT_EQ(page->Territory().currentText(), TalonTerritories->FindName(QStringLiteral("12")));
    EXPECT_TRUE(page->Insurance().isEnabled());
    EXPECT_EQ(page->Insurance().currentIndex(), 1);
    // Filling the controls from stored data must not count as a change by the user.
    EXPECT_FALSE(page->Modified());

    // Opened while the old attributes are still stored and kept open throughout, so the later
    // notification has an editor that must catch up.
    std::unique_ptr<TfrmTalonEdit> editor(test::OpenModuleFrame<TfrmTalonEdit>(
        *m_module, m_owner, TModuleCommand::mcNew, TViewState::vsNew, -1,
        {{QStringLiteral("ContactType"), QStringLiteral("0")}, {QStringLiteral("Emergency"), QStringLiteral("0")}}));
    ASSERT_NE(editor, nullptr);
    editor->InitializeFrame();
    auto* editorGroups = editor->findChild<QTreeWidget*>(QStringLiteral("cxTreeList1"));
    ASSERT_NE(editorGroups, nullptr);
    EXPECT_EQ(editorGroups->topLevelItemCount(), 2);

    // Changing the index in code sends the index-changed signal but not activated, which Qt
    // reserves for a choice by the user. Disabling and resetting the insurer must therefore work
    // without activated.
    page->Payer().setCurrentIndex(1);
    EXPECT_FALSE(page->Insurance().isEnabled());
    EXPECT_EQ(page->Insurance().currentIndex(), 0);
    page->show();
    // Emitted by hand to stand for the user's choice. The page is shown first, so that the list
    // staying closed is down to the payer chosen and not to a hidden page.
    emit page->Payer().activated(1);
    EXPECT_FALSE(page->Insurance().view()->isVisible()) << "another payer opens nothing";
    QStringList groupCodes;
    TalonPatientGroups->AddValuesTo(groupCodes);
    page->PatientGroups().item(int(groupCodes.indexOf(QStringLiteral("04"))))->setCheckState(Qt::Unchecked);
    page->Territory().setCurrentIndex(page->Territory().findText(TalonTerritories->FindName(QStringLiteral("15"))));
    EXPECT_TRUE(page->Modified());
    page->SavePage();
    EXPECT_FALSE(page->Modified());

    // Fetched again through the facade, so the checks below concern what the server stored and not
    // what the controls hold.
    FacadeDataSet stored = FacadeProxy::Call(Anna(), GetPatientTalonInfo, m_marta);
    stored->First();
    EXPECT_EQ(stored->FieldByName(kPayerCode).AsString(), TalonPayers->GetValue(page->Payer().itemText(1)));
    // Trimmed so that a code padded with blanks and an empty one compare equal.
    EXPECT_EQ(stored->FieldByName(kInsurerCode).AsString().trimmed(), QString());
    EXPECT_EQ(stored->FieldByName(kDistrictCode).AsString(), QStringLiteral("15"));
    EXPECT_EQ(stored->FieldByName(kPatientGroup).AsString(), QStringLiteral("02, "));

    // Delivered to the editor directly, without the bus. It must reread the patient: two groups
    // become one, the territory becomes that of code 15, and the editor still counts as
    // unmodified.
    editor->DoModuleNotify(TZVTalonData::kPatientInfoSavedNotify);
    EXPECT_EQ(editorGroups->topLevelItemCount(), 1);
    EXPECT_EQ(editor->findChild<QComboBox*>(QStringLiteral("ComboTerritory"))->currentText(),
              TalonTerritories->FindName(QStringLiteral("15")));
    EXPECT_FALSE(editor->IsModified());

    page->Payer().setCurrentIndex(kTalonInsurerPayerIndex);
    emit page->Payer().activated(kTalonInsurerPayerIndex);
    EXPECT_TRUE(page->Insurance().view()->isVisible()) << "the insurer payer opens the insurer list";
    // Closes the popup before the page that owns it is destroyed.
    page->Insurance().hidePopup();
}

TEST_P(TalonFramesTest, AnEditorForAPatientWithoutAttributesOffersToEnterThem)
{
    // Removes the attributes, which is the condition for the question the editor asks while it
    // initialises.
    SqlQuery(Db(), QStringLiteral("DELETE FROM talon_patient_info")).Exec();
    for (const ModalResult answer : {mrNo, mrYes}) {
        m_executed.clear();
        m_dialogs.AnswerMessage(answer);
        std::unique_ptr<TfrmTalonEdit> editor(test::OpenModuleFrame<TfrmTalonEdit>(
            *m_module, m_owner, TModuleCommand::mcNew, TViewState::vsNew, -1,
            {{QStringLiteral("ContactType"), QStringLiteral("0")}, {QStringLiteral("Emergency"), QStringLiteral("0")}}));
        ASSERT_NE(editor, nullptr);
        editor->InitializeFrame();
        EXPECT_EQ(m_dialogs.Calls().back().text,
                  QStringLiteral("Patientinfo missing. Do you want to enter patient information now?"));
        EXPECT_EQ(m_dialogs.Calls().back().defaultButton, unsigned(mbYes));
        // Answering No must run nothing, and Yes exactly one command. An ASSERT, as first() below
        // needs an entry.
        ASSERT_EQ(m_executed.size(), answer == mrYes ? 1 : 0);
        if (answer == mrYes) {
            TZVOpenModuleCommand command;
            command.Parse(m_executed.first());
            // The command goes to the container of patient attribute pages, and its ModuleID
            // parameter tells it which module's page is wanted.
            EXPECT_EQ(command.GetModuleID(), ModuleIDToInt(TModuleID::miPatAttribContainer));
            EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("ModuleID")), ModuleIDToStr(TModuleID::miTalon));
        }
    }
}

// Adds the report tables and facade that the settings page's code systems need. Both overrides
// start from the base fixture's set and append to it, so the talon parts stay available.
class TalonSettingsPageTest : public TalonFramesTest {
protected:
    QList<Migration> Migrations() const override { return TalonFramesTest::Migrations() + ReportMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        TalonFramesTest::RegisterFacades(dispatcher);
        RegisterReportFacade(dispatcher);
    }

    // Looked up on each call and not kept, so a test that restarts the casebook gets the item from
    // the session then in use. The item is added if it does not exist yet.
    TRegItem& TalonItem()
    {
        bool created = true;
        return *m_casebook.session.Settings()->FindOrAdd(TalonSettingsPath(), created);
    }

    // Activation loads the stored settings into the controls, so a test writes its settings before
    // calling this.
    std::unique_ptr<TZVTalonSettingsFrame> OpenPage()
    {
        std::unique_ptr<TZVTalonSettingsFrame> page(
            test::OpenModuleFrame<TZVTalonSettingsFrame>(*m_module, m_owner, TModuleCommand::mcSettings));
        if (page)
            page->ActivatePage();
        return page;
    }

    // Finds a control by type and object name at any depth. It returns a reference, so a missing
    // control throws with its name instead of handing back null; renaming a control in the form
    // shows up here.
    template <typename Control>
    static Control& Child(const QWidget& page, const char* name)
    {
        auto* control = page.findChild<Control*>(QString::fromLatin1(name));
        if (!control)
            throw Exception(QStringLiteral("no control %1").arg(QString::fromLatin1(name)));
        return *control;
    }
};

TEST_P(TalonSettingsPageTest, ThePageShowsTheStoredSettingsAndWritesThemBackWithNotification22)
{
    TZVTalonSettings stored(&TalonItem());
    stored.SetCareType(2);
    stored.SetSpecCode(3);
    stored.SetUserSerie(QStringLiteral("07"));
    stored.SetContactType(1);
    stored.SetSendByOrvex(true);
    const std::unique_ptr<TZVTalonSettingsFrame> page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->SubPageCount(), 3);
    EXPECT_EQ(page->GetPageCaption(2), QStringLiteral("Referral"));
    EXPECT_EQ(Child<QComboBox>(*page, "ComboKPV_KODS").currentIndex(), 2);
    EXPECT_EQ(Child<QComboBox>(*page, "ComboSpecialityCode").currentIndex(), 3);
    EXPECT_EQ(Child<QLineEdit>(*page, "EditUserSerie").text(), QStringLiteral("07"));
    EXPECT_TRUE(Child<QRadioButton>(*page, "RadioContType1").isChecked());
    EXPECT_TRUE(Child<QRadioButton>(*page, "RadioToOutbox").isChecked());
    EXPECT_FALSE(Child<QWidget>(*page, "gbAdmin").isEnabled()) << "only a system administrator chooses code systems";
    EXPECT_FALSE(page->IsModified());
    page->SelectSubPage(1);
    EXPECT_EQ(page->CurrentTab()->objectName(), QStringLiteral("TabReport"));

    Child<QLineEdit>(*page, "EditUserSerie").setText(QStringLiteral("09"));
    // QLineEdit sends textEdited for typing but not for setText, so it is emitted by hand for the
    // page to notice the change.
    emit Child<QLineEdit>(*page, "EditUserSerie").textEdited(QStringLiteral("09"));
    Child<QRadioButton>(*page, "RadioToFile").click();
    ASSERT_TRUE(page->IsModified());
    // Two answers, because saving brings up two messages here: no user code and no unit code has
    // been given in this test.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    page->SavePage();
    EXPECT_EQ(m_dialogs.Texts().mid(m_dialogs.Texts().size() - 2),
              QStringList(
                  {"Usercode is missing. Contact your administrator.", "Unitcode is missing. Contact your administrator."}));
    // A second settings object on the same item, so the values come from the settings tree and not
    // from the object filled at the start. The care type was not touched on the page and must
    // survive the save.
    const TZVTalonSettings saved(&TalonItem());
    EXPECT_EQ(saved.UserSerie(), QStringLiteral("09"));
    EXPECT_FALSE(saved.SendByOrvex());
    EXPECT_EQ(saved.CareType(), 2);
    EXPECT_FALSE(page->IsModified());
}

TEST_P(TalonSettingsPageTest, TheCodeSystemsOfferedAreThoseInWhichTheConsoleGaveTheUnitAndTheUserACode)
{
    // The unit has a code in one system and the user has codes in two, so the lists must offer one
    // and two entries. A system in which the unit or user has no code is not offered.
    const int unitSystem = AddTerm("Unit code");
    const int userSystem = AddTerm("Care provider code");
    const int otherSystem = AddTerm("Other code");
    AddCode("unit", m_norrby, unitSystem, "123456789");
    AddCode("person", m_annaUserId, userSystem, "12345678901");
    AddCode("person", m_annaUserId, otherSystem, "X");
    // Stores the chosen pair. With two systems on offer to the user, the current entry has to come
    // from this row.
    SqlQuery(Db(), QStringLiteral("INSERT INTO talon_report_code_systems (report_unit_code_sys, report_user_code_sys) "
                                  "VALUES (:unit, :user)"))
        .Bind(QStringLiteral("unit"), unitSystem)
        .Bind(QStringLiteral("user"), userSystem)
        .Exec();

    const std::unique_ptr<TZVTalonSettingsFrame> page = OpenPage();
    ASSERT_NE(page, nullptr);
    const auto& unitCodes = Child<QComboBox>(*page, "ComboUnitCode");
    const auto& userCodes = Child<QComboBox>(*page, "ComboUserCode");
    ASSERT_EQ(unitCodes.count(), 1);
    EXPECT_EQ(unitCodes.itemData(0).toInt(), unitSystem);
    EXPECT_EQ(unitCodes.currentIndex(), 0);
    ASSERT_EQ(userCodes.count(), 2);
    EXPECT_EQ(userCodes.currentData().toInt(), userSystem);
}

TEST_P(TalonSettingsPageTest, TheReportTabKeepsTheAgencyNamespaceAndSchemaLocationTheExportNeeds)
{
    TZVTalonSettings stored(&TalonItem());
    // The namespace is stored and the schema location is not, so the page is seen with both a
    // filled and an empty field.
    stored.SetReportNamespace(QStringLiteral("urn:old"));
    const std::unique_ptr<TZVTalonSettingsFrame> page = OpenPage();
    ASSERT_NE(page, nullptr);
    page->SelectSubPage(1);
    auto& uri = Child<QLineEdit>(*page, "EditReportNamespace");
    auto& location = Child<QLineEdit>(*page, "EditReportSchemaLocation");
    EXPECT_TRUE(page->CurrentTab()->isAncestorOf(&uri));
    EXPECT_TRUE(uri.isEnabled()) << "every user who sends talons sets them";
    EXPECT_EQ(uri.text(), QStringLiteral("urn:old"));
    EXPECT_TRUE(location.text().isEmpty());

    // The blanks around the namespace must be trimmed on the way to the settings. The schema
    // location has a blank between its two parts, which must stay.
    uri.setText(QStringLiteral(" urn:agency:talons "));
    emit uri.textEdited(uri.text());
    location.setText(QStringLiteral("urn:agency:talons talons.xsd"));
    emit location.textEdited(location.text());
    ASSERT_TRUE(page->IsModified());
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    page->SavePage();
    const TZVTalonSettings saved(&TalonItem());
    EXPECT_EQ(saved.ReportNamespace(), QStringLiteral("urn:agency:talons"));
    EXPECT_EQ(saved.ReportSchemaLocation(), QStringLiteral("urn:agency:talons talons.xsd"));
}

TEST_P(TalonSettingsPageTest, APresetNeedsFullCodesAndANewAliasAndThePageStoresTheListInOrder)
{
    WriteTalonReferrals(TalonItem(), {{QStringLiteral("Dr Ozols"), QStringLiteral("12345678901"), QStringLiteral("P02"),
                                       QStringLiteral("123456789")}});
    const std::unique_ptr<TZVTalonSettingsFrame> page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Referrals().size(), 1);
    auto& ok = Child<QPushButton>(*page, "ButtonSaveReferral");
    auto& alias = Child<QLineEdit>(*page, "EditAliasSender");
    auto& code = Child<QLineEdit>(*page, "EditCodeSender");
    auto& unit = Child<QLineEdit>(*page, "EditUnitCodeSender");
    auto& speciality = Child<QComboBox>(*page, "ComboSpecialityCodeSender");
    EXPECT_FALSE(alias.isEnabled());
    Child<QPushButton>(*page, "ButtonNewReferral").click();
    EXPECT_TRUE(alias.isEnabled());
    // Each of the first four cases breaks one condition: a code of 10 digits where 11 are needed,
    // an empty alias, speciality index 0, and a unit code of 8 digits where 9 are needed. The
    // fifth is complete and enables the button although its alias is taken, as duplicates are
    // checked on the click.
    const struct {
        const char* alias;
        const char* code;
        const char* unit;
        int speciality;
        bool enabled;
    } cases[] = {{"Dr Liepa", "1234567890", "234567890", 2, false},
                 {"", "23456789012", "234567890", 2, false},
                 {"Dr Liepa", "23456789012", "234567890", 0, false},
                 {"Dr Liepa", "23456789012", "23456789", 2, false},
                 {"dr ozols", "23456789012", "234567890", 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alias);
        alias.setText(QString::fromLatin1(c.alias));
        code.setText(QString::fromLatin1(c.code));
        unit.setText(QString::fromLatin1(c.unit));
        speciality.setCurrentIndex(c.speciality);
        EXPECT_EQ(ok.isEnabled(), c.enabled);
    }
    // "dr ozols" clashes with the stored "Dr Ozols", so the comparison ignores case. A refused
    // preset must leave the list and the modified state as they were.
    m_dialogs.AnswerMessage(mrOk);
    ok.click();
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Name dr ozols already exist"));
    EXPECT_EQ(page->Referrals().size(), 1);
    EXPECT_FALSE(page->IsModified());

    // The other fields still hold the values of the last case, so a new alias is enough to add the
    // preset. The blanks around it are trimmed.
    alias.setText(QStringLiteral(" Dr Liepa "));
    ok.click();
    // The new preset is appended, so row 0 is still Dr Ozols and deleting it leaves Dr Liepa.
    Child<QListWidget>(*page, "ListReferral").setCurrentRow(0);
    Child<QPushButton>(*page, "ButtonDeleteReferral").click();
    EXPECT_TRUE(page->IsModified());
    ASSERT_EQ(page->Referrals().size(), 1);
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    page->SavePage();
    const QList<TTalonReferral> stored = ReadTalonReferrals(&TalonItem());
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].alias, QStringLiteral("Dr Liepa"));
    EXPECT_EQ(stored[0].code, QStringLiteral("23456789012"));
    EXPECT_EQ(stored[0].unitCode, QStringLiteral("234567890"));
    // Counts the stored nodes themselves: after two presets in the list and one deletion, no
    // leftover node may remain.
    EXPECT_EQ(TalonItem().Find(QStringLiteral("Referrals"))->Count(), 1);
}

TEST_P(TalonSettingsPageTest, WhenTheServerRefusesTheCodeSystemsThePresetsAreStillWrittenAndTheRefusalIsShown)
{
    // The client still takes anna for a system administrator; the server no longer does.
    m_casebook.SetAdminLevel(kSystemAdminLevel);
    RestartCasebook();
    // Gives the unit and the user one code each, so both combo boxes have an entry to choose at
    // index 0.
    AddCode("unit", m_norrby, AddTerm("Unit code"), "123456789");
    AddCode("person", m_annaUserId, AddTerm("Care provider code"), "12345678901");
    WriteTalonReferrals(TalonItem(), {{QStringLiteral("Dr Ozols"), QStringLiteral("12345678901"), QStringLiteral("P02"),
                                       QStringLiteral("123456789")}});
    const std::unique_ptr<TZVTalonSettingsFrame> page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Child<QWidget>(*page, "gbAdmin").isEnabled());
    for (const char* codeSystem : {"ComboUnitCode", "ComboUserCode"})
        Child<QComboBox>(*page, codeSystem).setCurrentIndex(0);
    Child<QListWidget>(*page, "ListReferral").setCurrentRow(0);
    Child<QPushButton>(*page, "ButtonDeleteReferral").click();
    ASSERT_TRUE(page->IsModified());
    // Recording starts before the save, so a notification sent during it could not be missed.
    test::ModuleBusRecorder bus(m_bus, TModuleID::miTalon, test::ModuleBusRecorder::Notifications::Recorded);

    m_dialogs.AnswerMessage(mrOk);
    // The save fails, and the failure comes back as false together with an error dialog, which is
    // the one answer set above.
    EXPECT_FALSE(ReportingFailures([&page] { page->SavePage(); }));
    ASSERT_FALSE(m_dialogs.Calls().empty());
    EXPECT_EQ(m_dialogs.Calls().back().type, MsgDlgType::mtError);
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Administrative rights required"));
    // The save is not all or nothing: the presets reach the settings tree even though the server
    // turns down the code systems.
    EXPECT_TRUE(ReadTalonReferrals(&TalonItem()).isEmpty()) << "the deleted preset is gone from the settings tree";
    EXPECT_TRUE(page->IsModified()) << "the page keeps its changes for another try";
    // Delivers whatever is still queued on the bus; without it an empty list could just mean that
    // a message had not arrived yet.
    DrainBus();
    EXPECT_EQ(bus.messages, QStringList()) << "the module reads no settings of a save that failed";
}

TEST_P(TalonFramesTest, TheExportOfListedTalonsFromTheServerIsValid)
{
    const QString talonId = AddTalon(QDate(2026, 3, 1), true);
    XmlDocument list = NewTalons();
    // The talon runs from 1 to 3 March, so the date given here is its end date.
    AddTalonToList(list, talonId, QDate(2026, 3, 3));
    const TalonReportData data = FetchTalonReportData(Anna(), list);
    XmlDocument documents = NewAccountingDocumentsList(kExportNamespace, QStringLiteral("urn:test:xsd"));
    BuildAccountingDocuments(documents, data, QStringLiteral("12345678901"), QStringLiteral("987654321"));
    // An ASSERT, because first() below needs an element. One listed talon must give one document.
    ASSERT_EQ(documents.Root().ChildElements().size(), 1);
    // Elements are looked up with the export namespace, so one written without it would not be
    // found.
    const XmlNode patient = documents.Root().ChildElements().first().FirstChildElement(QStringLiteral("patient_data"),
                                                                                       kExportNamespace);
    EXPECT_EQ(patient.FirstChildElement(QStringLiteral("patient_surname"), kExportNamespace).Text(), QStringLiteral("Öberg"));
    // Validation returns its complaints as a list, and an empty list means the document passed.
    EXPECT_EQ(ValidateAccountingExport(documents), QStringList());
}

// TEST_P cases belong to the fixture they name, so the derived suite does not rerun the tests of
// its base and each suite needs its own instantiation.
INSTANTIATE_TEST_SUITE_P(Backends, TalonSettingsPageTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

INSTANTIATE_TEST_SUITE_P(Backends, TalonFramesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
