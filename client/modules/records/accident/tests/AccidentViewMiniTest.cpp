/*
 * Tests the accident view frame and the mini panel on stored accidents, once per backend. The view
 * tests store an accident, in one case with a second version, and follow which version is shown,
 * printed, edited and signed. The mini tests bind a panel to the party and module, give its grid a
 * fixed height, and check which rows it loads and how they are written. Binding and sizing come
 * before loading, because the number of rows depends on the grid's height.
 */
#include "AccidentCasebookTest.h"
#include "Accident_Mini.h"
#include "Accident_View.h"
#include "BusMessages.h"
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "ZVMiniStringGrid.h"

#include <QMenu>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AccidentFacade;

using test::kMay1;

class AccidentViewMiniTest : public test::AccidentCasebookTest {
protected:
    // A second version of the accident with another event.
    void ChangeEvent(int id, const char* event)
    {
        // Only the row is reused, which keeps the accident's ID so that the save adds a version to
        // it; the body parts come from the data set of a new accident instead of the stored ones.
        auto [row, parts] = FacadeProxy::Call(Anna(), GetAccident, id);
        auto fresh = std::get<1>(FacadeProxy::Call(Anna(), GetNewAccident));
        FillAccident(*row, *fresh, {kMay1, event});
        FacadeProxy::Call(Anna(), SaveAccident, *row, *fresh);
    }
};

TEST_P(AccidentViewMiniTest, TheViewEditsTheNewestVersionAndPrintsTheVersionPicked)
{
    const int id = AddAccident({kMay1, "Fall", {}, {}, {"Head"}});
    ChangeEvent(id, "Cut");
    auto view = OpenFrame<TfrmAccidentView>(TModuleCommand::mcView, TViewState::vsView, id);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Preview().RichView()->toPlainText().contains(QStringLiteral("Cut")));
    EXPECT_EQ(view->Caption(), QStringLiteral("View accident"));
    view->findChild<QToolButton*>(QStringLiteral("btnEdit"))->click();
    ASSERT_EQ(m_executed.size(), 1);
    // Only the start is compared, so whatever follows the ID is left open.
    EXPECT_TRUE(m_executed[0].startsWith(QStringLiteral("Close#miAccident;mcEdit;vsEdit:%1:").arg(id)))
        << m_executed[0].toStdString();

    QMenu* versions = view->findChild<QToolButton*>(QStringLiteral("btnVersions"))->menu();
    // Emitted by hand because the menu is never opened here; the versions are expected to be
    // listed once this signal has gone out.
    emit versions->aboutToShow();
    ASSERT_EQ(versions->actions().size(), 2);
    // The last entry is the oldest version, so with two versions this picks version 1, whose event
    // is still "Fall".
    versions->actions().last()->trigger();
    EXPECT_EQ(view->Version(), 1);
    EXPECT_TRUE(view->Preview().RichView()->toPlainText().contains(QStringLiteral("Fall")));
    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kAccidentCardReport);
    EXPECT_EQ(m_printed[0].rows.value(0).value(QStringLiteral("EventText")), QStringLiteral("Fall"))
        << "the version shown, not the newest";
    EXPECT_FALSE(view->findChild<QToolButton*>(QStringLiteral("btnEdit"))->isEnabled()) << "an older version";
}

TEST_P(AccidentViewMiniTest, SigningFromTheViewSignsTheNewestVersionAndPosts1041)
{
    const int id = AddAccident({kMay1, "Fall"});
    auto view = OpenFrame<TfrmAccidentView>(TModuleCommand::mcView, TViewState::vsView, id);
    ASSERT_NE(view, nullptr);
    // The result is dropped on purpose: reading clears earlier messages, leaving those of the
    // click for the check.
    Posted({});
    view->findChild<QToolButton*>(QStringLiteral("btnSign"))->click();
    EXPECT_EQ(Posted({WM_DATAROW_SIGNED}), QStringList{QStringLiteral("1041:%1").arg(id)});
    // Read back from the facade, so the signature is checked in storage and not just in the view.
    auto [row, parts] = FacadeProxy::Call(Anna(), GetAccident, id);
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
}

TEST_P(AccidentViewMiniTest, TheMiniShowsTheNewestAccidentsAndOneRowMoreThanFits)
{
    TfrmAccidentMini mini;
    mini.BindToModule({.party = &m_party, .module = m_module.get()});
    // Exactly two rows high. With four accidents the panel then loads three, one more than fits.
    mini.Grid().resize(400, 2 * TZVCustomMiniColorGrid::kMiniRowHeight);
    mini.LoadData();
    EXPECT_EQ(mini.Grid().RowCount(), 0) << "no accidents";

    // Even days give "Fall" and odd days "Cut", so the newest, day 3, is a "Cut" and the one below
    // it, day 2, a "Fall".
    for (int day = 0; day < 4; ++day)
        AddAccident({kMay1.addDays(day), day % 2 ? "Cut" : "Fall", {}, {}, {"Head", "Left arm"}});
    // The panel must reload on this message by itself, as LoadData is not called again.
    mini.DoBusMessage(WM_DATAROW_ADDED, TModuleID::miAccident, 0);
    ASSERT_EQ(mini.Grid().CalcVisibleRows(), 2);
    ASSERT_EQ(mini.Grid().RowCount(), 3);
    EXPECT_EQ(mini.Grid().Cells(1, 0), QStringLiteral("Cut")) << "the newest first";
    EXPECT_EQ(mini.Grid().Cells(2, 0), QStringLiteral("Head;Left arm"));
    EXPECT_EQ(mini.Grid().Cells(1, 1), QStringLiteral("Fall"));
}

TEST_P(AccidentViewMiniTest, TheDateOfAccidentIsShownWholeWithItsTime)
{
    TfrmAccidentMini mini;
    mini.BindToModule({.party = &m_party, .module = m_module.get()});
    // Room for three rows but only two accidents, so the count follows the data here and not the
    // height.
    mini.Grid().resize(400, 3 * TZVCustomMiniColorGrid::kMiniRowHeight);
    // Day, month, hour and minute all have two digits, which makes the date text long enough to
    // test the column.
    AddAccident({QDateTime(QDate(2026, 12, 28), QTime(23, 58)), "Fall", {}, {}, {"Head"}});
    AddAccident({QDateTime(QDate(2026, 11, 22), QTime(10, 15)), "Cut", {}, {}, {}});
    mini.LoadData();
    ASSERT_EQ(mini.Grid().RowCount(), 2);
    const QFontMetrics metrics(mini.Grid().font());
    for (int row = 0; row < 2; ++row) {
        const QString date = mini.Grid().Cells(0, row);
        EXPECT_TRUE(date.contains(QStringLiteral("2026"))) << date.toStdString();
        // Measured with the grid's own font, since a text wider than its column would be cut off.
        EXPECT_LE(metrics.horizontalAdvance(date), mini.Grid().columnWidth(0)) << date.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, AccidentViewMiniTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
