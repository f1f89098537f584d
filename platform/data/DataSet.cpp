#include "DataSet.h"

#include "DataError.h"
#include "DataSetSort.h"
#include "DataSetStore.h"
#include "DataSetValue.h"

#include <algorithm>
#include <utility>

namespace qor {

namespace {

const QVariant& NullCell()
{
    static const QVariant null;
    return null;
}

[[noreturn]] void FailEmpty()
{
    throw DataError(QStringLiteral("Cannot perform this operation on an empty dataset"));
}

bool IsTextType(FieldType type)
{
    return type == FieldType::String || type == FieldType::Memo;
}

bool LocateMatches(FieldType type, const QVariant& cell, const QVariant& key, LocateOptions options)
{
    if (!cell.isValid() || !key.isValid())
        return cell.isValid() == key.isValid();
    if (!IsTextType(type))
        return cell == key;
    const QString& text = StoredCell<QString>(cell);
    const QString& wanted = StoredCell<QString>(key);
    const Qt::CaseSensitivity cs = options.testFlag(LocateOption::CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (options.testFlag(LocateOption::PartialKey))
        return text.startsWith(wanted, cs);
    return text.compare(wanted, cs) == 0;
}

} // namespace

DataSet::DataSet() : DataSet(std::make_shared<DataSetStore>()) {}

DataSet::DataSet(std::shared_ptr<DataSetStore> store) : m_store(std::move(store)), m_view(*m_store)
{
    EnsureView();
}

DataSet::~DataSet()
{
    if (m_state == DataSetState::Insert)
        m_store->Release(m_current);
}

// ---- definitions and fields

void DataSet::AddFieldDef(const FieldDef& def)
{
    m_store->AddDef(def);
}

const QList<FieldDef>& DataSet::FieldDefs() const
{
    return m_store->Defs();
}

const FieldDef& DataSet::DefAt(int index) const
{
    return m_store->Defs()[index];
}

void DataSet::SyncFields() const
{
    // Definitions only grow, and may grow through a clone.
    auto* self = const_cast<DataSet*>(this);
    while (m_fields.size() < size_t(m_store->Defs().size()))
        m_fields.push_back(std::unique_ptr<Field>(new Field(*self, int(m_fields.size()))));
}

int DataSet::FieldCount() const
{
    return int(m_store->Defs().size());
}

QList<Field*> DataSet::Fields()
{
    SyncFields();
    QList<Field*> fields;
    fields.reserve(qsizetype(m_fields.size()));
    for (const auto& field : m_fields)
        fields.append(field.get());
    return fields;
}

Field& DataSet::FieldByIndex(int index)
{
    return const_cast<Field&>(std::as_const(*this).FieldByIndex(index));
}

const Field& DataSet::FieldByIndex(int index) const
{
    if (index < 0 || index >= FieldCount())
        throw DataError(QStringLiteral("Field index %1 out of range").arg(index));
    SyncFields();
    return *m_fields[index];
}

Field& DataSet::FieldByName(const QString& name)
{
    return FieldByIndex(m_store->IndexOfExisting(name));
}

const Field& DataSet::FieldByName(const QString& name) const
{
    return FieldByIndex(m_store->IndexOfExisting(name));
}

Field* DataSet::FindField(const QString& name)
{
    const int index = m_store->IndexOf(name);
    return index < 0 ? nullptr : &FieldByIndex(index);
}

const Field* DataSet::FindField(const QString& name) const
{
    const int index = m_store->IndexOf(name);
    return index < 0 ? nullptr : &FieldByIndex(index);
}

// ---- cells of the current record

const QVariant& DataSet::CurrentCell(int index) const
{
    if (m_state != DataSetState::Browse)
        return m_buffer[index];
    EnsureView();
    const StoredRow* row = m_store->FindLive(m_current);
    return row ? row->values[index] : NullCell();
}

const QVariant& DataSet::OriginalCell(int index) const
{
    if (m_state == DataSetState::Insert)
        return NullCell();
    EnsureView();
    const StoredRow* row = m_store->FindLive(m_current);
    if (!row || row->status == RowStatus::New)
        return NullCell();
    return row->Original()[index];
}

void DataSet::WriteCell(int index, const QVariant& value)
{
    if (m_state == DataSetState::Browse)
        throw DataError(QStringLiteral("Dataset not in edit or insert mode"));
    m_buffer[index] = ToStored(DefAt(index), value);
}

// ---- view and cursor

void DataSet::EnsureView() const
{
    if (m_view.IsCurrent())
        return;
    m_view.Rebuild();
    if (m_state == DataSetState::Insert)
        return; // the new record is not in the view yet
    const int position = PositionOfRow(m_current);
    if (m_state == DataSetState::Edit || position >= 0) {
        m_position = position; // an edited row stays current even when it is hidden now
        return;
    }
    const bool hadRecord = m_current != 0;
    MoveTo(Clamped(m_position));
    if (!hadRecord && m_current != 0) {
        m_bof = true;
        m_eof = false;
    }
}

void DataSet::MoveTo(int position) const
{
    m_position = position;
    m_current = position >= 0 ? m_store->IdOf(m_view.SlotAt(position)) : 0;
}

int DataSet::Clamped(int position) const
{
    const int count = m_view.Count();
    return count == 0 ? -1 : std::clamp(position, 0, count - 1);
}

void DataSet::RestoreCursor(quint64 id, int fallbackPosition) const
{
    m_current = id;
    EnsureView();
    const int position = PositionOfRow(id);
    MoveTo(position >= 0 ? position : Clamped(fallbackPosition));
}

int DataSet::PositionOfRow(quint64 id) const
{
    return m_store->FindLive(id) ? m_view.PositionOf(DataSetStore::SlotOf(id)) : -1;
}

void DataSet::NotifyScroll(quint64 before)
{
    if (m_current != before && AfterScroll)
        AfterScroll(*this);
}

void DataSet::CheckBrowseMode()
{
    if (m_state != DataSetState::Browse)
        Post();
}

// ---- editing

void DataSet::Edit()
{
    if (m_state != DataSetState::Browse)
        return;
    EnsureView();
    const StoredRow* row = m_store->FindLive(m_current);
    if (!row || m_position < 0)
        FailEmpty();
    m_buffer = row->values;
    m_state = DataSetState::Edit;
}

void DataSet::Insert()
{
    StartInsert(false);
}

void DataSet::Append()
{
    StartInsert(true);
}

void DataSet::StartInsert(bool append)
{
    CheckBrowseMode();
    EnsureView();
    const quint64 before = m_current;
    const quint64 reserved = m_store->Reserve();
    m_beforeInsert = m_current;
    m_insertBefore = append ? 0 : m_current;
    m_current = reserved;
    m_buffer = QList<QVariant>(m_store->Defs().size());
    m_state = DataSetState::Insert;
    m_bof = false;
    m_eof = false;
    if (OnNewRecord) {
        try {
            OnNewRecord(*this);
        } catch (...) {
            if (m_state == DataSetState::Insert && m_current == reserved)
                DropPendingRow();
            throw;
        }
    }
    NotifyScroll(before);
}

void DataSet::DropPendingRow()
{
    m_store->Release(m_current);
    m_state = DataSetState::Browse;
    m_buffer = {};
    RestoreCursor(m_beforeInsert, m_position);
}

void DataSet::Post()
{
    if (m_state == DataSetState::Browse)
        return;
    if (BeforePost) {
        BeforePost(*this);
        if (m_state == DataSetState::Browse)
            return;
    }
    CheckRequired();
    const quint64 before = m_current;
    EnsureView();
    if (m_state == DataSetState::Insert)
        PostInsert();
    else
        PostEdit();
    if (AfterPost)
        AfterPost(*this);
    NotifyScroll(before);
}

void DataSet::CheckRequired() const
{
    const QList<FieldDef>& defs = m_store->Defs();
    for (qsizetype i = 0; i < defs.size(); ++i) {
        if (defs[i].required && !m_buffer[i].isValid())
            throw DataError(QStringLiteral("Field '%1' must have a value").arg(defs[i].name));
    }
}

void DataSet::PostInsert()
{
    const quint64 id = m_current;
    m_store->Link(id, m_insertBefore, std::exchange(m_buffer, {}));
    m_state = DataSetState::Browse;
    const int position = m_view.Place(DataSetStore::SlotOf(id));
    m_view.Sync();
    if (position >= 0)
        m_position = position;
    else
        RestoreCursor(m_beforeInsert, m_position);
}

void DataSet::PostEdit()
{
    QList<QVariant> values = std::exchange(m_buffer, {});
    m_state = DataSetState::Browse;
    const int position = m_position;
    const StoredRow* row = m_store->FindLive(m_current);
    if (!row) {
        MoveTo(Clamped(position));
        throw DataError(QStringLiteral("The record being edited no longer exists"));
    }
    if (row->values != values) {
        m_store->Update(m_current, std::move(values));
        if (position >= 0)
            m_view.RemoveAt(position);
        m_position = m_view.Place(DataSetStore::SlotOf(m_current));
        m_view.Sync();
    }
    if (m_position < 0)
        MoveTo(Clamped(position)); // the row left the view: the next one takes its place
}

void DataSet::Cancel()
{
    if (m_state == DataSetState::Browse)
        return;
    const quint64 before = m_current;
    if (m_state == DataSetState::Insert) {
        DropPendingRow();
    } else {
        m_state = DataSetState::Browse;
        m_buffer = {};
    }
    NotifyScroll(before);
}

void DataSet::Delete()
{
    if (m_state == DataSetState::Insert) {
        Cancel();
        return;
    }
    m_state = DataSetState::Browse;
    m_buffer = {};
    EnsureView();
    if (m_position < 0)
        FailEmpty();
    if (BeforeDelete) {
        BeforeDelete(*this);
        EnsureView();
        if (m_position < 0)
            FailEmpty();
    }
    const quint64 before = m_current;
    const bool wasLast = m_position == m_view.Count() - 1;
    m_store->Remove(m_current);
    m_view.RemoveAt(m_position);
    m_view.Sync();
    MoveTo(Clamped(m_position));
    m_bof = false;
    m_eof = wasLast;
    if (AfterDelete)
        AfterDelete(*this);
    NotifyScroll(before);
}

RowStatus DataSet::UpdateStatus() const
{
    if (m_state == DataSetState::Insert)
        return RowStatus::New;
    EnsureView();
    const StoredRow* row = m_store->FindLive(m_current);
    return row ? row->status : RowStatus::Unchanged;
}

void DataSet::MarkModified()
{
    CheckBrowseMode();
    EnsureView();
    const StoredRow* row = m_store->FindLive(m_current);
    if (row && row->status == RowStatus::Unchanged)
        m_store->Update(m_current, row->values);
}

void DataSet::AcceptChanges()
{
    CheckBrowseMode();
    EnsureView();
    m_store->AcceptChanges();
    m_view.Sync(); // deleted rows were not in the view, and the order of the others holds
}

QList<DeltaRow> DataSet::DeltaRows() const
{
    QList<DeltaRow> rows;
    for (const int slot : m_store->NaturalOrder()) {
        const StoredRow& row = m_store->Row(slot);
        if (row.status == RowStatus::Unchanged)
            continue;
        const bool withOriginals = row.status != RowStatus::New;
        rows.append({row.status, row.values, withOriginals ? row.Original() : QList<QVariant>()});
    }
    return rows;
}

// ---- navigation

void DataSet::First()
{
    CheckBrowseMode();
    EnsureView();
    const quint64 before = m_current;
    MoveTo(Clamped(0));
    m_bof = true;
    m_eof = m_view.Count() == 0;
    NotifyScroll(before);
}

void DataSet::Last()
{
    CheckBrowseMode();
    EnsureView();
    const quint64 before = m_current;
    MoveTo(m_view.Count() - 1);
    m_eof = true;
    m_bof = m_view.Count() == 0;
    NotifyScroll(before);
}

void DataSet::Next()
{
    MoveBy(1);
}

void DataSet::Prior()
{
    MoveBy(-1);
}

int DataSet::MoveBy(int distance)
{
    CheckBrowseMode();
    EnsureView();
    const int count = m_view.Count();
    if (count == 0) {
        m_bof = true;
        m_eof = true;
        return 0;
    }
    if (distance == 0)
        return 0;
    const quint64 before = m_current;
    const int from = Clamped(m_position);
    const int to = int(std::clamp<qint64>(qint64(from) + distance, 0, count - 1));
    MoveTo(to);
    const bool stoppedShort = to - from != distance;
    m_bof = distance < 0 && stoppedShort;
    m_eof = distance > 0 && stoppedShort;
    NotifyScroll(before);
    return to - from;
}

bool DataSet::Bof() const
{
    EnsureView();
    return m_bof || IsEmpty();
}

bool DataSet::Eof() const
{
    EnsureView();
    return m_eof || IsEmpty();
}

int DataSet::RecNo() const
{
    EnsureView();
    return m_state == DataSetState::Insert ? 0 : m_position + 1;
}

int DataSet::RecordCount() const
{
    EnsureView();
    return m_view.Count();
}

bool DataSet::IsEmpty() const
{
    return m_state != DataSetState::Insert && RecordCount() == 0;
}

// ---- locate, filter, sort

bool DataSet::Locate(const QStringList& fieldNames, const QVariantList& values, LocateOptions options)
{
    if (fieldNames.isEmpty() || fieldNames.size() != values.size()) {
        throw DataError(
            QStringLiteral("Locate needs one value per field: %1 fields, %2 values").arg(fieldNames.size()).arg(values.size()));
    }
    struct Key {
        int field;
        FieldType type;
        QVariant value;
    };
    std::vector<Key> keys;
    bool convertible = true;
    for (qsizetype i = 0; i < fieldNames.size(); ++i) {
        const int index = m_store->IndexOfExisting(fieldNames[i]);
        FieldDef def = DefAt(index);
        def.size = 0; // a longer key simply finds nothing
        try {
            keys.push_back({index, def.type, ToStored(def, values[i])});
        } catch (const DataError&) {
            convertible = false; // no cell of the field can hold the value
        }
    }
    CheckBrowseMode();
    if (!convertible)
        return false;
    EnsureView();
    for (int position = 0; position < m_view.Count(); ++position) {
        const StoredRow& row = m_store->Row(m_view.SlotAt(position));
        const bool matches = std::all_of(keys.begin(), keys.end(), [&](const Key& key) {
            return LocateMatches(key.type, row.values[key.field], key.value, options);
        });
        if (matches) {
            const quint64 before = m_current;
            MoveTo(position);
            m_bof = false;
            m_eof = false;
            NotifyScroll(before);
            return true;
        }
    }
    return false;
}

bool DataSet::Locate(const QString& fieldNames, const QVariant& values, LocateOptions options)
{
    QStringList names;
    for (const QString& name : fieldNames.split(QLatin1Char(';')))
        names.append(name.trimmed());
    const QVariantList list = values.typeId() == QMetaType::QVariantList ? values.toList() : QVariantList{values};
    return Locate(names, list, options);
}

void DataSet::SetFilter(RecordFilter filter)
{
    CheckBrowseMode();
    m_view.SetFilter(std::move(filter));
    ResetView();
}

void DataSet::SetFiltered(bool filtered)
{
    if (filtered == m_view.FilterActive())
        return;
    CheckBrowseMode();
    m_view.SetFilterActive(filtered);
    ResetView();
}

bool DataSet::Filtered() const
{
    return m_view.FilterActive();
}

void DataSet::SetSort(const QList<SortKey>& keys)
{
    QList<ResolvedSortKey> resolved;
    for (const SortKey& key : keys) {
        const int index = m_store->IndexOfExisting(key.field);
        resolved.append({index, DefAt(index).type, key.order == SortOrder::Descending});
    }
    CheckBrowseMode();
    m_view.SetSort(std::move(resolved));
    ResetView();
}

void DataSet::SetSort(const QString& sort)
{
    SetSort(ParseSortText(sort));
}

QString DataSet::Sort() const
{
    QList<SortKey> keys;
    for (const ResolvedSortKey& key : m_view.SortKeys())
        keys.append({DefAt(key.field).name, key.descending ? SortOrder::Descending : SortOrder::Ascending});
    return SortText(keys);
}

void DataSet::ResetView()
{
    const quint64 before = m_current;
    m_view.Rebuild();
    const int position = PositionOfRow(before);
    if (position >= 0) {
        MoveTo(position);
        m_bof = false;
        m_eof = false;
    } else {
        MoveTo(Clamped(0));
        m_bof = true;
        m_eof = m_view.Count() == 0;
    }
    NotifyScroll(before);
}

// ---- bookmarks and clones

Bookmark DataSet::GetBookmark() const
{
    EnsureView();
    return Bookmark(m_current);
}

void DataSet::GotoBookmark(const Bookmark& bookmark)
{
    CheckBrowseMode();
    EnsureView();
    const int position = PositionOfRow(bookmark.m_rowId);
    if (position < 0)
        throw DataError(QStringLiteral("Bookmark not found: its record was deleted or is hidden"));
    const quint64 before = m_current;
    MoveTo(position);
    m_bof = false;
    m_eof = false;
    NotifyScroll(before);
}

bool DataSet::BookmarkValid(const Bookmark& bookmark) const
{
    EnsureView();
    return PositionOfRow(bookmark.m_rowId) >= 0;
}

std::unique_ptr<DataSet> DataSet::Clone() const
{
    return std::unique_ptr<DataSet>(new DataSet(m_store));
}

} // namespace qor
