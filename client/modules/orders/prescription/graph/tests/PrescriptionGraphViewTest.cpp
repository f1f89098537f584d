/*
 * Tests the graph frame as the module opens it, from the registered maker and the Graph command to
 * the finished widgets. The tests find labels and zoom buttons by object name and bars by class,
 * then drive the frame by clicks, notifications and bus messages. The clock stands at 15 June
 * 2026, which fixes the axis and the open ends.
 */
#include "BusMessages.h"
#include "ManualClock.h"
#include "MedicationGraphTesting.h"
#include "OpenModuleCommand.h"
#include "PrescriptionFixture.h"
#include "PrescriptionFrames.h"
#include "PrescriptionGraphFrames.h"
#include "PrescriptionSettings.h"
#include "Prescription_GraphView.h"
#include "RegItem.h"
#include "ZVApplicationEvents.h"
#include "ZVBusDispatcher.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

class PrescriptionGraphViewTest : public PrescriptionCasebookTest {
protected:
    void SetUp() override
    {
        PrescriptionCasebookTest::SetUp();
        // When the base set-up has skipped the test, no frame will be opened and nothing needs
        // registering.
        if (!IsSkipped())
            RegisterPrescriptionGraphFrames();
    }
    void TearDown() override
    {
        // The maker is set through a static call and outlives the fixture, so an empty one is put
        // back for the tests that follow.
        PrescriptionFrameMakers::Set(TPrescriptionFrame::Graph, {});
        PrescriptionCasebookTest::TearDown();
    }

    // The graph the module makes for the overview's "Graph", initialised.
    std::unique_ptr<TfrmPrescriptionGraphView> Open()
    {
        TZVOpenModuleCommand command;
        command.Parse(TZVPrescriptionData::GraphCommandText());
        return OpenGraphFrame<TfrmPrescriptionGraphView>(*m_module, m_party, command);
    }

    // The header holds the year labels too, so the name prefix picks out the months. The texts
    // come in the order in which the labels were created.
    static QStringList MonthTexts(const TfrmPrescriptionGraphView& graph)
    {
        QStringList texts;
        for (const QLabel* label : graph.Header().findChildren<QLabel*>())
            if (label->objectName().startsWith(QLatin1String("lblMonth")))
                texts << label->toolTip();
        return texts;
    }

    static QList<TArrowShape*> Bars(const TfrmPrescriptionGraphView& graph) { return graph.Chart().findChildren<TArrowShape*>(); }

    const QDate m_today{2026, 6, 15};
    // Initialised from m_today, so it must stay declared after it.
    ManualClock m_clock{QDateTime(m_today, QTime(11, 0))};
};

TEST_P(PrescriptionGraphViewTest, DrawsABarPerRowUnderItsDrugAndMonthsNamedByZoom)
{
    AddMedication(1, QStringLiteral("Alvedon"), QDate(2026, 5, 10));
    AddMedication(2, QStringLiteral("Ipren"), QDate(2026, 5, 20), QDate(2026, 6, 1));
    auto graph = Open();
    ASSERT_EQ(Bars(*graph).size(), 2);
    // Label names count from 0, so lblName1 is the second drug.
    EXPECT_EQ(graph->NamePanel().findChild<QLabel*>(QStringLiteral("lblName1"))->text(), QStringLiteral("Ipren"));
    const QLocale locale;
    const QStringList shortNames{locale.monthName(5, QLocale::ShortFormat), locale.monthName(6, QLocale::ShortFormat),
                                 locale.monthName(7, QLocale::ShortFormat)};
    EXPECT_EQ(MonthTexts(*graph), shortNames);
    // Read at zoom 1, before the click, as the base for the width check below.
    const int narrow = graph->Chart().width();

    graph->findChild<QRadioButton*>(QStringLiteral("rbZoom2"))->click();
    EXPECT_EQ(graph->Zoom(), 2);
    EXPECT_EQ(MonthTexts(*graph).value(0), locale.monthName(5, QLocale::LongFormat));
    // Only the part beyond 4 pixels grows with the zoom: a width of 104 would become 204.
    EXPECT_EQ(graph->Chart().width(), 2 * (narrow - 4) + 4);
    const TArrowShape* open = Bars(*graph).at(0);
    EXPECT_TRUE(open->Arrow());
    // 10 May is 9 days after the axis start of 1 May; with the margin of 4 that gives 26 pixels at
    // zoom 2.
    EXPECT_EQ(open->x(), 2 * (9 + 4));
    EXPECT_FALSE(Bars(*graph).at(1)->Arrow());
}

TEST_P(PrescriptionGraphViewTest, TheHeaderNamesTheYearOverEveryJanuaryAndJuly)
{
    AddMedication(1, QStringLiteral("Alvedon"), QDate(2025, 5, 10));
    auto graph = Open();
    QStringList years;
    for (const QLabel* label : graph->Header().findChildren<QLabel*>())
        if (label->objectName().startsWith(QLatin1String("lblYear")))
            years << label->objectName() + u'=' + label->text();
    // Sorting makes the check independent of the order in which the labels were created.
    years.sort();
    EXPECT_EQ(years, (QStringList{"lblYear202507=2025", "lblYear202601=2026", "lblYear202607=2026"}));
}

TEST_P(PrescriptionGraphViewTest, ColoursAndZoomComeFromTheSettingsAgainWhenTheyAreSaved)
{
    AddMedication(1, QStringLiteral("Alvedon"), QDate(2026, 5, 10));
    auto graph = Open();
    TZVPrescriptionSettings settings(PrescriptionSettingsRoot(*m_session.Settings()));
    settings.SetGrafBarColor(1, 0x0000ff); // red as a Windows colour
    // Stored zoom 2 is the graph's zoom 3, as settings count from 0.
    settings.SetGrafZoom(2);
    // Nothing is read again until this value arrives; it must equal kSettingsSaved in the view.
    graph->DoModuleNotify(77);
    EXPECT_EQ(graph->Zoom(), 3);
    EXPECT_TRUE(graph->findChild<QRadioButton*>(QStringLiteral("rbZoom3"))->isChecked());
    ASSERT_EQ(Bars(*graph).size(), 1);
    // A medication without an end date is current and continuous, and takes its colour from
    // setting 1.
    EXPECT_EQ(Bars(*graph).at(0)->Color(), QColor(Qt::red));
}

TEST_P(PrescriptionGraphViewTest, DataRowMessagesRedrawAndTheGraphCommandIsTheSameFrame)
{
    auto graph = Open();
    EXPECT_TRUE(Bars(*graph).isEmpty());
    EXPECT_TRUE(graph->IsSameCommand(QStringLiteral("Graph")));
    EXPECT_FALSE(graph->IsSameCommand(QStringLiteral("Edit")));
    TZVModuleParamCommand request;
    // The row ID must not matter; only the parameter text decides, in lower case too.
    request.SetDataRowID(12);
    request.ParamList().SetText(QStringLiteral("graph"));
    EXPECT_TRUE(graph->IsSameCommand(request.ToString())) << "any request for the graph";
    request.ParamList().SetText(QStringLiteral("Edit"));
    EXPECT_FALSE(graph->IsSameCommand(request.ToString()));
    EXPECT_EQ(graph->GetSettingsPrefix(), QStringLiteral("Graph"));
    AddMedication(1, QStringLiteral("Alvedon"), QDate(2026, 5, 10));
    // The bar can only appear through this message, as nothing else asks the open frame to draw
    // after the row was added.
    graph->DoBusMessage(WM_DATAROW_ADDED, TModuleID::miPrescription, 1);
    EXPECT_EQ(Bars(*graph).size(), 1);
}

TEST_P(PrescriptionGraphViewTest, ARowMessageRedrawsOnceForTheMessagesQueuedWhileTheGraphWasHidden)
{
    auto graph = Open();
    graph->hide();
    for (int dataRowId : {1, 2, 3})
        ApplicationBus().Post(WM_DATAROW_CHANGED, ModuleIDToInt(TModuleID::miPrescription), dataRowId);
    // Runs the event loop's deliveries while the frame is still hidden, so the three messages stay
    // waiting in its queue.
    QCoreApplication::sendPostedEvents();
    // Added after the messages were posted, so the bar shows that the redraw took place after this
    // point.
    AddMedication(1, QStringLiteral("Alvedon"), QDate(2026, 5, 10));
    graph->show();
    graph->Events().FlushMessages();
    // The second flush would handle any message left over. Since the newest goes first, a leftover
    // 2 or 1 would then be the last message instead of 3.
    graph->Events().FlushMessages();
    ASSERT_TRUE(graph->Events().GetLastMessage().has_value());
    EXPECT_EQ(graph->Events().GetLastMessage()->LParam, 3) << "the newest went first and took the others with it";
    EXPECT_EQ(Bars(*graph).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionGraphViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
