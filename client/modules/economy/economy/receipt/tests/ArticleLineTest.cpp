/*
 * Checks a single article line without a server: its totals, claim amount, item captions and the
 * rows it writes into a receipt's recordsets. Item builds the selected items, and LineRecordsets
 * supplies empty recordsets with the server's field definitions. The usual path is to set the
 * rate, settings and contract on the line, call SetItems to add up the totals, then WriteTo to
 * produce article, item, code, function and claim rows.
 */
#include "ArticleLine.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

// The name is derived from the id, so expected names such as "Item 2" show which item was written.
TSelectedItem Item(int id, qint64 fee, qint64 compensation = 0, int parent = 0, double units = 0)
{
    TSelectedItem item;
    item.ItemID = id;
    item.Name = QStringLiteral("Item %1").arg(id);
    item.Fee = fee;
    item.Compensation = compensation;
    item.ParentItemID = parent;
    item.Units = units;
    return item;
}

struct TotalsCase {
    const char* name;
    double taxPercentage;
    TArrSelectedItem mainItems;
    TArrSelectedItem subItems;
    qint64 fee;
    qint64 compensation;
    qint64 tax;
    double units;
};

TEST(ArticleLineTest, TotalsAddTheMainItemsAndTheirSubItemsWithTheTaxInTheFee)
{
    // The fee includes the tax, so 100.0000 at 25 % holds 100 * 25 / 125 = 20.0000. A sub item
    // counts only when its parent is among the main items: parent 1 adds 50.0000 to the fee and
    // 10.0000 to the tax, parent 9 adds nothing. In the half to even case, taxing the sum of 42
    // would give 4.5 and round to 4, where rounding per item gives 3 + 2 = 5.
    const TotalsCase cases[] = {
        {"one item at 25 %", 25, {Item(1, 100'0000, 500'0000)}, {}, 100'0000, 500'0000, 20'0000, 0},
        {"no tax", 0, {Item(1, 100'0000)}, {}, 100'0000, 0, 0, 0},
        {"sub item of a selected item",
         25,
         {Item(1, 100'0000, 0, 0, 1)},
         {Item(2, 50'0000, 10'0000, 1, 0.5)},
         150'0000,
         10'0000,
         30'0000,
         1.5},
        {"sub item of an item not selected", 25, {Item(1, 100'0000)}, {Item(2, 50'0000, 10'0000, 9, 2)}, 100'0000, 0, 20'0000, 0},
        // 6 % of 1.0000 is 0.056603..., of 3.0000 0.169811...: each rounded on its own.
        {"tax rounded per item", 6, {Item(1, 1'0000), Item(2, 3'0000)}, {}, 4'0000, 0, 566 + 1698, 0},
        // 12 % of 0.0028 is 0.0003 (0.00030); of 0.0014 it is 0.00015 and rounds to even 0.0002.
        {"half to even", 12, {Item(1, 28), Item(2, 14)}, {}, 42, 0, 3 + 2, 0},
        {"refund items", 25, {Item(1, -100'0000, -500'0000)}, {}, -100'0000, -500'0000, -20'0000, 0},
    };
    for (const TotalsCase& c : cases) {
        SCOPED_TRACE(c.name);
        TTrArticle line;
        // Has to be set before SetItems, which works out the tax with it.
        line.TaxPercentage = c.taxPercentage;
        line.SetItems(c.mainItems, c.subItems);
        EXPECT_EQ(line.Fee, c.fee);
        EXPECT_EQ(line.Compensation, c.compensation);
        EXPECT_EQ(line.Tax, c.tax);
        EXPECT_DOUBLE_EQ(line.Units, c.units);
    }
}

// A second SetItems replaces the items but adds to the totals: the fee becomes 100 + 200 and the
// tax 20 + 40, while one main item is left. A caller that wants fresh totals needs a fresh line.
TEST(ArticleLineTest, TotalsAddToWhatTheLineHeld)
{
    TTrArticle line;
    line.TaxPercentage = 25;
    line.SetItems({Item(1, 100'0000)}, {});
    line.SetItems({Item(2, 200'0000)}, {});
    EXPECT_EQ(line.Fee, 300'0000);
    EXPECT_EQ(line.Tax, 60'0000);
    EXPECT_EQ(line.MainItems.size(), 1);
}

TEST(ArticleLineTest, ClaimAmountAndClaimLines)
{
    TTrArticle line;
    line.Fee = 200'0000;
    line.Compensation = 1000'0000;
    // The claim is normally what remains of the compensation after the patient's fee, 1000 - 200 =
    // 800. With NetCompensation set, the fee is not deducted and the whole 1000 is claimed.
    EXPECT_EQ(line.ClaimAmount(), 800'0000);
    line.NetCompensation = true;
    EXPECT_EQ(line.ClaimAmount(), 1000'0000);

    struct ClaimCase {
        const char* applicationType;
        int ecContractId;
        bool claim;
    };
    // A claim line needs both the "SWEPRIVATE" application type and a contract id. Either one
    // alone is not enough.
    for (const ClaimCase& c :
         {ClaimCase{"SWEPRIVATE", 4, true}, ClaimCase{"SWEPRIVATE", 0, false}, ClaimCase{"STANDARD", 4, false}}) {
        SCOPED_TRACE(c.applicationType);
        line.Settings = CreateEcModuleSettingsDoc();
        line.Settings->SetApplicationType(QString::fromLatin1(c.applicationType));
        line.EcContractID = c.ecContractId;
        EXPECT_EQ(line.IsClaimLine(), c.claim);
    }
    // A line without settings is no claim line, and asking it must not fail.
    line.Settings = nullptr;
    EXPECT_FALSE(line.IsClaimLine());
}

TEST(ArticleLineTest, AnItemsCaptionIsTheFreeTextOfAFreeFeeItem)
{
    struct CaptionCase {
        int primaryFunction;
        const char* funcData;
        const char* caption;
    };
    // Primary function 2 with text gives that text in quotation marks. Blank text, or another
    // function, falls back to the item's name. Item 7 stands first in the list to show that the
    // caption is not simply taken from the first item.
    for (const CaptionCase& c :
         {CaptionCase{2, "Dressing", "\"Dressing\""}, CaptionCase{2, "   ", "Item 1"}, CaptionCase{3, "Dressing", "Item 1"}}) {
        TSelectedItem item = Item(1, 0);
        item.PrimaryFunction = c.primaryFunction;
        item.FuncData = QString::fromLatin1(c.funcData);
        EXPECT_EQ(TTrArticle::ItemCaption({Item(7, 0), item}, 1), QString::fromLatin1(c.caption)) << c.funcData;
    }
}

// The receipt's recordsets as the server hands them out.
class LineRecordsets {
public:
    LineRecordsets()
    {
        for (const auto& [dataSet, fields] :
             {std::pair{&articles, TransactionArticleFields()}, std::pair{&items, TransactionItemFields()},
              std::pair{&itemCodes, TransactionItemCodeFields()}, std::pair{&itemFuncs, TransactionItemFuncFields()},
              std::pair{&claims, TransactionClaimFields()}})
            for (const FieldDef& def : fields)
                dataSet->AddFieldDef(def);
    }
    DataSet articles, items, itemCodes, itemFuncs, claims;
    // Refers to the datasets declared above, which is how rows written through it show up in them.
    // A copy of this object would still refer to the datasets of the first one.
    TArticleRecordsets recordsets{articles, items, itemCodes, itemFuncs, claims};
};

TEST(ArticleLineTest, AWrittenLineNumbersItsItemsAndCopiesTheirCodesAndFunctions)
{
    DataSet codeSource;
    for (const FieldDef& def : {FieldDef{kEcItemID, FieldType::Integer}, FieldDef{kCodeSysID, FieldType::Integer},
                                FieldDef{kCodeValue, FieldType::String, 20}})
        codeSource.AddFieldDef(def);
    // Item 2 gets no code on purpose, and item 3 is a sub item, so the order of codes between sub
    // items and main items can be seen.
    for (const auto& [item, system, value] :
         {std::tuple{1, 10, "A1"}, std::tuple{1, 11, "A2"}, std::tuple{3, 10, "S3"}, std::tuple{4, 10, "B4"}}) {
        codeSource.Append();
        codeSource.FieldByName(kEcItemID).SetValue(item);
        codeSource.FieldByName(kCodeSysID).SetValue(system);
        codeSource.FieldByName(kCodeValue).SetAsString(QString::fromLatin1(value));
        codeSource.Post();
    }

    TTrArticle line;
    // Before the server assigns ids, the line's number is written as TrArticleID.
    line.ArticleIndex = 3;
    line.TaxPercentage = 25;
    line.StatusItemTypeID = 40;
    // The line keeps a pointer to this dataset and reads the codes in WriteTo, so codeSource must
    // outlive that call.
    line.ItemCodeSource = &codeSource;
    TSelectedItem visit = Item(1, 100'0000);
    visit.PrimaryFunction = 2;
    visit.FuncData = QStringLiteral("Dressing");
    visit.SecondaryFunction = 98;
    visit.SecFuncData = QStringLiteral("card");
    TSelectedItem status = Item(4, 0);
    status.ItemTypeID = 40;
    status.TypeName = QStringLiteral("Status");
    // Items 2 and 3 belong to the visit. Item 5 names parent 8, which is not selected, so it is
    // neither written nor summed: the fee is 100 + 10 + 20 = 130.
    line.SetItems({visit, status}, {Item(2, 10'0000, 0, 1), Item(3, 20'0000, 0, 1), Item(5, 30'0000, 0, 8)});
    LineRecordsets rs;
    line.WriteTo(rs.recordsets, 12, 0, false);

    ASSERT_EQ(rs.articles.RecordCount(), 1);
    rs.articles.First();
    EXPECT_EQ(rs.articles.FieldByName(kTrArticleID).AsInteger(), 3);
    EXPECT_EQ(rs.articles.FieldByName(kPatientID).AsInteger(), 12);
    // Address 0 is written as null, not as 0.
    EXPECT_TRUE(rs.articles.FieldByName(kAddressID).IsNull());
    EXPECT_EQ(rs.articles.FieldByName(kSubFee).AsCurrencyRaw(), 130'0000);

    QList<std::tuple<int, int, QString>> written; // item, sort number, name
    for (rs.items.First(); !rs.items.Eof(); rs.items.Next())
        written.append({rs.items.FieldByName(kEcItemID).AsInteger(), rs.items.FieldByName(kSortorder).AsInteger(),
                        rs.items.FieldByName(kName).AsString()});
    // Each main item is followed by its own sub items before the next main item, and the sort
    // numbers run through without a gap.
    const QList<std::tuple<int, int, QString>> expected = {{1, 1, QStringLiteral("\"Dressing\"")},
                                                           {2, 2, QStringLiteral("Item 2")},
                                                           {3, 3, QStringLiteral("Item 3")},
                                                           {4, 4, QStringLiteral("Item 4")}};
    EXPECT_EQ(written, expected);
    // The last item is the status, recognised by its type 40 being the line's StatusItemTypeID. It
    // also supplies the line's status name and type name.
    rs.items.Last();
    EXPECT_TRUE(rs.items.FieldByName(kIsStatus).AsBoolean());
    EXPECT_EQ(line.StatusName, QStringLiteral("Item 4"));
    EXPECT_EQ(line.StatusTypeName, QStringLiteral("Status"));
    // The summary holds the two main items only, with the caption in place of the plain name.
    ASSERT_EQ(line.ItemSummary.size(), 2);
    EXPECT_EQ(line.ItemSummary.at(0).Name, QStringLiteral("\"Dressing\""));

    QStringList codes;
    for (rs.itemCodes.First(); !rs.itemCodes.Eof(); rs.itemCodes.Next())
        codes << rs.itemCodes.FieldByName(kCodeValue).AsString();
    // The codes of sub items come before those of their main item, so S3 precedes A1 although the
    // item rows run the other way.
    EXPECT_EQ(codes, (QStringList{QStringLiteral("S3"), QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("B4")}));

    QList<std::pair<int, QString>> funcs;
    for (rs.itemFuncs.First(); !rs.itemFuncs.Eof(); rs.itemFuncs.Next())
        funcs.append({rs.itemFuncs.FieldByName(kFuncID).AsInteger(), rs.itemFuncs.FieldByName(kFuncValue).AsString()});
    // One item can give two function rows, the primary with FuncData and the secondary with
    // SecFuncData. Items without functions give none.
    EXPECT_EQ(funcs, (QList<std::pair<int, QString>>{{2, QStringLiteral("Dressing")}, {98, QStringLiteral("card")}}));
    // The line has no settings and no contract, so no claim is written even though skipping was
    // not asked for.
    EXPECT_TRUE(rs.claims.IsEmpty());
}

TEST(ArticleLineTest, AClaimLineWritesItsClaimUnlessSkipped)
{
    for (const bool skip : {false, true}) {
        TTrArticle line;
        line.Settings = CreateEcModuleSettingsDoc();
        line.Settings->SetApplicationType(QStringLiteral("SWEPRIVATE"));
        line.EcContractID = 6;
        line.ReimbursementLevel = 2;
        line.Preliminary = true;
        line.SetItems({Item(1, 100'0000, 900'0000)}, {});
        LineRecordsets rs;
        line.WriteTo(rs.recordsets, 0, 8, skip);
        rs.articles.First();
        EXPECT_EQ(rs.articles.FieldByName(kAddressID).AsInteger(), 8);
        // WriteTo also stores the address on the line itself, not only in the row.
        EXPECT_EQ(line.AddressID, 8);
        // Skipping drops only the claim row. The article row is written in both cases.
        ASSERT_EQ(rs.claims.RecordCount(), skip ? 0 : 1) << skip;
        if (skip)
            continue;
        rs.claims.First();
        EXPECT_EQ(rs.claims.FieldByName(kEcContractID).AsInteger(), 6);
        EXPECT_EQ(rs.claims.FieldByName(kReimbursementLevel).AsInteger(), 2);
        EXPECT_TRUE(rs.claims.FieldByName(kPreliminary).AsBoolean());
        // A new claim has no id yet; the server assigns it when the receipt is stored.
        EXPECT_TRUE(rs.claims.FieldByName(kTrArticleClaimID).IsNull());
    }
}

} // namespace
} // namespace qor
