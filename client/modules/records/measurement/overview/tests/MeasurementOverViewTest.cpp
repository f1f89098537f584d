/*
 * Drives the overview frame through its buttons, keys and settings and checks the rows, the
 * commands sent, the messages posted and what the facade has stored afterwards. Most tests start
 * from AddTwo, open the frame with Overview and find rows again by data row id. The base fixture
 * supplies the session, the terms and the recorders for commands, dialogs and printouts. Each test
 * runs once per backend.
 */
#include "BusMessages.h"
#include "ChildControls.h"
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "ManualTimers.h"
#include "MeasurementFacade.h"
#include "MeasurementFramesTest.h"
#include "MeasurementSettings.h"
#include "Measurement_OverView.h"
#include "ZVCustomcxTreeList.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QRadioButton>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace MeasurementFacade;
using namespace MeasurementFacade::Fields;
using test::Control;
using Column = TfrmMeasurementOverView::TColumn;

class MeasurementOverViewTest : public test::MeasurementFramesTest {
protected:
    // The base fixture comes first; the frame class must then be registered before Open can ask
    // the module for an overview.
    void SetUp() override
    {
        MeasurementFramesTest::SetUp();
        RegisterMeasurementOverView();
    }

    // Makes a new wrapper over the same settings root on each call. Tests write through it before
    // they open the frame, which reads the values while opening.
    TZVMeasurementSettings Settings() { return TZVMeasurementSettings(MeasurementSettingsRoot(*m_session.Settings())); }

    // Opens the frame through the module as a command would, then fills it with InitializeFrame.
    // The result may be null, so each test asserts it before use.
    TfrmMeasurementOverView* Overview()
    {
        auto* overview = Open<TfrmMeasurementOverView>(TModuleCommand::mcOverView);
        if (overview)
            overview->InitializeFrame();
        return overview;
    }

    // A day in March 2024, at midnight unless a time is given. The list shows no time for
    // midnight, which the first test relies on.
    QDateTime Day(int day, QTime time = QTime(0, 0)) const { return QDateTime(QDate(2024, 3, day), time); }

    // "Older" on the 1st with a pulse, "Newer" on the 5th with a deviating pulse at 08:00 and
    // two choices.
    std::pair<int, int> AddTwo()
    {
        const int older = AddMeasurement(QStringLiteral("Older"),
                                         {{m_pulse.id, QStringLiteral("Pulse"), QStringLiteral("64"), {}, Day(1)}}, Day(1));
        // The true marks the pulse as deviating, and the last text of an item is its unit. The
        // third item has neither value nor choice, and its 30 seconds past midnight must still
        // show as no time.
        const int newer = AddMeasurement(QStringLiteral("Newer"),
                                         {{m_pulse.id,
                                           QStringLiteral("Pulse"),
                                           QStringLiteral("90"),
                                           {},
                                           Day(5, QTime(8, 0)),
                                           true,
                                           {},
                                           QStringLiteral("/min")},
                                          {m_allergy.id,
                                           QStringLiteral("Allergy"),
                                           {},
                                           {m_allergy.Choice("Pollen"), m_allergy.Choice("Nuts")},
                                           Day(5),
                                           false,
                                           {},
                                           QStringLiteral("pts")},
                                          {m_position.id, QStringLiteral("Body position"), {}, {}, Day(5, QTime(0, 0, 30))}},
                                         Day(5));
        return {older, newer};
    }

    // Items carry the same id as their measurement, so the search has to meet the measurement row
    // first, which stands above them. Look the row up again after a reload, as the list is then
    // rebuilt.
    static TZVTreeListRow* RowOf(TfrmMeasurementOverView& overview, int dataRowId)
    {
        return overview.List().GetRow(overview.List().FindRow(Column::colDataRowID, QString::number(dataRowId)));
    }
    static QString Cell(const TZVTreeListRow* row, Column column) { return row->GetCell(column)->GetText(); }
    static bool Enabled(TfrmMeasurementOverView& overview, const char* button)
    {
        return Control<QToolButton>(overview, button)->isEnabled();
    }
    // The names of the top rows, each with its items' names indented.
    static QStringList Names(TfrmMeasurementOverView& overview)
    {
        QStringList names;
        for (int index = 0; index < overview.List().GetRowCount(); ++index) {
            const TZVTreeListRow* row = overview.List().GetRow(index);
            names << (row->GetLevel() > 0 ? QStringLiteral("  ") : QString()) + Cell(row, Column::colName);
        }
        return names;
    }
};

// Covers the default fill: newest first, and only the first measurement expanded. The star before
// Pulse marks the deviating item.
TEST_P(MeasurementOverViewTest, TheNewestMeasurementIsListedFirstWithItsItemsAndTheirValues)
{
    const auto [older, newer] = AddTwo();
    auto* overview = Overview();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->Caption(), QStringLiteral("Measurement"));
    EXPECT_EQ(Names(*overview), QStringList({"Newer", "  *Pulse", "  Allergy", "  Body position", "Older"}));
    const TZVTreeListRow* measurement = RowOf(*overview, newer);
    EXPECT_TRUE(measurement->GetCell(Column::colName)->GetFont().bold());
    EXPECT_EQ(Cell(measurement, Column::colDate), DateToShortStr(false, Day(5)));
    EXPECT_EQ(Cell(measurement, Column::colVersion), QStringLiteral("1"));
    EXPECT_EQ(Cell(measurement, Column::colInit), m_session.GetUserByDataID(m_annaDataId).Initial());
    EXPECT_EQ(Cell(measurement, Column::colOwnedBy), QString::number(m_annaDataId));

    // The value column joins value and unit, so 90 with "/min" reads "90 /min", and chosen texts
    // are joined by commas before the unit. The item without a value stays blank.
    const struct {
        int child;
        const char* value;
        QString time;
        bool deviating;
    } items[] = {
        {0, "90 /min", TimeToShortStr(QTime(8, 0)), true},
        {1, "Pollen, Nuts pts", QString(), false},
        {2, "", QString(), false},
    };
    for (const auto& item : items) {
        const TZVTreeListRow* row = measurement->GetChild(item.child);
        EXPECT_EQ(Cell(row, Column::colValue), QString::fromUtf8(item.value)) << item.child;
        EXPECT_EQ(Cell(row, Column::colTime), item.time) << item.child;
        // Only a deviating item is given a font colour; the others keep an invalid one, which
        // means the default.
        EXPECT_EQ(row->GetFontColor().isValid(), item.deviating) << item.child;
        EXPECT_EQ(Cell(row, Column::colDataRowID), QString::number(newer));
        // The empty version is what tells an item row from a measurement row when the toolbar is
        // updated.
        EXPECT_TRUE(Cell(row, Column::colVersion).isEmpty());
        EXPECT_TRUE(Cell(row, Column::colDate).startsWith(QStringLiteral("   ")));
    }
    EXPECT_EQ(Cell(measurement->GetChild(0), Column::colTermID), QString::number(m_pulse.id));

    TZVTreeListRow* second = RowOf(*overview, older);
    EXPECT_TRUE(second->GetHasChildren());
    EXPECT_EQ(second->GetChildCount(), 0) << "items are read when the row is first expanded";
    // Called twice on purpose: the second call must find the child already there and add nothing,
    // so one child remains and not two.
    overview->LoadItems(*second);
    overview->LoadItems(*second);
    EXPECT_EQ(second->GetChildCount(), 1);
}

TEST_P(MeasurementOverViewTest, AsManyMeasurementsAsTheSettingSaysAreExpanded)
{
    AddTwo();
    // With two measurements, a setting of 3 can open only two, 1 opens the first and 0 opens none.
    const struct {
        int nodes;
        int expanded;
    } cases[] = {{3, 2}, {1, 1}, {0, 0}};
    for (const auto& c : cases) {
        // Must be written before the frame is opened; each case therefore opens an overview of its
        // own.
        Settings().SetNodesToExpand(c.nodes);
        auto* overview = Overview();
        ASSERT_NE(overview, nullptr);
        int expanded = 0;
        // A measurement counts as expanded when it has children, since its items are added only on
        // expansion.
        for (int index = 0; index < overview->List().GetRowCount(); ++index)
            if (const TZVTreeListRow* row = overview->List().GetRow(index); row->GetLevel() == 0 && row->GetChildCount() > 0)
                ++expanded;
        EXPECT_EQ(expanded, c.expanded) << c.nodes;
    }
}

TEST_P(MeasurementOverViewTest, TheSortOrdersComeFromTheSettingsAndGoBackToThem)
{
    AddTwo();
    // 1 is the position of the ascending button in both groups.
    Settings().SetMeasuremSortOrder(1);
    Settings().SetItemSortOrder(1);
    auto* overview = Overview();
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(Control<QRadioButton>(*overview, "rdoMDateAscending")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(*overview, "rdoIDateAscending")->isChecked());
    // Ascending order puts Older on top, so it is the one that gets expanded, with its single
    // pulse.
    EXPECT_EQ(Names(*overview), QStringList({"Older", "  Pulse", "Newer"}));

    // click sends the clicked signal and so reloads the list, which setChecked would not do.
    Control<QRadioButton>(*overview, "rdoMDateDesc")->click();
    Control<QRadioButton>(*overview, "rdoISortOrder")->click();
    EXPECT_EQ(Names(*overview).first(), QStringLiteral("Newer"));
    // Saving into a fresh item shows that the values come from the buttons and not from the
    // settings written above: 0 is date descending, 2 is creation order.
    TRegItem item(QStringLiteral("miMeasurement"));
    overview->SaveUserSettings(item);
    const TZVMeasurementSettings saved(&item);
    EXPECT_EQ(saved.GetMeasuremSortOrder(), 0);
    EXPECT_EQ(saved.GetItemSortOrder(), 2);
}

TEST_P(MeasurementOverViewTest, AnItemRowDisablesSignAndDeleteAndKeepsItsMeasurementPreviewed)
{
    // The preview follows the selection by a timer, so the test moves the clock by hand instead of
    // waiting.
    test::ManualTimers timers;
    const auto [older, newer] = AddTwo();
    auto* overview = Overview();
    ASSERT_NE(overview, nullptr);
    // The panel has to be open, as a minimized one is cleared and not rendered.
    overview->PreViewSlide()->Button()->SetMiniMized(false);
    timers.Advance(1000);
    EXPECT_TRUE(Enabled(*overview, "btnSign"));
    EXPECT_TRUE(Enabled(*overview, "btnDelete"));
    EXPECT_TRUE(overview->Preview().RichView()->toPlainText().contains(QStringLiteral("Newer")));

    // Row 0 is the measurement Newer; one Down key moves to row 1, its pulse. Real key events are
    // sent so that the selection changes the way a user changes it.
    overview->List().SetSelectedIndex(0);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(&overview->List().GetGrid(), &key);
    }
    ASSERT_EQ(overview->List().GetSelectedIndex(), 1);
    // Clicked before the timer has run: the command must already name the newly selected item.
    Control<QToolButton>(*overview, "btnGraph")->click();
    timers.Advance(1000);
    EXPECT_FALSE(Enabled(*overview, "btnSign"));
    EXPECT_FALSE(Enabled(*overview, "btnDelete"));
    EXPECT_TRUE(Enabled(*overview, "btnView"));
    // The item row carries the id of its measurement, so the preview still shows the whole of
    // Newer.
    EXPECT_TRUE(overview->Preview().RichView()->toPlainText().contains(QStringLiteral("Newer")));
    EXPECT_EQ(m_executed.last(), QStringLiteral("miMeasurement;mcCustom2;vsView:%1:TermId|%2").arg(newer).arg(m_pulse.id));
}

// Newer is selected after opening, so Edit and View carry its id while New carries -1. Graph ends
// in an empty term, because a measurement row has none.
TEST_P(MeasurementOverViewTest, TheRowCommandsNameTheSelectedMeasurement)
{
    const auto [older, newer] = AddTwo();
    auto* overview = Overview();
    ASSERT_NE(overview, nullptr);
    const struct {
        const char* button;
        QString command;
    } cases[] = {
        {"btnNew", QStringLiteral("miMeasurement;mcNew;vsNew:-1:")},
        {"btnEdit", QStringLiteral("miMeasurement;mcEdit;vsEdit:%1:").arg(newer)},
        {"btnView", QStringLiteral("miMeasurement;mcView;vsView:%1:").arg(newer)},
        {"btnGraph", QStringLiteral("miMeasurement;mcCustom2;vsView:%1:TermId|").arg(newer)},
    };
    for (const auto& c : cases) {
        // Cleared for each button so that the comparison sees this click's command alone.
        m_executed.clear();
        Control<QToolButton>(*overview, c.button)->click();
        EXPECT_EQ(m_executed, QStringList({c.command})) << c.button;
    }
}

TEST_P(MeasurementOverViewTest, TheTimeSeriesGetsTheTermsOfTheCheckedItemsElseOfTheSelectedMeasurement)
{
    const auto [older, newer] = AddTwo();
    auto* overview = Overview();
    ASSERT_NE(overview, nullptr);
    // Builds the expected command with the terms sorted as text, not as numbers, so 10 would come
    // before 9.
    const auto command = [](QList<int> terms) {
        QStringList texts;
        for (const int term : terms)
            texts << QString::number(term);
        texts.sort();
        QString text = QStringLiteral("miTimeSerie;mcOverView;-1:FromMeas|");
        for (const QString& term : texts)
            text += QStringLiteral("<i>%1</i>¤13¤10").arg(term);
        return text;
    };
    // Nothing is checked yet, so all three terms of the selected measurement are taken.
    Control<QToolButton>(*overview, "btnGrid")->click();
    EXPECT_EQ(m_executed, QStringList({command({m_pulse.id, m_allergy.id, m_position.id})}));

    // Older is not expanded at first; without this call it would have no child to check below.
    overview->LoadItems(*RowOf(*overview, older));
    TZVTreeListRow* newest = RowOf(*overview, newer);
    // A checked measurement has no term of its own and must add nothing to the command.
    newest->SetChecked(true);
    newest->GetChild(0)->SetChecked(true);
    newest->GetChild(1)->SetChecked(true);
    RowOf(*overview, older)->GetChild(0)->SetChecked(true);
    m_executed.clear();
    Control<QToolButton>(*overview, "btnGrid")->click();
    EXPECT_EQ(m_executed, QStringList({command({m_pulse.id, m_allergy.id})})) << "the pulse of both measurements once";
}

TEST_P(MeasurementOverViewTest, SigningSignsTheCheckedMeasurementsOnly)
{
    const auto [older, newer] = AddTwo();
    auto* overview = Overview();
    ASSERT_NE(overview, nullptr);
    // Newer is the selected measurement and one of its items is checked, yet only Older may be
    // signed: a checked measurement takes the place of the selection, and a checked item does not
    // stand for its measurement.
    RowOf(*overview, older)->SetChecked(true);
    RowOf(*overview, newer)->GetChild(0)->SetChecked(true);
    Control<QToolButton>(*overview, "btnSign")->click();
    EXPECT_EQ(m_messages.Drain(), QStringList({QStringLiteral("%1:%2").arg(WM_DATAROW_SIGNED).arg(older)}));
    // Asks the facade and not the list, so it proves what was stored.
    const auto signedBy = [this](int id) {
        const auto [measurement, items, values] = FacadeProxy::Call(Anna(), GetMeasurement, id);
        return measurement->FieldByName(QStringLiteral("SignedBy")).AsInteger();
    };
    EXPECT_EQ(signedBy(older), m_annaDataId);
    EXPECT_NE(signedBy(newer), m_annaDataId);
    // The row is looked up anew because signing has reloaded the list; its sign image must now be
    // set.
    EXPECT_NE(RowOf(*overview, older)->GetCell(Column::colSign)->GetImageIndex(), -1);
}

TEST_P(MeasurementOverViewTest, DeletingAsksFirstAndCancelKeepsTheMeasurements)
{
    const auto [older, newer] = AddTwo();
    auto* overview = Overview();
    ASSERT_NE(overview, nullptr);
    // With nothing checked the dialog speaks of the selected registration. After Cancel all five
    // rows, two measurements and three items, must still be there.
    m_dialogs.AnswerMessage(mrCancel);
    Control<QToolButton>(*overview, "btnDelete")->click();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete selected registration?"));
    EXPECT_EQ(Names(*overview).size(), 5);

    // Two checked measurements put their number into the question.
    RowOf(*overview, older)->SetChecked(true);
    RowOf(*overview, newer)->SetChecked(true);
    m_dialogs.AnswerMessage(mrOk);
    Control<QToolButton>(*overview, "btnDelete")->click();
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete 2 registrations?"));
    for (const int id : {older, newer})
        EXPECT_TRUE(m_messages.Drain().contains(QStringLiteral("%1:%2").arg(WM_DATAROW_DELETED).arg(id))) << id;
    EXPECT_EQ(overview->List().GetRowCount(), 0);
    EXPECT_FALSE(Enabled(*overview, "btnEdit"));
    // The list being empty is not enough: the facade must have no measurements left for this
    // patient and journal type either.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetMeasurementList, kPatient, m_primary)->RecordCount(), 0);
}

TEST_P(MeasurementOverViewTest, TheListPrintsEveryMeasurementWithItsItemsAndChosenValues)
{
    AddTwo();
    auto* overview = Overview();
    ASSERT_NE(overview, nullptr);
    overview->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, QStringLiteral("Measurement_List1"));
    EXPECT_FALSE(m_printed[0].directPrint);
    // Two measurements in the main rows, with their four items in the extra rows named Items,
    // although only one measurement is expanded on screen.
    EXPECT_EQ(m_printed[0].mainRows.size(), 2);
    QStringList values;
    for (const auto& item : m_printed[0].extraRows.value(QStringLiteral("Items")))
        values << item.value(kTermValue);
    // Sorted so that the check does not depend on the order of the items. The choices arrive as
    // "Pollen, Nuts" without a unit, and the item without a value as an empty text.
    values.sort();
    EXPECT_EQ(values, QStringList({"", "64", "90", "Pollen, Nuts"}));
}

// An empty result is not a failed one: the frame stays open and New can be used.
TEST_P(MeasurementOverViewTest, ACasebookWithoutMeasurementsOffersOnlyNewAndPrintsNothing)
{
    auto* overview = Overview();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->List().GetRowCount(), 0);
    EXPECT_TRUE(Enabled(*overview, "btnNew"));
    for (const char* button : {"btnEdit", "btnView", "btnSign", "btnDelete"})
        EXPECT_FALSE(Enabled(*overview, button)) << button;
    EXPECT_FALSE(overview->CanCopyLink());
    // Cleared so that the check below sees only what the click on btnGrid sends, which must be
    // nothing with no rows in the list.
    m_executed.clear();
    Control<QToolButton>(*overview, "btnGrid")->click();
    EXPECT_TRUE(m_executed.isEmpty());
    overview->Print();
    EXPECT_TRUE(m_printed.isEmpty());
}

// Repeats every test of the fixture for each backend and names the runs after it.
INSTANTIATE_TEST_SUITE_P(Backends, MeasurementOverViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
