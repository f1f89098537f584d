#pragma once

#include <QFlags>
#include <QString>
#include <QtGlobal>

namespace qor {

// The numbers are the wire codes of the types: never renumber them.
enum class FieldType : quint8 {
    String = 1, // QString, at most FieldDef::size characters (0 = no limit)
    Memo = 2,   // QString without limit
    Boolean = 3,
    Byte = 4,      // 0..255
    SmallInt = 5,  // int16
    Integer = 6,   // int32
    LargeInt = 7,  // int64
    Float = 8,     // double
    Currency = 9,  // fixed point, four decimals
    DateTime = 10, // local wall-clock time, millisecond precision
    Blob = 11,     // QByteArray
    Guid = 12,     // QUuid
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::String;
    int size = 0; // String only: maximum characters, 0 = no limit; other types keep 0
    bool required = false;
};

enum class DataSetState { Browse, Edit, Insert };

// The numbers are the wire codes of the statuses.
enum class RowStatus : quint8 { Unchanged = 0, New = 1, Modified = 2, Deleted = 3 };

enum class SortOrder { Ascending, Descending };

struct SortKey {
    QString field;
    SortOrder order = SortOrder::Ascending;
};

enum class LocateOption {
    CaseInsensitive = 0x1,
    PartialKey = 0x2, // text fields match on a prefix
};
Q_DECLARE_FLAGS(LocateOptions, LocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(LocateOptions)

// What the wire form of one dataset may hold; the reader refuses more before building it. Cells
// count values and original values.
inline constexpr int kMaxWireFields = 1024;
inline constexpr qint64 kMaxWireRows = 1'000'000;
inline constexpr qint64 kMaxWireCells = 4'000'000;
// The memory the reader builds may reach this many times the bytes read (plus a small floor).
inline constexpr int kWireMemoryPerByte = 32;

enum class MarshalOptions {
    AllRecords,   // every row that is not deleted
    ModifiedOnly, // new, modified and deleted rows: the delta
};

// Identifies one row of a dataset and of all its clones. A default bookmark names no row.
class Bookmark {
public:
    Bookmark() = default;
    bool operator==(const Bookmark&) const = default;

private:
    friend class DataSet;
    explicit Bookmark(quint64 rowId) : m_rowId(rowId) {}

    quint64 m_rowId = 0;
};

} // namespace qor
