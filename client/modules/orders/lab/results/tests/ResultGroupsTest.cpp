/*
 * Checks the conversions between data set rows and the nested groups and lines that the result
 * editor works on. GroupsFromOrder builds groups from order items, AddLine files one more
 * analysis, and WriteGroups and GroupsFromResult are tested as a round trip. The data sets are
 * built in memory from the facade's field definitions, so no stored result is needed. Most
 * comparisons go through Shape, which turns groups into short texts.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "LabFacade.h"
#include "ResultGroups.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace LabFacade::Fields;

// Midnight of the day on which the sample below is taken at 08:00, so a group that falls back to
// this date sorts before that one.
const QDateTime kWorkingDate(QDate(2026, 12, 1), QTime(0, 0));

std::unique_ptr<DataSet> EmptyOf(const QList<FieldDef>& fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& field : fields)
        rows->AddFieldDef(field);
    return rows;
}

// One order item in short form. A default sampleTime is invalid and means that the item has none.
struct Item {
    const char* analysis;
    const char* specimen;
    const char* location;
    QDateTime sampleTime;
};

std::unique_ptr<DataSet> Items(const QList<Item>& items)
{
    auto rows = EmptyOf(LabFacade::OrderItemFields());
    for (const Item& item : items) {
        rows->Append();
        rows->FieldByName(kAnalysis).SetAsString(QString::fromLatin1(item.analysis));
        rows->FieldByName(kSpecimen).SetAsString(QString::fromLatin1(item.specimen));
        rows->FieldByName(kLocation).SetAsString(QString::fromLatin1(item.location));
        // Without a valid time the field stays null, which is the case in which the working date
        // has to step in.
        if (item.sampleTime.isValid())
            rows->FieldByName(kSampleTime).SetAsDateTime(item.sampleTime);
        rows->Post();
    }
    return rows;
}

// "Specimen/Location: analysis, analysis" per group.
QStringList Shape(const TResultGroups& groups)
{
    QStringList shape;
    for (const TSampleOrderRec& group : groups) {
        QStringList lines;
        // The unit follows in brackets, as in "Hb[g/L]", or "WBC[]" without one. The sample time
        // is not part of the text, so tests check it separately.
        for (const TAnaOrderRec& line : group.lines)
            lines << line.analysis + u'[' + line.unit + u']';
        shape << group.specimen + u'/' + group.location + QStringLiteral(": ") + lines.join(QStringLiteral(", "));
    }
    return shape;
}

// The items come mixed and are expected by specimen, then time: WBC takes midnight and so precedes
// Hb at 08:00. Glucose and CRP share all three values and form one group in their original order.
TEST(ResultGroupsTest, AnOrdersLinesGroupBySpecimenLocationAndSampleTime)
{
    const QDateTime morning(QDate(2026, 12, 1), QTime(8, 0));
    const auto items = Items({{"Hb", "Blood", "Arm", morning},
                              {"Glucose", "Plasma", "Arm", {}},
                              {"CRP", "Plasma", "Arm", {}},
                              {"WBC", "Blood", "Arm", {}},
                              {"Na", "Plasma", "Arm", morning}});
    const TResultGroups groups = GroupsFromOrder(*items, kWorkingDate, [](const QString& analysis) {
        return analysis == QLatin1String("Hb") ? QStringLiteral("g/L") : QString();
    });
    EXPECT_EQ(Shape(groups),
              QStringList({"Blood/Arm: WBC[]", "Blood/Arm: Hb[g/L]", "Plasma/Arm: Glucose[], CRP[]", "Plasma/Arm: Na[]"}));
    EXPECT_EQ(groups[0].sampleTime, kWorkingDate) << "a line without sample time takes the working date";
    EXPECT_EQ(groups[1].sampleTime, morning);
}

// AddLine answers the index of the group it used. " Plasma " matches despite its spaces and comes
// before the exact "Plasma", so the answer is 1; Urine matches none and is appended as group 3
// with the working date.
TEST(ResultGroupsTest, ACatalogueAnalysisJoinsTheFirstGroupOfItsSpecimen)
{
    TResultGroups groups = {{QStringLiteral("Blood"), QStringLiteral("Arm"), -1, {}, {}, {}, {}},
                            {QStringLiteral(" Plasma "), {}, -1, {}, {}, {}, {}},
                            {QStringLiteral("Plasma"), QStringLiteral("Finger"), -1, {}, {}, {}, {}}};
    EXPECT_EQ(AddLine(groups, {.analysis = QStringLiteral("Glucose")}, QStringLiteral("Plasma"), kWorkingDate), 1);
    EXPECT_EQ(AddLine(groups, {.analysis = QStringLiteral("Urine culture")}, QStringLiteral("Urine"), kWorkingDate), 3);
    EXPECT_EQ(groups[3].sampleTime, kWorkingDate);
    EXPECT_EQ(groups[3].lines.size(), 1);
}

// Only the line with a result text keeps its attachment id: 7 is stored and 8 becomes null. A
// pathological state that is not stated is also written as null and must come back as not stated,
// not as no.
TEST(ResultGroupsTest, GroupsAreNumberedAndOnlyAttachedLinesKeepTheirAttachmentId)
{
    TAnaOrderRec text{.analysis = QStringLiteral("Culture"),
                      .resultText = QStringLiteral("E. coli"),
                      .resultExtId = 7,
                      .pathological = TAnaOrderRec::kNotStated};
    TAnaOrderRec plain{
        .analysis = QStringLiteral("Hb"), .result = QStringLiteral("138"), .resultExtId = 8, .pathological = TAnaOrderRec::kYes};
    const TResultGroups groups = {{QStringLiteral("Urine"), {}, -1, {}, kWorkingDate, {}, {text}},
                                  {QStringLiteral("Blood"), {}, -1, {}, {}, {}, {plain}}};
    auto groupRows = EmptyOf(LabFacade::ResultGroupFields());
    auto lineRows = EmptyOf(LabFacade::ResultLineFields());
    WriteGroups(groups, *groupRows, *lineRows, QVariant(), QVariant());
    ASSERT_EQ(lineRows->RecordCount(), 2);
    lineRows->First();
    // Group numbers start at 1 and tie the lines to their groups, while the list index starts at
    // 0.
    EXPECT_EQ(lineRows->FieldByName(kGroupID).AsInteger(), 1);
    EXPECT_EQ(lineRows->FieldByName(kResultExtID).AsInteger(), 7);
    EXPECT_TRUE(lineRows->FieldByName(kPathological).IsNull());
    lineRows->Next();
    EXPECT_EQ(lineRows->FieldByName(kGroupID).AsInteger(), 2);
    EXPECT_TRUE(lineRows->FieldByName(kResultExtID).IsNull());
    EXPECT_TRUE(lineRows->FieldByName(kPathological).AsBoolean());

    const TResultGroups read = GroupsFromResult(*groupRows, *lineRows);
    EXPECT_EQ(Shape(read), QStringList({"Urine/: Culture[]", "Blood/: Hb[]"}));
    EXPECT_EQ(read[0].lines[0].pathological, TAnaOrderRec::kNotStated);
    EXPECT_EQ(read[1].lines[0].result, QStringLiteral("138"));
}

} // namespace
} // namespace qor
