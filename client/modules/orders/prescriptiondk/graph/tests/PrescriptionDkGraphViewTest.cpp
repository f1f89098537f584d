#include "BusMessages.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "MedicationGraphTesting.h"
#include "ManualClock.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PrescDkFacade.h"
#include "PrescriptionDkFrames.h"
#include "PrescriptionDkServerFixture.h"
#include "PrescriptionDkSettings.h"
#include "PrescriptionDk_GraphView.h"
#include "RegItem.h"

#include <QLabel>
#include <QLocale>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace PrescDkFacade::Fields;
using Kind = TGraphBarKind;

class PrescriptionDkGraphViewTest : public PrescriptionDkServerCasebookTest {
protected:
    void SetUp() override
    {
        PrescriptionDkServerCasebookTest::SetUp();
        if (!IsSkipped())
            RegisterPrescriptionDkGraphFrames();
    }
    void TearDown() override
    {
        PrescriptionDkFrameMakers::Set(TPrescriptionDkFrame::Graph, {});
        PrescriptionDkServerCasebookTest::TearDown();
    }

    // A row of Søren's casebook; an invalid start leaves StartDate empty.
    void Add(const QString& name, const QDate& start, const QDate& end = {}, const QDate& canceled = {})
    {
        const FacadeDataSet row = NewPrescriptionRow({.name = name, .end = end});
        row->Edit();
        row->FieldByName(kForm).SetAsString(QStringLiteral("tabletter"));
        row->FieldByName(kStrengthNum).SetAsFloat(500);
        row->FieldByName(kStrengthUnit).SetAsString(QStringLiteral("mg"));
        if (start.isValid())
            row->FieldByName(kStartDate).SetAsDateTime(start.startOfDay());
        else
            row->FieldByName(kStartDate).Clear();
        row->Post();
        const int id = FacadeProxy::Call(Anna(), PrescDkFacade::SavePrescription, *row);
        if (canceled.isValid())
            FacadeProxy::Call(Anna(), PrescDkFacade::CancelPrescription, id, 1, m_annaUserId, canceled.startOfDay(),
                              QStringLiteral("stopped"));
    }

    // The graph the module makes for its "Graph" command, initialised.
    std::unique_ptr<TfrmPrescriptionDkGraphView> Open()
    {
        TZVOpenModuleCommand command;
        command.Parse(TZVPrescriptionDkData::GraphCommandText());
        return OpenGraphFrame<TfrmPrescriptionDkGraphView>(*m_module, m_party, command);
    }

    static QList<TArrowShape*> Shapes(const TfrmPrescriptionDkGraphView& graph)
    {
        return graph.Chart().findChildren<TArrowShape*>();
    }

    // The drug's bar; a test failure when there is none.
    static TGraphBar BarOf(const TfrmPrescriptionDkGraphView& graph, const QString& name)
    {
        const TGraphBar* bar = BarOfDrug(graph.Graph(), name);
        return bar ? *bar : TGraphBar();
    }

    const QDate m_today{2026, 6, 15};
    const QDate m_openEnd = m_today.addDays(30);
    ManualClock m_clock{QDateTime(m_today, QTime(11, 0))};
};

TEST_P(PrescriptionDkGraphViewTest, EachRowIsABarOfItsKindUpToItsEndOrThirtyDaysAfterToday)
{
    Add(QStringLiteral("Alvedon"), QDate(2026, 5, 10));
    Add(QStringLiteral("Ipren"), QDate(2026, 5, 20), m_today);
    Add(QStringLiteral("Kodein"), QDate(2026, 5, 1), m_today.addDays(60));
    Add(QStringLiteral("Panodil"), QDate(2026, 4, 2), QDate(2026, 6, 30), QDate(2026, 6, 1));
    Add(QStringLiteral("Zyrtec"), QDate(2026, 4, 2), QDate(2026, 6, 10));
    auto graph = Open();
    ASSERT_EQ(Shapes(*graph).size(), 5);
    struct Case {
        const char* name;
        Kind kind;
        QDate end;
        bool arrow;
    } cases[] = {
        {"Alvedon", Kind::CurrentContinuous, m_openEnd, true},
        {"Ipren", Kind::CurrentTemporary, m_today, false}, // a row ending today still runs
        {"Kodein", Kind::CurrentTemporary, m_openEnd, true},
        {"Panodil", Kind::ExpiredTemporary, QDate(2026, 6, 1), false},
        {"Zyrtec", Kind::ExpiredTemporary, QDate(2026, 6, 10), false},
    };
    for (const Case& c : cases) {
        const TGraphBar bar = BarOf(*graph, QString::fromUtf8(c.name));
        EXPECT_EQ(bar.kind, c.kind) << c.name;
        EXPECT_EQ(bar.end, c.end) << c.name;
        EXPECT_EQ(bar.arrow, c.arrow) << c.name;
    }
    // April to July: the axis runs from the first start's month to 30 days after today.
    EXPECT_EQ(graph->Graph().Months().size(), 4);
    EXPECT_EQ(graph->Graph().AxisEnd(), m_openEnd);
    EXPECT_EQ(graph->Chart().width(), int(QDate(2026, 4, 1).daysTo(m_openEnd)) + 4 + 4);
    EXPECT_EQ(graph->Graph().TodayX(1), int(QDate(2026, 4, 1).daysTo(m_today)) + 5);
}

TEST_P(PrescriptionDkGraphViewTest, TheHintShowsStrengthByNumberDosageAndHowTheRowEnded)
{
    Add(QStringLiteral("Alvedon"), {});
    Add(QStringLiteral("Panodil"), QDate(2026, 4, 2), QDate(2026, 6, 30), QDate(2026, 6, 1));
    auto graph = Open();
    EXPECT_EQ(BarOf(*graph, QStringLiteral("Alvedon")).hint,
              QStringLiteral("Alvedon, tabletter, 500 mg\n1 tablet daglig, From not stated "));
    EXPECT_EQ(BarOf(*graph, QStringLiteral("Alvedon")).start, m_today) << "a row without start begins at its DataDate";
    EXPECT_EQ(BarOf(*graph, QStringLiteral("Panodil")).hint,
              QStringLiteral("Panodil, tabletter, 500 mg\n1 tablet daglig, From %1 discontinued %2")
                  .arg(HintDate(QDate(2026, 4, 2)), HintDate(QDate(2026, 6, 1))));
}

TEST_P(PrescriptionDkGraphViewTest, ColoursAndZoomComeFromTheSettingsAndMonthsKeepTheirShortNames)
{
    Add(QStringLiteral("Alvedon"), QDate(2026, 5, 10));
    auto graph = Open();
    TZVPrescriptionDkSettings settings(PrescriptionDkSettingsRoot(*m_session.Settings()));
    settings.SetGrafBarColor(1, 0x0000ff); // red as a Windows colour
    settings.SetGrafZoom(1);
    graph->DoModuleNotify(77);
    EXPECT_EQ(graph->Zoom(), 2);
    EXPECT_TRUE(graph->findChild<QRadioButton*>(QStringLiteral("rbZoom2"))->isChecked());
    ASSERT_EQ(Shapes(*graph).size(), 1);
    EXPECT_EQ(Shapes(*graph).at(0)->Color(), QColor(Qt::red));
    EXPECT_EQ(Shapes(*graph).at(0)->x(), 2 * (9 + 4));
    EXPECT_EQ(Shapes(*graph).at(0)->width(), 2 * int(QDate(2026, 5, 10).daysTo(m_openEnd)) + 3);
    const QLabel* may = graph->Header().findChild<QLabel*>(QStringLiteral("lblMonth202605"));
    ASSERT_NE(may, nullptr);
    EXPECT_EQ(may->toolTip(), QLocale().monthName(5, QLocale::ShortFormat));
}

TEST_P(PrescriptionDkGraphViewTest, TheOverviewsGraphRequestFindsTheOpenGraph)
{
    auto graph = Open();
    TZVModuleParamCommand request;
    request.SetViewState(TViewState::vsView);
    request.ParamList().SetText(QStringLiteral("Graph"));
    EXPECT_TRUE(graph->IsSameCommand(request.ToString())) << request.ToString().toStdString();
    request.ParamList().SetText(QStringLiteral("Edit"));
    EXPECT_FALSE(graph->IsSameCommand(request.ToString()));
}

TEST_P(PrescriptionDkGraphViewTest, OnlyTheDanishModulesRowMessagesRedrawAndGraphIsTheSameCommand)
{
    auto graph = Open();
    EXPECT_TRUE(Shapes(*graph).isEmpty());
    EXPECT_FALSE(graph->Graph().HasAxis());
    EXPECT_TRUE(graph->IsSameCommand(QStringLiteral("Graph")));
    EXPECT_FALSE(graph->IsSameCommand(QStringLiteral("Edit")));
    Add(QStringLiteral("Alvedon"), QDate(2026, 5, 10));
    graph->DoBusMessage(WM_DATAROW_ADDED, TModuleID::miPrescription, 1);
    EXPECT_TRUE(Shapes(*graph).isEmpty()) << "the Swedish module's rows are not these";
    graph->DoBusMessage(WM_DATAROW_ADDED, TModuleID::miPrescriptionDk, 1);
    EXPECT_EQ(Shapes(*graph).size(), 1);
}

TEST_P(PrescriptionDkGraphViewTest, AFacadeFailurePassesOutAndLeavesTheLastDrawing)
{
    Add(QStringLiteral("Alvedon"), QDate(2026, 5, 10));
    auto graph = Open();
    ASSERT_EQ(Shapes(*graph).size(), 1);
    m_frameData.ticket = QStringLiteral("no such ticket");
    EXPECT_ANY_THROW(graph->Draw());
    EXPECT_EQ(Shapes(*graph).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionDkGraphViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
