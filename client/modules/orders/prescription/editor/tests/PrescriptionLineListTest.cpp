/*
 * Checks the rules that pick a kind for each prescription line, the frame made for each kind, and
 * the list that holds the lines. The rule tests call free functions with hand-built drugs, article
 * numbers and rows of patient signals. The list tests fill a TPrescriptionLineList with CostLine
 * stubs, so cost, kind and output type are the only things that vary. Expected values are written
 * out, so a changed rule shows up as a failing case.
 */
#include "PrescriptionLineList.h"

#include "ComponentNameForm.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FramePrescriptionDrug.h"
#include "FramePrescriptionDrugX.h"
#include "FramePrescriptionFree.h"
#include "PrescSVFacade.h"
#include "PrescriptionSvCommon.h"
#include "SilRecords.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace Fields = PrescSVFacade::Fields;

// A line of a fixed cost.
class CostLine : public TZVPrescriptionBase {
public:
    // LineKind belongs to the base class, so it is set in the body and not in the initialiser
    // list.
    explicit CostLine(qint64 cost, quint8 kind = lkDrug) : m_cost(cost) { LineKind = kind; }
    void ActivateLine() override {}
    qint64 GetCost() override { return m_cost; }

private:
    qint64 m_cost;
};

TEST(PrescriptionLineRulesTest, DrugClassificationChoosesTheSpecialForm)
{
    // A blank code and a lone dash both mean no classification, even with spaces around the dash.
    // The codes "4" and "12" lead to the special form.
    for (const auto& [code, kind] : {std::pair{"-", lkDrug}, std::pair{"", lkDrug}, std::pair{" - ", lkDrug},
                                     std::pair{"4", lkSpecialFormDrug}, std::pair{"12", lkSpecialFormDrug}}) {
        sil::Drug drug;
        drug.drugClassificationCode = QLatin1String(code);
        EXPECT_EQ(LineKindOfDrug(drug), kind) << code;
    }
}

TEST(PrescriptionLineRulesTest, ArticleNumbersChooseTheKindOfALineWithoutDrug)
{
    struct Case {
        QStringList articleNos;
        quint8 kind;
    };
    // A number that matches neither kind, an empty list and a list with both special numbers all
    // fall back to free text. The mixed list thus differs from the template rule below, where one
    // of the two wins.
    for (const Case& c : {Case{{"660000"}, lkExtempore}, Case{{"670000"}, lkLicence}, Case{{"1"}, lkFreeText},
                          Case{{}, lkFreeText}, Case{{"660000", "670000"}, lkFreeText}})
        EXPECT_EQ(FreeLineKindOfArticles(c.articleNos), c.kind) << c.articleNos.join(',').toStdString();

    TZVPrescTemplate prescTemplate;
    EXPECT_EQ(FreeLineKindOfTemplate(prescTemplate), lkFreeText);
    // The third article matches no kind and must not reset the result: 660000 gives extempore,
    // 670000 replaces it with licence, and 5 leaves licence standing.
    prescTemplate.Articles().Root().Add().SetArticleNo(QStringLiteral("660000"));
    prescTemplate.Articles().Root().Add().SetArticleNo(QStringLiteral("670000"));
    prescTemplate.Articles().Root().Add().SetArticleNo(QStringLiteral("5"));
    EXPECT_EQ(FreeLineKindOfTemplate(prescTemplate), lkLicence) << "the last matching article decides";
}

TEST(PrescriptionLineRulesTest, ConflictsCountOnlySignalsInForceOfTheCategory)
{
    // The field definitions are added before the first Append, because the lambda below looks its
    // fields up by name.
    DataSet rows;
    for (const FieldDef& field : PrescSVFacade::AttentionFields())
        rows.AddFieldDef(field);
    // A cancelledBy of 0 leaves the signal in force; another number, such as 17, names the row
    // that ended it.
    const auto add = [&](const char* atc, const char* category, int cancelledBy) {
        rows.Append();
        rows.FieldByName(Fields::kATCCode).SetAsString(QLatin1String(atc));
        rows.FieldByName(Fields::kCategory).SetAsString(QLatin1String(category));
        rows.FieldByName(Fields::kCancelDataRowID).SetAsInteger(cancelledBy);
        rows.Post();
    };
    add("N02BE", "A", 0);
    add("B01AA", "A", 17);
    add("J01CA", "P", 0);
    // This row is in force and in category A, but its code is blank. If a blank code counted as a
    // prefix of every drug code, the B01AA03 check below would turn true.
    add("  ", "A", 0);

    // Signals hold the shorter group code and the list holds full codes, so N02BE matches N02BE01
    // by its beginning. The match is the second entry, which shows that the whole list is
    // searched, and the trailing comma adds no match.
    EXPECT_TRUE(ConflictsWithAtcCodes(rows, "C09AA01,N02BE01,", "A"));
    EXPECT_FALSE(ConflictsWithAtcCodes(rows, "B01AA03,", "A")) << "ended";
    EXPECT_FALSE(ConflictsWithAtcCodes(rows, "J01CA04,", "A")) << "another category";
    EXPECT_TRUE(ConflictsWithAtcCodes(rows, "J01CA04,")) << "warnings have no category filter";
    EXPECT_FALSE(ConflictsWithAtcCodes(rows, ""));
}

TEST(PrescriptionLineRulesTest, PregnancyAndLactationCountOnlySignalsInForce)
{
    DataSet rows;
    for (const FieldDef& field : PrescSVFacade::AttentionFields())
        rows.AddFieldDef(field);
    // Pregnancy has a row here, but it was ended by row 12, so finding the category alone is not
    // enough.
    for (const auto& [category, cancelledBy] : {std::pair{"P", 12}, std::pair{"L", 0}, std::pair{"A", 0}}) {
        rows.Append();
        rows.FieldByName(Fields::kCategory).SetAsString(QLatin1String(category));
        rows.FieldByName(Fields::kCancelDataRowID).SetAsInteger(cancelledBy);
        rows.Post();
    }
    EXPECT_FALSE(HasSignalInForce(rows, QStringLiteral("P")));
    EXPECT_TRUE(HasSignalInForce(rows, QStringLiteral("L")));
}

TEST(PrescriptionLineRulesTest, EachKindGetsItsFrame)
{
    EXPECT_NE(dynamic_cast<TZVPrescriptionDrug*>(CreateLineFrame(lkDrug).get()), nullptr);
    // The cast above would also succeed for a class derived from TZVPrescriptionDrug, so this line
    // makes sure that a plain drug does not get the special form's frame.
    EXPECT_EQ(dynamic_cast<TZVPrescriptionDrugX*>(CreateLineFrame(lkDrug).get()), nullptr);
    EXPECT_NE(dynamic_cast<TZVPrescriptionDrugX*>(CreateLineFrame(lkSpecialFormDrug).get()), nullptr);
    // Three kinds share one frame class, so LineKind is what tells them apart and must be set by
    // CreateLineFrame.
    for (quint8 kind : {lkFreeText, lkExtempore, lkLicence}) {
        auto line = CreateLineFrame(kind);
        EXPECT_NE(dynamic_cast<TZVPrescriptionFree*>(line.get()), nullptr);
        EXPECT_EQ(line->LineKind, kind);
    }
}

TEST(PrescriptionLineRulesTest, EachLineFrameHasANameOfItsOwn)
{
    // Both frames are kept alive until the end of the test, so their names are compared while the
    // two exist side by side.
    const auto drug = CreateLineFrame(lkDrug);
    const auto freeText = CreateLineFrame(lkFreeText);
    for (const auto* line : {drug.get(), freeText.get()})
        EXPECT_TRUE(test::HasUniqueComponentNameForm(line->objectName(), QStringLiteral("P")))
            << line->objectName().toStdString();
    EXPECT_NE(drug->objectName(), freeText->objectName());
}

TEST(PrescriptionLineListTest, RemovingALineFocusesTheOneBefore)
{
    TPrescriptionLineList lines;
    for (qint64 cost : {10'0000, 20'0000, 30'0000})
        lines.Add(std::make_unique<CostLine>(cost));
    EXPECT_EQ(lines.TotalCost(), 60'0000);
    // Remove returns the index to focus next. Taking index 2 of three lines gives 1, taking index
    // 0 of two gives 0, and taking the last line gives -1. The total in between is the middle
    // line's 20'0000, which proves that the right lines went.
    EXPECT_EQ(lines.Remove(2), 1);
    EXPECT_EQ(lines.Remove(0), 0) << "the first line goes: the next becomes the first";
    EXPECT_EQ(lines.TotalCost(), 20'0000);
    EXPECT_EQ(lines.Remove(0), -1);
    EXPECT_EQ(lines.Count(), 0);
}

TEST(PrescriptionLineListTest, NinetyNineLinesFillAPrescription)
{
    TPrescriptionLineList lines;
    // Stops one short of the limit, so the next Add tests the exact step at which the list becomes
    // full.
    for (int n = 0; n < TPrescriptionLineList::kMaxLines - 1; ++n)
        lines.Add(std::make_unique<CostLine>(0));
    EXPECT_FALSE(lines.IsFull());
    EXPECT_FALSE(lines.HasLineOfKind(lkFreeText));
    lines.Add(std::make_unique<CostLine>(0, lkFreeText));
    EXPECT_TRUE(lines.IsFull());
    EXPECT_TRUE(lines.HasLineOfKind(lkFreeText));
}

TEST(PrescriptionLineListTest, FreeTextIsRefusedBesideOtherLinesSentElectronically)
{
    struct Case {
        quint8 kind;
        quint8 outputType;
        bool allowed;
    };
    // Only the pairing of electronic output with a kind other than free text blocks free text. The
    // last two cases change one half of that pairing each, and both are allowed.
    for (const Case& c : {Case{lkDrug, otEPrescription, false}, Case{lkSpecialFormDrug, otEPrescription, false},
                          Case{lkExtempore, otEPrescription, false}, Case{lkLicence, otEPrescription, false},
                          Case{lkFreeText, otEPrescription, true}, Case{lkDrug, otPrinter, true}}) {
        TPrescriptionLineList lines;
        lines.Add(std::make_unique<CostLine>(0, c.kind)).SetOutputType(c.outputType);
        // The quint8 values are cast to int because a stream would print them as characters.
        EXPECT_EQ(lines.IsFreeTextAllowed(), c.allowed) << int(c.kind) << " " << int(c.outputType);
    }
    EXPECT_TRUE(TPrescriptionLineList().IsFreeTextAllowed());
}

} // namespace
} // namespace qor
