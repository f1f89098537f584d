/*
 * Drives the prescription line editor TZVPrescriptionDrug through its widgets and callbacks and
 * checks what it shows, costs, validates, stores and prints. The catalogue built at the top feeds
 * a fixture service, and NewLine turns that service, a fixed date and an optional package or
 * template into a ready line. Tests then edit cells, boxes and dates as a user would, and read the
 * result back from the package rows, the cost, the warnings or the rows written to data sets.
 * Packages are addressed by table row: 0 is the package of 100, 1 the package of 30, and a row
 * added by a test is 2.
 */
#include "FramePrescriptionDrug.h"

#include "DataSetField.h"
#include "DispenseControls.h"
#include "LineFixture.h"
#include "OptionalDateEdit.h"
#include "PrescSVFacade.h"
#include "PrescriptionSvCommon.h"
#include "ScriptedDialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QValidator>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace sil;
namespace Fields = PrescSVFacade::Fields;

using test::kToday;

// One tablet is one defined daily dose.
DrugArticle Article(const char* packId, const char* articleNo, float size, float benefitPrice, float price)
{
    DrugArticle article;
    article.nplId = QStringLiteral("npl1");
    article.drugId = QStringLiteral("1");
    article.nplPackId = QLatin1String(packId);
    article.articleNo = QLatin1String(articleNo);
    article.packSizeNumeric = size;
    article.packSizeNumericUnit = QStringLiteral("st");
    article.packageText = QStringLiteral("Blister");
    // A benefit price of 0 makes a package without benefit, unless a test sets the benefit price
    // without VAT afterwards.
    article.lfnPriceAupPrescription = benefitPrice;
    article.nplPriceAupPrescription = price;
    // Equal to the number of tablets, so a package of 100 lasts 100 days when the treatment period
    // is calculated.
    article.dddPerPackage = size;
    return article;
}

// Drug "1", Alfadrin 500 mg tablets, prescription required, with a package of 100 without
// benefit price and a package of 30 with one.
SilCatalogue DrugCatalogue()
{
    SilCatalogue catalogue;
    Drug drug;
    drug.drugId = QStringLiteral("1");
    drug.tradeName = QStringLiteral("Alfadrin");
    drug.strengthNumeric = 500;
    drug.strengthNumericUnit = QStringLiteral("mg");
    drug.drugFormCode = QStringLiteral("TAB");
    drug.drugFormTextSv = QStringLiteral("Tablett");
    // Checked directly on a new line, and needed again where a pregnant patient must raise the
    // pregnancy mark.
    drug.pregnancyCategory = QStringLiteral("B:3");
    drug.lactationGroup = QStringLiteral("II");
    DistributedDrug distributed;
    distributed.drugId = drug.drugId;
    distributed.nplId = QStringLiteral("npl1");
    // The order of the articles becomes the order of the table rows. Swapping them would break the
    // tests that use row 0 for pack100 and row 1 for pack30.
    catalogue.AddDrug(drug, QStringLiteral("N02BE01"), distributed,
                      {Article("pack100", "100100", 100, 0, 100), Article("pack30", "100030", 30, 40, 55)});
    catalogue.AddAtc({QStringLiteral("N02BE01"), 5, QStringLiteral("Paracetamol")});
    FassText head;
    // Gives the line its "Prescription required" tool tip.
    head.isPrescriptionRequired = true;
    catalogue.AddFassText(drug.drugId, head);
    // Supplies the words for the <form> part of a dosage mask: a dose of 1 gives "tablett" and a
    // dose of 2 gives "tabletter".
    catalogue.AddDrugForm({{{QString(), QStringLiteral("tablett"), QString(), QStringLiteral("tabletter")}},
                           QStringLiteral("TAB"),
                           QString(),
                           QStringLiteral("Tablett")});
    return catalogue;
}

// Google Test builds a new fixture for each test, so catalogue and service start afresh and no
// test sees the changes of another.
class DrugLineTest : public ::testing::Test {
protected:
    // Dereferences the lookup without a check, so the catalogue must hold drug "1". The caller
    // gets its own copy.
    Drug TheDrug() const { return *m_service.Proxy()->getDrugByDrugId(QStringLiteral("1"), true, -1); }

    // Prepares a line in the order the editor is fed here: service, date and ids first, then
    // InitNewLine, then change notification. With an empty nplPackId and no template no package is
    // chosen, so a test that needs one calls SetQuantity.
    std::unique_ptr<TZVPrescriptionDrug> NewLine(const QString& nplPackId = QString(), IZVPrescTemplate prescTemplate = {})
    {
        auto line = std::make_unique<TZVPrescriptionDrug>();
        line->DrugService = m_service.Proxy();
        line->PrescriptionDate = kToday.startOfDay();
        line->SetDrugID(QStringLiteral("1"));
        line->NplID = QStringLiteral("npl1");
        line->NplPackID = nplPackId;
        line->Template = std::move(prescTemplate);
        const Drug drug = TheDrug();
        // The drug is a local variable, so this pointer is good for the duration of the call and
        // no longer.
        line->InitNewLine(&drug);
        // Switched on after the set-up, since edits made while it is false do not get their usual
        // reaction, as the test of the "when necessary" box shows.
        line->ChangeNotify = true;
        return line;
    }

    // Writes the cell directly, past the delegate and its validator, which lets tests enter text
    // such as "x" that the cell editor would not accept. It is static so that the captureless
    // lambdas in the validation table can call it.
    static void SetQuantity(TZVPrescriptionDrug& line, int row, const QString& quantity)
    {
        line.TreeListArticle->item(row, TZVPrescriptionDrug::ColNumber)->setText(quantity);
    }

    // Outlives the lines, which are locals of the test bodies and use its proxy.
    test::DrugServiceFixture m_service{DrugCatalogue()};
};

TEST_F(DrugLineTest, NewLineTakesTheDrugAndChoosesThePackageOfTheSearch)
{
    auto line = NewLine(QStringLiteral("pack30"));
    EXPECT_EQ(line->DrugName, QStringLiteral("Alfadrin"));
    EXPECT_EQ(line->FormCode, QStringLiteral("TAB"));
    EXPECT_EQ(line->AtcCode, QStringLiteral("N02BE01"));
    // The list ends each code with a comma, so a single code still has one behind it.
    EXPECT_EQ(line->AtcCodeList, QStringLiteral("N02BE01,"));
    EXPECT_EQ(line->PregnancyCategory, QStringLiteral("B:3"));
    EXPECT_TRUE(line->Label7->text().startsWith(line->DisplayName));
    EXPECT_TRUE(line->Label7->text().endsWith(QStringLiteral(" Tablett")));
    EXPECT_EQ(line->ImagePrescriptionRequired->toolTip(), QStringLiteral("Prescription required"));
    EXPECT_TRUE(line->InForm);
    EXPECT_EQ(line->CalendarFrom->Date(), kToday);
    EXPECT_EQ(line->CalendarValidTo->Date(), kToday.addYears(1));

    const QList<TPackageRow> rows = line->PackageRows();
    // An assertion that stops the test, because the checks below index both rows.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].quantity, QString());
    EXPECT_EQ(rows[1].quantity, QStringLiteral("1"));
    EXPECT_EQ(rows[0].benefit, QString()) << "no benefit price";
    EXPECT_EQ(rows[1].benefit, QStringLiteral("Yes"));
    // The focus follows the package chosen by the search, here the second row, and not simply the
    // top of the table.
    EXPECT_EQ(line->FocusedPackageRow(), 1);
    EXPECT_TRUE(line->Dispensing->SpinEditRepeat->isEnabled());
    EXPECT_TRUE(line->cbExchange->isEnabled());
}

TEST_F(DrugLineTest, ThePackageSizeAndDescriptionAreShownWhole)
{
    auto line = NewLine();
    // Added as a third row with a text far longer than those of the catalogue, so that the column
    // has to grow beyond them.
    DrugArticle longText = Article("pack60", "100060", 60, 0, 90);
    longText.packageText = QStringLiteral("Blister, endosförpackning med barnskyddande förslutning");
    line->AddArticleRow(longText);
    // The widths are read after the line is shown and pending events have run, so that layout work
    // queued by showing it is done.
    line->show();
    QCoreApplication::processEvents();

    QTableWidget& packages = *line->TreeListArticle;
    const QFontMetrics metrics(packages.font());
    for (int column : {TZVPrescriptionDrug::ColSize, TZVPrescriptionDrug::ColDesc}) {
        const int width = packages.columnWidth(column);
        EXPECT_GE(width, packages.horizontalHeader()->sectionSizeHint(column))
            << packages.horizontalHeaderItem(column)->text().toStdString() << ": its caption fits";
        // The width must be strictly greater than the text, as a column of exactly that width
        // would leave no room for cell margins.
        for (int row = 0; row < packages.rowCount(); ++row)
            EXPECT_GT(width, metrics.horizontalAdvance(packages.item(row, column)->text()))
                << packages.item(row, column)->text().toStdString();
    }
}

TEST_F(DrugLineTest, DispenseControlsWaitForAPackage)
{
    auto line = NewLine();
    EXPECT_FALSE(line->Dispensing->SpinEditRepeat->isEnabled());
    // The end of validity is locked as well until a package has a quantity.
    EXPECT_FALSE(line->CalendarValidTo->isEnabled());
    SetQuantity(*line, 0, QStringLiteral("2"));
    EXPECT_TRUE(line->Dispensing->SpinEditRepeat->isEnabled());
    EXPECT_FALSE(line->Dispensing->SpinEditRepeatInter->isEnabled()) << "one dispense has no interval";

    // From two dispenses on there is a gap between them, so the interval becomes editable.
    line->Dispensing->SpinEditRepeat->setValue(2);
    EXPECT_TRUE(line->Dispensing->SpinEditRepeatInter->isEnabled());
    // An interval of 1 puts the unit captions in the singular: entry 1 reads "week".
    line->Dispensing->SpinEditRepeatInter->setValue(1);
    EXPECT_EQ(line->Dispensing->cmbInterval->itemText(1), QStringLiteral("week"));
    // The interval is set before the unit and is within the month limit of 12, so changing the
    // unit need not cut it down.
    line->Dispensing->SpinEditRepeatInter->setValue(3);
    line->Dispensing->cmbInterval->setCurrentIndex(2);
    EXPECT_EQ(line->Dispensing->SpinEditRepeatInter->maximum(), 12) << "months";
}

TEST_F(DrugLineTest, ATypedNumberOfDispensesAbove99IsRefusedWithAnError)
{
    auto line = NewLine();
    SetQuantity(*line, 0, QStringLiteral("2"));
    QSpinBox& dispenses = *line->Dispensing->SpinEditRepeat;
    test::ScriptedDialogs dialogs;
    // The answer is scripted before typing, so that it is ready when the refused digit raises its
    // message.
    dialogs.AnswerMessage(mrOk);
    // End puts the cursor behind the present value 1. The key 5 then makes 15, and the key 0 would
    // make 150, which is above 99 and refused.
    QTest::keyClick(&dispenses, Qt::Key_End);
    QTest::keyClicks(&dispenses, QStringLiteral("50"));
    QCoreApplication::processEvents();
    EXPECT_EQ(dispenses.value(), 15) << "the third digit is not taken";
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("Dispenses interval between 1 and 99."));
    EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtError);
    EXPECT_TRUE(line->Dispensing->SpinEditRepeatInter->isEnabled()) << "15 dispenses take an interval";
}

TEST_F(DrugLineTest, PackageEditorsTakeUpToThreeDigitsAndABenefitChoice)
{
    auto line = NewLine();
    QAbstractItemDelegate* delegate = line->TreeListArticle->itemDelegate();
    const QModelIndex quantity = line->TreeListArticle->model()->index(0, TZVPrescriptionDrug::ColNumber);
    // The editor has the viewport as parent and the unique_ptr as owner. This works because the
    // editor is declared after the line and so is destroyed first, when it removes itself from its
    // parent; in the reverse order it would be deleted twice.
    std::unique_ptr<QWidget> editor(delegate->createEditor(line->TreeListArticle->viewport(), {}, quantity));
    auto* edit = qobject_cast<QLineEdit*>(editor.get());
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(edit->validator(), nullptr);
    // "120" has three digits and passes, "1200" has one too many, and "1a" holds a letter.
    // Comparing with Acceptable treats an intermediate result as a refusal too.
    for (const auto& [text, acceptable] : {std::pair{"120", true}, std::pair{"1200", false}, std::pair{"1a", false}}) {
        QString typed = QLatin1String(text);
        int position = 0;
        EXPECT_EQ(edit->validator()->validate(typed, position) == QValidator::Acceptable, acceptable) << text;
    }

    // Row 1 is used because pack30 has a benefit price and therefore starts with "Yes".
    const QModelIndex benefit = line->TreeListArticle->model()->index(1, TZVPrescriptionDrug::ColBenefit);
    std::unique_ptr<QWidget> choice(delegate->createEditor(line->TreeListArticle->viewport(), {}, benefit));
    auto* combo = qobject_cast<QComboBox*>(choice.get());
    ASSERT_NE(combo, nullptr);
    delegate->setEditorData(combo, benefit);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Yes"));
    combo->setCurrentText(QStringLiteral("No"));
    // Commits the choice to the cell as the view would on closing the editor, and PackageRows then
    // reads it from there.
    delegate->setModelData(combo, line->TreeListArticle->model(), benefit);
    EXPECT_EQ(line->PackageRows()[1].benefit, QStringLiteral("No"));
}

TEST_F(DrugLineTest, TheBenefitChoiceOpensWhenItsCellTakesTheFocus)
{
    auto line = NewLine();
    // A child widget does not count as visible while its window is hidden, so without this
    // openChoice could not become true.
    line->show();
    // Looks for a visible combo box and not just an existing one, because a closed editor can
    // remain a child until its deferred deletion runs.
    const auto openChoice = [&] {
        for (QComboBox* choice : line->TreeListArticle->viewport()->findChildren<QComboBox*>())
            if (choice->isVisible())
                return true;
        return false;
    };
    line->TreeListArticle->setCurrentCell(0, TZVPrescriptionDrug::ColBenefit);
    EXPECT_FALSE(openChoice()) << "a package without benefit has no choice";
    line->TreeListArticle->setCurrentCell(1, TZVPrescriptionDrug::ColBenefit);
    EXPECT_TRUE(openChoice());
    line->TreeListArticle->setCurrentCell(1, TZVPrescriptionDrug::ColSize);
    EXPECT_FALSE(openChoice()) << "leaving the column closes the choice";
}

TEST_F(DrugLineTest, TheDddRuleEndsThePeriodWhenTheChosenPackagesRunOut)
{
    auto line = NewLine();
    // One package of 100 is chosen, but the end date stays empty while the box for calculating the
    // period is unchecked.
    SetQuantity(*line, 0, QStringLiteral("1"));
    EXPECT_FALSE(line->CalendarTo->Date().isValid()) << "the rule applies only when asked for";

    line->cbCalculatePeriod->click();
    EXPECT_EQ(line->CalendarTo->Date(), kToday.addDays(100)) << "checking the box applies the rule";
    // 1 x 100 days plus 2 x 30 days gives 160 days from the start. The edit alone recalculates the
    // period, as the box is still checked.
    SetQuantity(*line, 1, QStringLiteral("2"));
    EXPECT_EQ(line->CalendarTo->Date(), kToday.addDays(160));

    line->CalendarFrom->Clear();
    line->CalendarTo->Clear();
    // "x" counts as no package, which leaves 2 x 30 = 60 days. Both dates were cleared first, so
    // the values checked below must come from this edit.
    SetQuantity(*line, 0, QStringLiteral("x"));
    EXPECT_EQ(line->CalendarFrom->Date(), kToday) << "an empty start becomes the prescription date";
    EXPECT_EQ(line->CalendarTo->Date(), kToday.addDays(60));

    line->CalendarTo->Clear();
    // Now neither row has a usable quantity. The end date, cleared just before, stays empty and is
    // not set to the start date.
    SetQuantity(*line, 1, QString());
    EXPECT_FALSE(line->CalendarTo->Date().isValid()) << "no package, no days";
}

TEST_F(DrugLineTest, ABenefitWithAPackageNoteWaitsForThePrescribersChoice)
{
    auto line = NewLine();
    DrugArticle restricted = Article("pack50", "100050", 50, 0, 80);
    // The benefit price given to Article is 0, so this price alone makes the benefit apply.
    restricted.lfnPriceAupExclMoms = 60;
    // With a note the benefit cell starts empty, whereas a package with a benefit price and no
    // note starts with "Yes".
    restricted.packageNoteLfn = QStringLiteral("Only for patients at high risk.");
    line->AddArticleRow(restricted);

    const QList<TPackageRow> rows = line->PackageRows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[2].benefitApplies) << "the price without VAT gives the benefit";
    EXPECT_EQ(rows[2].benefit, QString()) << "the prescriber chooses";
    EXPECT_EQ(rows[2].packageNote, restricted.packageNoteLfn);
    const auto editable = [&](int row, int column) {
        return line->TreeListArticle->item(row, column)->flags().testFlag(Qt::ItemIsEditable);
    };
    EXPECT_TRUE(editable(2, TZVPrescriptionDrug::ColBenefit));
    // The note cell is editable so that the delegate can open an editor for reading it; the editor
    // itself refuses typing.
    EXPECT_TRUE(editable(2, TZVPrescriptionDrug::ColShowPackageNote));
    EXPECT_FALSE(editable(0, TZVPrescriptionDrug::ColShowPackageNote)) << "no note to show";
    ASSERT_NE(line->TreeListArticle->horizontalHeaderItem(TZVPrescriptionDrug::ColShowPackageNote), nullptr);
    EXPECT_FALSE(line->TreeListArticle->horizontalHeaderItem(TZVPrescriptionDrug::ColShowPackageNote)->icon().isNull());

    QAbstractItemDelegate* delegate = line->TreeListArticle->itemDelegate();
    const QModelIndex note = line->TreeListArticle->model()->index(2, TZVPrescriptionDrug::ColShowPackageNote);
    std::unique_ptr<QWidget> editor(delegate->createEditor(line->TreeListArticle->viewport(), {}, note));
    auto* memo = qobject_cast<QPlainTextEdit*>(editor.get());
    ASSERT_NE(memo, nullptr);
    delegate->setEditorData(memo, note);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->toPlainText(), restricted.packageNoteLfn);
    // Read-only blocks the user but not setPlainText, so the memo now differs from the cell and
    // setModelData has something it must ignore.
    memo->setPlainText(QStringLiteral("typed"));
    delegate->setModelData(memo, line->TreeListArticle->model(), note);
    EXPECT_EQ(line->PackageRows()[2].packageNote, restricted.packageNoteLfn) << "the note is not edited";
}

TEST_F(DrugLineTest, ChoosingPackagesReportsCostAndModification)
{
    auto line = NewLine();
    int costChanged = 0;
    int modified = 0;
    line->OnCostChanged = [&] { ++costChanged; };
    line->OnModified = [&] { ++modified; };
    SetQuantity(*line, 0, QStringLiteral("2"));
    // One quantity edit reports the cost exactly once, while the modification may be reported more
    // than once.
    EXPECT_EQ(costChanged, 1);
    EXPECT_GE(modified, 1);
    // Amounts are whole numbers with four decimals implied, so 200.00 is written 200'0000.
    EXPECT_EQ(line->GetCost(), 200'0000) << "2 x 100.00, the benefit price being 0";
    // pack30 has both a benefit price of 40 and an ordinary price of 55. Its benefit is "Yes", so
    // 40 is added: 200 + 40 = 240.
    SetQuantity(*line, 1, QStringLiteral("1"));
    EXPECT_EQ(line->GetCost(), 240'0000) << "plus the benefit price 40.00";
    SetQuantity(*line, 1, QStringLiteral("x"));
    EXPECT_EQ(line->GetCost(), 200'0000) << "a quantity that is no number counts as none";
}

TEST_F(DrugLineTest, WhenNecessaryAddsAndRemovesItsTextOnce)
{
    auto line = NewLine();
    // The text already ends in a space, and the added words must not bring a second one.
    line->memDosage->setPlainText(QStringLiteral("1 tablett "));
    line->cbNecessary->click();
    EXPECT_EQ(line->memDosage->toPlainText(), QStringLiteral("1 tablett when necessary"));
    // The second click unchecks the box. It removes the first match whatever its case and leaves
    // the later one, so the space and the comma around the gap remain.
    line->memDosage->setPlainText(QStringLiteral("1 tablett When Necessary, when necessary"));
    line->cbNecessary->click();
    EXPECT_EQ(line->memDosage->toPlainText(), QStringLiteral("1 tablett , when necessary"));

    // The third click checks the box again, but with notification off the dosage text must stay as
    // it is.
    line->ChangeNotify = false;
    line->cbNecessary->click();
    EXPECT_EQ(line->memDosage->toPlainText(), QStringLiteral("1 tablett , when necessary")) << "not while loading";
}

// The data set of codes is declared before the line because the line gets a plain pointer to it
// and must not outlive it.
TEST_F(DrugLineTest, ShortDosageExpandsOnlyAfterAChange)
{
    auto codes = test::RowsWithFields(PrescSVFacade::DosageCodeFields());
    codes->Append();
    // Each # stands for a number, in the short form and in the mask. "2x3" matches "#x#", and its
    // 2 and 3 fill "# <form> # times daily" in that order.
    codes->FieldByName(Fields::kShortDosage).SetAsString(QStringLiteral("#x#"));
    codes->FieldByName(QStringLiteral("MaskText")).SetAsString(QStringLiteral("# <form> # times daily"));
    codes->Post();
    auto line = NewLine();
    line->DosageCodes = codes.get();

    line->edtDosage->setText(QStringLiteral("2x3"));
    // setText does not emit editingFinished, so the test sends the signal that leaving the field
    // would give.
    emit line->edtDosage->editingFinished();
    EXPECT_EQ(line->memDosage->toPlainText(), QStringLiteral("2 tabletter 3 times daily "));

    line->memDosage->setPlainText(QStringLiteral("typed by hand"));
    // The short dosage is still "2x3", so finishing the field again must not overwrite what was
    // typed by hand.
    emit line->edtDosage->editingFinished();
    EXPECT_EQ(line->memDosage->toPlainText(), QStringLiteral("typed by hand"));

    // A changed code does replace the typed text, and the dose of 1 selects the singular form.
    line->edtDosage->setText(QStringLiteral("1x2"));
    emit line->edtDosage->editingFinished();
    EXPECT_EQ(line->memDosage->toPlainText(), QStringLiteral("1 tablett 2 times daily "));
}

TEST_F(DrugLineTest, ExternalPrescriptionTakesTheLineOffTheForm)
{
    auto line = NewLine();
    line->cbExternal->click();
    EXPECT_FALSE(line->cbPrescForm->isChecked());
    EXPECT_FALSE(line->cbPrescForm->isEnabled());
    EXPECT_FALSE(line->InForm);
    EXPECT_TRUE(line->GroupBoxForm->isHidden());
    // Unchecking the external box makes the form box available again; whether it is then checked
    // is left open here.
    line->cbExternal->click();
    EXPECT_TRUE(line->cbPrescForm->isEnabled());
}

TEST_F(DrugLineTest, ValidationWarnsOfEachFault)
{
    // One scenario: arrange changes a fresh line, and warnings lists the messages expected, in the
    // order they appear. An empty list means that validation must pass.
    struct Case {
        const char* name;
        std::function<void(TZVPrescriptionDrug&)> arrange;
        QStringList warnings;
    };
    // Exactly the longest instruction allowed for an e-prescription; the next case adds one
    // character to reach 255.
    const QString longText(254, QLatin1Char('a'));
    const QList<Case> cases{
        {"one package, valid for a year", [](TZVPrescriptionDrug& l) { SetQuantity(l, 0, "1"); }, {}},
        {"no package", [](TZVPrescriptionDrug&) {}, {"No package selected."}},
        {"valid one day too long",
         [](TZVPrescriptionDrug& l) {
             SetQuantity(l, 0, "1");
             // A new line is valid until one year from today, which the first case accepts, so
             // this is the first day past the limit.
             l.CalendarValidTo->SetDate(kToday.addYears(1).addDays(1));
         },
         {"Valid period is incorrect."}},
        {"valid to before today",
         [](TZVPrescriptionDrug& l) {
             SetQuantity(l, 0, "1");
             l.CalendarValidTo->SetDate(kToday.addDays(-1));
         },
         {"Valid period is incorrect."}},
        {"end before start",
         [](TZVPrescriptionDrug& l) {
             SetQuantity(l, 0, "1");
             // The start is today on a new line, so any earlier end makes the period run
             // backwards.
             l.CalendarTo->SetDate(kToday.addDays(-2));
         },
         {"Invalid treatement period."}},
        {"dispense before after a year",
         [](TZVPrescriptionDrug& l) {
             SetQuantity(l, 0, "1");
             l.CalendarDispense->SetDate(kToday.addYears(1).addDays(1));
         },
         {"Dispense before interval is incorrect."}},
        {"dispenses beyond a year",
         [](TZVPrescriptionDrug& l) {
             SetQuantity(l, 0, "1");
             // Four dispenses five months apart put 15 months between the first and the last, more
             // than the year allowed.
             l.Dispensing->SpinEditRepeat->setValue(4);
             l.Dispensing->SpinEditRepeatInter->setValue(5);
             l.Dispensing->cmbInterval->setCurrentIndex(2);
         },
         {"Dispense-interval exceeds one year."}},
        {"e-prescription with 254 characters",
         [&](TZVPrescriptionDrug& l) {
             SetQuantity(l, 0, "1");
             // The output type decides whether an instruction is required: the printed case below
             // passes without one.
             l.SetOutputType(otEPrescription);
             l.memDosage->setPlainText(longText);
         },
         {}},
        {"e-prescription with 255 characters",
         [&](TZVPrescriptionDrug& l) {
             SetQuantity(l, 0, "1");
             l.SetOutputType(otEPrescription);
             l.memDosage->setPlainText(longText + "a");
         },
         {"The length of Instruction for use can not exeed 254 characters."}},
        {"e-prescription without instruction",
         [](TZVPrescriptionDrug& l) { l.SetOutputType(otEPrescription); },
         {"No package selected.", "Instruction for use misssing."}},
        {"printed without instruction", [](TZVPrescriptionDrug& l) { SetQuantity(l, 0, "1"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new line for each case keeps the faults of one from showing up in the next.
        auto line = NewLine();
        c.arrange(*line);
        bool passed = false;
        EXPECT_EQ(test::WarningsOfValidate(*line, passed), c.warnings);
        // Ties the result of validation to the messages: it succeeds exactly when no warning was
        // given.
        EXPECT_EQ(passed, c.warnings.isEmpty());
    }
}

TEST_F(DrugLineTest, FormLineWritesTheDrugRowAndTheChosenPackages)
{
    auto line = NewLine();
    line->MedicationRowID = 77;
    // The short code is set without finishing the field, as this test checks the code itself in
    // the stored row and not its expansion.
    line->edtDosage->setText(QStringLiteral("1x3"));
    SetQuantity(*line, 0, QStringLiteral("2"));
    // An explicit "No" must be stored as false, while row 1 keeps its preset "Yes" and is stored
    // as true.
    line->TreeListArticle->item(0, TZVPrescriptionDrug::ColBenefit)->setText(QStringLiteral("No"));
    SetQuantity(*line, 1, QStringLiteral("1"));
    line->Dispensing->SpinEditRepeat->setValue(2);
    line->Dispensing->SpinEditRepeatInter->setValue(3);
    // Entry 1 of the unit box is weeks and is stored as the letter "W".
    line->Dispensing->cmbInterval->setCurrentIndex(1);
    line->cbExchange->setChecked(true);

    auto [drugs, articles] = test::WriteAsFormLine(*line);

    EXPECT_EQ(drugs->FieldByName(Fields::kName).AsString(), QStringLiteral("Alfadrin"));
    EXPECT_EQ(drugs->FieldByName(Fields::kShortDosage).AsString(), QStringLiteral("1x3"));
    EXPECT_EQ(drugs->FieldByName(Fields::kPrescDataRowID).AsInteger(), 77);
    EXPECT_EQ(drugs->FieldByName(Fields::kIteration).AsInteger(), 2);
    EXPECT_EQ(drugs->FieldByName(Fields::kIterationInterval).AsInteger(), 3);
    EXPECT_EQ(drugs->FieldByName(Fields::kIterationIntervalPeriod).AsString(), QStringLiteral("W"));
    EXPECT_TRUE(drugs->FieldByName(Fields::kSubstitute).AsBoolean());
    EXPECT_EQ(drugs->FieldByName(Fields::kFormType).AsString(), QStringLiteral("P"));
    EXPECT_FALSE(drugs->FieldByName(Fields::kFormRenew).AsBoolean());
    EXPECT_EQ(drugs->FieldByName(Fields::kValidPeriod).AsDateTime().date(), kToday.addYears(1));
    EXPECT_TRUE(drugs->FieldByName(Fields::kDispenseBefore).IsNull());
    const int sortOrder = drugs->FieldByName(Fields::kSortOrder).AsInteger();
    EXPECT_EQ(sortOrder, 1) << "the appended row is posted before its number is taken";

    ASSERT_EQ(articles->RecordCount(), 2);
    articles->First();
    // The article rows carry the sort order of their drug row, which is what links them to it.
    EXPECT_EQ(articles->FieldByName(Fields::kSortOrder).AsInteger(), sortOrder);
    EXPECT_EQ(articles->FieldByName(Fields::kArticleNo).AsString(), QStringLiteral("100100"));
    EXPECT_EQ(articles->FieldByName(Fields::kQuantity).AsInteger(), 2);
    // The package text is built from the size and its unit: 100 and "st" give "100 st".
    EXPECT_EQ(articles->FieldByName(Fields::kPackage).AsString(), QStringLiteral("100 st"));
    EXPECT_FALSE(articles->FieldByName(Fields::kBenefit).AsBoolean());
    articles->Next();
    EXPECT_EQ(articles->FieldByName(Fields::kNplPackID).AsString(), QStringLiteral("pack30"));
    EXPECT_TRUE(articles->FieldByName(Fields::kBenefit).AsBoolean());
}

TEST_F(DrugLineTest, SavedFormLineIsLoadedWithItsPackagesAndDispensing)
{
    // Declared outside the block so that the rows survive the line that wrote them; what is loaded
    // below can come from nowhere else.
    test::TWrittenFormLine saved;
    {
        auto written = NewLine();
        SetQuantity(*written, 1, QStringLiteral("3"));
        written->Dispensing->SpinEditRepeat->setValue(2);
        written->Dispensing->SpinEditRepeatInter->setValue(2);
        written->Dispensing->cmbInterval->setCurrentIndex(2);
        written->CalendarDispense->SetDate(kToday.addMonths(1));
        written->MedicationRowID = 41;
        saved = test::WriteAsFormLine(*written);
    }
    TZVPrescriptionDrug line;
    line.DrugService = m_service.Proxy();
    // Five days later than when the line was written. A validity worked out anew would end five
    // days later too, so the check below shows that the stored date is kept.
    line.PrescriptionDate = kToday.addDays(5).startOfDay();
    // Set before loading, since the state decides how the row is treated: here the line counts as
    // on the form and the boxes for the form and "when necessary" are hidden.
    line.LineState = lsEditedFormLine;
    line.SetDrugID(QStringLiteral("1"));
    line.NplID = QStringLiteral("npl1");
    line.LoadDrugLine(TheDrug(), *saved.drugs, *saved.articles);

    EXPECT_EQ(line.MedicationRowID, 41);
    EXPECT_TRUE(line.cbPrescForm->isHidden());
    EXPECT_TRUE(line.cbNecessary->isHidden());
    EXPECT_TRUE(line.InForm);
    EXPECT_EQ(line.PackageRows()[1].quantity, QStringLiteral("3"));
    EXPECT_EQ(line.PackageRows()[1].benefit, QStringLiteral("Yes"));
    EXPECT_EQ(line.Dispensing->Dispenses(), 2);
    EXPECT_EQ(line.Dispensing->Interval(), 2);
    EXPECT_EQ(line.Dispensing->PeriodKind(), int(ipMonth));
    EXPECT_EQ(line.CalendarDispense->Date(), kToday.addMonths(1));
    EXPECT_EQ(line.CalendarValidTo->Date(), kToday.addYears(1)) << "kept from the row";
    // Three packages at the benefit price 40 would cost 120 on a new line.
    EXPECT_EQ(line.GetCost(), 0) << "an edited form line has no cost of its own";
}

TEST_F(DrugLineTest, EditedMedicationRowIsNoFormLine)
{
    // A medication row has the fields of a form line plus dates and flags of its own, so the same
    // loader can read both.
    auto medication = test::RowsWithFields(PrescSVFacade::DrugRowFields() +
                                           QList<FieldDef>{{Fields::kStartDate, FieldType::DateTime},
                                                           {Fields::kEndDate, FieldType::DateTime},
                                                           {Fields::kWhenNecessary, FieldType::Boolean},
                                                           {Fields::kExternalPrescription, FieldType::Boolean}});
    medication->Append();
    medication->FieldByName(Fields::kName).SetAsString(QStringLiteral("Alfadrin"));
    medication->FieldByName(Fields::kStartDate).SetAsDateTime(kToday.startOfDay());
    // The day before the start, so that validation has a fault to report.
    medication->FieldByName(Fields::kEndDate).SetAsDateTime(kToday.addDays(-1).startOfDay());
    medication->FieldByName(Fields::kWhenNecessary).SetAsBoolean(true);
    medication->Post();
    auto articles = test::RowsWithFields(PrescSVFacade::ArticleRowFields());
    TZVPrescriptionDrug line;
    line.DrugService = m_service.Proxy();
    line.PrescriptionDate = kToday.startOfDay();
    line.LineState = lsEditedMedication;
    line.SetDrugID(QStringLiteral("1"));
    line.LoadDrugLine(TheDrug(), *medication, *articles);

    EXPECT_FALSE(line.cbPrescForm->isChecked());
    EXPECT_TRUE(line.cbPrescForm->isHidden());
    EXPECT_TRUE(line.cbNecessary->isChecked());
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    // No package is chosen either, yet that gives no message: the package check does not apply to
    // a medication row.
    EXPECT_FALSE(line.Validate());
    ASSERT_EQ(dialogs.Calls().size(), 1u) << "only the treatment period is checked";
    EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("Invalid treatement period."));

    // Emptying the date must overwrite the stored end with null and not leave yesterday's date in
    // the row.
    line.CalendarTo->Clear();
    line.WriteMedication(*medication);
    EXPECT_EQ(medication->FieldByName(Fields::kStartDate).AsDateTime().date(), kToday);
    EXPECT_TRUE(medication->FieldByName(Fields::kEndDate).IsNull());
    EXPECT_TRUE(medication->FieldByName(Fields::kWhenNecessary).AsBoolean());
}

TEST_F(DrugLineTest, PrintRowNamesPackagesAndDispensing)
{
    auto line = NewLine();
    line->memDosage->setPlainText(QStringLiteral("1 tablett"));
    SetQuantity(*line, 0, QStringLiteral("2"));
    SetQuantity(*line, 1, QStringLiteral("1"));
    line->Dispensing->SpinEditRepeat->setValue(2);
    line->Dispensing->SpinEditRepeatInter->setValue(3);
    line->Dispensing->cmbInterval->setCurrentIndex(1);
    // An end date adds a "Treatment period" line below the instruction in the printed dosage.
    line->CalendarTo->SetDate(kToday.addDays(30));
    auto print = test::PrintRows();
    line->AddToPrintData(*print);

    ASSERT_EQ(print->RecordCount(), 1);
    // Each chosen package prints as quantity x size and unit, in table order and separated by
    // commas.
    EXPECT_EQ(print->FieldByName("AmountTreatment").AsString(), QStringLiteral("2 x 100 st, 1 x 30 st"));
    EXPECT_TRUE(print->FieldByName("Dosage").AsString().startsWith(QStringLiteral("1 tablett\nTreatment period: ")));
    EXPECT_EQ(print->FieldByName("Iteration").AsString(), NumberWord(2));
    EXPECT_EQ(print->FieldByName("IterationInterval").AsString(), QStringLiteral("3 weeks"));
    // pack100 has no benefit, so the "Yes" of pack30 is enough to set the flag for the whole print
    // row.
    EXPECT_TRUE(print->FieldByName("Benefit").AsBoolean());
    EXPECT_EQ(print->FieldByName("PrescriptionType").AsInteger(), 0);
    EXPECT_EQ(print->FieldByName("Name").AsString(), QStringLiteral("Alfadrin"));
}

TEST_F(DrugLineTest, TemplateIsAppliedToANewLineAndFilledFromIt)
{
    IZVPrescTemplate stored = CoPrescTemplate::Create();
    stored->ItemID = 5;
    stored->Name = QStringLiteral("Alfadrin for pain");
    stored->ShortDosage = QStringLiteral("1x3");
    stored->Dosage = QStringLiteral("1 tablett 3 times daily");
    stored->SetIteration(3);
    stored->IterationInterval = 2;
    stored->IterationIntervalPeriod = QStringLiteral("W");
    stored->Substitute = true;
    // The article returned by Add is a handle into the template, so the setters below change the
    // stored template itself.
    TXMLArticle chosen = stored->Articles().Root().Add();
    chosen.SetNplPackID(QStringLiteral("pack100"));
    chosen.SetQuantity(2);

    auto line = NewLine(QString(), stored);
    EXPECT_EQ(line->edtDosage->text(), QStringLiteral("1x3"));
    EXPECT_EQ(line->PackageRows()[0].quantity, QStringLiteral("2"));
    // The focus goes to the package named by the template, although the search named none.
    EXPECT_EQ(line->FocusedPackageRow(), 0);
    EXPECT_EQ(line->Dispensing->Dispenses(), 3);
    EXPECT_EQ(line->Dispensing->PeriodKind(), int(ipWeek));
    EXPECT_TRUE(line->cbExchange->isChecked());
    EXPECT_TRUE(line->Dispensing->SpinEditRepeatInter->isEnabled());

    IZVPrescTemplate filled = line->FillTemplate();
    EXPECT_EQ(filled->ItemID, 5);
    EXPECT_EQ(filled->Name, QStringLiteral("Alfadrin for pain"));
    EXPECT_EQ(filled->Iteration(), 3);
    EXPECT_EQ(filled->IterationIntervalPeriod, QStringLiteral("W"));
    // pack30 has no quantity and is therefore left out of the filled template.
    ASSERT_EQ(filled->Articles().Root().Count(), 1);
    EXPECT_EQ(filled->Articles().Root().Article(0).Quantity(), 2);
    // The package text was not set on the stored article, so it comes from the package row of the
    // line.
    EXPECT_EQ(filled->Articles().Root().Article(0).Package(), QStringLiteral("100 st"));
}

TEST_F(DrugLineTest, MarksFollowThePatientAndTheHostsChecks)
{
    auto line = NewLine();
    line->PatientPregnant = true;
    // Stands in for the host's check: it receives the ATC codes of the line, and N02BE01 contains
    // "N02", so the warning mark must appear.
    line->OnCheckWarnings = [](const QString& codes) { return codes.contains(QStringLiteral("N02")); };
    QString infoShown;
    line->OnShowDrugInfo = [&](const QString& text) { infoShown = text; };
    // The patient data and the callbacks are set first, because activating the line is what
    // updates the marks.
    line->ActivateLine();
    EXPECT_FALSE(line->sbPregnant->isHidden());
    // The drug has a lactation group, but this patient is marked as pregnant only, so the drug's
    // data alone does not raise the mark.
    EXPECT_TRUE(line->sbBreastFeed->isHidden());
    EXPECT_FALSE(line->sbWarning->isHidden());
    EXPECT_TRUE(line->sbAttention->isHidden());
    // The mark doubles as a button that asks the host, through OnShowDrugInfo, to show the
    // matching drug text.
    line->sbPregnant->click();
    EXPECT_EQ(infoShown, QStringLiteral("rubrik-GRA"));
}

} // namespace
} // namespace qor
