/*
 * Checks when the hint filter shows a tool tip itself and when it leaves the event to Qt. A
 * callback takes the place of the real tool tip display and records each text with its duration,
 * so no hint has to appear on screen. The tests hand the filter a made-up tool tip event directly,
 * and its result tells whether it consumed the event.
 */
#include "HintHidePause.h"

#include <QApplication>
#include <QHelpEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace qor::test {
namespace {

struct ShownHint {
    QString text;
    int msecs = 0;
};

class HintHidePauseTest : public ::testing::Test {
protected:
    HintHidePauseTest() { m_widget.installEventFilter(&m_pause); }

    // Whether the filter took the hint the widget asked for.
    bool AskForHint()
    {
        QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), QPoint(20, 20));
        return m_pause.eventFilter(&m_widget, &event);
    }

    // Brings eventFilter into public reach for the tests and keeps the constructors of the base.
    struct Filter : THintHidePause {
        using THintHidePause::THintHidePause;
        using THintHidePause::eventFilter;
    };

    // Declared before the filter, whose callback appends to it.
    QList<ShownHint> m_shown;
    Filter m_pause{nullptr, [this](const QPoint&, const QString& text, QWidget*, int msecs) { m_shown.append({text, msecs}); }};
    QWidget m_widget;
};

TEST_F(HintHidePauseTest, WithAPauseEveryHintStaysThatLong)
{
    m_widget.setToolTip(QStringLiteral("Refresh"));
    m_pause.SetHidePause(4000);

    EXPECT_TRUE(AskForHint());

    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].text, QStringLiteral("Refresh"));
    EXPECT_EQ(m_shown[0].msecs, 4000);
}

TEST_F(HintHidePauseTest, WithoutAPauseOrWithoutAHintQtDecides)
{
    m_widget.setToolTip(QStringLiteral("Refresh"));
    // Asked before any pause is set, so this covers the initial state; the second question has a
    // pause but an empty hint.
    EXPECT_FALSE(AskForHint()) << "no pause set";
    m_pause.SetHidePause(4000);
    m_widget.setToolTip(QString());
    EXPECT_FALSE(AskForHint()) << "no hint";
    EXPECT_TRUE(m_shown.isEmpty());
}

} // namespace
} // namespace qor::test
