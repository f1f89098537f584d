/*
 * Checks the two steps that give a module's dataset its journal-row columns: AddJournalRowFields
 * appends the definitions, and FillJournalRowFields fills the target's row from a facade row, with
 * names looked up for its ids. The definitions and the missing session are tested on bare
 * datasets. The fixture adds a session, a target with one posted row and a source with one row,
 * and its tests fill the first from the second.
 */
#include "DataSet.h"
#include "DateUtils.h"
#include "Error.h"
#include "FrameDataServerFixture.h"
#include "JournalRowFields.h"

#include "QtPrinters.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(JournalRowFieldsTest, AddsTheFifteenFieldsInOrder)
{
    // The dataset starts with a field of its own to show that the new ones go after it: 1 + 15
    // gives the 16 rows of the table below.
    DataSet rows;
    rows.AddFieldDef({QStringLiteral("Module"), FieldType::Integer});
    AddJournalRowFields(rows);
    struct Expected {
        const char* name;
        FieldType type;
        int size;
    };
    const Expected expected[] = {
        {"Module", FieldType::Integer, 0},      {"JournalTypeName", FieldType::String, 50},
        {"OwnedByName", FieldType::String, 50}, {"SignedByName", FieldType::String, 50},
        {"OwnedByInit", FieldType::String, 5},  {"SignedByInit", FieldType::String, 5},
        {"UnitName", FieldType::String, 50},    {"DataDate", FieldType::DateTime, 0},
        {"SignedDate", FieldType::DateTime, 0}, {"OwnedBy", FieldType::Integer, 0},
        {"SignedBy", FieldType::Integer, 0},    {"DataRowId", FieldType::Integer, 0},
        {"Version", FieldType::Integer, 0},     {"Private", FieldType::Boolean, 0},
        {"UseTime", FieldType::Boolean, 0},     {"DateTimeString", FieldType::String, 20},
    };
    const QList<FieldDef>& defs = rows.FieldDefs();
    // An assertion and not an expectation, since the loop indexes the table by the dataset's field
    // count and would run past its end if there were more fields.
    ASSERT_EQ(defs.size(), int(std::size(expected)));
    for (int i = 0; i < defs.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(defs[i].name, QString::fromLatin1(expected[i].name));
        EXPECT_EQ(defs[i].type, expected[i].type);
        EXPECT_EQ(defs[i].size, expected[i].size);
    }
}

// A plain test without the fixture, so nothing here starts a session before the fill.
TEST(JournalRowFieldsTest, FillingNeedsASession)
{
    DataSet target;
    AddJournalRowFields(target);
    target.Append();
    DataSet source;
    EXPECT_THROW(FillJournalRowFields(target, source), Exception);
}

// A module dataset with the journal-row fields and one facade data row of the demo user Mads.
class JournalRowFillTest : public test::FrameDataServerTest {
protected:
    // The time is not midnight, so the text with the time differs from the one with the date
    // alone.
    const QDateTime dataDate{QDate(2024, 5, 17), QTime(14, 35)};

    void SetUp() override
    {
        FrameDataServerTest::SetUp();
        StartSessionAs(QStringLiteral("anna"));
        // A field of the module's own, outside the journal-row fields, whose value has to survive
        // the fill.
        target.AddFieldDef({QStringLiteral("Text"), FieldType::String, 40});
        AddJournalRowFields(target);
        target.Append();
        target.FieldByName(QStringLiteral("Text")).SetAsString(QStringLiteral("module text"));
        // Posted, so that the target is no longer being edited when a test calls the fill.
        target.Post();
        const FieldDef sourceDefs[] = {
            {QStringLiteral("JournalTypeId"), FieldType::Integer}, {QStringLiteral("UnitId"), FieldType::Integer},
            {QStringLiteral("OwnedBy"), FieldType::Integer},       {QStringLiteral("SignedBy"), FieldType::Integer},
            {QStringLiteral("DataDate"), FieldType::DateTime},     {QStringLiteral("SignedDate"), FieldType::DateTime},
            {QStringLiteral("DataRowId"), FieldType::Integer},     {QStringLiteral("Version"), FieldType::Integer},
            {QStringLiteral("Private"), FieldType::Boolean},       {QStringLiteral("UseTime"), FieldType::Boolean},
        };
        for (const FieldDef& def : sourceDefs)
            source.AddFieldDef(def);
        source.Append();
        source.FieldByName(QStringLiteral("JournalTypeId")).SetAsInteger(Ids().primaryCareJournalTypeId);
        source.FieldByName(QStringLiteral("UnitId")).SetAsInteger(m_frameData.UnitID());
        source.FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(Ids().madsNewestDataId);
        source.FieldByName(QStringLiteral("SignedBy")).SetAsInteger(Ids().madsNewestDataId);
        source.FieldByName(QStringLiteral("DataDate")).SetAsDateTime(dataDate);
        // One day after the data date, so a fill that mixed up the two dates would show.
        source.FieldByName(QStringLiteral("SignedDate")).SetAsDateTime(dataDate.addDays(1));
        source.FieldByName(QStringLiteral("DataRowId")).SetAsInteger(4711);
        source.FieldByName(QStringLiteral("Version")).SetAsInteger(3);
        source.FieldByName(QStringLiteral("Private")).SetAsBoolean(true);
        source.Post();
    }

    // Reads the current row of the target, which is its single row.
    QString Text(const char* field) const { return target.FieldByName(QString::fromLatin1(field)).AsString(); }

    DataSet target;
    DataSet source;
};

// The state and the record count together show that the fill changed the existing row, posted it
// and appended none.
TEST_F(JournalRowFillTest, NamesComeFromTheFrameDataAndTheRowIsPosted)
{
    FillJournalRowFields(target, source);
    EXPECT_EQ(target.State(), DataSetState::Browse);
    EXPECT_EQ(target.RecordCount(), 1);
    EXPECT_EQ(Text("Text"), "module text");
    EXPECT_EQ(Text("JournalTypeName"), "Primary care");
    EXPECT_EQ(Text("UnitName"), m_frameData.UnitName());
    // Without this the comparison above would also hold if both names were empty.
    EXPECT_FALSE(Text("UnitName").isEmpty());
    EXPECT_EQ(Text("OwnedByName"), QString::fromUtf8("Mads Kjærgaard-Holm, Overlæge"));
    EXPECT_EQ(Text("SignedByName"), QString::fromUtf8("Mads Kjærgaard-Holm, Overlæge"));
    EXPECT_EQ(Text("OwnedByInit"), "MKH");
    EXPECT_EQ(Text("SignedByInit"), "MKH");
    EXPECT_EQ(target.FieldByName(QStringLiteral("SignedDate")).AsDateTime(), dataDate.addDays(1));
    EXPECT_EQ(target.FieldByName(QStringLiteral("DataRowId")).AsInteger(), 4711);
    EXPECT_EQ(target.FieldByName(QStringLiteral("Version")).AsInteger(), 3);
    EXPECT_TRUE(target.FieldByName(QStringLiteral("Private")).AsBoolean());
}

TEST_F(JournalRowFillTest, TheDateTimeStringShowsTheTimeOnlyWithUseTime)
{
    // The expected text is built with the date and time helpers themselves, so the test does not
    // depend on the format they give.
    const QString date = DateToShortStr(false, dataDate);
    const struct {
        bool useTime;
        QString expected;
    } cases[] = {{false, date}, {true, date + u' ' + TimeToShortStr(dataDate.time())}};
    // Both cases fill the same target row, so the second also shows that an earlier text is
    // replaced: the date alone becomes date, space and time.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.useTime);
        source.Edit();
        source.FieldByName(QStringLiteral("UseTime")).SetAsBoolean(c.useTime);
        source.Post();
        FillJournalRowFields(target, source);
        EXPECT_EQ(Text("DateTimeString"), c.expected);
        EXPECT_EQ(target.FieldByName(QStringLiteral("UseTime")).AsBoolean(), c.useTime);
    }
}

} // namespace
} // namespace qor
