#include "FramePrescriptionDrugX.h"

#include "DataSetField.h"
#include "DispenseControls.h"
#include "LineFixture.h"
#include "PrescSVFacade.h"
#include "PrescriptionSvCommon.h"
#include "ScriptedDialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace sil;
namespace Fields = PrescSVFacade::Fields;

using test::kToday;

// One row of test data. The two class codes are copied into the Drug, while narcoticClassification
// goes into its head text, so they vary independently: drug 23 has control class "2" but
// classification 0.
struct SpecialDrug {
    const char* id;
    const char* drugClass;
    const char* controlClass;
    int narcoticClassification;
};

// Special-form drugs of several classes, each with one package.
const SpecialDrug kDrugs[] = {
    {"21", "4", "", 2}, {"22", "12", "", 1}, {"23", "", "2", 0}, {"24", "9", "", 0}, {"25", "5", "", 0},
};

// The other ids are built from the drug id, so "21" gives npl21, pack21 and article number 900021.
// NewLine rebuilds the first two by the same pattern, so a change of prefix has to be made in both
// places.
SilCatalogue SpecialCatalogue()
{
    SilCatalogue catalogue;
    for (const SpecialDrug& special : kDrugs) {
        Drug drug;
        drug.drugId = QLatin1String(special.id);
        drug.tradeName = QStringLiteral("Special ") + drug.drugId;
        drug.drugClassificationCode = QLatin1String(special.drugClass);
        drug.controlClassCode = QLatin1String(special.controlClass);
        DistributedDrug distributed;
        distributed.drugId = drug.drugId;
        distributed.nplId = QStringLiteral("npl") + drug.drugId;
        DrugArticle article;
        article.nplId = distributed.nplId;
        article.nplPackId = QStringLiteral("pack") + drug.drugId;
        article.articleNo = QStringLiteral("9000") + drug.drugId;
        article.packSizeNumeric = 20;
        article.packSizeNumericUnit = QStringLiteral("st");
        catalogue.AddDrug(drug, QString(), distributed, {article});
        FassText head;
        // Set for each drug, so the prescription icon is expected even where the addictive mark is
        // not.
        head.isPrescriptionRequired = true;
        head.narcoticClassification = special.narcoticClassification;
        catalogue.AddFassText(drug.drugId, head);
    }
    return catalogue;
}

class SpecialDrugLineTest : public ::testing::Test {
protected:
    // Kind, service, date, drug, output type, package ids and template are all in place before
    // InitNewLine runs, and ChangeNotify is switched on only when the setup is complete.
    std::unique_ptr<TZVPrescriptionDrugX> NewLine(const char* drugId, quint8 outputType, IZVPrescTemplate prescTemplate = {})
    {
        auto line = std::make_unique<TZVPrescriptionDrugX>();
        line->LineKind = lkSpecialFormDrug;
        line->DrugService = m_service.Proxy();
        line->PrescriptionDate = kToday.startOfDay();
        line->SetDrugID(QLatin1String(drugId));
        line->SetOutputType(outputType);
        line->NplID = QStringLiteral("npl") + QLatin1String(drugId);
        line->NplPackID = QStringLiteral("pack") + QLatin1String(drugId);
        line->Template = std::move(prescTemplate);
        // The result is copied into a local, so the address handed to InitNewLine stays valid for
        // the whole call. The drug id must be in the catalogue, since the result is dereferenced
        // at once.
        const Drug drug = *m_service.Proxy()->getDrugByDrugId(QLatin1String(drugId), true, -1);
        line->InitNewLine(&drug);
        line->ChangeNotify = true;
        return line;
    }

    test::DrugServiceFixture m_service{SpecialCatalogue()};
};

// Each case lists the exact warnings in the order they are shown. With two dispenses drugs 23 and
// 24 are refused while 25 passes. Drug 21 needs both texts on paper, but as an e-prescription it
// is only asked for the instruction for use.
TEST_F(SpecialDrugLineTest, ClassesSetTheRequiredTextsAndTheNumberOfDispenses)
{
    struct Case {
        const char* drugId;
        quint8 outputType;
        int dispenses;
        bool texts;
        QStringList warnings;
    };
    const Case cases[] = {
        {"21", otPrinter, 1, false, {"Amount not specified.", "Strength not specified."}},
        {"21", otPrinter, 1, true, {}},
        {"21", otEPrescription, 1, false, {"Instruction for use misssing."}},
        {"22", otPrinter, 1, false, {"Amount not specified.", "Strength not specified."}},
        {"23", otPrinter, 2, false, {"Max one iteration allowed."}},
        {"23", otPrinter, 1, false, {}},
        {"24", otPrinter, 2, false, {"Max one iteration allowed."}},
        {"25", otPrinter, 2, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.drugId) + " output " + std::to_string(c.outputType) + " dispenses " +
                     std::to_string(c.dispenses));
        auto line = NewLine(c.drugId, c.outputType);
        line->Dispensing->SpinEditRepeat->setValue(c.dispenses);
        // Nothing else differs between the first two cases, so the texts alone must clear both
        // warnings.
        if (c.texts) {
            line->edtStrengthStr->setText(QStringLiteral("tio milligram"));
            line->edtAntStr->setText(QStringLiteral("tjugo tabletter"));
        }
        bool passed = false;
        EXPECT_EQ(test::WarningsOfValidate(*line, passed), c.warnings);
        // A warning has to block the line, and a line without warnings has to pass.
        EXPECT_EQ(passed, c.warnings.isEmpty());
    }
}

// Drug 21 has classification 2 and is marked; drug 23 has 0 and is not, although it carries a
// control class. The mark therefore follows the head text and not the class code.
TEST_F(SpecialDrugLineTest, AddictiveMarkFollowsTheNarcoticClassification)
{
    auto marked = NewLine("21", otPrinter);
    EXPECT_EQ(marked->ImageNarcotica->toolTip(), QStringLiteral("Addictive drug"));
    EXPECT_FALSE(marked->ImageNarcotica->pixmap().isNull());
    auto unmarked = NewLine("23", otPrinter);
    EXPECT_TRUE(unmarked->ImageNarcotica->toolTip().isEmpty());
    EXPECT_TRUE(unmarked->ImageNarcotica->pixmap().isNull());
    EXPECT_EQ(unmarked->ImagePrescriptionRequired->toolTip(), QStringLiteral("Prescription required"));
}

TEST_F(SpecialDrugLineTest, RowsCarryTheTextsAndNeverAStartPackage)
{
    IZVPrescTemplate stored = CoPrescTemplate::Create();
    // Asks for a start package on purpose: the false values expected below then show that the line
    // drops the flag, not that it was missing from the start.
    stored->StartPackage = true;
    stored->StrengthText = QStringLiteral("tio milligram");
    stored->QuantityText = QStringLiteral("tjugo tabletter");
    auto line = NewLine("21", otPrinter, stored);
    EXPECT_EQ(line->edtStrengthStr->text(), QStringLiteral("tio milligram"));

    auto [drugs, articles] = test::WriteAsFormLine(*line);
    EXPECT_FALSE(drugs->FieldByName(Fields::kStartPackage).AsBoolean());
    EXPECT_EQ(drugs->FieldByName(Fields::kFormType).AsString(), QStringLiteral("S"));
    EXPECT_EQ(drugs->FieldByName(Fields::kStrengthText).AsString(), QStringLiteral("tio milligram"));
    EXPECT_EQ(drugs->FieldByName(Fields::kQuantityText).AsString(), QStringLiteral("tjugo tabletter"));
    // WriteAsFormLine appends the row without posting it, so the Browse state shows that
    // WriteFormLine completed the row itself.
    EXPECT_EQ(drugs->State(), DataSetState::Browse);
    EXPECT_EQ(articles->RecordCount(), 1);

    auto print = test::PrintRows();
    line->AddToPrintData(*print);
    EXPECT_EQ(print->FieldByName("PrescriptionType").AsInteger(), 1);
    EXPECT_FALSE(print->FieldByName("StartPackage").AsBoolean());
    EXPECT_EQ(print->FieldByName("QuantityText").AsString(), QStringLiteral("tjugo tabletter"));

    IZVPrescTemplate filled = line->FillTemplate();
    EXPECT_FALSE(filled->StartPackage);
    EXPECT_EQ(filled->StrengthText, QStringLiteral("tio milligram"));
}

TEST_F(SpecialDrugLineTest, EditedFormLineShowsTheDrugMarks)
{
    test::TWrittenFormLine saved;
    {
        // This line is destroyed at the end of the block, so what the loaded lines show can come
        // only from the saved rows, the drug service and the few values set on them.
        auto written = NewLine("22", otPrinter);
        written->edtStrengthStr->setText(QStringLiteral("tio milligram"));
        written->edtAntStr->setText(QStringLiteral("tjugo tabletter"));
        saved = test::WriteAsFormLine(*written);
    }
    for (const TPrescLineState state : {lsEditedFormLine, lsCopyOfFormLine}) {
        SCOPED_TRACE(int(state));
        TZVPrescriptionDrugX line;
        line.DrugService = m_service.Proxy();
        line.PrescriptionDate = kToday.startOfDay();
        line.LineState = state;
        line.SetDrugID(QStringLiteral("22"));
        line.NplID = QStringLiteral("npl22");
        line.SetOutputType(otPrinter);
        // Loading takes the place of InitNewLine. Both states read the same two data sets, so the
        // first load must leave them fit for the second.
        line.LoadDrugLine(*m_service.Proxy()->getDrugByDrugId(QStringLiteral("22"), true, -1), *saved.drugs, *saved.articles);
        EXPECT_EQ(line.ImageNarcotica->toolTip(), QStringLiteral("Addictive drug"));
        EXPECT_EQ(line.ImagePrescriptionRequired->toolTip(), QStringLiteral("Prescription required"));
        EXPECT_EQ(line.DrugClassificationCode, QStringLiteral("12"));
        EXPECT_EQ(line.PackageRows()[0].quantity, QStringLiteral("1"));
        EXPECT_EQ(line.edtStrengthStr->text(), QStringLiteral("tio milligram"));
        EXPECT_EQ(line.edtAntStr->text(), QStringLiteral("tjugo tabletter"));
        bool passed = false;
        EXPECT_EQ(test::WarningsOfValidate(line, passed), QStringList()) << "the saved texts need no retyping";
        EXPECT_TRUE(passed);
    }
}

} // namespace
} // namespace qor
