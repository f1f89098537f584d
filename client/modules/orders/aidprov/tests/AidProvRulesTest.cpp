/*
 * Checks the pure rules behind aid and provision orders: the age test for a date, the preview
 * rows, the journal lines and the lookup of an id in a pharmacy list. The preview and journal
 * tests feed the rules an in-memory data set built by Items, and compare the whole returned list,
 * so order, captions and blank rows all count. The other two tests pass plain values.
 */
#include "AidProvFacade.h"
#include "AidProvRules.h"
#include "DataSet.h"
#include "DataSetField.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AidProvFacade;
using namespace AidProvFacade::Fields;
using namespace PrescSVFacade::Fields;

// An empty dd or comment means that Items leaves the field unwritten.
struct Item {
    QString name;
    int quantity = 1;
    QString dd = {};
    QString comment = {};
};

// Gives each item the same size, characteristic, dispenses and article number, so the expected
// texts differ only through name, quantity, dd and comment.
std::unique_ptr<DataSet> Items(const QList<Item>& items)
{
    auto data = std::make_unique<DataSet>();
    for (const FieldDef& field : AidItemFields())
        data->AddFieldDef(field);
    int sortOrder = 0;
    for (const Item& item : items) {
        data->Append();
        // Pre-increment numbers the rows from 1 in list order.
        data->FieldByName(kSortOrder).SetAsInteger(++sortOrder);
        data->FieldByName(kName).SetAsString(item.name);
        data->FieldByName(kSize).SetAsString(QStringLiteral("50 pcs"));
        data->FieldByName(kCharacteristic).SetAsString(QStringLiteral("Thin"));
        data->FieldByName(kQuantity).SetAsInteger(item.quantity);
        data->FieldByName(kDispenses).SetAsInteger(2);
        data->FieldByName(kArticleNo).SetAsString(QStringLiteral("771234"));
        if (!item.dd.isEmpty())
            data->FieldByName(kDD).SetAsString(item.dd);
        if (!item.comment.isEmpty())
            data->FieldByName(kComment).SetAsString(item.comment);
        data->Post();
    }
    return data;
}

TEST(AidProvRulesTest, AYearIsOldAtThreeHundredSixtyFiveAndAQuarterDays)
{
    const QDate today(2026, 6, 15);
    const struct {
        int daysAgo;
        bool older;
    } cases[] = {{0, false}, {365, false}, {366, true}, {800, true}};
    // The time of day must not matter: 366 days back at 23:00 is only 365 days and 1 hour before
    // today's midnight, yet it has to count as older.
    for (const auto& c : cases)
        EXPECT_EQ(IsOlderThanAYear(today.addDays(-c.daysAgo).startOfDay().addSecs(3600 * 23), today), c.older) << c.daysAgo;
}

TEST(AidProvRulesTest, PreviewShowsQuantityTimesSizeAndOnlyTheTextsThereAre)
{
    const auto items = Items({{QStringLiteral("Strips"), 1},
                              {QStringLiteral("Lancets"), 3, QStringLiteral("2 a day"), QStringLiteral("Before meals")}});
    const QList<TAidPreviewRow> rows = AidPreviewRows(*items);
    // Quantity 1 shows the bare size, while 3 gives "3 x 50 pcs". Strips has neither consumption
    // nor comment, so those rows are absent rather than empty. A blank row follows each item, the
    // last one included.
    const QList<TAidPreviewRow> expected = {
        {QStringLiteral("Name:"), QStringLiteral("Strips")},
        {QStringLiteral("Characteristic:"), QStringLiteral("Thin")},
        {QStringLiteral("Quantity:"), QStringLiteral("50 pcs")},
        {QStringLiteral("Dispenses:"), QStringLiteral("2")},
        {QStringLiteral("Article No:"), QStringLiteral("771234")},
        {},
        {QStringLiteral("Name:"), QStringLiteral("Lancets")},
        {QStringLiteral("Characteristic:"), QStringLiteral("Thin")},
        {QStringLiteral("Quantity:"), QStringLiteral("3 x 50 pcs")},
        {QStringLiteral("Consumption / 24 h:"), QStringLiteral("2 a day")},
        {QStringLiteral("Dispenses:"), QStringLiteral("2")},
        {QStringLiteral("Article No:"), QStringLiteral("771234")},
        {QStringLiteral("Comment:"), QStringLiteral("Before meals")},
        {},
    };
    EXPECT_EQ(rows, expected);
}

TEST(AidProvRulesTest, JournalLinesCaptionTheFirstArticleBySetKind)
{
    const auto one = Items({{QStringLiteral("Drink")}});
    EXPECT_EQ(AidJournalLines(kProvisionRegType, *one),
              (QList<TAidJournalLine>{{QStringLiteral("Provisions"), 0, QStringLiteral("Drink, 50 pcs")},
                                      {QString(), 1, QStringLiteral("Dispenses:  2")}}));

    const auto two = Items({{QStringLiteral("Strips"), 1, QStringLiteral("1")}, {QStringLiteral("Lancets")}});
    // Only the very first line carries the caption and 0; the rest have an empty caption and 1.
    // Here the blank line separates articles and does not follow the last, unlike in the preview.
    EXPECT_EQ(AidJournalLines(kAidRegType, *two),
              (QList<TAidJournalLine>{{QStringLiteral("Aid"), 0, QStringLiteral("Strips, 50 pcs")},
                                      {QString(), 1, QStringLiteral("Consumption / 24 h:  1")},
                                      {QString(), 1, QStringLiteral("Dispenses:  2")},
                                      {QString(), 1, QString()},
                                      {QString(), 1, QStringLiteral("Lancets, 50 pcs")},
                                      {QString(), 1, QStringLiteral("Dispenses:  2")}}));
}

TEST(AidProvRulesTest, PharmacyListsHoldOneAddressIdPerLine)
{
    EXPECT_TRUE(IsInPharmacyList(QStringLiteral("12\r\n7\r\n"), 7));
    EXPECT_TRUE(IsInPharmacyList(QStringLiteral(" 7 "), 7));
    // Both entries contain the digit 7, so a plain substring search would fail here.
    EXPECT_FALSE(IsInPharmacyList(QStringLiteral("17\n70"), 7));
    EXPECT_FALSE(IsInPharmacyList(QString(), 7));
}

} // namespace
} // namespace qor
