/*
 * Checks TExaminationGrid, the model behind the examination table, without widgets or a database.
 * Examinations builds a data set in memory from short Exam entries, GridOf turns it into a grid,
 * and the tests ask that grid for rows, items, positions and moves. Row 0 holds the column titles;
 * below it each known examination type has a heading row followed by its content rows. Positions
 * are given column first, then row.
 */
#include "ChildDevelop_TableGrid.h"
#include "DateUtils.h"

#include "ChildDevelopmentXSD.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FieldDefBuilders.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ChildDevelopTable;
using ChildDevelop::CheckupGroup;

// One row of the data set in short form. An empty development stands for the unanswered document
// of the type, and an empty signedDate for an examination that is not signed.
struct Exam {
    int examType;
    int dataRowId;
    QByteArray development = {};
    QString signedDate = {};
    int journalTypeId = 1;
};

// The examinations as the facade lists them, with the fields the table reads.
std::unique_ptr<DataSet> Examinations(const QList<Exam>& exams)
{
    using namespace FieldDefBuilders;
    auto rows = std::make_unique<DataSet>();
    // The fields are defined before the first Append, since the rows below are filled by field
    // name.
    for (const FieldDef& def :
         {Integer(QStringLiteral("ExamType")), Moment(QStringLiteral("DataDate")), Integer(QStringLiteral("JournalTypeID")),
          Integer(QStringLiteral("DataRowID")), Integer(QStringLiteral("Version")), Memo(QStringLiteral("Development")),
          Integer(QStringLiteral("OwnedBy")), Text(QStringLiteral("SignedDate"), 30),
          Integer(QStringLiteral("FirstSignedVersion"))})
        rows->AddFieldDef(def);
    for (const Exam& exam : exams) {
        rows->Append();
        rows->FieldByName(QStringLiteral("ExamType")).SetAsInteger(exam.examType);
        // The type doubles as the day in January 2016, so it must lie between 1 and 31, and each
        // type gets its own date.
        rows->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(QDateTime(QDate(2016, 1, exam.examType), QTime(9, 0)));
        rows->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(exam.journalTypeId);
        rows->FieldByName(QStringLiteral("DataRowID")).SetAsInteger(exam.dataRowId);
        rows->FieldByName(QStringLiteral("Version")).SetAsInteger(2);
        // Tests that do not care about the answers leave the document out and get the standard
        // items of the type, without values.
        const QByteArray development = exam.development.isEmpty() ? NewExaminationDocument(exam.examType).ToBytes()
                                                                  : exam.development;
        rows->FieldByName(QStringLiteral("Development")).SetAsString(QString::fromUtf8(development));
        rows->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(7);
        rows->FieldByName(QStringLiteral("SignedDate")).SetAsString(exam.signedDate);
        rows->FieldByName(QStringLiteral("FirstSignedVersion")).SetAsInteger(1);
        rows->Post();
    }
    return rows;
}

// The data set is a temporary that is gone when this returns, so the grid must keep its own copy
// of whatever the tests read later. The function passed along turns an owner into initials: owner
// 7 becomes "AB7".
TExaminationGrid GridOf(const QList<Exam>& exams)
{
    return TExaminationGrid::Of(*Examinations(exams), [](int ownedBy) { return QStringLiteral("AB%1").arg(ownedBy); });
}

// The document with `count` items of the group, answered, with the names given.
QByteArray WithItems(CheckupGroup group, const QStringList& names, const QString& value)
{
    TXMLChildDevelopmentXSD document = NewChildDevelopmentXSD();
    for (const QString& name : names) {
        TXMLCheckupItem item = document.Group(group).Add();
        item.SetName(name);
        item.SetValue(value);
        item.SetRemark(false);
    }
    return document.ToBytes();
}

QString TextAt(const TExaminationGrid& grid, int column, int row)
{
    const TCDItem* item = grid.Item(column, row);
    return item ? item->Text() : QStringLiteral("<none>");
}

TEST(ChildDevelopTableGridTest, APatientWithoutExaminationsIsOneEmptyCell)
{
    // Empty still means one row and one column, so a caller that needs to know has to ask IsEmpty
    // and not count rows.
    const TExaminationGrid grid = GridOf({});
    EXPECT_TRUE(grid.IsEmpty());
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.ColumnCount(), 1);
    EXPECT_EQ(grid.FixedText(0), QString());
    // A position outside the single cell gives null.
    EXPECT_EQ(grid.Item(1, 2), nullptr);
}

TEST(ChildDevelopTableGridTest, ExaminationsFollowByTypeEachWithItsHeadingAndContentRows)
{
    const TExaminationGrid grid = GridOf({{6, 60}, {1, 10}, {12, 120}});
    // One title row, then 1 + 2 rows for type 1 and 1 + 3 for type 6. The input order 6, 1, 12
    // shows that the grid sorts by type.
    ASSERT_EQ(grid.RowCount(), 1 + 3 + 4) << "type 12 gets no rows";
    EXPECT_EQ(grid.ColumnCount(), kColumnCount);
    // The row id is found on the date row alone, which is the first content row; heading rows and
    // further content rows carry 0.
    const struct {
        int row;
        const char* fixed;
        bool heading;
        bool dateRow;
        int dataRowId;
    } rows[] = {{1, "4 veckor", true, false, 0},   {2, "", false, true, 10}, {3, "", false, false, 0},
                {4, "18 månader", true, false, 0}, {5, "", false, true, 60}, {6, "", false, false, 0},
                {7, "", false, false, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        const TCDGroupRow* group = grid.GroupRow(r.row);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->isHeading, r.heading);
        EXPECT_EQ(group->isDateRow, r.dateRow);
        EXPECT_EQ(group->dataRowId, r.dataRowId);
        // A heading shows the name of the type. The content rows below it each give the date, also
        // those that are not the date row.
        if (r.heading)
            EXPECT_EQ(grid.FixedText(r.row), QString::fromUtf8(r.fixed));
        else
            EXPECT_EQ(grid.FixedText(r.row), DateToShortStr(false, group->dataDate));
    }
    EXPECT_EQ(grid.FixedText(0), QStringLiteral("Datum"));
    // The title row and the row after the last one belong to no examination.
    EXPECT_EQ(grid.GroupRow(0), nullptr);
    EXPECT_EQ(grid.GroupRow(8), nullptr);
}

TEST(ChildDevelopTableGridTest, ItemsFillTheContentRowsOfTheirExamination)
{
    // Type 1 fills rows 2 and 3. The heading of type 5 is row 4, with content rows 5 to 7, so of
    // the four items "a", "b" and "c" get a row and "d" gets none.
    const TExaminationGrid grid = GridOf(
        {{1, 10}, {5, 50, WithItems(CheckupGroup::CommunicationAndPlay, {"a", "b", "c", "d"}, "+")}});
    // A text is the value, a space and the name, hence the leading space of items that are not
    // answered. Column 9 has the owner's initials and column 10 an item for the signature, both on
    // the first content row.
    const struct {
        int column;
        int row;
        const char* text;
    } cells[] = {
        {1, 2, " Symmetrisk spontanmotorik"},
        {3, 2, " Fixerar"},
        {3, 3, " Följer bollen med blicken"},
        {5, 2, " "},
        {6, 3, " "},
        {9, 2, "AB7"},
        {10, 2, " "},
        {1, 3, "<none>"},
        {2, 2, "<none>"},
        {3, 5, "+ a"},
        {3, 6, "+ b"},
        {3, 7, "+ c"},
        {9, 5, "AB7"},
        {1, 5, "<none>"},
    };
    for (const auto& c : cells)
        EXPECT_EQ(TextAt(grid, c.column, c.row), QString::fromUtf8(c.text)) << c.column << "," << c.row;
    // The sequence counts from 1 within the group: "c" on row 7 is the third item.
    EXPECT_EQ(grid.Item(3, 7)->sequence, 3);
    EXPECT_EQ(grid.Item(3, 5)->dataRowId, 50);
    EXPECT_EQ(grid.Item(10, 2)->signedDate, QString());
}

// A hearing item loses its name while it has no value, but a motor item keeps it. The first motor
// item gets a remark and a comment but no value, and of the two hearing items only the second gets
// a value.
TEST(ChildDevelopTableGridTest, SenseItemsWithoutAValueKeepNoName)
{
    TXMLChildDevelopmentXSD document = NewExaminationDocument(2);
    document.ThickMovement().Items(0).SetComment(QStringLiteral("följs upp"));
    document.ThickMovement().Items(0).SetRemark(true);
    document.Audio().Items(1).SetValue(QStringLiteral("X"));
    const TExaminationGrid grid = GridOf({{2, 20, document.ToBytes()}});
    const TCDItem* motor = grid.Item(1, 2);
    ASSERT_NE(motor, nullptr);
    EXPECT_EQ(motor->name, QStringLiteral("Håller upp huvudet i bukläge"));
    EXPECT_TRUE(motor->hasComment);
    EXPECT_EQ(motor->comment, QStringLiteral("följs upp"));
    EXPECT_TRUE(motor->remark);
    EXPECT_EQ(grid.Item(6, 2)->name, QString()) << "no value, no name";
    EXPECT_EQ(grid.Item(6, 3)->Text(), QStringLiteral("X Vänster"));
    // The comment on the motor item must not leak to other items of the examination.
    EXPECT_FALSE(grid.Item(6, 3)->hasComment);
}

// The kind of an element is the number of its group's column, from 1 to 8. Names are compared with
// regard to case, so "audio" gives 0 just like an unknown or empty name.
TEST(ChildDevelopTableGridTest, ElementKindsAreTheGroupColumnsByExactName)
{
    const struct {
        const char* name;
        int kind;
    } cases[] = {{"ThickMovement", 1}, {"SenceDevelopment", 4}, {"RU", 8}, {"audio", 0}, {"Name", 0}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ElementKindOf(QString::fromLatin1(c.name)), c.kind) << c.name;
    const QStringList captions = {
        "Datum", "Grovmotorik", "Finmotorik", "Kommunikation och lek", "Kognitiv utveckling", "Språk", "Hörsel", "Syn",
        "R/U",   "Init",        "Sign"};
    for (int column = 0; column < kColumnCount; ++column)
        EXPECT_EQ(ColumnCaption(column), captions[column]);
    // Columns run from 0 to 10, and the number after the last gives an empty caption.
    EXPECT_EQ(ColumnCaption(11), QString());
    // The number of content rows depends on the type alone; 0 is no examination type and gets
    // none.
    EXPECT_EQ(ContentRowCount(4), 2);
    EXPECT_EQ(ContentRowCount(5), 3);
    EXPECT_EQ(ContentRowCount(0), 0);
}

// An item is looked up by row id, name and column title together, which still works after other
// rows have moved it.
TEST(ChildDevelopTableGridTest, TheSelectionIsFoundAgainByRowNameAndColumn)
{
    const TExaminationGrid grid = GridOf({{1, 10}, {2, 20}});
    EXPECT_EQ(grid.Find(10, QStringLiteral("Följer bollen med blicken"), QStringLiteral("Kommunikation och lek")), QPoint(3, 3));
    EXPECT_EQ(grid.Find(20, QStringLiteral("Svarsleende"), QStringLiteral("Kommunikation och lek")), QPoint(3, 5));
    // The name exists in examination 20 but in another column. A search that fails gives (0, 0),
    // the corner of the title row, where no item stands.
    EXPECT_EQ(grid.Find(20, QStringLiteral("Svarsleende"), QStringLiteral("Finmotorik")), QPoint());
    EXPECT_EQ(grid.Find(30, QStringLiteral("Svarsleende"), QStringLiteral("Kommunikation och lek")), QPoint());
}

// The target is the empty cell a move would reach, and the answer is where to go instead, or
// nothing when the move finds no place.
TEST(ChildDevelopTableGridTest, AMoveOntoAnEmptyCellGoesOnInItsDirection)
{
    const TExaminationGrid grid = GridOf({{1, 10}});
    const TExaminationGrid empty = GridOf({{4, 40}});
    // One answer is one step and may be empty too: left from (2, 3) gives (1, 3), which type 1
    // leaves without an item. Up from the first content row gives (1, 2) and not the heading above
    // it; the type 4 grid has no Grovmotorik item there, so the same move gives nothing. The
    // heading row (4, 1) gives nothing either.
    const struct {
        const TExaminationGrid* grid;
        QPoint target;
        TStep step;
        std::optional<QPoint> next;
    } cases[] = {
        {&grid, {2, 2}, TStep::Right, QPoint(3, 2)}, {&grid, {10, 3}, TStep::Right, std::nullopt},
        {&grid, {2, 3}, TStep::Left, QPoint(1, 3)},  {&grid, {1, 3}, TStep::Left, std::nullopt},
        {&grid, {2, 3}, TStep::Up, QPoint(2, 2)},    {&grid, {2, 2}, TStep::Up, QPoint(1, 2)},
        {&grid, {2, 2}, TStep::Down, QPoint(2, 3)},  {&grid, {2, 3}, TStep::Down, std::nullopt},
        {&grid, {4, 1}, TStep::Down, std::nullopt},  {&empty, {2, 2}, TStep::Up, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.grid->NextOverEmpty(c.target, c.step), c.next) << c.target.x() << "," << c.target.y();
}

} // namespace
} // namespace qor
