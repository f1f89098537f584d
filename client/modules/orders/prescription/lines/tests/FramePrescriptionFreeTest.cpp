/*
 * Checks the prescription line on which the drug is typed by hand instead of chosen from the drug
 * database. NewFreeLine builds a line of a given kind that is ready for input, and the tests act
 * on its widgets as a user would. They then compare the warnings, the form and print rows, and the
 * template filled from the line. No drug service is involved, so what a line knows comes from its
 * kind, its template, the typed values or loaded rows. The last test closes the circle by loading
 * written rows into a new line.
 */
#include "FramePrescriptionFree.h"

#include "DataSetField.h"
#include "DispenseControls.h"
#include "LineFixture.h"
#include "OptionalDateEdit.h"
#include "PrescSVFacade.h"
#include "PrescriptionSvCommon.h"
#include "ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace qor {
namespace {

namespace Fields = PrescSVFacade::Fields;

using test::kToday;

// The kind and the template must be set before InitNewLine, which gets a null drug because a free
// line has none. The valid-to date is set last, six months after kToday, which is 10 September
// 2026. Tests that expect no warnings build on that date, and the loading test expects to find it
// again.
std::unique_ptr<TZVPrescriptionFree> NewFreeLine(quint8 kind, IZVPrescTemplate prescTemplate = {})
{
    auto line = std::make_unique<TZVPrescriptionFree>();
    line->LineKind = kind;
    line->PrescriptionDate = kToday.startOfDay();
    line->Template = std::move(prescTemplate);
    line->InitNewLine(nullptr);
    line->ChangeNotify = true;
    line->ActivateLine();
    line->CalendarValidTo->SetDate(kToday.addMonths(6));
    return line;
}

// The article number depends on the kind alone: 660000 for extempore, 670000 for licence and 2 for
// free text. The remaining values come from the widgets, or from their defaults, as with the
// single iteration.
TEST(FreeLineTest, FormLineGetsOneArticleRowNumberedByItsKind)
{
    struct Case {
        quint8 kind;
        QString articleNo;
        QString title;
    };
    for (const Case& c : {Case{lkExtempore, "660000", "Prescription: Extempore drug"},
                          Case{lkLicence, "670000", "Prescription: Licence drug"}, Case{lkFreeText, "2", "Prescription"}}) {
        SCOPED_TRACE(c.kind);
        auto line = NewFreeLine(c.kind);
        EXPECT_EQ(line->GroupBox1->title(), c.title);
        line->edtName->setText(QStringLiteral("Salva"));
        line->edtQuantity->setText(QStringLiteral("100 g"));
        line->SpinEditQuantity->setValue(2);
        line->cmbBenefit->setCurrentIndex(1);
        auto drugs = test::RowsWithFields(PrescSVFacade::DrugRowFields());
        auto articles = test::RowsWithFields(PrescSVFacade::ArticleRowFields());
        // A finished row is put in front, so the line writes into the second drug row. The sort
        // order comparison below then has to hold for a row that is not the first, which ties the
        // article to its own drug.
        drugs->Append();
        drugs->Post();
        drugs->Append();
        line->WriteFormLine(*drugs, *articles);

        EXPECT_EQ(drugs->FieldByName(Fields::kName).AsString(), QStringLiteral("Salva"));
        EXPECT_EQ(drugs->FieldByName(Fields::kFormType).AsString(), QStringLiteral("P"));
        EXPECT_EQ(drugs->FieldByName(Fields::kIteration).AsInteger(), 1);
        EXPECT_TRUE(drugs->FieldByName(Fields::kStrength).IsNull()) << "an empty strength is not written";
        ASSERT_EQ(articles->RecordCount(), 1);
        EXPECT_EQ(articles->FieldByName(Fields::kArticleNo).AsString(), c.articleNo);
        EXPECT_EQ(articles->FieldByName(Fields::kSortOrder).AsInteger(), drugs->FieldByName(Fields::kSortOrder).AsInteger());
        EXPECT_EQ(articles->FieldByName(Fields::kPackage).AsString(), QStringLiteral("100 g"));
        EXPECT_EQ(articles->FieldByName(Fields::kQuantity).AsInteger(), 2);
        EXPECT_FALSE(articles->FieldByName(Fields::kBenefit).AsBoolean());
    }
}

// Three packages print as "3 X 100 ml flaska", while a single one prints the bare package text.
// The interval is built from number and unit, here 3 and the entry at index 1, giving "3 weeks",
// and the number of dispenses is printed as a word.
TEST(FreeLineTest, PrintedAmountNamesTheNumberOfPackagesFromTwoOn)
{
    for (const auto& [packages, amount] : {std::pair{3, "3 X 100 ml flaska"}, std::pair{1, "100 ml flaska"}}) {
        auto line = NewFreeLine(lkFreeText);
        line->edtQuantity->setText(QStringLiteral("100 ml flaska"));
        line->SpinEditQuantity->setValue(packages);
        line->Dispensing->SpinEditRepeat->setValue(2);
        line->Dispensing->SpinEditRepeatInter->setValue(3);
        line->Dispensing->cmbInterval->setCurrentIndex(1);
        auto print = test::PrintRows();
        line->AddToPrintData(*print);
        EXPECT_EQ(print->FieldByName("AmountTreatment").AsString(), QLatin1String(amount));
        EXPECT_EQ(print->FieldByName("IterationInterval").AsString(), QStringLiteral("3 weeks"));
        EXPECT_EQ(print->FieldByName("Iteration").AsString(), NumberWord(2));
        EXPECT_TRUE(print->FieldByName("Benefit").AsBoolean()) << "benefit is chosen at first";
        EXPECT_EQ(print->FieldByName("PrescriptionType").AsInteger(), 0);
    }
}

// The text "0" typed after 15 would make 150, which is over the limit of 99. The box must keep 15
// and show exactly one error.
TEST(FreeLineTest, ATypedNumberOfDispensesAbove99IsRefusedWithItsOwnError)
{
    auto line = NewFreeLine(lkFreeText);
    QSpinBox& dispenses = *line->Dispensing->SpinEditRepeat;
    dispenses.setValue(15);
    // The answer has to be scripted before the keys are sent, since the message appears in
    // response to them.
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    // Moves the cursor behind the digits, so the typed 0 is appended and not put in front of or in
    // place of them.
    QTest::keyClick(&dispenses, Qt::Key_End);
    QTest::keyClicks(&dispenses, QStringLiteral("0"));
    // Gives events still waiting in the queue a turn before the value and the dialog calls are
    // read.
    QCoreApplication::processEvents();
    EXPECT_EQ(dispenses.value(), 15);
    // An assertion that stops the test, because the next lines index the first call.
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("Max 99 dispenses."));
    EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtError);
}

// Checking special drug hides and clears the start package and brings up the strength and amount
// texts. From then on both texts are required, and the form type is written as "S" instead of "P".
TEST(FreeLineTest, SpecialDrugTakesTheStartPackageAndNeedsBothTexts)
{
    auto line = NewFreeLine(lkFreeText);
    line->edtName->setText(QStringLiteral("Salva"));
    line->cbStartPackage->setChecked(true);
    // A click emits clicked as well as toggled, as a user's action does, whereas setChecked emits
    // only toggled.
    line->cbSpecialDrug->click();
    // isHidden reads the widget's own flag, so it gives an answer even while the parent is not on
    // screen, where isVisible would be false either way.
    EXPECT_TRUE(line->cbStartPackage->isHidden());
    EXPECT_FALSE(line->cbStartPackage->isChecked());
    EXPECT_FALSE(line->edtStrengthStr->isHidden());

    bool passed = true;
    EXPECT_EQ(test::WarningsOfValidate(*line, passed),
              QStringList({"Strength text not specified.", "Amount text not specified."}));
    EXPECT_FALSE(passed);
    line->edtStrengthStr->setText(QStringLiteral("fem milligram"));
    line->edtAmountStr->setText(QStringLiteral("tio tabletter"));
    EXPECT_TRUE(test::WarningsOfValidate(*line, passed).isEmpty());
    EXPECT_TRUE(passed);

    auto [drugs, articles] = test::WriteAsFormLine(*line);
    EXPECT_EQ(drugs->FieldByName(Fields::kFormType).AsString(), QStringLiteral("S"));
    EXPECT_EQ(drugs->FieldByName(Fields::kQuantityText).AsString(), QStringLiteral("tio tabletter"));
}

// The three cases differ only in their kind, and the same empty instruction passes for free text
// but stops the other two.
TEST(FreeLineTest, InstructionForUseIsRequiredOnlyForExtemporeAndLicenceEPrescriptions)
{
    struct Case {
        quint8 kind;
        QStringList warnings;
    };
    for (const Case& c : {Case{lkFreeText, {}}, Case{lkExtempore, {"Instruction for use misssing."}},
                          Case{lkLicence, {"Instruction for use misssing."}}}) {
        auto line = NewFreeLine(c.kind);
        line->edtName->setText(QStringLiteral("Salva"));
        line->SetOutputType(otEPrescription);
        bool passed = false;
        EXPECT_EQ(test::WarningsOfValidate(*line, passed), c.warnings) << int(c.kind);
        EXPECT_EQ(passed, c.warnings.isEmpty());
    }
}

// Sets up three faults at once: no name, a treatment that ends on 9 March 2026, a day before it
// starts, and a valid-to date of 11 March 2027, a year and a day ahead. They must be reported
// together and in this order, so Validate may not stop at the first.
TEST(FreeLineTest, ValidationNamesEachFault)
{
    auto line = NewFreeLine(lkFreeText);
    line->CalendarFrom->SetDate(kToday);
    line->CalendarTo->SetDate(kToday.addDays(-1));
    line->CalendarValidTo->SetDate(kToday.addYears(1).addDays(1));
    bool passed = true;
    EXPECT_EQ(test::WarningsOfValidate(*line, passed),
              QStringList({"Name required.", "Invalid treatement period.", "Valid period is incorrect."}));
    EXPECT_FALSE(passed);

    // External takes the line off the form, which drops the valid period from the checks but
    // leaves the name and the treatment period in.
    line->cbExternal->click();
    EXPECT_EQ(test::WarningsOfValidate(*line, passed), QStringList({"Name required.", "Invalid treatement period."}))
        << "off the form the form's dates are not checked";
}

TEST(FreeLineTest, ExternalPrescriptionAlwaysUnchecksTheForm)
{
    auto line = NewFreeLine(lkFreeText);
    line->cbExternal->click();
    EXPECT_FALSE(line->cbForm->isChecked());
    EXPECT_FALSE(line->cbForm->isEnabled());
    // External has disabled the box, and a click on a disabled button does nothing. It is enabled
    // by hand to get both boxes checked at once, a state the user cannot click together.
    line->cbForm->setEnabled(true);
    line->cbForm->click();
    ASSERT_TRUE(line->cbForm->isChecked());
    line->cbExternal->click();
    EXPECT_FALSE(line->cbExternal->isChecked());
    EXPECT_FALSE(line->cbForm->isChecked()) << "also when external is unchecked";
    EXPECT_TRUE(line->cbForm->isEnabled());
    EXPECT_FALSE(line->InForm);
}

TEST(FreeLineTest, TypedIdentityIsTheLinesIdentity)
{
    auto line = NewFreeLine(lkFreeText);
    int renamed = 0;
    line->OnNameChanged = [&] { ++renamed; };
    line->edtName->setText(QStringLiteral("Salva"));
    line->edtAtc->setText(QStringLiteral("D07AB"));
    line->edtForm->setText(QStringLiteral("Kräm"));
    // Only the name counts as a rename; the ATC code and the form, typed after the callback was
    // set, must not trigger it.
    EXPECT_EQ(renamed, 1);
    EXPECT_EQ(line->DisplayName, QStringLiteral("Salva"));
    EXPECT_EQ(line->AtcCode, QStringLiteral("D07AB"));
    EXPECT_EQ(line->AtcCodeList, QStringLiteral("D07AB")) << "no trailing comma";
    // The template's name joins name and form with a blank, while DisplayName holds the name
    // alone.
    EXPECT_EQ(line->FillTemplate()->Name, QStringLiteral("Salva Kräm"));
}

// The stored template has a quantity text but no strength text, and one of the two is enough to
// check special drug. The test then fills a new template from the line to see that the values
// survive the round trip.
TEST(FreeLineTest, TemplateWithASpecialTextChecksSpecialDrug)
{
    IZVPrescTemplate stored = CoPrescTemplate::Create();
    stored->Name = QStringLiteral("Kräm for eczema");
    stored->DrugName = QStringLiteral("Kortisonkräm");
    stored->QuantityText = QStringLiteral("trettio gram");
    stored->SetIteration(2);
    stored->IterationInterval = 1;
    stored->IterationIntervalPeriod = QStringLiteral("M");
    // The returned object gives access to the article inside the template, so the values set
    // through it are the ones the line reads from stored.
    TXMLArticle package = stored->Articles().Root().Add();
    package.SetQuantity(3);
    package.SetPackage(QStringLiteral("30 g tub"));

    auto line = NewFreeLine(lkExtempore, stored);
    EXPECT_EQ(line->DrugName, QStringLiteral("Kortisonkräm"));
    EXPECT_TRUE(line->cbSpecialDrug->isChecked());
    EXPECT_TRUE(line->cbStartPackage->isHidden());
    EXPECT_EQ(line->SpinEditQuantity->value(), 3);
    EXPECT_EQ(line->edtQuantity->text(), QStringLiteral("30 g tub"));
    EXPECT_EQ(line->Dispensing->PeriodKind(), int(ipMonth));

    IZVPrescTemplate filled = line->FillTemplate();
    EXPECT_EQ(filled->Name, QStringLiteral("Kräm for eczema"));
    EXPECT_EQ(filled->QuantityText, QStringLiteral("trettio gram"));
    ASSERT_EQ(filled->Articles().Root().Count(), 1);
    // The stored article was given no number, so this one comes from the extempore kind.
    EXPECT_EQ(filled->Articles().Root().Article(0).ArticleNo(), QStringLiteral("660000"));
    EXPECT_EQ(filled->Articles().Root().Article(0).Quantity(), 3);
}

// Values that differ from a new line's defaults are written by one line and read by another, so a
// field left out on either side shows up.
TEST(FreeLineTest, SavedFormLineIsLoadedBack)
{
    test::TWrittenFormLine saved;
    {
        auto written = NewFreeLine(lkFreeText);
        written->edtName->setText(QStringLiteral("Salva"));
        written->edtAtc->setText(QStringLiteral("D07AB"));
        written->edtQuantity->setText(QStringLiteral("50 g"));
        written->SpinEditQuantity->setValue(4);
        written->Dispensing->SpinEditRepeat->setValue(3);
        written->cbSpecialDrug->click();
        written->edtStrengthStr->setText(QStringLiteral("en procent"));
        written->edtAmountStr->setText(QStringLiteral("femtio gram"));
        written->MedicationRowID = 9;
        saved = test::WriteAsFormLine(*written);
    }
    // Built directly and not by NewFreeLine, which would set the valid-to date itself and hide
    // whether it was read from the rows.
    TZVPrescriptionFree line;
    line.LineState = lsEditedFormLine;
    line.PrescriptionDate = kToday.startOfDay();
    line.LoadFreeLine(*saved.drugs, *saved.articles);

    EXPECT_EQ(line.edtName->text(), QStringLiteral("Salva"));
    EXPECT_EQ(line.AtcCodeList, QStringLiteral("D07AB"));
    EXPECT_EQ(line.MedicationRowID, 9);
    EXPECT_TRUE(line.cbForm->isHidden());
    EXPECT_TRUE(line.cbSpecialDrug->isChecked());
    EXPECT_EQ(line.edtAmountStr->text(), QStringLiteral("femtio gram"));
    EXPECT_EQ(line.SpinEditQuantity->value(), 4);
    EXPECT_EQ(line.edtQuantity->text(), QStringLiteral("50 g"));
    EXPECT_EQ(line.Dispensing->Dispenses(), 3);
    EXPECT_EQ(line.CalendarValidTo->Date(), kToday.addMonths(6)) << "the saved valid-to date";
}

} // namespace
} // namespace qor
