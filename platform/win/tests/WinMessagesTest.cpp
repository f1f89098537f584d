#include "Error.h"
#include "WinMessages.h"

#include <QCoreApplication>
#include <QObject>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

using namespace qor;

namespace {

struct Received {
    QString receiver;
    uint msg;
    quintptr wParam;
    qintptr lParam;

    bool operator==(const Received&) const = default;
};

// Records every window message into a shared log and answers with WParam + LParam.
class Recorder : public QObject {
public:
    Recorder(QString name, std::vector<Received>& log) : m_name(std::move(name)), m_log(log) {}

    bool event(QEvent* event) override
    {
        WinMessageEvent* message = AsWinMessage(event);
        if (message == nullptr)
            return QObject::event(event);
        m_log.push_back({m_name, message->Msg(), message->WParam(), message->LParam()});
        message->SetResult(qintptr(message->WParam()) + message->LParam());
        return true;
    }

private:
    QString m_name;
    std::vector<Received>& m_log;
};

class WinMessages : public ::testing::Test {
protected:
    std::vector<Received> log;
};

TEST_F(WinMessages, PostedMessagesArriveLaterInPostingOrder)
{
    Recorder target(QStringLiteral("target"), log);
    ASSERT_TRUE(PostMessage(&target, WM_USER + 1, 10, -1));
    ASSERT_TRUE(PostMessage(&target, WM_USER + 2, 20, -2));
    ASSERT_TRUE(PostMessage(&target, WM_USER + 3, 30, -3));
    EXPECT_TRUE(log.empty()) << "a posted message is queued, not delivered at once";

    QCoreApplication::processEvents();

    const std::vector<Received> expected{
        {QStringLiteral("target"), WM_USER + 1, 10, -1},
        {QStringLiteral("target"), WM_USER + 2, 20, -2},
        {QStringLiteral("target"), WM_USER + 3, 30, -3},
    };
    EXPECT_EQ(log, expected);
}

TEST_F(WinMessages, PostToNoTargetFails)
{
    EXPECT_FALSE(PostMessage(nullptr, WM_USER, 0, 0));
}

TEST_F(WinMessages, SendDeliversAtOnceAndReturnsTheHandlersResult)
{
    Recorder target(QStringLiteral("target"), log);
    const quintptr bigWParam = quintptr(1) << 40;

    EXPECT_EQ(SendMessage(&target, WM_USER + 7, bigWParam, -5), qintptr(bigWParam) - 5);

    const std::vector<Received> expected{{QStringLiteral("target"), WM_USER + 7, bigWParam, -5}};
    EXPECT_EQ(log, expected);
}

TEST_F(WinMessages, SendWithoutHandlerOrTargetReturnsZero)
{
    QObject plain;
    EXPECT_EQ(SendMessage(&plain, WM_USER, 3, 4), 0);
    EXPECT_EQ(SendMessage(nullptr, WM_USER, 3, 4), 0);
}

TEST_F(WinMessages, MessagePendingForDeletedObjectIsDiscarded)
{
    auto* doomed = new Recorder(QStringLiteral("doomed"), log);
    Recorder survivor(QStringLiteral("survivor"), log);
    ASSERT_TRUE(PostMessage(doomed, WM_USER, 1, 1));
    ASSERT_TRUE(PostMessage(&survivor, WM_USER, 2, 2));
    delete doomed;

    QCoreApplication::processEvents();

    const std::vector<Received> expected{{QStringLiteral("survivor"), WM_USER, 2, 2}};
    EXPECT_EQ(log, expected);
}

TEST(WinMessageEvent, OnlyWindowMessagesAreRecognised)
{
    WinMessageEvent message(WM_USER, 0, 0);
    QEvent other(QEvent::User);
    EXPECT_EQ(AsWinMessage(&message), &message);
    EXPECT_EQ(AsWinMessage(&other), nullptr);
    EXPECT_EQ(AsWinMessage(nullptr), nullptr);
}

TEST(RegisterWindowMessage, SameNameInAnyCaseGivesTheSameNumber)
{
    const uint first = RegisterWindowMessage(QStringLiteral("ZV_BROADCAST_COLORCHANGE"));
    EXPECT_GE(first, 0xC000u);
    EXPECT_LE(first, 0xFFFFu);
    EXPECT_EQ(RegisterWindowMessage(QStringLiteral("ZV_BROADCAST_COLORCHANGE")), first);
    EXPECT_EQ(RegisterWindowMessage(QStringLiteral("zv_Broadcast_ColorChange")), first);
}

TEST(RegisterWindowMessage, DifferentNamesGiveDifferentNumbers)
{
    const uint a = RegisterWindowMessage(QStringLiteral("ZV_INTSRV_SHUT_DOWN"));
    const uint b = RegisterWindowMessage(QStringLiteral("ZV_INTSRV_SHUT_DOWN_2"));
    const uint c = RegisterWindowMessage(QStringLiteral("ZV_INTSRV_SHUT"));
    EXPECT_GE(std::min({a, b, c}), 0xC000u);
    EXPECT_EQ(QSet<uint>({a, b, c}).size(), 3);
}

TEST(RegisterWindowMessage, EmptyNameIsRefused)
{
    EXPECT_THROW(RegisterWindowMessage(QString()), Exception);
}

TEST(RegisterWindowMessage, ThreadsRegisteringTheSameNamesAgree)
{
    constexpr int kThreads = 8;
    constexpr int kNames = 200;
    std::vector<std::vector<uint>> numbers(kThreads, std::vector<uint>(kNames));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &numbers] {
            std::vector<int> order(kNames);
            std::iota(order.begin(), order.end(), 0);
            std::shuffle(order.begin(), order.end(), std::mt19937(unsigned(t)));
            for (int i : order) {
                const QString name = QStringLiteral("ThreadedMessage%1").arg(i);
                numbers[t][i] = RegisterWindowMessage(t % 2 ? name.toUpper() : name);
            }
        });
    }
    for (auto& thread : threads)
        thread.join();

    for (int t = 1; t < kThreads; ++t)
        EXPECT_EQ(numbers[t], numbers[0]) << "thread " << t;
    EXPECT_EQ(QSet<uint>(numbers[0].begin(), numbers[0].end()).size(), kNames);
}

} // namespace
