/*
 * Posts to a loopback service that answers byte by byte: an answer complete within the deadline
 * counts as taken, one still arriving is cut off and reported with the service's URL.
 */
#include "ServicePost.h"

#include "TricklingService.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace std::chrono_literals;

TEST(ServicePostTest, AServiceThatAnswersInTimeTakesThePost)
{
    // The service listens on /in/messages alone, so the base's last slash and the path's first
    // must become one.
    test::TricklingService service("/in/messages", 1ms, 3);
    const ServicePostAnswer answer = PostToService(service.Url(QStringLiteral("/in/")), QByteArrayLiteral("/messages"), "<m/>",
                                                   "application/xml", 5s);
    EXPECT_TRUE(answer.taken) << answer.failure.toStdString();
}

TEST(ServicePostTest, ATricklingAnswerIsCutOffAtTheDeadlineOfTheWholeCall)
{
    // Each byte comes well within the deadline; all of them would take two seconds.
    test::TricklingService service("/messages", 50ms, 40);
    QElapsedTimer timer;
    timer.start();
    const ServicePostAnswer answer = PostToService(service.Url(), QByteArrayLiteral("/messages"), "<m/>", "application/xml",
                                                   300ms);
    const qint64 elapsed = timer.elapsed();
    EXPECT_FALSE(answer.taken);
    EXPECT_TRUE(answer.failure.contains(service.Url())) << answer.failure.toStdString();
    // 300 ms rules out giving up early; 1500 ms rules out waiting for all 40 bytes at 50 ms.
    EXPECT_GE(elapsed, 300);
    EXPECT_LT(elapsed, 1500);
}

} // namespace
} // namespace qor
