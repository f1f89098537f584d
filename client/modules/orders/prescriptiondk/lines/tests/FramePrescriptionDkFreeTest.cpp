/*
 * Checks the free-text Danish prescription line from both ends: widgets are set as a user would
 * set them, then the line's fields, or the rows it writes for the form, the prescription list and
 * the printout, are compared. Most cases start from NewFreeLine, which gives an initialised and
 * loaded line. The case for stored records builds its lines directly instead, because the mode has
 * to be set before LoadStoredFreeLine runs. Dates are offsets from one kToday, so the order
 * between them is fixed.
 */
#include "FramePrescriptionDkFree.h"

#include "DataSetField.h"
#include "DispenseControls.h"
#include "DkLineFixture.h"
#include "OptionalDateEdit.h"
#include "PrescDkFacade.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace qor {
namespace {

namespace Fields = PrescDkFacade::Fields;

using test::kToday;

// The default start date is in place before Initialize runs, and Loaded is raised only after it.
// No callbacks are installed here, so a test that counts notifications attaches its own afterwards
// and sees nothing of the setup.
std::unique_ptr<TZVPrescriptionDkFree> NewFreeLine()
{
    auto line = std::make_unique<TZVPrescriptionDkFree>();
    line->DefaultStartDate = kToday.startOfDay();
    line->Initialize();
    line->Loaded = true;
    return line;
}

TEST(DkFreeLineTest, StartsOnTheFormAndEditsSetTheLineAndItsName)
{
    auto line = NewFreeLine();
    EXPECT_TRUE(line->OnPrescriptionForm);
    EXPECT_TRUE(line->cbForm->isChecked());
    int renamed = 0;
    int modified = 0;
    line->OnNameChanged = [&] { ++renamed; };
    line->OnModified = [&] { ++modified; };
    line->edtName->setText(QStringLiteral("Zinksalve"));
    line->edtForm->setText(QStringLiteral("salve"));
    line->edtStrength->setText(QStringLiteral("10 %"));
    line->edtAtc->setText(QStringLiteral("D02AB"));
    EXPECT_EQ(line->Name, "Zinksalve");
    EXPECT_EQ(line->DisplayName, "Zinksalve");
    EXPECT_EQ(line->Form, "salve");
    EXPECT_EQ(line->StrengthText, "10 %");
    EXPECT_EQ(line->AtcCode, "D02AB");
    // The four edits above each report one modification, but only the one to the name also reports
    // a rename: 1 against 4. The counts are exact, so an edit that notified twice would fail here.
    EXPECT_EQ(renamed, 1);
    EXPECT_EQ(modified, 4);
}

TEST(DkFreeLineTest, ValidationNeedsANameAndAPeriodInOrder)
{
    auto line = NewFreeLine();
    // The period ends one day before it starts and the name is still empty, so both rules are
    // broken at once. Both messages are expected from one call, in this order: validation goes on
    // after the first problem.
    line->Common.CalendarFrom->SetDate(kToday);
    line->Common.CalendarTo->SetDate(kToday.addDays(-1));
    bool passed = true;
    EXPECT_EQ(test::MessagesOfValidate(*line, passed), QStringList({"Name required.", "Invalid treatement period."}));
    EXPECT_FALSE(passed);

    // Mending both causes on the same line shows that no earlier failure is remembered. The flag
    // still holds false from the first call, so the later check for true also proves that it is
    // written anew.
    line->edtName->setText(QStringLiteral("Zinksalve"));
    line->Common.CalendarTo->SetDate(kToday.addDays(30));
    EXPECT_TRUE(test::MessagesOfValidate(*line, passed).isEmpty());
    EXPECT_TRUE(passed);
}

TEST(DkFreeLineTest, ExternalPrescriptionTakesTheLineOffTheForm)
{
    auto line = NewFreeLine();
    // click() changes the box and emits clicked as well as toggled, as a user's click does, so a
    // handler on either signal is reached.
    line->Common.cbExternal->click();
    EXPECT_FALSE(line->cbForm->isChecked());
    EXPECT_FALSE(line->cbForm->isEnabled());
    EXPECT_FALSE(line->OnPrescriptionForm);
    // The line is never shown in this test, so isVisible() would be false in any case. isHidden()
    // tells whether the group itself was hidden.
    EXPECT_TRUE(line->GroupBox2->isHidden());
    // The second click takes the external mark away again. The form box can be used once more but
    // stays unticked, so the user has to put the line back on the form.
    line->Common.cbExternal->click();
    EXPECT_TRUE(line->cbForm->isEnabled());
    EXPECT_FALSE(line->cbForm->isChecked());
}

TEST(DkFreeLineTest, FormDrugGetsOnePackageLineNumberedByItsRecord)
{
    auto line = NewFreeLine();
    line->edtName->setText(QStringLiteral("Zinksalve"));
    line->edtDosage->setText(QStringLiteral("2 times daily"));
    line->edtQuantity->setText(QStringLiteral("100 g"));
    // The repeat count 3 and the interval 2 differ on purpose in the check: if the two fields were
    // swapped on writing, the comparisons below would fail.
    line->Common.Dispensing->SpinEditRepeat->setValue(3);
    line->Common.Dispensing->SpinEditRepeatInter->setValue(2);
    // The second entry of the combo box is stored as the letter "W", not as its index.
    line->Common.Dispensing->cmbInterval->setCurrentIndex(1);
    line->Common.cbxExchange->setChecked(true);
    line->PrescDataRowID = 41;

    // The 2 passed here comes back as the sort order of the drug and of its package. That shared
    // number ties the two records together, as in the case for stored lines, where both carry 1.
    const test::TDkWrittenForm form = test::WriteAsFormDrug(*line, 2);
    // The drug is read from the last row, so rows that might stand before it do not matter.
    form.drugs->Last();
    EXPECT_EQ(form.drugs->FieldByName(Fields::kSortOrder).AsInteger(), 2);
    EXPECT_EQ(form.drugs->FieldByName(Fields::kPrescDataRowID).AsInteger(), 41);
    EXPECT_EQ(form.drugs->FieldByName(Fields::kIteration).AsInteger(), 3);
    EXPECT_EQ(form.drugs->FieldByName(Fields::kIterationInterval).AsInteger(), 2);
    EXPECT_EQ(form.drugs->FieldByName(Fields::kIterationIntervalPeriod).AsString(), "W");
    EXPECT_EQ(form.drugs->FieldByName(Fields::kSubstitute).AsInteger(), 2);
    // No strength was entered, and the field is expected to be null rather than an empty text.
    EXPECT_TRUE(form.drugs->FieldByName(Fields::kStrength).IsNull());
    EXPECT_FALSE(form.drugs->FieldByName(Fields::kFormRenew).AsBoolean());
    // The count is asserted, not just expected, because the lines after it read the first package
    // row.
    ASSERT_EQ(form.packages->RecordCount(), 1);
    form.packages->First();
    EXPECT_EQ(form.packages->FieldByName(Fields::kSortOrder).AsInteger(), 2);
    EXPECT_EQ(form.packages->FieldByName(Fields::kArticleNo).AsString(), "2");
    EXPECT_EQ(form.packages->FieldByName(Fields::kPackage).AsString(), "100 g");
}

TEST(DkFreeLineTest, PrescriptionRowKeepsThePeriodOnlyWithAStart)
{
    auto line = NewFreeLine();
    line->edtName->setText(QStringLiteral("Zinksalve"));
    line->Common.rbnTemporary->setChecked(true);
    // Only the end date is entered. The line has a default start date from NewFreeLine, but that
    // does not stand in for an entered one: both dates are written as null.
    line->Common.CalendarTo->SetDate(kToday.addDays(10));
    auto rows = test::DkPrescriptionRows();
    rows->Append();
    line->SaveToPrescriptionRow(*rows);
    EXPECT_TRUE(rows->FieldByName(Fields::kStartDate).IsNull());
    EXPECT_TRUE(rows->FieldByName(Fields::kEndDate).IsNull());
    EXPECT_EQ(rows->FieldByName(Fields::kPrescStatus).AsInteger(), 1);

    line->Common.CalendarFrom->SetDate(kToday);
    // The second save goes into the same appended row, so the nulls of the first save must be
    // replaced. With a start date present, the end date entered earlier is now kept as well.
    line->SaveToPrescriptionRow(*rows);
    EXPECT_EQ(rows->FieldByName(Fields::kStartDate).AsDateTime().date(), kToday);
    EXPECT_EQ(rows->FieldByName(Fields::kEndDate).AsDateTime().date(), kToday.addDays(10));
    EXPECT_EQ(rows->FieldByName(Fields::kName).AsString(), "Zinksalve");
}

TEST(DkFreeLineTest, StoredLineLoadsByMode)
{
    auto drugs = test::DkDrugRecords();
    auto packages = test::DkPackageLines();
    drugs->Append();
    drugs->FieldByName(Fields::kName).SetAsString(QStringLiteral("Zinksalve"));
    drugs->FieldByName(Fields::kDosage).SetAsString(QStringLiteral("2 times daily"));
    drugs->FieldByName(Fields::kSortOrder).SetAsInteger(1);
    drugs->FieldByName(Fields::kPrescDataRowID).SetAsInteger(77);
    drugs->FieldByName(Fields::kIteration).SetAsInteger(2);
    drugs->FieldByName(Fields::kIterationInterval).SetAsInteger(1);
    drugs->FieldByName(Fields::kIterationIntervalPeriod).SetAsString(QStringLiteral("M"));
    drugs->Post();
    packages->Append();
    // The package carries the drug's sort order 1, and its text "50 g" is expected in the quantity
    // box of the edited line.
    packages->FieldByName(Fields::kSortOrder).SetAsInteger(1);
    packages->FieldByName(Fields::kPackage).SetAsString(QStringLiteral("50 g"));
    packages->Post();

    int priceChanges = 0;
    auto edited = std::make_unique<TZVPrescriptionDkFree>();
    // Mode and the price callback are both set before loading: the mode decides what the load
    // does, and the callback has to be there to count a change reported during it.
    edited->Mode = dlmEditedFormDrug;
    edited->OnPriceChanged = [&] { ++priceChanges; };
    edited->LoadStoredFreeLine(*drugs, nullptr, *packages);
    EXPECT_EQ(edited->DisplayName, "Zinksalve");
    EXPECT_EQ(edited->edtDosage->text(), "2 times daily");
    EXPECT_EQ(edited->PrescDataRowID, 77);
    EXPECT_TRUE(edited->cbForm->isHidden());
    EXPECT_TRUE(edited->Common.CalendarFrom->isHidden());
    EXPECT_EQ(edited->edtQuantity->text(), "50 g");
    // The stored letter "M" is turned back into the combo box text "month".
    EXPECT_EQ(edited->Common.Dispensing->cmbInterval->currentText(), "month");
    // Loading a drug for editing reports no price change, while the copy below reports one. Both
    // lines share the counter, so the final 1 belongs to the copy alone.
    EXPECT_EQ(priceChanges, 0);

    auto copied = std::make_unique<TZVPrescriptionDkFree>();
    copied->Mode = dlmCopyOfFormDrug;
    copied->OnPriceChanged = [&] { ++priceChanges; };
    copied->LoadStoredFreeLine(*drugs, nullptr, *packages);
    // A copy starts with record ID 0 instead of the stored 77, so it is not tied to the record it
    // came from. An edited line keeps the 77.
    EXPECT_EQ(copied->PrescDataRowID, 0);
    EXPECT_FALSE(copied->cbForm->isHidden());
    EXPECT_EQ(copied->Common.Dispensing->SpinEditRepeat->value(), 2);
    EXPECT_EQ(priceChanges, 1);
}

TEST(DkFreeLineTest, PrintRowCarriesTheQuantityAndDispensing)
{
    auto line = NewFreeLine();
    line->edtName->setText(QStringLiteral("Zinksalve"));
    line->edtStrength->setText(QStringLiteral("10 %"));
    line->edtQuantity->setText(QStringLiteral("100 g"));
    line->Common.Dispensing->SpinEditRepeat->setValue(2);
    line->Common.Dispensing->SpinEditRepeatInter->setValue(3);
    line->Common.Dispensing->cmbInterval->setCurrentIndex(0);
    auto rows = test::DkPrintRows();
    line->AppendPrintRows(*rows);
    ASSERT_EQ(rows->RecordCount(), 1);
    rows->First();
    EXPECT_EQ(rows->FieldByName("Name").AsString(), "Zinksalve");
    EXPECT_EQ(rows->FieldByName("Strength").AsString(), "10 %");
    EXPECT_EQ(rows->FieldByName("AmountTreatment").AsString(), "100 g");
    EXPECT_EQ(rows->FieldByName("Iteration").AsInteger(), 2);
    // The interval is printed as one text, made from the number 3 and the unit at combo index 0,
    // while the repeat count stays a number of its own.
    EXPECT_EQ(rows->FieldByName("IterationInterval").AsString(), "3 days");
    EXPECT_EQ(rows->FieldByName("PrescriptionType").AsInteger(), 0);
}

} // namespace
} // namespace qor
