/*
 * Binds the print options to a small data set in memory and checks how they sort and filter it.
 * The controls are changed as a user would do it, and the effect is read back by walking the data
 * set, whose order and visible records the options alter directly.
 */
#include "DataSet.h"
#include "frDocPrOptions.h"

#include <QDateEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Documents dated in the given order.
std::unique_ptr<DataSet> Documents(const QList<QDateTime>& dates)
{
    auto documents = std::make_unique<DataSet>();
    documents->AddFieldDef({QStringLiteral("DocName"), FieldType::String, 50});
    documents->AddFieldDef({QStringLiteral("DataDate"), FieldType::DateTime});
    // Numbers the records as they are appended, so a name tells which date it had, however the set
    // is sorted later.
    int number = 0;
    for (const QDateTime& date : dates) {
        documents->Append();
        documents->FieldByName(QStringLiteral("DocName")).SetAsString(QString::number(++number));
        documents->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(date);
        documents->Post();
    }
    return documents;
}

// Returns the names in the current order, without filtered records. The walk leaves the data set
// at its end.
QStringList Names(DataSet& documents)
{
    QStringList names;
    for (documents.First(); !documents.Eof(); documents.Next())
        names << documents.FieldByName(QStringLiteral("DocName")).AsString();
    return names;
}

TEST(DocPrOptionsTest, UnboundTheOptionsAreOffAndBoundTheyCoverTheDocumentsNewestFirst)
{
    TfrDocPrOptions options;
    EXPECT_FALSE(options.FromDate().isEnabled());
    options.SetDataSet(nullptr);
    EXPECT_FALSE(options.FromDate().isEnabled());

    const QDate day(2026, 3, 10);
    // Document 1 is of 10 March, 2 of 18 February and 3 of 5 March. The range must therefore run
    // from 18 February to 10 March, and newest first gives 1, 3, 2.
    auto documents = Documents(
        {QDateTime(day, QTime(9, 0)), QDateTime(day.addDays(-20), QTime(23, 59)), QDateTime(day.addDays(-5), QTime(8, 0))});
    options.SetDataSet(documents.get());
    EXPECT_TRUE(options.FromDate().isEnabled());
    EXPECT_EQ(options.FromDate().date(), day.addDays(-20));
    EXPECT_EQ(options.ToDate().date(), day);
    EXPECT_TRUE(options.findChild<QRadioButton*>(QStringLiteral("rbDescending"))->isChecked());
    EXPECT_EQ(Names(*documents), QStringList({"1", "3", "2"}));

    options.findChild<QRadioButton*>(QStringLiteral("rbAscending"))->click();
    EXPECT_EQ(Names(*documents), QStringList({"2", "3", "1"}));
}

TEST(DocPrOptionsTest, TheDatesKeepTheDocumentsOfWholeDaysBetweenThem)
{
    TfrDocPrOptions options;
    const QDate day(2026, 3, 10);
    // With 9 to 10 March chosen, document 1 at 23:30 on the last day and document 2 at midnight
    // starting the first day both stay; document 3 of 8 March drops out.
    auto documents = Documents(
        {QDateTime(day, QTime(23, 30)), QDateTime(day.addDays(-1), QTime(0, 0)), QDateTime(day.addDays(-2), QTime(12, 0))});
    options.SetDataSet(documents.get());
    options.ToDate().setDate(day);
    options.FromDate().setDate(day.addDays(-1));
    EXPECT_EQ(Names(*documents), QStringList({"1", "2"})) << "a document late on the To: day stays";
    // To: is now 8 March and From: still 9 March, so no date lies between them and the list is
    // empty.
    options.ToDate().setDate(day.addDays(-2));
    EXPECT_TRUE(Names(*documents).isEmpty());
}

} // namespace
} // namespace qor
