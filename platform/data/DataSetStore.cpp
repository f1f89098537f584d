#include "DataSetStore.h"

#include "DataError.h"
#include "DataSetValue.h"

namespace qor {

bool operator==(const FieldNameKey& a, const FieldNameKey& b) noexcept
{
    return a.name.compare(b.name, Qt::CaseInsensitive) == 0;
}

size_t qHash(const FieldNameKey& key, size_t seed) noexcept
{
    // Surrogates are left out: case-insensitive comparison folds whole code points, and a hash
    // over the folded BMP characters alone stays equal for names that compare equal.
    size_t hash = seed;
    for (const QChar c : key.name) {
        if (!c.isSurrogate())
            hash = hash * 31 + c.toCaseFolded().unicode();
    }
    return hash;
}

void DataSetStore::AddDef(FieldDef def)
{
    if (def.name.trimmed().isEmpty())
        throw DataError(QStringLiteral("Field name must not be empty"));
    if (HoldsRows())
        throw DataError(QStringLiteral("Field definitions cannot change once the dataset holds rows"));
    if (!FieldTypeFromCode(qint64(def.type)))
        throw DataError(QStringLiteral("Field '%1': unknown field type %2").arg(def.name).arg(int(def.type)));
    if (def.size < 0)
        throw DataError(QStringLiteral("Field '%1': size must not be negative").arg(def.name));
    if (m_index.contains(FieldNameKey{def.name}))
        throw DataError(QStringLiteral("Duplicate field name '%1'").arg(def.name));
    if (def.type != FieldType::String)
        def.size = 0;
    m_index.insert(FieldNameKey{def.name}, int(m_defs.size()));
    m_defs.append(std::move(def));
}

int DataSetStore::IndexOf(const QString& name) const
{
    return m_index.value(FieldNameKey{name}, -1);
}

int DataSetStore::IndexOfExisting(const QString& name) const
{
    const int index = IndexOf(name);
    if (index < 0)
        throw DataError(QStringLiteral("Field '%1' not found").arg(name));
    return index;
}

RowId DataSetStore::IdOf(int slot) const
{
    return (RowId(m_rows[slot].generation) << 32) | RowId(quint32(slot));
}

const StoredRow* DataSetStore::Find(RowId id) const
{
    const auto slot = size_t(SlotOf(id));
    if (id == 0 || slot >= m_rows.size())
        return nullptr;
    const StoredRow& row = m_rows[slot];
    if (row.free || row.generation != quint32(id >> 32))
        return nullptr;
    return &row;
}

const StoredRow* DataSetStore::FindLive(RowId id) const
{
    const StoredRow* row = Find(id);
    return row && row->rank >= 0 && row->status != RowStatus::Deleted ? row : nullptr;
}

RowId DataSetStore::Reserve()
{
    int slot = 0;
    if (m_freeSlots.empty()) {
        slot = int(m_rows.size());
        m_rows.emplace_back();
        if (m_freeSlots.capacity() < m_rows.size())
            m_freeSlots.reserve(std::max(m_rows.size(), 2 * m_freeSlots.capacity()));
    } else {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
    }
    StoredRow& row = m_rows[slot];
    row.free = false;
    row.status = RowStatus::New;
    row.rank = -1;
    ++m_rowsInUse;
    return IdOf(slot);
}

void DataSetStore::Release(RowId reserved) noexcept
{
    const StoredRow* row = Find(reserved);
    if (row && row->rank < 0)
        Free(SlotOf(reserved));
}

void DataSetStore::Link(RowId reserved, RowId before, QList<QVariant> values)
{
    const int slot = SlotOf(reserved);
    const StoredRow* anchor = FindLive(before);
    const qsizetype position = anchor ? anchor->rank : qsizetype(m_natural.size());
    m_natural.insert(m_natural.begin() + position, slot);
    Renumber(position);
    StoredRow& row = m_rows[slot];
    row.values = std::move(values);
    row.status = RowStatus::New;
    ++m_version;
}

void DataSetStore::Update(RowId id, QList<QVariant> values)
{
    StoredRow& row = m_rows[SlotOf(id)];
    if (row.status == RowStatus::Unchanged) {
        row.original = std::move(row.values);
        row.status = RowStatus::Modified;
    }
    row.values = std::move(values);
    ++m_version;
}

void DataSetStore::Remove(RowId id)
{
    const int slot = SlotOf(id);
    StoredRow& row = m_rows[slot];
    if (row.status == RowStatus::New) {
        const qsizetype position = row.rank;
        m_natural.erase(m_natural.begin() + position);
        Renumber(position);
        Free(slot);
    } else {
        row.status = RowStatus::Deleted; // an unchanged row's values are its originals
    }
    ++m_version;
}

void DataSetStore::AcceptChanges()
{
    std::vector<int> kept;
    kept.reserve(m_natural.size());
    for (const int slot : m_natural) {
        StoredRow& row = m_rows[slot];
        if (row.status == RowStatus::Deleted) {
            Free(slot);
            continue;
        }
        row.status = RowStatus::Unchanged;
        row.original = {};
        kept.push_back(slot);
    }
    m_natural = std::move(kept);
    Renumber(0);
    ++m_version;
}

void DataSetStore::Restore(RowStatus status, QList<QVariant> values, QList<QVariant> original)
{
    const RowId id = Reserve();
    Link(id, 0, std::move(values));
    StoredRow& row = m_rows[SlotOf(id)];
    row.status = status;
    if (status == RowStatus::Modified || status == RowStatus::Deleted)
        row.original = std::move(original);
}

void DataSetStore::Renumber(qsizetype from)
{
    for (auto i = from; i < qsizetype(m_natural.size()); ++i)
        m_rows[m_natural[i]].rank = int(i);
}

void DataSetStore::Free(int slot) noexcept
{
    StoredRow& row = m_rows[slot];
    row.values = {};
    row.original = {};
    row.rank = -1;
    row.free = true;
    if (++row.generation == 0)
        row.generation = 1;
    m_freeSlots.push_back(slot);
    --m_rowsInUse;
}

} // namespace qor
