/*
 * Clicks the button with the ATC dialog behind it, once for each backend, and checks what ends up
 * in the search field. The click returns only when the dialog has closed, so what is to happen in
 * the dialog is registered before the click.
 */
#include "AtcCodeButton.h"

#include "AtcCodeDemoData.h"
#include "AtcCodeServerTest.h"
#include "ChildControls.h"
#include "FacadeSession.h"
#include "ModalDialogs.h"
#include "frmATC.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

// A search text with its "ATC..." running the dialog on the demo register.
class AtcCodeButtonTest : public test::AtcCodeServerTest {
protected:
    void SetUp() override
    {
        AtcCodeServerTest::SetUp();
        // A skip in the base class only leaves the base SetUp, so it must be checked here before
        // the database is used.
        if (IsSkipped())
            return;
        AddAtcCodeDemoData(Db());
        m_text->setText(QStringLiteral("para"));
        m_button->SetChooser(AtcDialogChooser(&m_owner, FacadeSession{kEmbeddedServerName, m_ticket}));
    }

    QWidget m_owner;
    // The owner deletes both controls as its children, and must be declared before them because
    // their initializers use it.
    QLineEdit* m_text = new QLineEdit(&m_owner);
    TAtcCodeButton* m_button = new TAtcCodeButton(m_text, &m_owner);
};

TEST_P(AtcCodeButtonTest, TheChosenCodeBecomesTheTextAndCancelKeepsIt)
{
    test::OnNextModal<TfrmATC>([](TfrmATC& dialog) { Control<QPushButton>(dialog, "btnCancel")->click(); });
    m_button->click();
    EXPECT_EQ(m_text->text(), QStringLiteral("para"));

    test::OnNextModal<TfrmATC>([](TfrmATC& dialog) {
        Control<QLineEdit>(dialog, "edtDesc")->setText(QStringLiteral("Zopiclone"));
        Control<QPushButton>(dialog, "btnOK")->click();
    });
    m_button->click();
    EXPECT_EQ(m_text->text(), QStringLiteral("N05CF01"));
}

TEST_P(AtcCodeButtonTest, ShownOnlyWithAChooser)
{
    // The owner is not shown, so isVisible() would be false with or without a chooser; isHidden()
    // tells the button's own state.
    EXPECT_FALSE(m_button->isHidden());
    EXPECT_EQ(m_button->text(), QStringLiteral("ATC..."));
    m_button->SetChooser({});
    EXPECT_TRUE(m_button->isHidden());
    m_button->click();
    EXPECT_EQ(m_text->text(), QStringLiteral("para"));
}

INSTANTIATE_TEST_SUITE_P(Backends, AtcCodeButtonTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
