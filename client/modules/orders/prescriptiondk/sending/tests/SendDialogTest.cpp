/*
 * Drives the send dialog through its child widgets without showing it, against pharmacies stored
 * in the database. One test follows the receiver from no choice, through a manual one, to the
 * patient's stored default; the other follows "OK" through a failed and a successful reminder.
 * Lines, comment and settings are put in place before Load.
 */
#include "DataSet.h"
#include "FormPrescDkSend.h"
#include "PrescriptionDkServerFixture.h"
#include "PrescriptionDkSettings.h"
#include "RegItem.h"
#include "SqlQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

class SendDialogTest : public PrescriptionDkServerCasebookTest {
protected:
    void SetUp() override
    {
        PrescriptionDkServerCasebookTest::SetUp();
        if (IsSkipped())
            return;
        m_loeve = AddPharmacy(QStringLiteral("Løve Apotek"));
        m_aarhus = AddPharmacy(QStringLiteral("Aarhus Apotek"));
    }

    // Finds a control by its exact object name, including spellings such as "cmbReciver". An
    // unknown name or wrong type gives null, which the tests would dereference.
    template <typename Widget>
    Widget* Child(const TZVPrescDkSend& dialog, const char* name)
    {
        return dialog.findChild<Widget*>(QString::fromLatin1(name));
    }

    // The dialog keeps a reference to this tree, so it lives in the fixture and outlasts the
    // dialogs.
    TRegItem m_tree;
    int m_loeve = 0;
    int m_aarhus = 0;
};

TEST_P(SendDialogTest, NeedsAReceiverAndStartsWithThePatientsPharmacy)
{
    TZVPrescDkSend dialog(Anna(), m_soren, m_tree);
    dialog.SetLines({{QStringLiteral("Metformin"), false}});
    dialog.Load();
    EXPECT_FALSE(Child<QPushButton>(dialog, "btnOK")->isEnabled());
    // isHidden tells whether the box itself was hidden; isVisible would be false in any case, as
    // the dialog is not shown.
    EXPECT_TRUE(Child<QCheckBox>(dialog, "cbxWantCopy")->isHidden());
    EXPECT_EQ(Child<QListWidget>(dialog, "ListBox1")->count(), 1);
    // Index 1 is Løve Apotek although it was added first, so the receivers are not listed in the
    // order they were added.
    Child<QComboBox>(dialog, "cmbReciver")->setCurrentIndex(1);
    EXPECT_TRUE(Child<QPushButton>(dialog, "btnOK")->isEnabled());
    EXPECT_EQ(dialog.ReceiverAddressID(), m_loeve);

    SqlQuery(Db(), QStringLiteral("INSERT INTO prescdk_patient_info (patient_id, address_id) VALUES (:p, :a)"))
        .Bind(QStringLiteral("p"), m_soren)
        .Bind(QStringLiteral("a"), m_aarhus)
        .Exec();
    TZVPrescDkSend again(Anna(), m_soren, m_tree);
    again.SetLines({{QStringLiteral("Metformin"), false}, {QStringLiteral("Marevan"), true}});
    again.Load();
    EXPECT_EQ(again.ReceiverAddressID(), m_aarhus);
    EXPECT_TRUE(Child<QPushButton>(again, "btnOK")->isEnabled());
    EXPECT_FALSE(Child<QCheckBox>(again, "cbxWantCopy")->isHidden()) << "a dose-dispensed line";
}

TEST_P(SendDialogTest, AFailedReminderKeepsTheDialogOpen)
{
    // Must precede Load, which is where the reminder choice is read.
    TZVPrescriptionDkSettings(PrescriptionDkSettingsRoot(m_tree)).SetMsgReminder(true);
    TZVPrescDkSend dialog(Anna(), m_soren, m_tree);
    dialog.SetComment(QStringLiteral("Hurtigt"));
    dialog.Load();
    EXPECT_TRUE(Child<QCheckBox>(dialog, "cbReminder")->isChecked());
    // The patient has no default pharmacy here, and without a receiver the click on "OK" would do
    // nothing.
    Child<QComboBox>(dialog, "cmbReciver")->setCurrentIndex(0);
    int reminders = 0;
    bool printed = false;
    // Captured by reference, so that flipping printed between the two clicks changes the
    // reminder's answer.
    dialog.SetPrintReminder([&] {
        ++reminders;
        return printed;
    });
    Child<QPushButton>(dialog, "btnOK")->click();
    EXPECT_EQ(reminders, 1);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    printed = true;
    Child<QPushButton>(dialog, "btnOK")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Comment(), QStringLiteral("Hurtigt"));
    EXPECT_EQ(dialog.DeliveryLetter(), QStringLiteral("C"));
}

INSTANTIATE_TEST_SUITE_P(Backends, SendDialogTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
