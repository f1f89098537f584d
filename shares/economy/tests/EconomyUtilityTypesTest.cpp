/*
 * Two tests fix behaviour that users of these types rely on. The first takes a TZVADODataset
 * through a collecting phase, in which a filter marks rows, scroll events stay silent and the end
 * of the phase passes the dataset to a handler. The second runs SumArticleFees over small
 * in-memory tables and checks both running sums and the row where the cursor stops.
 */
#include "DataSetField.h"
#include "EconomyUtilityTypes.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(EconomyUtilityTypesTest, ACollectingDatasetRecordsEachAcceptedIdOnceAndHandsOverToItsHandler)
{
    TZVADODataset dataset;
    dataset.AddFieldDef({QStringLiteral("ID"), FieldType::Integer});
    for (const int id : {4, 7, 9}) {
        dataset.Append();
        dataset.FieldByName(QStringLiteral("ID")).SetValue(id);
        dataset.Post();
    }
    int scrolled = 0;
    dataset.AfterScroll = [&scrolled](DataSet&) { ++scrolled; };
    // This mark is set before collecting starts, so the zero count below shows that BeginCollect
    // drops earlier marks.
    dataset.AddMarkedID(1);
    dataset.BeginCollect();
    EXPECT_TRUE(dataset.Collecting());
    EXPECT_EQ(dataset.MarkedCount(), 0);
    dataset.SetFilter([&dataset](const Record& row) {
        const int id = row[QStringLiteral("ID")].AsInteger();
        // Marking is a side effect of filtering and is tied to the collecting phase. Of the ids 4,
        // 7 and 9, the last two are marked, in row order.
        if (id > 5 && dataset.Collecting())
            dataset.AddMarkedID(id);
        return id > 5;
    });
    dataset.SetFiltered(true);
    dataset.First();
    // The filter has already marked 7, so this repeat must leave the count at 2.
    dataset.AddMarkedID(7);
    EXPECT_EQ(scrolled, 0);
    ASSERT_EQ(dataset.MarkedCount(), 2);
    EXPECT_EQ(dataset.MarkedID(0), 7);
    EXPECT_EQ(dataset.MarkedID(1), 9);

    int handled = 0;
    dataset.EndCollect([&handled](DataSet&) { ++handled; });
    EXPECT_FALSE(dataset.Collecting());
    EXPECT_EQ(handled, 1);
    // A null handler is accepted: the earlier handler is not called again, and AfterScroll ends up
    // empty.
    dataset.EndCollect(nullptr);
    EXPECT_EQ(handled, 1);
    EXPECT_FALSE(dataset.AfterScroll);
}

TEST(EconomyUtilityTypesTest, TheFeesOfOneArticleAddUpUntilAReplacingRowResetsThem)
{
    const struct Case {
        const char* what;
        QList<std::tuple<int, bool, qint64, qint64>> rows; // article, replacefee, fee, compensation
        qint64 startFee;
        qint64 startCompensation;
        qint64 fee;
        qint64 compensation;
        int nextRow; // RecNo after the call, 0 at the end
    } cases[] = {
        {"10, 20 replacing, 5", {{1, false, 10, 1}, {1, true, 20, 2}, {1, false, 5, 3}}, 0, 0, 25, 6, 0},
        {"the next article is left alone", {{1, false, 10, 1}, {2, false, 99, 9}}, 0, 0, 10, 1, 2},
        {"the incoming sums are the start", {{1, false, 1'0000, 5}}, 2'5000, 10, 3'5000, 15, 0},
        {"a replacing row drops the incoming fee", {{1, true, 7, 0}}, 2'5000, 10, 7, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataSet items;
        for (const FieldDef& def :
             {FieldDef{QStringLiteral("EcArticleId"), FieldType::Integer},
              FieldDef{QStringLiteral("replacefee"), FieldType::Boolean}, FieldDef{QStringLiteral("fee"), FieldType::Currency},
              FieldDef{QStringLiteral("compensation"), FieldType::Currency}})
            items.AddFieldDef(def);
        for (const auto& [article, replace, fee, compensation] : c.rows) {
            items.Append();
            const QVariantList keys{article, replace};
            const qint64 money[] = {fee, compensation};
            // Fields 0 and 1 take the article and the flag, 2 and 3 the raw money values, so this
            // depends on the order of the definitions above.
            for (int i = 0; i < 2; ++i) {
                items.FieldByIndex(i).SetValue(keys.at(i));
                items.FieldByIndex(2 + i).SetAsCurrencyRaw(money[i]);
            }
            items.Post();
        }
        // Summing starts at the current row, so the cursor has to go back to the first one.
        items.First();
        qint64 fee = c.startFee;
        qint64 compensation = c.startCompensation;
        SumArticleFees(items, fee, compensation);
        EXPECT_EQ(fee, c.fee);
        EXPECT_EQ(compensation, c.compensation);
        EXPECT_EQ(items.Eof() ? 0 : items.RecNo(), c.nextRow);
    }
}

} // namespace
} // namespace qor
