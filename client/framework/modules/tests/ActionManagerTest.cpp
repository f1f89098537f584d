/*
 * Pins down how the action manager names, owns, orders and finds its actions, and how it picks
 * those of a context from the digits in their names. Each test starts from an empty manager in the
 * fixture.
 */
#include "Error.h"
#include "QtPrinters.h"
#include "ZVActionManager.h"

#include <QAction>

#include <gtest/gtest.h>

namespace qor {
namespace {

class ActionManagerTest : public ::testing::Test {
protected:
    TZVActionManager m_actions;
};

TEST_F(ActionManagerTest, AddedActionsAreNamedOwnedAndKeptInOrder)
{
    QAction* view = m_actions.AddAction(QStringLiteral("act07ViewLab"), QStringLiteral("Lab"));
    QAction* order = m_actions.AddAction(QStringLiteral("act07NewLabOrder"), QStringLiteral("Order"));

    EXPECT_EQ(view->objectName(), QStringLiteral("act07ViewLab"));
    EXPECT_EQ(view->text(), QStringLiteral("Lab"));
    EXPECT_EQ(view->parent(), &m_actions);
    EXPECT_EQ(m_actions.Actions(), (QList<QAction*>{view, order}));
    EXPECT_EQ(m_actions.FindAction(QStringLiteral("act07NewLabOrder")), order);
    // Lookup is case-sensitive: the same name in lower case finds nothing.
    EXPECT_EQ(m_actions.FindAction(QStringLiteral("act07newlaborder")), nullptr);
    EXPECT_EQ(m_actions.FindAction(QStringLiteral("act07Missing")), nullptr);
}

TEST_F(ActionManagerTest, EmptyAndDuplicateNamesAreRefused)
{
    m_actions.AddAction(QStringLiteral("act07ViewLab"), QStringLiteral("Lab"));
    EXPECT_THROW(m_actions.AddAction(QStringLiteral("act07ViewLab"), QStringLiteral("Again")), Exception);
    EXPECT_THROW(m_actions.AddAction(QString(), QStringLiteral("Nameless")), Exception);
    // A refused call must leave no half-added action behind.
    EXPECT_EQ(m_actions.Actions().size(), 1);
}

TEST_F(ActionManagerTest, ActionsInContextFollowTheirNameFlags)
{
    QAction* patientButton = m_actions.AddAction(QStringLiteral("act06NewLab"), QStringLiteral("Patient button"));
    QAction* user = m_actions.AddAction(QStringLiteral("act08ViewWork"), QStringLiteral("User"));
    QAction* free = m_actions.AddAction(QStringLiteral("act02Free"), QStringLiteral("Neither patient nor user"));
    m_actions.AddAction(QStringLiteral("muPlain"), QStringLiteral("No flags"));

    // The digits after "act" are bit flags: 06 is 0x02 + 0x04, so act06NewLab answers to both
    // bits. 0x80 selects act02Free because its flags hold neither 0x04 nor 0x08. muPlain has no
    // digits and is in no list, not even that of 0x80.
    const struct {
        unsigned bit;
        QList<QAction*> expected;
    } cases[] = {
        {0x02, {patientButton, free}}, {0x04, {patientButton}}, {0x08, {user}}, {0x80, {free}}, {0x40, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_actions.ActionsInContext(c.bit), c.expected) << "bit " << c.bit;
}

} // namespace
} // namespace qor
