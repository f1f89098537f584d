/*
 * Lays the examinations out as a grid model that knows no widget: a heading row and two or three
 * content rows each, with columns for the check-up groups, the owner and the signing state.
 * TExaminationGrid::Of sorts the records, AddExamination appends rows and items, and PlaceItems
 * assigns the items their rows and enters them in m_cells, the index behind Item, Find and
 * NextOverEmpty. Row 0 holds the titles, so m_rows[0] is grid row 1. m_cells holds positions in
 * m_items rather than pointers, so the list can grow while examinations are added.
 */
#include "ChildDevelop_TableGrid.h"

#include "ChildDevelopExams.h"
#include "ChildDevelopmentFacade.h"
#include "ChildDevelopmentXSD.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"

#include <QLocale>

namespace qor::ChildDevelopTable {

namespace {

using namespace ChildDevelopmentFacade::Fields;

int IntOf(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsInteger();
}

// The first group whose items are read without their Name unless they hold a value.
constexpr int kFirstSenseColumn = int(ChildDevelop::CheckupGroup::Language);

TCDItem DocumentItem(TXMLCheckupItem item, int column, int sequence)
{
    TCDItem cell;
    cell.column = column;
    cell.sequence = sequence;
    cell.value = item.Value();
    // From the Language column on, an item without a value stays nameless, so its cell shows no
    // name that would look like a result.
    if (column < kFirstSenseColumn || !cell.value.isEmpty())
        cell.name = item.Name();
    const QString comment = item.Comment();
    cell.hasComment = !comment.isEmpty();
    cell.comment = comment;
    cell.remark = item.Remark();
    return cell;
}

} // namespace

QString ColumnCaption(int column)
{
    if (column == 0)
        return QStringLiteral("Datum");
    if (column == kInitColumn)
        return QStringLiteral("Init");
    if (column == kSignColumn)
        return QStringLiteral("Sign");
    return ChildDevelop::GroupCaption(column);
}

int ElementKindOf(const QString& elementName)
{
    for (ChildDevelop::CheckupGroup group : ChildDevelop::AllGroups())
        if (ChildDevelop::GroupElementName(group) == elementName)
            return int(group);
    // 0 means no group, as column 0 holds the dates.
    return 0;
}

// A result of 0 marks an unknown type, which AddExamination leaves out of the grid.
int ContentRowCount(int examType)
{
    if (examType >= 1 && examType <= 4)
        return 2;
    return examType >= 5 && examType <= ChildDevelop::kExamTypeCount ? 3 : 0;
}

QString TCDItem::Text() const
{
    return column == kInitColumn ? ownerInitials : value + u' ' + name;
}

TExaminationGrid TExaminationGrid::Of(DataSet& examinations, const std::function<QString(int ownedBy)>& initialsOf)
{
    TExaminationGrid grid;
    // The sort order and the moved cursor remain on the caller's data set.
    examinations.SetSort(QStringLiteral("ExamType ASC"));
    for (examinations.First(); !examinations.Eof(); examinations.Next())
        grid.AddExamination(examinations, initialsOf);
    return grid;
}

void TExaminationGrid::AddExamination(DataSet& examinations, const std::function<QString(int ownedBy)>& initialsOf)
{
    const int examType = IntOf(examinations, kExamType);
    const int contentRows = ContentRowCount(examType);
    // Leaves before anything is appended, so no heading appears without content.
    if (contentRows == 0)
        return;
    const QDateTime dataDate = examinations.FieldByName(QStringLiteral("DataDate")).AsDateTime();
    const int dataRowId = IntOf(examinations, QStringLiteral("DataRowID"));
    const int version = IntOf(examinations, QStringLiteral("Version"));
    const int journalTypeId = IntOf(examinations, QStringLiteral("JournalTypeID"));
    // RowCount still excludes this examination, so its heading gets that number and the content
    // starts one below. The first examination has its heading in row 1 and content from row 2; if
    // it is of type 1 it ends at row 3, and the next content starts at row 5.
    const int firstRow = RowCount() + 1;
    m_rows.append({.examType = examType, .dataDate = dataDate, .isHeading = true});
    // Only the date row carries the row id, version and journal type; the heading and the plain
    // rows keep the defaults.
    m_rows.append({examType, dataDate, dataRowId, version, journalTypeId, false, true});
    for (int plain = 1; plain < contentRows; ++plain)
        m_rows.append({.examType = examType, .dataDate = dataDate});

    const int firstItem = int(m_items.size());
    TXMLChildDevelopmentXSD document = GetChildDevelopmentXSD(examinations.FieldByName(kDevelopment).AsString().toUtf8());
    QHash<int, int> sequences;
    for (const TCheckupEntry& entry : document.AllItems()) {
        const int column = int(entry.group);
        // A column not met before starts at 0 in the hash, so the sequence counts from 1 in each
        // column of each examination.
        m_items.append(DocumentItem(entry.item, column, ++sequences[column]));
    }
    TCDItem owner;
    owner.ownerInitials = initialsOf(IntOf(examinations, QStringLiteral("OwnedBy")));
    owner.ownedBy = IntOf(examinations, QStringLiteral("OwnedBy"));
    owner.signedDate = examinations.FieldByName(QStringLiteral("SignedDate")).AsString();
    owner.firstSignedVersion = IntOf(examinations, QStringLiteral("FirstSignedVersion"));
    for (int column : {kInitColumn, kSignColumn}) {
        owner.column = column;
        m_items.append(owner);
    }
    // Starts at this examination's first item, so the ones added earlier keep their own ids; the
    // owner and signing items are covered too.
    for (int index = firstItem; index < m_items.size(); ++index) {
        TCDItem& item = m_items[index];
        item.examType = examType;
        item.dataRowId = dataRowId;
        item.version = version;
        item.journalTypeId = journalTypeId;
    }
    PlaceItems(firstItem, firstRow);
}

// The first item of each run of one column goes to the first content row; the ones after it to
// the second row (two content rows) or to the row of their sequence (three).
void TExaminationGrid::PlaceItems(int firstItem, int firstRow)
{
    for (int index = firstItem; index < m_items.size(); ++index) {
        TCDItem& item = m_items[index];
        // Relies on the items of a column standing next to each other. With firstRow 5 and three
        // content rows, items of sequence 1, 2 and 3 land in rows 5, 6 and 7; a fourth is given no
        // row here.
        const bool continues = index > firstItem && m_items[index - 1].column == item.column;
        if (!continues)
            item.row = firstRow;
        else if (ContentRowCount(item.examType) == 2)
            item.row = firstRow + 1;
        else if (item.sequence >= 1 && item.sequence <= 3)
            item.row = firstRow + item.sequence - 1;
        if (item.row > 0)
            m_cells.insert({item.column, item.row}, index);
    }
}

const TCDGroupRow* TExaminationGrid::GroupRow(int row) const
{
    // The title row and rows outside the grid have no group row.
    return row >= 1 && row <= m_rows.size() ? &m_rows[row - 1] : nullptr;
}

const TCDItem* TExaminationGrid::Item(int column, int row) const
{
    const auto found = m_cells.find({column, row});
    return found == m_cells.end() ? nullptr : &m_items[*found];
}

QString TExaminationGrid::FixedText(int row) const
{
    if (row == 0)
        return IsEmpty() ? QString() : ColumnCaption(0);
    const TCDGroupRow* group = GroupRow(row);
    if (!group)
        return {};
    if (group->isHeading)
        return ChildDevelop::ExamTypeName(group->examType);
    return DateToShortStr(false, group->dataDate);
}

QPoint TExaminationGrid::Find(int dataRowId, const QString& name, const QString& columnCaption) const
{
    // The last match wins, in column and then row order, and a null point means none. Owner and
    // signing items have no name, so the column caption tells them apart.
    QPoint found;
    for (int column = 1; column < ColumnCount(); ++column)
        for (int row = 1; row < RowCount(); ++row)
            if (const TCDItem* item = Item(column, row);
                item && item->dataRowId == dataRowId && item->name == name && ColumnCaption(column) == columnCaption)
                found = QPoint(column, row);
    return found;
}

// Moves a single step and may land on another empty cell; the caller repeats it until an item is
// found. Left stops at column 1, so it does not enter the dates.
std::optional<QPoint> TExaminationGrid::NextOverEmpty(QPoint target, TStep step) const
{
    const int column = target.x();
    const int row = target.y();
    switch (step) {
    case TStep::Left:
        if (column >= 2 && column < ColumnCount())
            return QPoint(column - 1, row);
        break;
    case TStep::Up:
        if (row >= 3 && row < RowCount())
            return QPoint(column, row - 1);
        // Above row 3 the search jumps to the first item cell. A click on a date in column 0
        // therefore climbs row by row to (0, 2) and ends at (1, 2).
        if (Item(1, 2))
            return QPoint(1, 2);
        break;
    case TStep::Right:
        if (column >= 1 && column + 1 < ColumnCount())
            return QPoint(column + 1, row);
        break;
    case TStep::Down:
        if (row >= 2 && row + 1 < RowCount())
            return QPoint(column, row + 1);
        break;
    }
    return std::nullopt;
}

} // namespace qor::ChildDevelopTable
