/*
 * Opens the edit frame on a stored appointment in a real X window, saves a screenshot of the whole
 * screen, and then samples the week planner's pixels to check that something was painted. The
 * database rows must exist before Open, and the window must be exposed before anything is grabbed.
 */
#include "AppointmentEditFixture.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::kMonday;

// The edit frame on a real X server, as a user sees it; the screenshot stays beside the test.
class AppointmentDesktopTest : public test::AppointmentEditTest {};

TEST_P(AppointmentDesktopTest, TheFrameShowsTheParticipantsWeekBesideTheDetails)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server; ctest runs this under run-on-xvfb";
    AddPeriod(m_norrby, m_anna, false, kMonday, kMonday.addDays(30), 7, 1,
              {{m_visit, 0, 480, 30, 6}, {m_visit, 1, 480, 30, 6}, {m_phone, 2, 780, 15, 8}});
    // The id of this 13:00 to 13:45 appointment is dropped, as it only fills the week; the frame
    // opens on the next one.
    Store(QDateTime(kMonday.addDays(1), QTime(13, 0)), 45);
    const QString id = Store(QDateTime(kMonday, QTime(10, 0)), 30);
    TfrmplannerEdit& frame = Open(StoredAppointmentParams(id));
    frame.resize(1200, 860);
    frame.move(20, 20);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    // Exposure alone does not mean that painting has finished, so events run for another 200 ms
    // before the grab.
    QTest::qWait(200);
    EXPECT_TRUE(frame.WeekPlanner().isVisible());
    EXPECT_EQ(frame.WeekPlanner().ResourceCount(), 1);
    EXPECT_EQ(frame.ShownUnitID(), m_norrby);

    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    ASSERT_TRUE(screen.save(QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath("appointment-edit.png"), "PNG"));
    // The week planner paints the stored appointments in their type's colour.
    const QImage planner = frame.WeekPlanner().grab().toImage();
    QSet<QRgb> colours;
    // Every seventh pixel each way is enough: a 700 by 490 image gives 100 * 70 = 7000 samples.
    for (int y = 0; y < planner.height(); y += 7)
        for (int x = 0; x < planner.width(); x += 7)
            colours.insert(planner.pixel(x, y));
    // At least five distinct colours are needed; a blank planner would give one.
    EXPECT_GT(colours.size(), 4);
}

INSTANTIATE_TEST_SUITE_P(Backends, AppointmentDesktopTest, ::testing::Values(test::AllBackends().front()),
                         test::BackendParamName);

} // namespace
} // namespace qor
