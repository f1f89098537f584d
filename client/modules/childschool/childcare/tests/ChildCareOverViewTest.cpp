#include "ChildCareCasebookTest.h"
#include "DateUtils.h"
#include "ChildCare_OverView.h"
#include "OverviewRows.h"
#include "TreeListModel.h"
#include "TreeListChecks.h"
#include "ZVCustomcxTreeList.h"
#include "ZVSortOrderGroup.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QCoreApplication>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ChildCareFacade::Fields;
using OverviewColumn = TfrmChildCareOverView::Column;

class ChildCareOverViewTest : public test::ChildCareCasebookTest {
protected:
    // Each row as its text, indented by level: groups by caption, records by "kind from".
    static QStringList Tree(const TZVTreeList& list)
    {
        QStringList rows;
        for (int index = 0; index < list.GetRowCount(); ++index) {
            const TZVTreeListRow* row = list.GetRow(index);
            int depth = 0;
            for (const TZVTreeListRow* up = row->GetParent(); up; up = up->GetParent())
                ++depth;
            const QString text = row->GetIsGroup() ? CellText(row, OverviewColumn::colFrom)
                                                   : CellText(row, OverviewColumn::colKind) + QLatin1Char(' ') +
                                                         CellText(row, OverviewColumn::colFrom);
            rows << QString(depth * 2, QLatin1Char(' ')) + text;
        }
        return rows;
    }

    static QString Day(const QDate& date) { return DateToShortStr(false, date.startOfDay()); }

    int IndexOf(const TZVTreeList& list, const QString& guid) { return list.FindRow(OverviewColumn::colGuid, guid); }
};

TEST_P(ChildCareOverViewTest, APatientWithoutRecordsShowsTheEmptyGroupsAndOffersOnlyNew)
{
    auto overview = OpenCommand<TfrmChildCareOverView>(TModuleCommand::mcOverView, TViewState::vsNone);
    ASSERT_TRUE(overview);
    EXPECT_EQ(Tree(overview->TreeList()),
              (QStringList{"Current", "  Child care centre", "  Child health care", "  Child care", "Previous/Future",
                           "  Child care centre", "  Child health care", "  Child care"}));
    EXPECT_TRUE(overview->NewButton().isEnabled());
    for (QToolButton* button :
         {&overview->EditButton(), &overview->ViewButton(), &overview->DeleteButton(), &overview->ExportButton()})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
}

TEST_P(ChildCareOverViewTest, TheSettingsButtonStaysHiddenWhereTheToolBarHasRoom)
{
    auto overview = OpenCommand<TfrmChildCareOverView>(TModuleCommand::mcOverView, TViewState::vsNone);
    ASSERT_TRUE(overview);
    overview->resize(1600, 500);
    overview->show();
    QCoreApplication::processEvents();
    auto* settings = overview->findChild<QToolButton*>(QStringLiteral("btnSettings"));
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(overview->ExportButton().isVisible());
    EXPECT_FALSE(settings->isVisible());
}

TEST_P(ChildCareOverViewTest, TheCommentColumnTakesTheFreeWidth)
{
    auto overview = OpenCommand<TfrmChildCareOverView>(TModuleCommand::mcOverView, TViewState::vsNone);
    ASSERT_TRUE(overview);
    auto& list = overview->TreeList();
    EXPECT_EQ(test::UncoveredWidth(*overview, list, QSize(1000, 500)), 0);
    ASSERT_GT(list.GetGrid().viewport()->width(), 600);
    EXPECT_GT(list.GetColumn(OverviewColumn::colComment)->GetWidth(), 100);
}

TEST_P(ChildCareOverViewTest, RecordsAreCurrentWhileTodayLiesInTheirDays)
{
    AddRegistration(m_childPatient, m_centre, kToday.addDays(-10), kToday.addDays(-1));
    AddRegistration(m_childPatient, m_centre, kToday, kToday);
    const auto save = [this](auto newRows, auto saveRows, const QDate& start) {
        FacadeDataSet row = FacadeProxy::Call(Anna(), newRows);
        row->Append();
        row->FieldByName(kPatientID).SetAsInteger(m_childPatient);
        row->FieldByName(kStartDate).SetAsDateTime(start.startOfDay());
        if (row->FindField(kName))
            row->FieldByName(kName).SetAsString(QStringLiteral("Grandmother"));
        row->Post();
        FacadeProxy::Call(Anna(), saveRows, *row);
    };
    save(ChildCareFacade::NewAdmission, ChildCareFacade::SaveAdmission, kToday);
    save(ChildCareFacade::NewCare, ChildCareFacade::SaveCare, kToday.addDays(1));
    const int sibling = AddPatient(QStringLiteral("Lindqvist, Theo"), QDate(2022, 1, 1));
    AddRegistration(sibling, m_centre, QDate(2022, 2, 1));
    auto overview = OpenCommand<TfrmChildCareOverView>(TModuleCommand::mcOverView, TViewState::vsNone);
    ASSERT_TRUE(overview);
    EXPECT_EQ(Tree(overview->TreeList()),
              (QStringList{"Current", "  Child care centre", "    BVC " + Day(kToday), "  Child health care",
                           "    ADMIT " + Day(kToday), "  Child care", "Previous/Future", "  Child care centre",
                           "    BVC " + Day(kToday.addDays(-10)), "  Child health care", "  Child care",
                           "    BHV " + Day(kToday.addDays(1))}));
    const int care = overview->TreeList().GetRowCount() - 1;
    EXPECT_EQ(CellText(overview->TreeList().GetRow(care), OverviewColumn::colCentre), QStringLiteral("Grandmother"))
        << "another address names the place";
}

TEST_P(ChildCareOverViewTest, ARecordsStartAndEndAreShownWholeUnderItsGroups)
{
    const QString registration = AddRegistration(m_childPatient, m_centre, kToday.addDays(-30), kToday.addDays(300));
    auto overview = OpenCommand<TfrmChildCareOverView>(TModuleCommand::mcOverView, TViewState::vsNone);
    ASSERT_TRUE(overview);
    TZVTreeList& list = overview->TreeList();
    QFont large = list.font();
    large.setPointSizeF(large.pointSizeF() * 2);
    list.setFont(large);
    overview->RefreshList();
    const int row = IndexOf(list, registration);
    ASSERT_GE(row, 0);
    const QModelIndex start = list.GetModel().IndexOf(*list.GetRow(row));

    for (const QModelIndex& date : {start, start.siblingAtColumn(OverviewColumn::colTo)}) {
        ASSERT_FALSE(date.data().toString().isEmpty());
        const QRect cell = list.GetGrid().visualRect(date);
        ASSERT_FALSE(cell.isEmpty());
        EXPECT_GE(cell.width(), list.GetGrid().sizeHintForIndex(date).width())
            << date.data().toString().toStdString() << ": the start beside its check box under two groups, the end";
    }
}

TEST_P(ChildCareOverViewTest, TheSortOrderReordersTheRowsAndKeepsTheSelection)
{
    AddRegistration(m_childPatient, m_centre, QDate(2020, 1, 1), QDate(2020, 12, 31));
    const QString middle = AddRegistration(m_childPatient, m_centre, QDate(2021, 1, 1), QDate(2021, 12, 31));
    AddRegistration(m_childPatient, m_centre, QDate(2022, 1, 1), QDate(2022, 12, 31));
    auto overview = OpenCommand<TfrmChildCareOverView>(TModuleCommand::mcOverView, TViewState::vsNone);
    ASSERT_TRUE(overview);
    TZVTreeList& list = overview->TreeList();
    list.SetSelectedIndex(IndexOf(list, middle));
    overview->SortOrder().AscendingButton().click();
    const QStringList tree = Tree(list);
    EXPECT_EQ(tree.mid(6, 3), (QStringList{"    BVC " + Day(QDate(2020, 1, 1)), "    BVC " + Day(QDate(2021, 1, 1)),
                                           "    BVC " + Day(QDate(2022, 1, 1))}));
    EXPECT_EQ(overview->GetSelectedItemGUID(), middle);
    EXPECT_TRUE(overview->ExportButton().isEnabled()) << "a centre registration may be sent";
}

TEST_P(ChildCareOverViewTest, AnAdmissionOpensItsViewAndItsEditor)
{
    FacadeDataSet row = FacadeProxy::Call(Anna(), ChildCareFacade::NewAdmission);
    row->Append();
    row->FieldByName(kPatientID).SetAsInteger(m_childPatient);
    row->FieldByName(kStartDate).SetAsDateTime(QDate(2021, 5, 1).startOfDay());
    row->Post();
    FacadeProxy::Call(Anna(), ChildCareFacade::SaveAdmission, *row);
    FacadeDataSet admissions = Admissions();
    admissions->First();
    const QString item = admissions->FieldByName(kCCAdmittedID).AsString();

    auto overview = OpenCommand<TfrmChildCareOverView>(TModuleCommand::mcOverView, TViewState::vsNone);
    ASSERT_TRUE(overview);
    overview->TreeList().SetSelectedIndex(IndexOf(overview->TreeList(), item));
    EXPECT_FALSE(overview->ExportButton().isEnabled());
    overview->ViewButton().click();
    overview->EditButton().click();
    EXPECT_EQ(m_executed, (QStringList{ModuleCommandText(TModuleID::miChildCare, TModuleCommand::mcCustom1, TViewState::vsView,
                                                         -1, {{kCCGUIDParam, item}}),
                                       ModuleCommandText(TModuleID::miChildCare, TModuleCommand::mcCustom1, TViewState::vsEdit,
                                                         -1, {{kCCGUIDParam, item}})}));
}

TEST_P(ChildCareOverViewTest, DeletingAsksThenSelectsTheRowNowAtItsPlace)
{
    AddRegistration(m_childPatient, m_centre, QDate(2020, 1, 1), QDate(2020, 12, 31));
    const QString doomed = AddRegistration(m_childPatient, m_centre, QDate(2021, 1, 1), QDate(2021, 12, 31));
    auto overview = OpenCommand<TfrmChildCareOverView>(TModuleCommand::mcOverView, TViewState::vsNone);
    ASSERT_TRUE(overview);
    TZVTreeList& list = overview->TreeList();
    const int index = IndexOf(list, doomed);
    list.SetSelectedIndex(index);

    m_dialogs.AnswerMessage(mrCancel);
    overview->DeleteButton().click();
    EXPECT_EQ(Registrations()->RecordCount(), 2);
    m_dialogs.AnswerMessage(mrOk);
    overview->DeleteButton().click();
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[1].text, QStringLiteral("Do you want to delete selected registration?"));
    EXPECT_EQ(Registrations()->RecordCount(), 1);
    EXPECT_EQ(IndexOf(list, doomed), -1);
    EXPECT_EQ(list.GetSelectedIndex(), index);
    EXPECT_EQ(CellText(list.GetRow(index), OverviewColumn::colFrom), Day(QDate(2020, 1, 1)));
}

INSTANTIATE_TEST_SUITE_P(Backends, ChildCareOverViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
