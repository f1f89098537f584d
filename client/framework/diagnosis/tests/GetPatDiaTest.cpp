/*
 * Runs the patient diagnosis dialog against in-memory data sets and checks what its frame shows
 * and returns. The sets go in first, a line is then chosen in the frame's list, and the dialog is
 * run modally and ended with each button. Code and name are read from the frame, so the choice can
 * be checked before and after OK.
 */
#include "ChildControls.h"
#include "DiagnosisTestSets.h"
#include "ModalDialogs.h"
#include "ZVDiagnosPicker.h"
#include "frDiagnosis.h"
#include "frmGetPatDia.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::CodeSet;
using test::Control;
using test::DiagnosisSet;

TEST(GetPatDiaTest, OkGivesTheChosenCodeAndNameAndHeadingsGiveNone)
{
    const auto contact = DiagnosisSet({{2, QDate(2026, 2, 3), "J06", "Common cold"}});
    const auto contactCodes = CodeSet({{2, "J06.9", "Unspecified"}});
    const auto chronic = DiagnosisSet({});
    const auto chronicCodes = CodeSet({});

    TFormGetPatDia dialog;
    EXPECT_EQ(dialog.windowTitle(), "Patients diagnosis");
    // The contact pair goes in as diagnoses then codes, the chronic pair as codes then diagnoses.
    // All four are data set pointers, so the compiler cannot catch a swap.
    dialog.SetDiagnosisData(contact.get(), contactCodes.get(), chronicCodes.get(), chronic.get());
    TFrameDiagnosis& frame = *dialog.Frame();
    EXPECT_TRUE(frame.List()->NoDateColumn());
    EXPECT_TRUE(frame.CodeEdit()->isReadOnly());
    ASSERT_EQ(frame.List()->count(), 4);

    frame.List()->setCurrentIndex(1);
    EXPECT_TRUE(frame.Code().isEmpty());
    EXPECT_TRUE(frame.Name().isEmpty());
    frame.List()->setCurrentIndex(3);
    EXPECT_EQ(frame.CodeEdit()->text(), "J06.9");
    EXPECT_EQ(frame.List()->Text(), "Unspecified");

    test::OnNextModal<TFormGetPatDia>([](TFormGetPatDia& shown) { Control<QPushButton>(shown, "btnOK")->click(); });
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(frame.Code(), "J06.9");
    EXPECT_EQ(frame.Name(), "Unspecified");

    test::OnNextModal<TFormGetPatDia>([](TFormGetPatDia& shown) { Control<QPushButton>(shown, "btnCancel")->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
}

} // namespace
} // namespace qor
