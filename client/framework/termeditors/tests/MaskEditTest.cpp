/*
 * Tests the masked line edit by typing keys into it and sending it focus events: which keys the
 * mask refuses, and which text survives the loss of focus. Focus-in stores the text that focus-out
 * may restore, so the tests send the two in that order.
 */
#include "ZVMaskEdit.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

class MaskEditTest : public ::testing::Test {
protected:
    void Focus(QEvent::Type type)
    {
        // Sent straight to the edit, so the focus handlers run without a visible, active window.
        QFocusEvent event(type, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(&edit, &event);
    }

    TZVMaskEdit edit;
};

TEST_F(MaskEditTest, KeysThatCannotLeadToAMatchAreRefused)
{
    struct Case {
        const char* mask;
        const char* typed;
        const char* shown;
    };
    // In "A1B2" the "1" is refused because a second letter must follow "A"; "B" and "2" then fit,
    // which leaves "AB2".
    const Case cases[] = {
        {"[A-Z]{2}[0-9]*", "ab12", ""},
        {"[A-Z]{2}[0-9]*", "AB12", "AB12"},
        {"[A-Z]{2}[0-9]*", "A1B2", "AB2"},
        {"", "any text", "any text"},
    };
    for (const Case& c : cases) {
        edit.SetMask(QString::fromLatin1(c.mask));
        edit.clear();
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.shown)) << c.mask << " " << c.typed;
    }
}

TEST_F(MaskEditTest, AnIncompleteTextIsReplacedByThePreviousOneOnLeaving)
{
    edit.SetMask(QStringLiteral("[A-Z]{2}[0-9]*"));
    edit.setText(QStringLiteral("AB1"));
    Focus(QEvent::FocusIn);
    edit.clear();
    // A single letter can still become a match, so it is accepted while typing but is not
    // complete.
    QTest::keyClicks(&edit, QStringLiteral("C"));
    EXPECT_FALSE(edit.IsComplete());
    Focus(QEvent::FocusOut);
    EXPECT_EQ(edit.text(), QStringLiteral("AB1"));
}

TEST_F(MaskEditTest, ACompleteOrUntouchedTextIsKeptOnLeaving)
{
    edit.SetMask(QStringLiteral("[A-Z]{2}[0-9]*"));
    // setText gets past the mask; the text stays because it equals the one stored at focus-in.
    edit.setText(QStringLiteral("x"));
    Focus(QEvent::FocusIn);
    Focus(QEvent::FocusOut);
    EXPECT_EQ(edit.text(), QStringLiteral("x"));

    Focus(QEvent::FocusIn);
    edit.clear();
    QTest::keyClicks(&edit, QStringLiteral("CD7"));
    Focus(QEvent::FocusOut);
    EXPECT_EQ(edit.text(), QStringLiteral("CD7"));
}

TEST_F(MaskEditTest, ClearingTheMaskTakesAnyTextAgain)
{
    edit.SetMask(QStringLiteral("[0-9]*"));
    edit.SetMask(QString());
    QTest::keyClicks(&edit, QStringLiteral("a1"));
    EXPECT_EQ(edit.text(), QStringLiteral("a1"));
    EXPECT_TRUE(edit.IsComplete());
}

} // namespace
} // namespace qor::test
