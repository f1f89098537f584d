/*
 * Checks that RemapEcReportDefinition passes article keys through its first map and item keys
 * through its second, and that an error thrown by a map reaches the caller. The first test loads
 * the remapped definition again with LoadEcReport and reads the keys from the resulting document.
 */
#include "EcReportRemap.h"

#include "EconomyReportXML.h"
#include "Error.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Articles move by 1000 and items by 2000, so a key sent through the wrong map shows: item 3 must
// become 2003, not 1003.
int Plus1000(int id)
{
    return id + 1000;
}

TEST(EcReportRemapTest, ArticleAndItemKeysOfConditionsAndCellsAreReplacedInPlace)
{
    const QByteArray definition =
        "<EcReport><RowCond><ID>1</ID><EcArticleID>7</EcArticleID><EcArticleID>8</EcArticleID></RowCond>"
        "<ColCond><ID>2</ID><EcItemCond1><IdList>3</IdList></EcItemCond1><EcItemCond2><IdList>4</IdList>"
        "</EcItemCond2><EcItemCond3><IdList>5</IdList></EcItemCond3></ColCond>"
        "<OutputCell><Row>1</Row><Col>2</Col><ItemID>6</ItemID></OutputCell></EcReport>";
    const TEcReportDocument remapped = LoadEcReport(
        RemapEcReportDefinition(definition, Plus1000, [](int id) { return id + 2000; }));
    TXMLEcReport report = remapped.Root();
    EXPECT_EQ(report.RowCond().Item(0).EcArticleID().Values(), (QList<int>{1007, 1008}));
    EXPECT_EQ(report.RowCond().Item(0).ID(), 1) << "condition ids are the report's own";
    TXMLConditionType column = report.ColCond().Item(0);
    EXPECT_EQ(column.EcItemCond1().IdList().Values(), QList<int>{2003});
    EXPECT_EQ(column.EcItemCond2().IdList().Values(), QList<int>{2004});
    EXPECT_EQ(column.EcItemCond3().IdList().Values(), QList<int>{2005});
    EXPECT_EQ(report.OutputCell().Item(0).ItemID().Values(), QList<int>{2006});
}

TEST(EcReportRemapTest, AKeyTheMapRefusesEndsTheRemapWithItsError)
{
    // The return type has to be written out, since a lambda that only throws would be deduced as
    // void and could not serve as a map returning int.
    const auto refuse = [](int id) -> int { throw Exception(QStringLiteral("EcItemID not found %1").arg(id)); };
    try {
        RemapEcReportDefinition("<EcReport><OutputCell><ItemID>9</ItemID></OutputCell></EcReport>", Plus1000, refuse);
        FAIL() << "remapped";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "EcItemID not found 9");
    }
}

} // namespace
} // namespace qor
