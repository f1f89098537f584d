/*
 * Checks the lookups behind the planner's type lists and the copying of a template period through
 * the clipboard. DistinctColor keeps the colours of the type box apart, so that two types stored
 * with the same colour can still be told from each other. On the clipboard a period travels as a
 * fixed-size record that carries its id, and pasting looks that id up in a planner source instead
 * of making a new period.
 */
#include "PlannerLookups.h"
#include "TemplateClipboard.h"
#include "ZVPlanners.h"

#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QComboBox>
#include <QListView>
#include <QMimeData>
#include <QTreeView>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Red sits in the lowest byte and blue in the third, the reverse of QRgb: Rgb(10, 20, 30) is 10 +
// 5120 + 1966080 = 1971210.
int Rgb(int red, int green, int blue)
{
    return red | (green << 8) | (blue << 16);
}

TEST(DistinctColorTest, StepsAwayFromTakenColours)
{
    struct Case {
        int color;
        QList<int> taken;
        int expected;
    };
    // Red goes up by one until the colour is free. At 255 the step passes to green, then to blue,
    // and with all three at 255 red goes down to 254 instead.
    const Case cases[] = {
        {Rgb(10, 20, 30), {}, Rgb(10, 20, 30)},
        {Rgb(10, 20, 30), {Rgb(10, 20, 30)}, Rgb(11, 20, 30)},
        {Rgb(10, 20, 30), {Rgb(10, 20, 30), Rgb(11, 20, 30)}, Rgb(12, 20, 30)},
        {Rgb(255, 20, 30), {Rgb(255, 20, 30)}, Rgb(255, 21, 30)},
        {Rgb(255, 255, 30), {Rgb(255, 255, 30)}, Rgb(255, 255, 31)},
        {Rgb(255, 255, 255), {Rgb(255, 255, 255)}, Rgb(254, 255, 255)},
    };
    for (const Case& test : cases)
        EXPECT_EQ(DistinctColor(test.color, test.taken), test.expected) << test.color;
}

// Visit and Phone share a colour on purpose, and Closed is the inactive one that the box must
// leave out.
const TzvSlotCode kTimeTypes[] = {
    {1, QStringLiteral("Visit"), Rgb(200, 0, 0), {}, true, 20},
    {2, QStringLiteral("Closed"), Rgb(0, 0, 200), {}, false, 30},
    {3, QStringLiteral("Phone"), Rgb(200, 0, 0), {}, true, 10},
};

// The pointers lead into the static array, so they stay valid after the vector is gone.
std::vector<const TzvSlotCode*> TimeTypes()
{
    return {&kTimeTypes[0], &kTimeTypes[1], &kTimeTypes[2]};
}

TEST(TimeTypeLookupTest, ColourBoxListsActiveTypesWithDistinctColours)
{
    QComboBox box;
    // This entry must be gone afterwards, which the count of 3 shows: the box is emptied before it
    // is filled.
    box.addItem(QStringLiteral("stale"));
    FillTimeTypeColorBox(box, TimeTypes());
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.itemText(0), QStringLiteral("<No type>"));
    EXPECT_EQ(box.itemText(1), QStringLiteral("Visit"));
    EXPECT_EQ(box.itemData(1).toInt(), 1);
    EXPECT_EQ(box.itemText(2), QStringLiteral("Phone"));
    EXPECT_EQ(box.itemData(2).toInt(), 3);
    EXPECT_EQ(box.itemData(1, Qt::DecorationRole).value<QColor>(), QColor(200, 0, 0));
    // Visit has already taken red 200, so Phone is moved one step to 201.
    EXPECT_EQ(box.itemData(2, Qt::DecorationRole).value<QColor>(), QColor(201, 0, 0));
}

TEST(TimeTypeLookupTest, FindByNameGivesTheTypeOrNone)
{
    const auto types = TimeTypes();
    const TzvSlotCode* found = FindTimeTypeByName(types, QStringLiteral("Phone"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->TmCodeID, 3);
    // The name is compared with regard to case.
    EXPECT_EQ(FindTimeTypeByName(types, QStringLiteral("phone")), nullptr);
}

TEST(TemplateClipboardTest, RecordIsTwentyOneLittleEndianBytes)
{
    TTemplatePeriodRecord record{0x01020304, 100007, -2, 46000.0, 1};
    const QByteArray bytes = record.Encode();
    ASSERT_EQ(bytes.size(), TTemplatePeriodRecord::kSize);
    // The lowest byte comes first: 0x01020304 is stored as 04 03 02 01, and -2 at offset 8 as FE
    // FF FF FF. Three four-byte numbers, an eight-byte date and the flag at offset 20 make 21
    // bytes.
    EXPECT_EQ(bytes.left(4), QByteArray::fromHex("04030201"));
    EXPECT_EQ(bytes.mid(8, 4), QByteArray::fromHex("feffffff"));
    EXPECT_EQ(quint8(bytes.at(20)), 1);
    const auto decoded = TTemplatePeriodRecord::Decode(bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->TmPeriodID, record.TmPeriodID);
    EXPECT_EQ(decoded->ColumnID, record.ColumnID);
    EXPECT_EQ(decoded->UnitID, record.UnitID);
    EXPECT_EQ(decoded->FromDate, record.FromDate);
    EXPECT_FALSE(TTemplatePeriodRecord::Decode(bytes.left(20)).has_value());
}

TEST(TemplateClipboardTest, CopyAndPasteThroughTheClipboard)
{
    QClipboard& clipboard = *QApplication::clipboard();
    TZVPlannerSource source(FacadeSession{});
    TzvTemplatePeriod* period = source.AddTemplatePeriod(5, 7);
    period->TmPeriodID = 42;
    period->SetName(QStringLiteral("Autumn"));
    // The copied record holds 46000.0: the time of day is dropped.
    period->SetFromDate(46000.75);

    clipboard.setText(QStringLiteral("plain"));
    QListView list;
    QTreeView tree;
    EXPECT_FALSE(PasteTemplatePeriod(clipboard, source).has_value());
    EXPECT_FALSE(CanPasteTemplatePeriod(clipboard, list));

    CopyTemplatePeriod(clipboard, *period, 1);
    EXPECT_EQ(clipboard.text(), QStringLiteral("Autumn"));
    EXPECT_TRUE(CanPasteTemplatePeriod(clipboard, list));
    EXPECT_FALSE(CanPasteTemplatePeriod(clipboard, tree));
    const auto record = TTemplatePeriodRecord::Decode(clipboard.mimeData()->data(kPlannerTemplateMimeType));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->UnitID, 5);
    EXPECT_EQ(record->ColumnID, 7);
    EXPECT_EQ(record->FromDate, 46000.0);
    auto pasted = PasteTemplatePeriod(clipboard, source);
    ASSERT_TRUE(pasted.has_value());
    EXPECT_EQ(pasted->Period, period);
    EXPECT_EQ(pasted->Flag, 1);

    // A period the source no longer holds pastes as none.
    TZVPlannerSource other(FacadeSession{});
    // The record still decodes, so the optional has a value and just its Period is null; a caller
    // has to check both.
    pasted = PasteTemplatePeriod(clipboard, other);
    ASSERT_TRUE(pasted.has_value());
    EXPECT_EQ(pasted->Period, nullptr);
}

} // namespace
} // namespace qor
