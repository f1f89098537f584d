/*
 * Drives the document tracking overview through its own buttons and fields, on documents stored by
 * the shared base class. The fixture sets party, data module and parameters and then initialises
 * the frame; most tests compare the resulting tree as lines of text. Commands issued by the
 * overview arrive in m_executed as text and are parsed back to see what they would open. Modal
 * forms are answered by handlers registered before the click that opens them. The menu and
 * settings tests store no documents, so they are plain tests that are not repeated per backend.
 */
#include "ChildControls.h"
#include "DataRowLinks.h"
#include "DocWatchFixture.h"
#include "DocWatchSettings.h"
#include "DocWatch_Data.h"
#include "DocWatch_OverView.h"
#include "IModuleCatalog.h"
#include "MacroCommand.h"
#include "ModalDialogs.h"
#include "ModuleActionSummary.h"
#include "ModuleMenuPlaces.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "ScriptedDialogs.h"
#include "ShownCaptions.h"
#include "ZVCustomSettings.h"
#include "ZVFrameData.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"
#include "DocWatch.h"
#include "frmDocWatch.h"

#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using Overview = TfrmDocWatchOverView;
using test::Control;

class DocWatchOverViewTest : public test::DocWatchTest {
protected:
    void SetUp() override
    {
        DocWatchTest::SetUp();
        m_module.SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
        m_party.SetAllowNew(true);
        m_party.SetAllowEdit(true);
    }

    // Parameters are set before InitializeFrame because that call applies the view they name:
    // "Status|True" opens the status view, and an empty text leaves the default, the tracking
    // view.
    std::unique_ptr<Overview> Open(const QString& params = QString())
    {
        auto overview = std::make_unique<Overview>();
        overview->SetParty(&m_party);
        overview->SetDataModule(&m_module);
        overview->SetModuleId(TModuleID::miDocWatch);
        overview->SetParams(params);
        overview->InitializeFrame();
        return overview;
    }

    // Each row as its level, a "+" for a group, its first text (group caption or date), the
    // document name and the Left cell.
    static QStringList Tree(Overview& overview)
    {
        // A group reads "0+Incoming". A document one level down that was due yesterday reads "1
        // Overdue|-1", and one without a due date ends at the bar.
        QStringList rows;
        TZVTreeList& list = *overview.List();
        for (int index = 0; index < list.GetRowCount(); ++index) {
            const TZVTreeListRow& row = *list.GetRow(index);
            rows << QStringLiteral("%1%2%3")
                        .arg(row.GetLevel())
                        .arg(row.GetIsGroup() ? QStringLiteral("+") : QStringLiteral(" "))
                        .arg(row.GetIsGroup() ? row.GetCell(0)->GetText()
                                              : row.GetCell(Overview::colDocument)->GetText() + u'|' +
                                                    row.GetCell(Overview::colLeft)->GetText());
        }
        return rows;
    }

    // The index counts group rows too and holds only until the tree is refilled, so tests look
    // rows up again by name after a refresh.
    static int RowOf(Overview& overview, const QString& name) { return overview.List()->FindRow(Overview::colDocument, name); }

    // As a fixture member it outlives the overviews, which are locals of the tests and are given
    // its address.
    TZVDocWatchData m_module{nullptr};
    QStringList m_executed;
    test::ScriptedDialogs m_dialogs;
};

TEST(DocWatchMenuTest, TheOverviewItemGoesUnderTrackingInEveryContainer)
{
    EXPECT_EQ(test::ModuleMenuPlaces<TZVDocWatchData>({"muViewDocWatch"}),
              (QStringList{"My work: muViewDocWatch OvTracking", "casebook: muViewDocWatch OvTracking",
                           "patient administration: muViewDocWatch OvTracking"}));
}

TEST(DocWatchMenuTest, TheOverviewActionIsAnOverview)
{
    TZVDocWatchData module(nullptr);
    EXPECT_EQ(test::ActionSummaries(module.ModuleActions()),
              QStringList({"act0BViewDocWatch catOverView Document tracking overview"}));
}

TEST_P(DocWatchOverViewTest, TheTrackViewGroupsByDirectionAndPutsFollowUpsNotBegunUnderFuture)
{
    // The start offset picks the group and the due offset gives the Left cell: due -1 shows "-1",
    // due 0 shows "0", no due date shows nothing. Starts of +1 and +2 days go under "Future",
    // which repeats the directions one level down, so its documents stand at level 2. A direction
    // without documents gets no group.
    Add({"Overdue"}, Follow{-3, -1});
    Add({"Due today"}, Follow{-1, 0});
    Add({"No due date"}, Follow{0, std::nullopt});
    Add({"Letter out", "O"}, Follow{-2, 4});
    Add({"Later in"}, Follow{2, std::nullopt});
    Add({"Later other", "N"}, Follow{1, std::nullopt});
    auto overview = Open();
    EXPECT_EQ(Tree(*overview),
              QStringList({"0+Incoming", "1 Overdue|-1", "1 Due today|0", "1 No due date|", "0+Outgoing", "1 Letter out|4",
                           "0+Future", "1+Incoming", "2 Later in|", "1+Other", "2 Later other|"}));
    TZVTreeList& list = *overview->List();
    // The colour begins at -1 days left: the document due today, at 0, must keep the default
    // colour.
    const TZVTreeListRow& overdue = *list.GetRow(RowOf(*overview, "Overdue"));
    const TZVTreeListRow& today = *list.GetRow(RowOf(*overview, "Due today"));
    EXPECT_TRUE(overdue.GetFontColor().isValid()) << "a day or more overdue";
    EXPECT_FALSE(today.GetFontColor().isValid());
    EXPECT_TRUE(list.GetRow(RowOf(*overview, "No due date"))->GetCell(Overview::colDue)->GetText().isEmpty());
    // Group captions are in column 0, so that is the column searched here rather than the document
    // column.
    EXPECT_FALSE(list.GetRow(list.FindRow(0, QStringLiteral("Future")))->GetExpanded());
}

TEST_P(DocWatchOverViewTest, ARowsDatesAreShownWholeUnderItsGroupsBesideItsCheckBox)
{
    // A start two days ahead places the row below both "Future" and "Incoming", so its first
    // column loses room to two levels of indentation as well as to the check box.
    Add({"Later in"}, Follow{2, 30});
    auto overview = Open();
    const TZVTreeList& list = *overview->List();
    const int row = RowOf(*overview, "Later in");
    ASSERT_GE(row, 0);
    for (const int column : {int(Overview::colDate), int(Overview::colDue)}) {
        const QModelIndex date = list.GetModel().IndexOf(*list.GetRow(row), column);
        const QRect cell = list.GetGrid().visualRect(date);
        ASSERT_FALSE(cell.isEmpty()) << column;
        // The size hint is the width the cell asks for to draw its content; a narrower cell would
        // cut the date off.
        EXPECT_GE(cell.width(), list.GetGrid().sizeHintForIndex(date).width()) << column;
    }
}

TEST_P(DocWatchOverViewTest, AListAsLongAsTheLimitWarnsUntilUpdateAndUpdateRestoresAnEmptyLimit)
{
    for (int index = 0; index < 3; ++index)
        Add({QStringLiteral("Letter %1").arg(index)}, Follow{0, std::nullopt});
    auto overview = Open();
    auto* limit = Control<QLineEdit>(*overview, "spinHits");
    auto* more = Control<QLabel>(*overview, "lblMoreRows");
    // The overview is never shown here, so isVisible would be false in either case. isHidden tells
    // whether the label itself has been hidden.
    EXPECT_FALSE(!more->isHidden());
    // Three rows under a limit of 3 fill it exactly, and the list can't tell whether more exist,
    // so equality already raises the warning.
    limit->setText(QStringLiteral("3"));
    overview->RefreshData();
    EXPECT_TRUE(!more->isHidden());
    // Three rows are now well below the limit, yet a plain refresh leaves the warning standing.
    limit->setText(QStringLiteral("10"));
    overview->RefreshData();
    EXPECT_TRUE(!more->isHidden()) << "only Update hides the warning";
    limit->setText(QString());
    // QLineEdit emits textEdited for typing but not for setText, so the test emits it. The Update
    // button has to be enabled by then, as click() does nothing on a disabled button.
    emit limit->textEdited(QString());
    Control<QPushButton>(*overview, "btnUpdate")->click();
    EXPECT_FALSE(!more->isHidden());
    EXPECT_EQ(limit->text(), QStringLiteral("300"));
    // The "Incoming" group row and the three letters.
    EXPECT_EQ(Tree(*overview).size(), 4);
}

TEST_P(DocWatchOverViewTest, TheArrowsOfTheRowLimitStepWithinItsRangeAndOfferUpdate)
{
    auto overview = Open();
    auto* limit = Control<QLineEdit>(*overview, "spinHits");
    auto* update = Control<QPushButton>(*overview, "btnUpdate");
    auto* up = Control<QToolButton>(*overview, "UpDnHitsUp");
    auto* down = Control<QToolButton>(*overview, "UpDnHitsDown");
    struct Case {
        QString from;
        QToolButton* arrow;
        QString to;
    };
    // The step is 25 and the result is clamped: 990 + 25 = 1015 becomes 999, and 10 - 25 = -15
    // becomes 0. An empty field counts as 0, so up gives 25.
    const Case cases[] = {
        {"300", up, "325"}, {"300", down, "275"}, {"990", up, "999"}, {"10", down, "0"}, {"", up, "25"},
    };
    for (const Case& test : cases) {
        limit->setText(test.from);
        // Disabled again for each case, so that the enabled state checked below comes from this
        // click and not from an earlier one.
        update->setEnabled(false);
        test.arrow->click();
        EXPECT_EQ(limit->text(), test.to) << test.from.toStdString();
        EXPECT_TRUE(update->isEnabled()) << test.from.toStdString();
    }
}

TEST_P(DocWatchOverViewTest, ThePerStatusViewSortsPendingDocumentsIntoKindsAndDropsEmptyKinds)
{
    // Marked both to evaluate and to confirm, but listed once, under "To evaluate". The document
    // without marks appears nowhere, and kinds without documents leave no group row.
    Add({.name = "Evaluate", .tbValidated = true, .tbConfirmed = true, .priority = "H"});
    Add({.name = "Answer", .tbAnswered = true});
    Add({.name = "Unconfirmed", .direction = "O", .tbConfirmed = true});
    Add({.name = "Nothing pending"});
    auto overview = Open(QStringLiteral("Status|True"));
    EXPECT_EQ(overview->View(), Overview::TView::Status);
    EXPECT_EQ(Tree(*overview), QStringList({"0+Incoming", "1+To evaluate", "2 Evaluate|", "1+To Answer", "2 Answer|",
                                            "0+Outgoing", "1+Not confirmed", "2 Unconfirmed|"}));
    const TZVTreeListRow& evaluate = *overview->List()->GetRow(RowOf(*overview, "Evaluate"));
    EXPECT_EQ(evaluate.GetCell(Overview::colPriority)->GetImageIndex(), 2);
}

TEST_P(DocWatchOverViewTest, AViewChosenByTheOpeningCommandIsNotStoredAsTheUsersView)
{
    TRegItem item;
    TZVCustomSettings(&item).WriteInteger(QStringLiteral("ViewOrder"), 1);
    // Built by hand instead of with Open, because the stored settings have to be loaded before
    // InitializeFrame applies the view of the command.
    auto overview = std::make_unique<Overview>();
    overview->SetParty(&m_party);
    overview->SetModuleId(TModuleID::miDocWatch);
    overview->LoadUserSettings(item);
    EXPECT_EQ(overview->View(), Overview::TView::Sign);
    overview->SetParams(QStringLiteral("Status|True"));
    overview->InitializeFrame();
    EXPECT_EQ(overview->View(), Overview::TView::Status);
    overview->SaveUserSettings(item);
    // Still 1, the sign view written above, although the status view is showing. The default of -1
    // would expose a missing value, which 0 could not, being the tracking view.
    EXPECT_EQ(TZVCustomSettings(&item).ReadInteger(QStringLiteral("ViewOrder"), -1), 1);
    // A click is the user's own choice, so from here on the view is stored again.
    Control<QRadioButton>(*overview, "rdoWatchV")->click();
    overview->SaveUserSettings(item);
    EXPECT_EQ(TZVCustomSettings(&item).ReadInteger(QStringLiteral("ViewOrder"), -1), 0);
}

// The tab holding the overview names the units the chosen view lists.
TEST_P(DocWatchOverViewTest, EachViewChosenRenamesTheOverviewsTabForItsUnits)
{
    auto overview = Open();
    const test::TShownCaptions tab(*overview);
    const QString ownUnit = QStringLiteral("Document tracking - ") + FrameData()->UnitName();
    const QString allUnits = QStringLiteral("Document tracking - All units");
    const struct {
        const char* view;
        QString caption;
    } cases[] = {{"rdoSignV", allUnits}, {"rdoWatchV", ownUnit}, {"rdoSignV", allUnits}, {"rdoStatusV", ownUnit}};
    // The overview opens in the tracking view, and each step picks a view other than the current
    // one. Clicking a radio button that is already checked would change nothing and test nothing.
    for (const auto& c : cases) {
        Control<QRadioButton>(*overview, c.view)->click();
        EXPECT_EQ(tab.Last(), c.caption) << c.view;
    }
}

TEST_P(DocWatchOverViewTest, ViewOpensTheDocumentInItsCasebookAndGroupRowsOpenNothing)
{
    const int id = Add({"Letter"}, Follow{0, std::nullopt});
    auto overview = Open();
    TZVTreeList& list = *overview->List();
    // With a single incoming document, row 0 is its "Incoming" group and the letter follows at row
    // 1.
    list.SetSelectedIndex(0);
    Control<QToolButton>(*overview, "btnView")->click();
    EXPECT_TRUE(m_executed.isEmpty()) << "a group row";
    list.SetSelectedIndex(RowOf(*overview, "Letter"));
    Control<QToolButton>(*overview, "btnView")->click();
    ASSERT_EQ(m_executed.size(), 1);
    TZVMacroCommand command;
    command.Parse(m_executed.back());
    EXPECT_EQ(command.Journal().PatientID(), kPatientId);
    EXPECT_EQ(command.Journal().JournalTypeID(), m_journalType);
    EXPECT_EQ(command.Module().GetModuleID(), 8);
    EXPECT_EQ(command.Module().GetCommand(), TModuleCommand::mcView);
    EXPECT_EQ(command.Module().ParamCommand().DataRowID(), id);
}

TEST_P(DocWatchOverViewTest, ACopiedLinkCarriesTheDocumentModulesNameFromTheFrameData)
{
    // Names the document module alone and returns an empty text for other numbers, so the expected
    // caption can only appear if the link asked for the right module.
    class Catalog final : public IModuleCatalog {
    public:
        TModuleID ModuleIdOf(const TZVdaModule&) const override { return TModuleID::miNone; }
        QString ModuleName(int moduleNumber) const override
        {
            return moduleNumber == ModuleIDToInt(TModuleID::miDocument) ? QStringLiteral("Letters and notes") : QString();
        }
        int ModuleContexts(int) const override { return 0; }
    };
    Catalog catalog;
    m_session.SetModuleCatalog(&catalog);
    const int id = Add({"Letter"}, Follow{0, std::nullopt});
    auto overview = Open();
    overview->List()->SetSelectedIndex(RowOf(*overview, "Letter"));
    TZVDataRowLinkList links;
    overview->GetDataRowLinks(links, 0);
    // The session outlives this local catalog, so the pointer is cleared before it dangles. It is
    // done ahead of the ASSERT, which would leave the test early on failure.
    m_session.SetModuleCatalog(nullptr);
    ASSERT_EQ(links.Count(), 1);
    EXPECT_EQ(links.GetLink(0).DataRowID, id);
    EXPECT_EQ(links.GetLink(0).ModuleID, TModuleID::miDocument);
    EXPECT_EQ(links.GetLink(0).ModuleCaption, QStringLiteral("Letters and notes"));
}

TEST_P(DocWatchOverViewTest, SigningInTheSignViewShowsEachRowsFollowUpAndCancelStops)
{
    // Documents without a follow-up are absent from the tracking view the overview opens in, hence
    // the switch to the sign view.
    for (const char* name : {"First", "Second", "Third"})
        Add({name});
    auto overview = Open();
    Control<QRadioButton>(*overview, "rdoSignV")->click();
    TZVTreeList& list = *overview->List();
    list.SetSelectedIndex(RowOf(*overview, "First"));
    // The refresh refills the emptied tree, so the check marks are set after it, on rows looked up
    // afresh.
    overview->RefreshData();
    for (const char* name : {"First", "Second", "Third"})
        list.GetRow(RowOf(*overview, name))->SetChecked(true);
    QList<int> shown;
    // The click on "btnSign" runs the forms modally and returns only when they are done, so the
    // handlers must be in place before it. The second is registered while the first form is open,
    // ready for the next row. No handler exists for a third form, as cancelling must end the run.
    test::OnNextModal<TDocWatchForm>([&shown](TDocWatchForm& first) {
        shown << first.Watch().DataRowID();
        test::OnNextModal<TDocWatchForm>([&shown](TDocWatchForm& second) {
            shown << second.Watch().DataRowID();
            Control<QPushButton>(second, "btnCancel")->click();
        });
        EXPECT_EQ(Control<QPushButton>(first, "btnOK")->text(), QStringLiteral("Si&gn"));
        Control<QPushButton>(first, "btnOK")->click();
    });
    Control<QToolButton>(*overview, "btnSign")->click();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_NE(shown[0], shown[1]);
    // The tree is read again after signing: of three rows one was signed, so two remain. The ids
    // noted from the forms tell which is which, so the test doesn't depend on the order in which
    // rows are taken.
    QList<int> unsigned_;
    for (int index = 0; index < list.GetRowCount(); ++index)
        if (!list.GetRow(index)->GetIsGroup())
            unsigned_ << list.GetRow(index)->GetCell(Overview::colDataRowID)->GetText().toInt();
    EXPECT_EQ(unsigned_.size(), 2) << "the cancelled row and the one after it stay to sign";
    EXPECT_FALSE(unsigned_.contains(shown[0]));
    EXPECT_TRUE(unsigned_.contains(shown[1]));
}

INSTANTIATE_TEST_SUITE_P(Backends, DocWatchOverViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

TEST(DocWatchSettingsTest, TheOrdersAreKeptDirectlyBelowTheItemGiven)
{
    TRegItem tree(QStringLiteral("settings"));
    TZVDocWatchSettings settings(&tree);
    // An empty tree yields the defaults: false for the sort order and 0, the tracking view, for
    // the view.
    EXPECT_FALSE(settings.SortOrder());
    EXPECT_EQ(settings.ViewOrder(), 0);
    settings.SetSortOrder(true);
    settings.SetViewOrder(2);
    // A second object over the same tree shows that the values were written to the tree and not
    // merely kept in the first object.
    const TZVDocWatchSettings again(&tree);
    EXPECT_TRUE(again.SortOrder());
    EXPECT_EQ(again.ViewOrder(), 2);
    EXPECT_NE(tree.Find(QStringLiteral("SortOrder")), nullptr) << "directly below the item";
    EXPECT_NE(tree.Find(QStringLiteral("ViewOrder")), nullptr);
}

} // namespace
} // namespace qor
