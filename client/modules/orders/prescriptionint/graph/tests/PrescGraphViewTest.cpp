/*
 * Runs the prescription graph against real saved rows, on each backend the casebook offers. The
 * fixture installs the graph maker, saves prescriptions through the facade and opens the frame by
 * the same module command a user request would carry. The tests then compare bar kinds, end dates,
 * arrows and hints, the colour taken from settings, and which commands match an open graph. Dates
 * hang on a manual clock fixed at 15 June 2026, so rows must be added before Open reads them.
 */
#include "DataSet.h"
#include "FacadeProxy.h"
#include "MedicationGraphTesting.h"
#include "ManualClock.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PrescCasebookTest.h"
#include "PrescFacade.h"
#include "PrescFrames.h"
#include "PrescSettings.h"
#include "Presc_GraphView.h"
#include "RegItem.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace PrescFacade::Fields;
using Kind = TGraphBarKind;

class PrescGraphViewTest : public PrescCasebookTest {
protected:
    void SetUp() override
    {
        PrescCasebookTest::SetUp();
        // A skip in the base SetUp does not stop this function, so the registration is guarded
        // here.
        if (!IsSkipped())
            RegisterPrescGraphFrames();
    }
    void TearDown() override
    {
        // The maker is held outside the fixture, so an empty one replaces it to keep the
        // registration from reaching later tests.
        PrescFrameMakers::Set(TPrescFrame::Graph, {});
        PrescCasebookTest::TearDown();
    }

    // The defaults leave a date invalid, which Add reads as "no end" or "not cancelled".
    struct Row {
        const char* name;
        QDate start;
        QDate end = {};
        bool whenNecessary = false;
        QDate canceled = {};
    };
    void Add(const Row& row)
    {
        const FacadeDataSet data = NewRow(QString::fromUtf8(row.name));
        data->Edit();
        data->FieldByName(kForm).SetAsString(QStringLiteral("Tablet"));
        data->FieldByName(kStrength).SetAsString(QStringLiteral("500 mg"));
        data->FieldByName(kShortDosage).SetAsString(QStringLiteral("1x3"));
        data->FieldByName(kStartDate).SetAsDateTime(row.start.startOfDay());
        if (row.end.isValid())
            data->FieldByName(kEndDate).SetAsDateTime(row.end.startOfDay());
        data->FieldByName(kWhenNecessary).SetAsBoolean(row.whenNecessary);
        data->Post();
        // The row is saved first because cancelling needs the id that saving returns.
        const int id = FacadeProxy::Call(Anna(), PrescFacade::SavePrescription, *data);
        if (row.canceled.isValid())
            FacadeProxy::Call(Anna(), PrescFacade::CancelPrescription, id, 1, m_annaUserId, row.canceled.startOfDay(),
                              QStringLiteral("stopped"));
    }

    // The graph the module makes for mcOverView with "graph", initialised.
    std::unique_ptr<TfrmPrescGraphView> Open()
    {
        TZVOpenModuleCommand command;
        command.SetCommand(TModuleCommand::mcOverView);
        command.ParamCommand().SetParamsText(QStringLiteral("graph"));
        return OpenGraphFrame<TfrmPrescGraphView>(*m_module, m_party, command);
    }

    // The drug's bar; a test failure when there is none.
    static TGraphBar BarOf(const TfrmPrescGraphView& graph, const QString& name)
    {
        const TGraphBar* bar = BarOfDrug(graph.Graph(), name);
        return bar ? *bar : TGraphBar();
    }

    const QDate m_today{2026, 6, 15};
    // The rules draw open rows 30 days ahead, so this is 15 July 2026.
    const QDate m_openEnd = m_today.addDays(30);
    ManualClock m_clock{QDateTime(m_today, QTime(11, 0))};
};

TEST_P(PrescGraphViewTest, WhenNecessaryRowsHaveTheirOwnKindsAndARowEndingTodayHasEnded)
{
    // The rows cover open, ended, future and cancelled prescriptions, with and without "when
    // necessary". Ipren ends on the clock's own day to pin down that such a row has already
    // expired.
    const Row rows[] = {
        {"Alvedon", QDate(2026, 5, 10)},
        {"Ipren", QDate(2026, 5, 20), QDate(2026, 6, 15)},
        {"Kodein", QDate(2026, 5, 1), QDate(2026, 8, 30)},
        {"Loratadin", QDate(2026, 5, 1), {}, true},
        {"Morfin", QDate(2026, 5, 1), QDate(2026, 6, 20), true},
        {"Nitrolingual", QDate(2026, 5, 1), QDate(2026, 6, 1), true},
        {"Panodil", QDate(2026, 4, 2), {}, false, QDate(2026, 6, 1)},
    };
    for (const Row& row : rows)
        Add(row);
    auto graph = Open();
    // A bar is a TArrowShape whether or not it ends in an arrow, so seven rows give seven shapes.
    ASSERT_EQ(graph->Chart().findChildren<TArrowShape*>().size(), 7);
    // Kodein ends on 30 August, past the drawn limit of 15 July, so its bar is cut there and gets
    // an arrow. Morfin ends on 20 June, inside the limit, and keeps its own end without one.
    // Panodil has no end date but was cancelled on 1 June, so it stays continuous in kind,
    // expired, and stops at the cancellation.
    struct Case {
        const char* name;
        Kind kind;
        QDate end;
        bool arrow;
    } cases[] = {
        {"Alvedon", Kind::CurrentContinuous, m_openEnd, true},
        {"Ipren", Kind::ExpiredTemporary, m_today, false},
        {"Kodein", Kind::CurrentTemporary, m_openEnd, true},
        {"Loratadin", Kind::CurrentWhenNecessary, m_openEnd, true},
        {"Morfin", Kind::CurrentWhenNecessary, QDate(2026, 6, 20), false},
        {"Nitrolingual", Kind::ExpiredWhenNecessary, QDate(2026, 6, 1), false},
        {"Panodil", Kind::ExpiredContinuous, QDate(2026, 6, 1), false},
    };
    for (const Case& c : cases) {
        const TGraphBar bar = BarOf(*graph, QString::fromUtf8(c.name));
        EXPECT_EQ(bar.kind, c.kind) << c.name;
        EXPECT_EQ(bar.end, c.end) << c.name;
        EXPECT_EQ(bar.arrow, c.arrow) << c.name;
    }
    // A row past its end date reads "from ... to", while a cancelled one reads "from ...
    // discontinued" with the cancellation date.
    EXPECT_EQ(BarOf(*graph, QStringLiteral("Ipren")).hint,
              QStringLiteral("Ipren, Tablet, 500 mg\n1x3, from %1 to %2").arg(HintDate(QDate(2026, 5, 20)), HintDate(m_today)));
    EXPECT_EQ(BarOf(*graph, QStringLiteral("Panodil")).hint,
              QStringLiteral("Panodil, Tablet, 500 mg\n1x3, from %1 discontinued %2")
                  .arg(HintDate(QDate(2026, 4, 2)), HintDate(QDate(2026, 6, 1))));
}

TEST_P(PrescGraphViewTest, ColoursComeFromTheSettingsAndOnlyGraphIsTheSameCommand)
{
    // The stored colour has red in its low byte, so 0x0000ff must come out as Qt::red. Index 2 is
    // the colour of a current "when necessary" bar, the kind Loratadin gets below.
    TZVPrescSettings(PrescSettingsRoot(*m_session.Settings())).SetGrafBarColor(2, 0x0000ff);
    Add({"Loratadin", QDate(2026, 5, 1), {}, true});
    auto graph = Open();
    // The colours are loaded before the refresh whose bar is checked.
    graph->LoadUserSettings(*PrescSettingsRoot(*m_session.Settings()));
    graph->RefreshData();
    EXPECT_EQ(graph->Zoom(), 1);
    ASSERT_EQ(graph->Chart().findChildren<TArrowShape*>().size(), 1);
    EXPECT_EQ(graph->Chart().findChildren<TArrowShape*>().at(0)->Color(), QColor(Qt::red));
    EXPECT_EQ(graph->findChild<QWidget*>(QStringLiteral("btnSettings")), nullptr);
    EXPECT_TRUE(graph->IsSameCommand(QStringLiteral("graph")));
    EXPECT_FALSE(graph->IsSameCommand(QString()));
    EXPECT_EQ(graph->GetSettingsPrefix(), QStringLiteral("Graph"));
}

TEST_P(PrescGraphViewTest, TheGraphRequestsOfTheOverviewAndTheModuleFindTheOpenGraph)
{
    auto graph = Open();
    // The view state travels in the same command string as the parameters, so both states are
    // tried to show that it does not affect the match.
    for (const TViewState viewState : {TViewState::vsView, TViewState::vsNone}) {
        TZVModuleParamCommand request;
        request.SetViewState(viewState);
        request.ParamList().SetText(QStringLiteral("graph"));
        EXPECT_TRUE(graph->IsSameCommand(request.ToString())) << request.ToString().toStdString();
        request.ParamList().SetText(QStringLiteral("Edit"));
        EXPECT_FALSE(graph->IsSameCommand(request.ToString())) << request.ToString().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescGraphViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
