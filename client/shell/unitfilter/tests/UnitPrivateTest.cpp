/*
 * Clicks through both grounds of the private entries dialog and checks which controls are enabled
 * and what the getters return afterwards.
 */
#include "ChildControls.h"
#include "ScopedEnv.h"
#include "frmUnitPrivate.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace qor::test {
namespace {

// The dialog is a member declared last, so QOR_HOME already points to the temporary folder when
// its constructor runs.
class UnitPrivateTest : public ::testing::Test {
protected:
    QTemporaryDir m_home;
    ScopedEnv m_homeEnv{"QOR_HOME", m_home.path().toUtf8()};
    TfrmUnitPrivate m_dialog;
};

TEST_F(UnitPrivateTest, ConsentAllowsOkAndKeepsAnEarlierReasonGreyed)
{
    m_dialog.SetComment(QStringLiteral("earlier reason"));
    auto* comment = Control<QPlainTextEdit>(m_dialog, "memComment");
    EXPECT_FALSE(comment->isEnabled());
    EXPECT_EQ(comment->toPlainText(), "earlier reason");
    EXPECT_FALSE(Control<QPushButton>(m_dialog, "btnOK")->isEnabled());

    QTest::mouseClick(Control<QRadioButton>(m_dialog, "rdoConcent"), Qt::LeftButton);

    EXPECT_TRUE(Control<QPushButton>(m_dialog, "btnOK")->isEnabled());
    // Consent enables OK alone; the earlier reason stays readable but cannot be edited.
    EXPECT_FALSE(comment->isEnabled());
    EXPECT_FALSE(Control<QLabel>(m_dialog, "Label1")->isEnabled());
    EXPECT_EQ(m_dialog.GetReasonCode(), "C");
}

TEST_F(UnitPrivateTest, AnEmergencyNeedsNoText)
{
    QTest::mouseClick(Control<QRadioButton>(m_dialog, "rdoEmergensy"), Qt::LeftButton);
    EXPECT_TRUE(Control<QPlainTextEdit>(m_dialog, "memComment")->isEnabled());

    // A disabled button ignores clicks, so the Accepted result below also proves that OK was
    // enabled with the text empty.
    QTest::mouseClick(Control<QPushButton>(m_dialog, "btnOK"), Qt::LeftButton);

    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_dialog.GetReasonCode(), "E");
    EXPECT_TRUE(m_dialog.GetComment().isEmpty());
}

} // namespace
} // namespace qor::test
