#pragma once

#include "DataSetField.h"
#include "DataSetTypes.h"
#include "DataSetView.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace qor {

class DataSetStore;

// One row of a delta with cells in their stored forms (see DataSetValue.h): its status, its
// current values and, for Modified and Deleted rows, its values as loaded or last accepted.
struct DeltaRow {
    RowStatus status = RowStatus::New;
    QList<QVariant> values;
    QList<QVariant> originals; // empty for a New row
};

// An in-memory recordset: field definitions, rows with their status and original values, and
// a cursor over a filtered and sorted view of them. Clones share the rows.
//
// Cursor rule: whatever moves the cursor or rebuilds the view (First, Next, Prior, Last,
// MoveBy, Locate, GotoBookmark, Insert, Append, SetFilter, SetFiltered, SetSort) as well as
// AcceptChanges and ToCbor first posts a pending edit or insert; if that Post throws, nothing
// else happens.
//
// Not thread-safe; a dataset and its clones belong to one thread.
class DataSet {
public:
    using Event = std::function<void(DataSet&)>;

    DataSet();
    ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    // Definitions. Names are case-insensitive and unique; they are fixed once rows exist.
    void AddFieldDef(const FieldDef& def);
    const QList<FieldDef>& FieldDefs() const;

    int FieldCount() const;
    QList<Field*> Fields();
    Field& FieldByIndex(int index);
    const Field& FieldByIndex(int index) const;
    Field& FieldByName(const QString& name); // DataError "Field 'X' not found"
    const Field& FieldByName(const QString& name) const;
    Field* FindField(const QString& name); // nullptr when missing
    const Field* FindField(const QString& name) const;

    // Editing. Edit needs a current record. Insert puts the new record before the current
    // one, Append after the last; both fire OnNewRecord. Post fires BeforePost (a handler that
    // throws keeps the edit), checks required fields and fires AfterPost; a post that changes
    // nothing leaves the row's status alone. Cancel drops the edit or the new record. Delete
    // drops a pending edit and removes the current record, or cancels an insert; the next
    // record becomes current (the previous one at the end). Post and Cancel do nothing in
    // Browse state.
    DataSetState State() const { return m_state; }
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();

    // Row status of the current record. AcceptChanges is what follows a save on the server:
    // every row becomes Unchanged with its values as originals, and deleted rows go.
    RowStatus UpdateStatus() const;
    // Makes the current Unchanged record Modified with its values as they are, so that it goes
    // with the delta as a record whose fields were all assigned again. Posts a pending edit
    // first; does nothing to a New, Modified or missing record.
    void MarkModified();
    void AcceptChanges();
    // The New, Modified and Deleted rows in natural order, the rows ToCbor(ModifiedOnly) writes,
    // whatever this view's filter and sort. A pending edit or insert is not part of it.
    QList<DeltaRow> DeltaRows() const;

    // Cursor over the view. Next on the last record sets Eof and stays; an empty view is both
    // Bof and Eof. RecNo is 1-based in the view, 0 with no record or while inserting.
    void First();
    void Next();
    void Prior();
    void Last();
    int MoveBy(int distance); // the number of records actually moved, signed
    bool Bof() const;
    bool Eof() const;
    int RecNo() const;
    int RecordCount() const;
    bool IsEmpty() const;

    // Makes the first matching record of the view current. Field names as a list or joined
    // with ";"; several fields take a QVariantList of values. Values compare after conversion
    // to the field's type; null matches null; a value that does not convert matches nothing.
    bool Locate(const QStringList& fieldNames, const QVariantList& values, LocateOptions options = {});
    bool Locate(const QString& fieldNames, const QVariant& values, LocateOptions options = {});

    // The filter applies while Filtered is on; a posted change re-checks the row. The filter
    // must not use the dataset. After a filter change the current record stays if visible,
    // else the first record becomes current.
    void SetFilter(RecordFilter filter);
    void SetFiltered(bool filtered);
    bool Filtered() const;

    // Stable sort on several fields; an empty list restores the natural order. The current
    // record stays current. The text form is "Field[ ASC|DESC][, Field2[ ASC|DESC]...]".
    void SetSort(const QList<SortKey>& keys);
    void SetSort(const QString& sort);
    QString Sort() const;

    Bookmark GetBookmark() const;
    void GotoBookmark(const Bookmark& bookmark); // DataError when the row is gone or hidden
    bool BookmarkValid(const Bookmark& bookmark) const;

    // Shares rows and definitions; has its own cursor (on the first record), no filter,
    // no sort and no events. It outlives this dataset if need be.
    std::unique_ptr<DataSet> Clone() const;

    // Wire form of the shared rows in natural order, whatever this view's filter and sort.
    QByteArray ToCbor(MarshalOptions options);
    // DataError when malformed or over the limits below, before anything that large is built.
    static std::unique_ptr<DataSet> FromCbor(const QByteArray& data);

    // AfterScroll fires when this dataset's own operations change the current record.
    Event BeforePost;
    Event AfterPost;
    Event BeforeDelete;
    Event AfterDelete;
    Event OnNewRecord;
    Event AfterScroll;

private:
    friend class Field;

    explicit DataSet(std::shared_ptr<DataSetStore> store);

    // Cells of the current record for its fields.
    const QVariant& CurrentCell(int index) const;
    const QVariant& OriginalCell(int index) const;
    void WriteCell(int index, const QVariant& value);
    const FieldDef& DefAt(int index) const;

    void SyncFields() const;
    void EnsureView() const;
    void MoveTo(int position) const;
    int Clamped(int position) const;
    void RestoreCursor(quint64 id, int fallbackPosition) const;
    int PositionOfRow(quint64 id) const;

    void CheckBrowseMode();
    void StartInsert(bool append);
    void DropPendingRow();
    void PostInsert();
    void PostEdit();
    void CheckRequired() const;
    void ResetView();
    void NotifyScroll(quint64 before);

    std::shared_ptr<DataSetStore> m_store;
    mutable DataSetView m_view;
    mutable std::vector<std::unique_ptr<Field>> m_fields;

    // The current record: the row id while browsing or editing, the reserved id while inserting.
    mutable quint64 m_current = 0;
    mutable int m_position = -1; // its place in the view
    mutable bool m_bof = true;
    mutable bool m_eof = true;

    DataSetState m_state = DataSetState::Browse;
    QList<QVariant> m_buffer;   // the record being edited or inserted
    quint64 m_beforeInsert = 0; // current record when the insert started
    quint64 m_insertBefore = 0; // natural-order anchor of an insert; 0 appends
};

} // namespace qor
