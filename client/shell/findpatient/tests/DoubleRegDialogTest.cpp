/*
 * Checks the question asked about a double registered patient: its wording with and without a
 * master, which radio button is chosen, and how the buttons act. The first two tests set texts on
 * a dialog that is never shown and read its widgets by object name. The last one runs it modally,
 * with a script registered before each exec.
 */
#include "FindPatientTestSupport.h"
#include "uFormDoubbleRegDia.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Compared character for character with the dialog's text. Both %1 places are filled by a single
// arg call.
const QString kWithoutMaster = QStringLiteral(
    "The patient %1 id double registered\r\n One should not usually use this patient/casebook. Do you still want to get %1?");

class DoubleRegDialogTest : public ::testing::Test {
protected:
    QWidget* Panel() const { return m_question.findChild<QWidget*>(QStringLiteral("Panel1")); }
    QRadioButton* Choice(const char* name) const { return m_question.findChild<QRadioButton*>(QString::fromLatin1(name)); }

    TFormDoubbleRegDia m_question;
};

TEST_F(DoubleRegDialogTest, WithoutMasterAsksAboutThePatientInBothPlaces)
{
    EXPECT_EQ(m_question.QuestionText(), kWithoutMaster.arg(QString()));
    m_question.SetChildText(QStringLiteral("Berg, Eva 19700102"));

    EXPECT_EQ(m_question.QuestionText(), kWithoutMaster.arg(QStringLiteral("Berg, Eva 19700102")));
    EXPECT_EQ(m_question.findChild<QLabel*>(QStringLiteral("Label1"))->text(), m_question.QuestionText());
    EXPECT_EQ(Choice("rbutChild")->text(), QStringLiteral("Berg, Eva 19700102"));
    // isHidden tells whether the panel itself was hidden. isVisible would be false in any case,
    // because the dialog has not been shown.
    EXPECT_TRUE(Panel()->isHidden());
    EXPECT_FALSE(m_question.IsMasterChosen());
}

TEST_F(DoubleRegDialogTest, AMasterReplacesTheQuestionAndIsPreselected)
{
    m_question.SetChildText(QStringLiteral("Berg, Eva"));
    m_question.SetMasterText(QStringLiteral("Berg, Eva Maria"));

    EXPECT_EQ(m_question.QuestionText(),
              QStringLiteral("The patient Berg, Eva is a double registration of Berg, Eva Maria.\r\n In normal "
                             "circumstanses one should use the casebook for Berg, Eva Maria"));
    EXPECT_FALSE(Panel()->isHidden());
    EXPECT_EQ(m_question.MasterText(), QStringLiteral("Berg, Eva Maria"));
    EXPECT_TRUE(m_question.IsMasterChosen());

    // Changing the patient's text later must keep the master wording and not fall back to the
    // question without a master.
    m_question.SetChildText(QStringLiteral("Berg, E."));
    EXPECT_TRUE(m_question.QuestionText().contains(QStringLiteral("double registration of")));

    // Choosing the patient's button takes the choice away from the master, which SetMasterText had
    // preselected.
    Choice("rbutChild")->setChecked(true);
    EXPECT_FALSE(m_question.IsMasterChosen());
}

TEST_F(DoubleRegDialogTest, ButtonsCloseTheQuestionAndHelpOpensItsContext)
{
    // The recorder has to exist before the click so that the help request is captured.
    test::RecordedHelp help;
    m_question.findChild<QPushButton*>(QStringLiteral("btnHelp"))->click();
    EXPECT_EQ(help.contexts, QList<int>({104007}));

    test::OnNextModal<TFormDoubbleRegDia>([](TFormDoubbleRegDia& shown) {
        EXPECT_EQ(shown.focusWidget(), shown.findChild<QPushButton*>(QStringLiteral("btnOK")));
        shown.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    EXPECT_EQ(m_question.exec(), QDialog::Accepted);

    // A script serves one dialog, so the second exec of the same question needs its own.
    test::OnNextModal<TFormDoubbleRegDia>(
        [](TFormDoubbleRegDia& shown) { shown.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click(); });
    EXPECT_EQ(m_question.exec(), QDialog::Rejected);
    EXPECT_EQ(m_question.windowTitle(), QStringLiteral("Double registered"));
}

} // namespace
} // namespace qor
