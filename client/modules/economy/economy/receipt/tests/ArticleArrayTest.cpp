/*
 * Checks the article array without a server: finding the payment type from the tags on the lines,
 * numbering and summing lines, keeping grid rows and lines in step, and naming the item types of a
 * matrix. TagItem and PaymentTypes supply the input for the detection tests. The tests build their
 * own arrays, because an array carries results from one call over to the next.
 */
#include "ArticleArray.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EcAdminFacade.h"
#include "EcClientFacade.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade::Fields;

TSelectedItem TagItem(int secondaryFunction, const QString& tag)
{
    TSelectedItem item;
    item.SecondaryFunction = secondaryFunction;
    item.SecFuncPara = tag;
    return item;
}

// Payment types "CARD" 3 and "INV" 2.
class PaymentTypes : public DataSet {
public:
    // The "Tag" column is what a line's tag is matched against, and the id column is what ends up
    // in PaymentTypeID.
    PaymentTypes()
    {
        AddFieldDef({QStringLiteral("Tag"), FieldType::String, 20});
        AddFieldDef({kEcPaymentTypeID, FieldType::Integer});
        for (const auto& [tag, id] : {std::pair{"CARD", 3}, std::pair{"INV", 2}}) {
            Append();
            FieldByName(QStringLiteral("Tag")).SetAsString(QString::fromLatin1(tag));
            FieldByName(kEcPaymentTypeID).SetValue(id);
            Post();
        }
    }
};

TEST(ArticleArrayTest, ThePaymentTypeIsTheOneAllLinesName)
{
    struct DetectCase {
        const char* name;
        QList<TArrSelectedItem> lines;
        int paymentTypeId;
        bool detected;
        bool lineWithoutFunc98;
    };
    const QString card = QStringLiteral("CARD");
    // Tags are compared without surrounding blanks, so " CARD " agrees with "CARD" and gives 3.
    // Differing tags, or a line without a tag under function 98 or 99, give 0, while a tag missing
    // from the table gives -1. Function 99 counts for the detection but still sets
    // LineWithoutFunc98. The tag under function 5 is ignored.
    const DetectCase cases[] = {
        {"one tag", {{TagItem(98, card)}, {TagItem(98, QStringLiteral(" CARD "))}}, 3, true, false},
        {"two tags", {{TagItem(98, card)}, {TagItem(98, QStringLiteral("INV"))}}, 0, false, false},
        {"function 99", {{TagItem(99, card)}}, 3, true, true},
        {"the last tag item wins", {{TagItem(98, QStringLiteral("INV")), TagItem(98, card)}}, 3, true, false},
        {"unknown tag", {{TagItem(98, QStringLiteral("CASH"))}}, -1, false, false},
        {"a line without tag", {{TagItem(98, card)}, {TagItem(5, card)}}, 0, false, true},
    };
    for (const DetectCase& c : cases) {
        SCOPED_TRACE(c.name);
        TArticleArray articles;
        for (const TArrSelectedItem& items : c.lines)
            articles.AddLine().SetItems(items, {});
        // Array and types are new for each case, since a failed detection would otherwise carry
        // over.
        PaymentTypes types;
        EXPECT_EQ(articles.DetectPaymentType(types), c.detected);
        EXPECT_EQ(articles.PaymentTypeID, c.paymentTypeId);
        EXPECT_EQ(articles.LineWithoutFunc98, c.lineWithoutFunc98);
    }
}

TEST(ArticleArrayTest, ADisagreementStaysAcrossDetections)
{
    TArticleArray articles;
    articles.AddLine().SetItems({TagItem(98, QStringLiteral("INV"))}, {});
    PaymentTypes types;
    EXPECT_TRUE(articles.DetectPaymentType(types));
    articles.AddLine().SetItems({TagItem(98, QStringLiteral("CARD"))}, {});
    EXPECT_FALSE(articles.DetectPaymentType(types));
    // Takes out the "CARD" line by its number. The remaining "INV" line was detected on its own at
    // first, yet the result stays false with type 0, because the array remembers the disagreement.
    articles.RemoveLine(2);
    EXPECT_FALSE(articles.DetectPaymentType(types));
    EXPECT_EQ(articles.PaymentTypeID, 0);
}

TEST(ArticleArrayTest, LinesAreNumberedAndSummedPerPayingPart)
{
    TArticleArray articles;
    // Amounts are integers with four implied decimals, so 100'0000 is 100.0000. Part 0 sums to
    // 100.0000 + 50.0001 = 150.0001, which would show a lost last decimal.
    for (const auto& [fee, part] : {std::pair{100'0000, 0}, std::pair{250'0000, 1}, std::pair{50'0001, 0}}) {
        TTrArticle& line = articles.AddLine();
        line.Fee = fee;
        line.PayingPart = part;
    }
    EXPECT_EQ(articles.Count(), 3);
    // Line counts from 0 while ArticleIndex counts from 1.
    EXPECT_EQ(articles.Line(2).ArticleIndex, 3);
    EXPECT_EQ(articles.FeeSum(0), 150'0001);
    EXPECT_EQ(articles.FeeSum(1), 250'0000);
    EXPECT_EQ(articles.FeeSum(2), 0);
    EXPECT_TRUE(articles.HasPayingPart(1));
    EXPECT_FALSE(articles.HasPayingPart(2));
    // RemoveLine takes the ArticleIndex, so the line of 100.0000 goes. Two lines remain, but the
    // next one gets number 4 and not 3: numbers must stay unique because grid rows refer to lines
    // by them.
    articles.RemoveLine(1);
    EXPECT_EQ(articles.AddLine().ArticleIndex, 4);
    EXPECT_EQ(articles.FeeSum(0), 50'0001);
}

TEST(ArticleArrayTest, GridRowsShowTheLinesAndRemoveThem)
{
    TArticleArray articles;
    for (int i = 0; i < 3; ++i)
        articles.AddLine();
    // The last two numbers before the date are the line's ArticleIndex and its paying part. The
    // claim shown is the compensation less the fee: 1000.0000 - 200.0000 = 800.0000. The code is
    // trimmed and put before the name, and an empty code adds no blank.
    articles.AddDisplayRow(0, 70, QStringLiteral(" V1 "), QStringLiteral("Visit"), 200'0000, 1000'0000, 1, 1, 0,
                           QDate(2026, 11, 5));
    articles.AddDisplayRow(0, 71, QString(), QStringLiteral("Sample"), 100'0000, 0, 1, 2, 1, QDate(2026, 11, 5));
    articles.AddDisplayRow(0, 72, QStringLiteral("X"), QStringLiteral("Other"), 0, 0, 1, 3, 2, QDate(2026, 11, 5));
    DataSet& lines = articles.Lines();
    // Adding rows leaves the cursor on the first row, not on the last one added.
    EXPECT_EQ(lines.RecNo(), 1);
    ASSERT_TRUE(lines.Locate(QStringLiteral("EcArticleId"), 70));
    EXPECT_EQ(lines.FieldByName(kArticleName).AsString(), QStringLiteral("V1 Visit"));
    EXPECT_EQ(lines.FieldByName(QStringLiteral("Claim")).AsCurrencyRaw(), 800'0000);
    EXPECT_EQ(lines.FieldByName(QStringLiteral("PayingPart")).AsString(), QStringLiteral("Patient"));
    ASSERT_TRUE(lines.Locate(QStringLiteral("EcArticleId"), 71));
    EXPECT_EQ(lines.FieldByName(kArticleName).AsString(), QStringLiteral("Sample"));
    EXPECT_EQ(lines.FieldByName(QStringLiteral("PayingPart")).AsString(), QStringLiteral("Other"));
    ASSERT_TRUE(lines.Locate(QStringLiteral("EcArticleId"), 72));
    // Part 2 has no caption, so its text is empty.
    EXPECT_EQ(lines.FieldByName(QStringLiteral("PayingPart")).AsString(), QString());

    articles.RemoveArticle(71);
    articles.RemoveArticle(99);
    EXPECT_EQ(articles.Count(), 2);
    EXPECT_EQ(articles.Line(1).ArticleIndex, 3);
    EXPECT_EQ(lines.RecordCount(), 2);
    EXPECT_FALSE(lines.Locate(QStringLiteral("EcArticleId"), 71));
}

TEST(ArticleArrayTest, TheItemTypesOfTheMatrixGetTheirNames)
{
    DataSet itemTypes;
    itemTypes.AddFieldDef({EcAdminFacade::Fields::kEcItemTypeID, FieldType::Integer});
    itemTypes.AddFieldDef({EcAdminFacade::Fields::kName, FieldType::String, 50});
    for (const auto& [id, name] : {std::pair{5, "Visit"}, std::pair{9, "Status"}}) {
        itemTypes.Append();
        itemTypes.FieldByName(EcAdminFacade::Fields::kEcItemTypeID).SetValue(id);
        itemTypes.FieldByName(EcAdminFacade::Fields::kName).SetAsString(QString::fromLatin1(name));
        itemTypes.Post();
    }
    // The second number of each pair is the item type. The names follow the order of the pairs, 9
    // before 5, and not the order of the rows in itemTypes.
    const TArticleArray articles({{1, 9}, {2, 5}}, itemTypes);
    ASSERT_EQ(articles.ItemTypeNames.size(), 2);
    EXPECT_EQ(articles.ItemTypeNames.at(0).EcItemTypeID, 9);
    EXPECT_EQ(articles.ItemTypeNames.at(0).Name, QStringLiteral("Status"));
    EXPECT_EQ(articles.ItemTypeNames.at(1).Name, QStringLiteral("Visit"));
}

} // namespace
} // namespace qor
