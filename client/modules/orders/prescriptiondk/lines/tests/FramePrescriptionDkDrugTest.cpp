/*
 * Runs the catalogue drug line against an in-memory catalogue and checks what it shows, validates,
 * stores and prints. The fixture fills the catalogue with one drug, two packages and a few text
 * patterns; NewLine then loads a line from it the way a new prescription does, while the
 * stored-row tests build their lines themselves. Tests act on the line's public controls and read
 * the result from other controls, callbacks or data sets. Quantities typed into the package list
 * drive much of this: they decide the price, which controls are enabled and which package rows are
 * written. Prices are compared as integers in ten-thousandths.
 */
#include "FramePrescriptionDkDrug.h"

#include "DataSetField.h"
#include "DkCatalogueSource.h"
#include "DispenseControls.h"
#include "DkLineFixture.h"
#include "OptionalDateEdit.h"
#include "PrescDkFacade.h"
#include "PrescriptionDkCommon.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

namespace Fields = PrescDkFacade::Fields;

using test::kToday;
// Ties the drug to its packages and patterns: the catalogue's maps are keyed by it, and each
// article repeats it.
const QString kDrugId = QStringLiteral("28100636");

// Substitution, dose dispensing and benefit are all allowed here, so a control that stays disabled
// is due to something else; a test that needs a stricter drug changes its own copy.
vex::Drug Panodil()
{
    vex::Drug drug;
    drug.VEXDrugId = kDrugId;
    drug.TradeName = QStringLiteral("Panodil");
    drug.StrengthText = QStringLiteral("500 mg");
    drug.FormText = QStringLiteral("tabletter");
    drug.FormTextShort = QStringLiteral("TAB");
    drug.AtcCode = QStringLiteral("N02BE01");
    drug.Substitution = true;
    drug.DosDispensable = true;
    drug.BenefitClause = true;
    return drug;
}

// The prices passed in, such as 25.5 and 80, are exact in a float, so the expected ten-thousandths
// need no rounding tolerance.
vex::Article PackageOf(int articleNo, const char* size, float price)
{
    vex::Article article;
    article.VEXDrugId = kDrugId;
    article.ArticleNo = articleNo;
    article.PackageSizeText = QString::fromUtf8(size);
    article.PackageText = QStringLiteral("blister");
    article.PriceTotal = price;
    return article;
}

// Stands in for the interaction list: it keeps each added drug as id/name/ATC code and reports no
// interaction, which is why InteractionFound is expected to stay false even for a drug with the
// interaction mark.
class RecordingInteractions : public IDkInteractionList {
public:
    QStringList added;
    void AddDrug(const QString& drugId, const QString& name, const QString& atcCode) override
    {
        added << drugId + u'/' + name + u'/' + atcCode;
    }
    bool CheckLineInteractions(const QString&) override { return false; }
};

// The catalogue is filled in the constructor, so a test can still change it before it calls
// NewLine; lines are locals of the test and are gone before the members they point to.
class DkDrugLineTest : public ::testing::Test {
protected:
    DkDrugLineTest()
    {
        source->drugs = {Panodil()};
        // The order matters: the tests address article 100 as node 0 and article 200 as node 1 of
        // the package list.
        source->articles[kDrugId] = {PackageOf(100, "20 stk", 25.5f), PackageOf(200, "100 stk", 80.0f)};
        // One dosage pattern against two indication patterns covers both cases of preselection:
        // the single one is chosen at load, two leave the choice open.
        source->dosagePatterns[kDrugId] = {{7, QStringLiteral("1 tablet 3 times daily"), {}, 1}};
        source->indicationPatterns[kDrugId] = {{3, QStringLiteral("against pain"), 1}, {4, QStringLiteral("against fever"), 2}};
    }

    // Sets the catalogue, interaction list, start date, drug id and preselected article before
    // LoadFromDrug, then calls Initialize, which may use the outcome of the load. The line is not
    // shown, so a test that checks enabled controls or the current cell calls show() first.
    std::unique_ptr<TZVPrescriptionDkDrug> NewLine(const vex::Drug& drug, const QString& articleNo = {})
    {
        auto line = std::make_unique<TZVPrescriptionDkDrug>();
        line->DrugDatabase = source;
        line->InteractionFrame = &interactions;
        // The time of day is there to be dropped: the calendar is expected to hold the date alone.
        line->DefaultStartDate = QDateTime(kToday, QTime(9, 30));
        line->SetDrugId(drug.VEXDrugId);
        line->PreselectedArticleNo = articleNo;
        line->LoadFromDrug(drug);
        line->Initialize();
        return line;
    }

    // Changing an item's text makes the tree widget emit itemChanged, so this reaches the line as
    // an edit in the quantity column would.
    static void SetQuantity(TZVPrescriptionDkDrug& line, int node, const char* quantity)
    {
        line.TreeListArticle->topLevelItem(node)->setText(TZVPrescriptionDkDrug::ColQuantity, QString::fromUtf8(quantity));
    }

    std::shared_ptr<test::TDkCatalogueSource> source = std::make_shared<test::TDkCatalogueSource>();
    RecordingInteractions interactions;
};

TEST_F(DkDrugLineTest, NewLineTakesTheDrugAndThePreselectedPackage)
{
    auto line = NewLine(Panodil(), QStringLiteral("200"));
    EXPECT_EQ(line->DisplayName, "Panodil 500 mg");
    EXPECT_EQ(line->Label7->text(), "Panodil 500 mg tabletter");
    EXPECT_EQ(line->Common.CalendarFrom->Date(), kToday);
    EXPECT_TRUE(line->OnPrescriptionForm);
    // Before show() isVisible() is false for every control, so the tests ask isHidden(), which
    // tells whether the line itself has hidden the control.
    EXPECT_FALSE(line->GroupBoxForm->isHidden());
    ASSERT_EQ(line->TreeListArticle->topLevelItemCount(), 2);
    EXPECT_EQ(line->SelectedArticleIndex, 1);
    EXPECT_EQ(line->TreeListArticle->topLevelItem(1)->text(TZVPrescriptionDkDrug::ColQuantity), "1");
    EXPECT_EQ(line->TreeListArticle->topLevelItem(0)->text(TZVPrescriptionDkDrug::ColQuantity), "");
    // The preselected package gets quantity 1, so the price is 1 x 80.0, or 800000.
    EXPECT_EQ(line->GetTotalPrice(), 800000);
    EXPECT_EQ(line->cmbDosage->currentIndex(), 0);
    EXPECT_EQ(line->cmbIndication->currentIndex(), -1);
    EXPECT_EQ(line->cmbIndication->count(), 2);
    EXPECT_EQ(interactions.added, QStringList({kDrugId + "/Panodil/N02BE01"}));

    // The focus cell and the enabled states are checked only once the line is shown; the cursor
    // should then wait on the quantity of the preselected package.
    line->show();
    EXPECT_EQ(line->TreeListArticle->currentItem(), line->TreeListArticle->topLevelItem(1));
    EXPECT_EQ(line->TreeListArticle->currentColumn(), TZVPrescriptionDkDrug::ColQuantity);
    EXPECT_TRUE(line->Common.Dispensing->SpinEditRepeat->isEnabled());
    EXPECT_TRUE(line->Common.cbxExchange->isEnabled());
}

TEST_F(DkDrugLineTest, AtItsSmallestTheLineStillShowsThreePackages)
{
    // With four packages the third is not the last, so the list has to give it room rather than
    // merely scroll to its end.
    source->articles[kDrugId] << PackageOf(300, "250 stk", 160.0f) << PackageOf(400, "500 stk", 300.0f);
    auto line = NewLine(Panodil());
    line->resize(line->minimumSizeHint());
    line->show();
    // The resize and show reach the layout through events; without handling them the item
    // rectangles could be those of an earlier size.
    QApplication::processEvents();
    const QTreeWidget& packages = *line->TreeListArticle;
    const QRect third = packages.visualItemRect(packages.topLevelItem(2));
    EXPECT_FALSE(third.isEmpty());
    EXPECT_LE(third.bottom(), packages.viewport()->height()) << "the third package lies below the list's bottom";
}

// A control needs both a chosen package and the drug's permission. This drug forbids substitution
// and benefit but allows dose dispensing, so choosing a package enables the dispenses and dose
// dispensing while the other two stay disabled.
TEST_F(DkDrugLineTest, PackageStatusFollowsTheChosenQuantitiesAndTheDrugsClauses)
{
    vex::Drug strict = Panodil();
    strict.Substitution = false;
    strict.BenefitClause = false;
    auto line = NewLine(strict);
    int priceChanges = 0;
    // Connected after the load, so that only the edits below are counted.
    line->OnPriceChanged = [&] { ++priceChanges; };
    line->show();
    EXPECT_FALSE(line->Common.Dispensing->SpinEditRepeat->isEnabled());
    EXPECT_FALSE(line->Common.cbxDosdispense->isEnabled());

    SetQuantity(*line, 0, "2");
    EXPECT_EQ(priceChanges, 1);
    // 2 x 25.5 = 51, or 510000.
    EXPECT_EQ(line->GetTotalPrice(), 510000);
    EXPECT_TRUE(line->Common.Dispensing->SpinEditRepeat->isEnabled());
    EXPECT_TRUE(line->Common.cbxDosdispense->isEnabled());
    EXPECT_FALSE(line->Common.cbxExchange->isEnabled());
    EXPECT_FALSE(line->Common.cbxBenefit->isEnabled());
    EXPECT_TRUE(line->lblConsumedDate->text().isEmpty());

    // A quantity of 0 counts as no package, just like an empty cell, and the dispenses are locked
    // again.
    SetQuantity(*line, 0, "0");
    EXPECT_FALSE(line->Common.Dispensing->SpinEditRepeat->isEnabled());
}

TEST_F(DkDrugLineTest, DosageCodeIsThePatternsOnlyWhileItsTextIsChosen)
{
    auto line = NewLine(Panodil());
    auto rows = test::DkPrescriptionRows();
    rows->Append();
    line->SaveToPrescriptionRow(*rows);
    EXPECT_EQ(rows->FieldByName(Fields::kDosageCode).AsInteger(), 7);
    EXPECT_EQ(rows->FieldByName(Fields::kDosage).AsString(), "1 tablet 3 times daily");
    EXPECT_TRUE(rows->FieldByName(Fields::kIndicationCode).IsNull());
    EXPECT_EQ(rows->FieldByName(Fields::kDrugID).AsString(), kDrugId);
    EXPECT_EQ(rows->FieldByName(Fields::kStartDate).AsDateTime().date(), kToday);
    EXPECT_EQ(rows->FieldByName(Fields::kPrescStatus).AsInteger(), 0);

    // The same row is saved a second time, so the null code below proves that the earlier 7 is
    // cleared and not merely left unwritten.
    line->cmbDosage->setEditText(QStringLiteral("2 tablets at night"));
    // Index 1 is the second indication pattern, whose code is 4; the code is stored and not the
    // index.
    line->cmbIndication->setCurrentIndex(1);
    line->SaveToPrescriptionRow(*rows);
    EXPECT_TRUE(rows->FieldByName(Fields::kDosageCode).IsNull());
    EXPECT_EQ(rows->FieldByName(Fields::kDosage).AsString(), "2 tablets at night");
    EXPECT_EQ(rows->FieldByName(Fields::kIndicationCode).AsInteger(), 4);

    // The catalogue is shared, but the line above has already read its patterns; only the next
    // line finds none, and its typed dosage is stored without a code.
    source->dosagePatterns.clear();
    auto withoutPatterns = NewLine(Panodil());
    EXPECT_EQ(withoutPatterns->cmbDosage->count(), 0);
    withoutPatterns->cmbDosage->setEditText(QStringLiteral("as needed"));
    withoutPatterns->SaveToPrescriptionRow(*rows);
    EXPECT_TRUE(rows->FieldByName(Fields::kDosageCode).IsNull());
}

// Messages are compared as a whole list, so their order counts too: package first, then dosage,
// then indication. The forbidden characters of one field are gathered in a single message, here
// both braces.
TEST_F(DkDrugLineTest, EPrescriptionValidationNamesTheForbiddenCharacters)
{
    auto line = NewLine(Panodil());
    line->SetOutputType(dkEPrescription);
    line->cmbDosage->setEditText(QString::fromUtf8("½ tablet"));
    line->cmbIndication->setEditText(QStringLiteral("pain {acute}"));
    bool passed = true;
    EXPECT_EQ(test::MessagesOfValidate(*line, passed),
              QStringList({"No package selected.", QString::fromUtf8("Dosage includes not allowed character (½)."),
                           "Indication includes not allowed character ({})."}));
    EXPECT_FALSE(passed);

    // The dosage still contains ½, so the empty message list shows that the character check does
    // not apply to this output type.
    line->SetOutputType(1);
    SetQuantity(*line, 0, "1");
    line->cmbIndication->setEditText(QStringLiteral("pain"));
    EXPECT_TRUE(test::MessagesOfValidate(*line, passed).isEmpty());
    EXPECT_TRUE(passed);

    line->SetOutputType(dkEPrescription);
    line->cmbDosage->setEditText(QString());
    // The start is kToday, so an end one day earlier makes the period run backwards; the dosage
    // was emptied above and gives the second message.
    line->Common.CalendarTo->SetDate(kToday.addDays(-1));
    EXPECT_EQ(test::MessagesOfValidate(*line, passed),
              QStringList({"Invalid treatement period.", "Instruction for use misssing."}));
}

// Ticking dose dispensing fills the empty end date with the start plus two years, 2028-03-10, and
// locks the number of dispenses. A package is preselected because click() does nothing on a
// disabled check box.
TEST_F(DkDrugLineTest, DoseDispensingFillsTheEndAndMakesOneDispense)
{
    auto line = NewLine(Panodil(), QStringLiteral("100"));
    line->show();
    // Set to 3 beforehand, so that the single dispense written to the form below comes from dose
    // dispensing and not from a default of the control.
    line->Common.Dispensing->SpinEditRepeat->setValue(3);
    line->Common.cbxDosdispense->click();
    EXPECT_EQ(line->Common.CalendarTo->Date(), kToday.addYears(2));
    EXPECT_TRUE(line->IsDoseDispensed());
    EXPECT_FALSE(line->Common.Dispensing->SpinEditRepeat->isEnabled());

    line->SetOutputType(dkEPrescription);
    // One day past the limit, 2028-03-11, is enough to fail; the date that was filled in lies
    // exactly on it.
    line->Common.CalendarTo->SetDate(kToday.addYears(2).addDays(1));
    bool passed = true;
    EXPECT_EQ(test::MessagesOfValidate(*line, passed),
              QStringList({"If dosdispensed the treatment period can be maximum 2 years."}));

    const test::TDkWrittenForm form = test::WriteAsFormDrug(*line);
    EXPECT_EQ(form.drugs->FieldByName(Fields::kIteration).AsInteger(), 1);
    EXPECT_TRUE(form.drugs->FieldByName(Fields::kIterationInterval).IsNull());
    EXPECT_TRUE(form.drugs->FieldByName(Fields::kDosdispense).AsBoolean());

    // Unticking frees the dispenses again but leaves the end date as it stands, since the user may
    // have changed it.
    line->Common.cbxDosdispense->click();
    EXPECT_EQ(line->Common.CalendarTo->Date(), kToday.addYears(2).addDays(1));
    EXPECT_TRUE(line->Common.Dispensing->SpinEditRepeat->isEnabled());
}

// The unit words are rewritten between singular and plural when the count passes between 1 and
// more. The chosen index has to survive that, or an interval in weeks would silently turn into
// another unit.
TEST_F(DkDrugLineTest, IntervalUnitWordsFollowTheCountAndKeepTheUnit)
{
    auto line = NewLine(Panodil(), QStringLiteral("100"));
    line->show();
    line->Common.Dispensing->SpinEditRepeat->setValue(2);
    EXPECT_TRUE(line->Common.Dispensing->cmbInterval->isEnabled());
    const auto words = [&] {
        QStringList texts;
        for (int i = 0; i < line->Common.Dispensing->cmbInterval->count(); ++i)
            texts << line->Common.Dispensing->cmbInterval->itemText(i);
        return texts;
    };
    line->Common.Dispensing->SpinEditRepeatInter->setValue(1);
    EXPECT_EQ(words(), QStringList({"day", "week", "month"}));
    line->Common.Dispensing->cmbInterval->setCurrentIndex(1);
    line->Common.Dispensing->SpinEditRepeatInter->setValue(2);
    EXPECT_EQ(words(), QStringList({"days", "weeks", "months"}));
    EXPECT_EQ(line->Common.Dispensing->cmbInterval->currentIndex(), 1);
    // The upper limit belongs to the unit: with weeks chosen it is 52.
    EXPECT_EQ(line->Common.Dispensing->SpinEditRepeatInter->maximum(), 52);
}

// The line is written as the second drug of a form, behind a filler record, so its sort order has
// to come from its position. The preselected package keeps quantity 1 and the other gets 3, which
// gives two package lines in list order.
TEST_F(DkDrugLineTest, FormRowsCarryTheChoicesAndOnePackageLinePerChosenPackage)
{
    auto line = NewLine(Panodil(), QStringLiteral("100"));
    line->show();
    SetQuantity(*line, 1, "3");
    line->Common.Dispensing->SpinEditRepeat->setValue(2);
    line->Common.Dispensing->SpinEditRepeatInter->setValue(14);
    line->Common.cbxExchange->setChecked(true);
    line->Common.cbxBenefit->setChecked(true);
    line->PrescDataRowID = 12;

    const test::TDkWrittenForm form = test::WriteAsFormDrug(*line, 2);
    // The filler is the first record, so the line's own values are read from the last one.
    form.drugs->Last();
    EXPECT_EQ(form.drugs->FieldByName(Fields::kSortOrder).AsInteger(), 2);
    EXPECT_EQ(form.drugs->FieldByName(Fields::kPrescDataRowID).AsInteger(), 12);
    EXPECT_EQ(form.drugs->FieldByName(Fields::kIteration).AsInteger(), 2);
    EXPECT_EQ(form.drugs->FieldByName(Fields::kIterationInterval).AsInteger(), 14);
    // The unit is stored as a letter, D for days here; the stored-drug test reads W back as weeks.
    EXPECT_EQ(form.drugs->FieldByName(Fields::kIterationIntervalPeriod).AsString(), "D");
    // A ticked substitution box is stored as 2, and a stored 2 ticks the box again in the
    // stored-drug test.
    EXPECT_EQ(form.drugs->FieldByName(Fields::kSubstitute).AsInteger(), 2);
    EXPECT_TRUE(form.drugs->FieldByName(Fields::kBenefit).AsBoolean());
    EXPECT_EQ(form.drugs->FieldByName(Fields::kName).AsString(), "Panodil");
    ASSERT_EQ(form.packages->RecordCount(), 2);
    form.packages->First();
    EXPECT_EQ(form.packages->FieldByName(Fields::kArticleNo).AsString(), "100");
    EXPECT_EQ(form.packages->FieldByName(Fields::kQuantity).AsInteger(), 1);
    EXPECT_EQ(form.packages->FieldByName(Fields::kPackage).AsString(), "20 stk");
    form.packages->Next();
    EXPECT_EQ(form.packages->FieldByName(Fields::kArticleNo).AsString(), "200");
    EXPECT_EQ(form.packages->FieldByName(Fields::kQuantity).AsInteger(), 3);
    EXPECT_EQ(form.packages->FieldByName(Fields::kSortOrder).AsInteger(), 2);
}

// Each chosen package prints one filled row, and a narcotic adds two empty ones after it: 2 x (1 +
// 2) = 6 rows. A quantity of 1 prints the package size alone, a larger one appends its count.
TEST_F(DkDrugLineTest, PrintRowsOnePerChosenPackageWithTwoEmptyAfterANarcotic)
{
    vex::Drug narcotic = Panodil();
    narcotic.Narcotic = true;
    auto line = NewLine(narcotic, QStringLiteral("100"));
    line->show();
    SetQuantity(*line, 1, "2");
    auto rows = test::DkPrintRows();
    line->AppendPrintRows(*rows);
    ASSERT_EQ(rows->RecordCount(), 6);
    QStringList amounts;
    for (rows->First(); !rows->Eof(); rows->Next())
        amounts << rows->FieldByName("AmountTreatment").AsString();
    EXPECT_EQ(amounts, QStringList({"20 stk", "", "", "100 stk x 2", "", ""}));
    rows->First();
    EXPECT_EQ(rows->FieldByName("Name").AsString(), "Panodil");
    EXPECT_EQ(rows->FieldByName("Strength").AsString(), "500 mg");
    EXPECT_EQ(rows->FieldByName("DosageCode").AsInteger(), 7);
    EXPECT_EQ(rows->FieldByName("ArticleNo").AsString(), "100");
    EXPECT_EQ(rows->FieldByName("StartDate").AsDateTime().date(), kToday);
}

// The same stored records are loaded as an edited form drug and as a copy. Quantities, dosage and
// choices come back in both modes, while the period, the link to the prescription row and the
// price differ.
TEST_F(DkDrugLineTest, StoredFormDrugTakesItsQuantitiesAndChoices)
{
    auto drugs = test::DkDrugRecords();
    auto packages = test::DkPackageLines();
    drugs->Append();
    drugs->FieldByName(Fields::kName).SetAsString(QStringLiteral("Panodil"));
    drugs->FieldByName(Fields::kStrength).SetAsString(QStringLiteral("500 mg"));
    drugs->FieldByName(Fields::kDosage).SetAsString(QStringLiteral("stored dosage"));
    drugs->FieldByName(Fields::kSortOrder).SetAsInteger(1);
    drugs->FieldByName(Fields::kPrescDataRowID).SetAsInteger(55);
    drugs->FieldByName(Fields::kIteration).SetAsInteger(3);
    drugs->FieldByName(Fields::kIterationInterval).SetAsInteger(2);
    drugs->FieldByName(Fields::kIterationIntervalPeriod).SetAsString(QStringLiteral("W"));
    drugs->FieldByName(Fields::kSubstitute).SetAsInteger(2);
    drugs->Post();
    packages->Append();
    packages->FieldByName(Fields::kSortOrder).SetAsInteger(1);
    // The trailing space is deliberate: the stored number still has to find article 200 in the
    // list.
    packages->FieldByName(Fields::kArticleNo).SetAsString(QStringLiteral("200 "));
    packages->FieldByName(Fields::kQuantity).SetAsInteger(4);
    packages->Post();

    struct Case {
        TDkLineMode mode;
        bool periodShown;
        int prescDataRowId;
        int priceChanges;
        qint64 price;
    };
    // The edited drug keeps row id 55, hides its period and reports no price. The copy must not
    // point at the old prescription row, so its id is 0; it shows the period and reports 4 x 80.0,
    // or 3200000, once.
    for (const Case& c : {Case{dlmEditedFormDrug, false, 55, 0, 0}, Case{dlmCopyOfFormDrug, true, 0, 1, 3200000}}) {
        SCOPED_TRACE(int(c.mode));
        int priceChanges = 0;
        auto line = std::make_unique<TZVPrescriptionDkDrug>();
        line->DrugDatabase = source;
        line->Mode = c.mode;
        line->SetDrugId(kDrugId);
        // Connected before the load, because the price change counted here is raised by the load
        // itself.
        line->OnPriceChanged = [&] { ++priceChanges; };
        line->LoadStoredDrugLine(Panodil(), *drugs, *packages, nullptr);
        EXPECT_EQ(line->cmbDosage->currentText(), "stored dosage");
        EXPECT_EQ(line->TreeListArticle->topLevelItem(1)->text(TZVPrescriptionDkDrug::ColQuantity), "4");
        EXPECT_EQ(line->Common.Dispensing->SpinEditRepeat->value(), 3);
        EXPECT_EQ(line->Common.Dispensing->cmbInterval->currentText(), "weeks");
        EXPECT_TRUE(line->Common.cbxExchange->isChecked());
        EXPECT_EQ(!line->Common.CalendarFrom->isHidden(), c.periodShown);
        EXPECT_EQ(line->PrescDataRowID, c.prescDataRowId);
        EXPECT_EQ(priceChanges, c.priceChanges);
        EXPECT_EQ(line->GetTotalPrice(), c.price);
    }
}

// An edited prescription row is loaded with the same rows passed both as the drug record and as
// the prescription. It is no part of a form, so the form's check box is hidden, and the period
// comes from the row instead of the default start date.
TEST_F(DkDrugLineTest, EditedPrescriptionRowTakesItsPeriodAndStatusOffTheForm)
{
    auto rows = test::DkPrescriptionRows();
    rows->Append();
    rows->FieldByName(Fields::kName).SetAsString(QStringLiteral("Panodil"));
    rows->FieldByName(Fields::kStartDate).SetAsDateTime(kToday.addDays(-5).startOfDay());
    rows->FieldByName(Fields::kEndDate).SetAsDateTime(kToday.addDays(5).startOfDay());
    rows->FieldByName(Fields::kPrescStatus).SetAsInteger(1);
    rows->FieldByName(Fields::kExternalPrescription).SetAsBoolean(true);
    rows->Post();
    auto packages = test::DkPackageLines();
    auto line = std::make_unique<TZVPrescriptionDkDrug>();
    line->DrugDatabase = source;
    line->Mode = dlmEditedPrescription;
    line->SetDrugId(kDrugId);
    line->LoadStoredDrugLine(Panodil(), *rows, *packages, rows.get());
    EXPECT_EQ(line->Common.CalendarFrom->Date(), kToday.addDays(-5));
    EXPECT_EQ(line->Common.CalendarTo->Date(), kToday.addDays(5));
    EXPECT_TRUE(line->Common.rbnTemporary->isChecked());
    EXPECT_TRUE(line->Common.cbExternal->isChecked());
    EXPECT_FALSE(line->OnPrescriptionForm);
    EXPECT_TRUE(line->cbPrescForm->isHidden());
}

TEST_F(DkDrugLineTest, InitializeShowsTheMarksTheEditorAndDrugReport)
{
    vex::Drug drug = Panodil();
    drug.Interaction = true;
    drug.WarningTraffic = true;
    auto line = std::make_unique<TZVPrescriptionDkDrug>();
    line->DrugDatabase = source;
    line->InteractionFrame = &interactions;
    QStringList askedWarnings;
    // Set before Initialize, which asks about warnings by ATC code; the list proves that it asks
    // exactly once and with the drug's own code.
    line->OnHasWarning = [&](const QString& atc) {
        askedWarnings << atc;
        return true;
    };
    line->OnHasAttention = [](const QString&) { return false; };
    line->PatientPregnant = true;
    line->SetDrugId(kDrugId);
    line->LoadFromDrug(drug);
    line->Initialize();
    EXPECT_EQ(askedWarnings, QStringList({"N02BE01"}));
    EXPECT_TRUE(line->WarningFound);
    EXPECT_FALSE(line->sbWarning->isHidden());
    EXPECT_TRUE(line->sbAttention->isHidden());
    // The interaction mark comes from the drug's own flag, separately from InteractionFound, which
    // stays false below because the list reports nothing.
    EXPECT_FALSE(line->imgInter->isHidden());
    EXPECT_FALSE(line->imgTraffic->isHidden());
    EXPECT_FALSE(line->imgPregnant->isHidden());
    EXPECT_TRUE(line->imgBreastFeed->isHidden());
    EXPECT_FALSE(line->InteractionFound);
}

TEST_F(DkDrugLineTest, ExternalPrescriptionTakesTheLineOffTheFormUntilUnchecked)
{
    auto line = NewLine(Panodil());
    line->Loaded = true;
    int modified = 0;
    line->OnModified = [&] { ++modified; };
    // click() emits clicked as a user's click does, whereas setChecked() would emit only toggled.
    line->Common.cbExternal->click();
    EXPECT_FALSE(line->cbPrescForm->isChecked());
    EXPECT_FALSE(line->cbPrescForm->isEnabled());
    EXPECT_FALSE(line->OnPrescriptionForm);
    EXPECT_TRUE(line->GroupBoxForm->isHidden());
    EXPECT_GT(modified, 0);
    // Unticking makes the form's check box available again; the test does not require that it is
    // ticked again too.
    line->Common.cbExternal->click();
    EXPECT_TRUE(line->cbPrescForm->isEnabled());
}

} // namespace
} // namespace qor
