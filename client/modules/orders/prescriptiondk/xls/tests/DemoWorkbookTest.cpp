/*
 * Holds the demo workbook against the catalogue in VexCatalogue::Demo, field by field, through the
 * public searches of VEXDummy. The catalogue supplies the expected values and the ids to ask for,
 * so a change to one of the two has to be made in the other as well.
 */
#include "VexCatalogue.h"
#include "VexSpreadsheet.h"

#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace qor::vex {
namespace {

// Takes one text member out of each pattern, in order, so that comparing two lists also checks
// their length and sequence.
template <typename Pattern>
QStringList TextsOf(const QList<Pattern>& patterns, QString Pattern::*text)
{
    QStringList texts;
    for (const Pattern& pattern : patterns)
        texts.append(pattern.*text);
    return texts;
}

// The demo's spreadsheet and the web-service stand-in offer the same catalogue, so the demo
// walk finds the same drugs whichever source the server settings name.
class DemoWorkbookTest : public ::testing::Test {
protected:
    // Declared before the workbook because members are built in this order: the scripted dialogs
    // must be in place when the workbook's constructor reports a refusal.
    test::ScriptedDialogs dialogs;
    VEXDummy workbook{QStringLiteral(QOR_VEX_DEMO_WORKBOOK), QStringLiteral("/nonexistent")};
    VexCatalogue catalogue = VexCatalogue::Demo();
};

TEST_F(DemoWorkbookTest, DrugsAreTheStandInsDrugs)
{
    // A refused workbook would show a message; its text is printed here as the cause, ahead of the
    // mismatches that would follow.
    ASSERT_TRUE(dialogs.Calls().empty()) << dialogs.Calls().front().text.toStdString();
    // "%" alone is an empty prefix and matches every drug. The count finds surplus drugs in the
    // workbook, which the loop over the catalogue would miss. It can hold only up to kMaxRecords
    // drugs.
    ASSERT_EQ(workbook.getDrugsByTradeName(QStringLiteral("%")).size(), catalogue.drugs.size());
    for (const Drug& expected : catalogue.drugs) {
        SCOPED_TRACE(expected.TradeName.toStdString());
        const std::optional<Drug> drug = workbook.getDrugByDrugId(expected.VEXDrugId);
        ASSERT_TRUE(drug);
        EXPECT_EQ(drug->TradeName, expected.TradeName);
        EXPECT_EQ(drug->CompanyName, expected.CompanyName);
        EXPECT_EQ(drug->AtcCode, expected.AtcCode);
        EXPECT_FLOAT_EQ(drug->StrengthNumeric, expected.StrengthNumeric);
        EXPECT_EQ(drug->StrengthText, expected.StrengthText);
        EXPECT_EQ(drug->FormTextShort, expected.FormTextShort);
        EXPECT_EQ(drug->FormText, expected.FormText);
        EXPECT_EQ(drug->Narcotic, expected.Narcotic);
        EXPECT_EQ(drug->WarningTraffic, expected.WarningTraffic);
        EXPECT_EQ(drug->Interaction, expected.Interaction);
        EXPECT_EQ(drug->PrescNotNeeded, expected.PrescNotNeeded);
        EXPECT_EQ(drug->BenefitClause, expected.BenefitClause);
    }
}

TEST_F(DemoWorkbookTest, PackagesAndPatternsAreTheStandInsPackagesAndPatterns)
{
    for (const Drug& drug : catalogue.drugs) {
        SCOPED_TRACE(drug.TradeName.toStdString());
        // Kept in catalogue order and compared by position below, so a drug's packages must stand
        // in the same order in the sheet.
        QList<Article> expected;
        for (const Article& article : catalogue.articles)
            if (article.VEXDrugId == drug.VEXDrugId)
                expected.append(article);
        const ArrayOfArticle articles = workbook.getArticlesByVEXDrugID(drug.VEXDrugId);
        // Stops the test on unequal lengths, since the loop indexes both lists.
        ASSERT_EQ(articles.size(), expected.size());
        for (qsizetype i = 0; i < articles.size(); ++i) {
            EXPECT_EQ(articles[i].ArticleNo, expected[i].ArticleNo);
            EXPECT_EQ(articles[i].PackageSizeText, expected[i].PackageSizeText);
            EXPECT_FLOAT_EQ(articles[i].PriceTotal, expected[i].PriceTotal);
        }

        // A drug without an entry in the catalogue gives an empty list from value(), so the
        // workbook must have no patterns for it either.
        EXPECT_EQ(TextsOf(workbook.getDosagePattern(drug.VEXDrugId), &DosagePattern::DosageText),
                  TextsOf(catalogue.dosagePatterns.value(drug.VEXDrugId), &DosagePattern::DosageText));
        EXPECT_EQ(TextsOf(workbook.getIndicationPattern(drug.VEXDrugId), &IndicationPattern::IndicationText),
                  TextsOf(catalogue.indicationPatterns.value(drug.VEXDrugId), &IndicationPattern::IndicationText));
    }
    const std::optional<VEXVersion> version = workbook.getVEXVersion();
    ASSERT_TRUE(version);
    EXPECT_EQ(version->VersionId, catalogue.version.VersionId);
    EXPECT_EQ(version->VersionVEX, catalogue.version.VersionVEX);
}

} // namespace
} // namespace qor::vex
