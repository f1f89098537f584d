#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

namespace qor {

class DataSet;

// The grid of the examination table: the title row, then per examination (by ExamType) a
// heading row and its content rows, one column per check-up group, the owner's initials and the
// signing state. No widgets.
namespace ChildDevelopTable {

inline constexpr int kColumnCount = 11;
inline constexpr int kInitColumn = 9;
inline constexpr int kSignColumn = 10;

// "Datum", the eight group captions, "Init", "Sign"; empty outside 0 to 10.
QString ColumnCaption(int column);
// The column of a document element (1 "ThickMovement" to 8 "RU", compared case-sensitively);
// 0 for any other name.
int ElementKindOf(const QString& elementName);
// Two content rows for types 1 to 4, three for 5 to 9, none for any other type.
int ContentRowCount(int examType);

// One shown cell: an item of the document, or the owner or signing cell of an examination.
struct TCDItem {
    QString name;
    QString value;
    bool hasComment = false;
    QString comment;
    bool remark = false;
    int sequence = 0; // among the document's items of its kind, from 1; 0 for owner and signing
    int column = 0;
    int row = 0; // 0: not shown
    int examType = 0;
    int dataRowId = 0;
    int version = 0;
    int journalTypeId = 0;
    int firstSignedVersion = 0;
    QString signedDate;
    QString ownerInitials;
    int ownedBy = 0;

    // Value and Name as the cell shows them; the initials in the owner cell.
    QString Text() const;
};

// A grid row below the title row.
struct TCDGroupRow {
    int examType = 0;
    QDateTime dataDate;
    int dataRowId = 0; // in the date row only
    int version = 0;
    int journalTypeId = 0;
    bool isHeading = false;
    bool isDateRow = false;
};

// The direction of a move of the cursor.
enum class TStep { Left, Up, Right, Down };

class TExaminationGrid {
public:
    // The examinations in ExamType order; initialsOf gives the owner's initials by OwnedBy.
    // XmlError for a document that cannot be read.
    static TExaminationGrid Of(DataSet& examinations, const std::function<QString(int ownedBy)>& initialsOf);

    bool IsEmpty() const { return m_rows.isEmpty(); }
    // The title row and the group rows; 1 for no examinations.
    int RowCount() const { return int(m_rows.size()) + 1; }
    // 11, or 1 for no examinations.
    int ColumnCount() const { return IsEmpty() ? 1 : kColumnCount; }
    // The record of a row below the title row; nullptr elsewhere.
    const TCDGroupRow* GroupRow(int row) const;
    // The item a cell shows; nullptr for none.
    const TCDItem* Item(int column, int row) const;
    // The texts of column 0: the column caption in the title row, the type name in a heading
    // row, the short date in the content rows.
    QString FixedText(int row) const;
    // The cell whose item has the data row id, the name and a column of that caption, the last
    // of them by column, then row; (0, 0) for none.
    QPoint Find(int dataRowId, const QString& name, const QString& columnCaption) const;
    // Where a move onto a cell without an item goes on: the next cell in the direction inside
    // the item cells, or, moving up from the first content row, the first item cell (1, 2) when
    // it holds an item; none where the move stops.
    std::optional<QPoint> NextOverEmpty(QPoint target, TStep step) const;

private:
    void AddExamination(DataSet& examinations, const std::function<QString(int ownedBy)>& initialsOf);
    void PlaceItems(int firstItem, int firstRow);

    QList<TCDGroupRow> m_rows;
    QList<TCDItem> m_items;
    QHash<std::pair<int, int>, int> m_cells; // (column, row) -> the index into m_items
};

} // namespace ChildDevelopTable

} // namespace qor
