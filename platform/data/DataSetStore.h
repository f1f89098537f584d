#pragma once

#include "DataSetTypes.h"

#include <QHash>
#include <QList>
#include <QVariant>
#include <vector>

// Internal to the dataset layer: the storage a dataset shares with its clones.

namespace qor {

// Key of the case-insensitive field-name index.
struct FieldNameKey {
    QString name;
};
bool operator==(const FieldNameKey& a, const FieldNameKey& b) noexcept;
size_t qHash(const FieldNameKey& key, size_t seed = 0) noexcept;

// Slot in the low 32 bits, the slot's generation in the high ones; 0 names no row.
using RowId = quint64;

struct StoredRow {
    QList<QVariant> values;   // stored forms by field index
    QList<QVariant> original; // kept from the first change of a loaded row; empty while unchanged
    RowStatus status = RowStatus::New;
    quint32 generation = 1; // bumped whenever the slot is given back
    int rank = -1;          // position in the natural order; -1 while reserved or free
    bool free = false;

    // The values as loaded or last accepted.
    const QList<QVariant>& Original() const { return original.isEmpty() ? values : original; }
};

// Rows live in slots that never move, so views and bookmarks refer to slots. The natural order
// (insertion order, deleted rows included) lists the linked slots. Every change to linked rows
// bumps Version(), which tells each view sharing the store to rebuild when next used.
class DataSetStore {
public:
    const QList<FieldDef>& Defs() const { return m_defs; }
    // Throws DataError for an empty or duplicate name, a negative size, or once rows exist.
    void AddDef(FieldDef def);
    int IndexOf(const QString& name) const; // -1 when missing
    int IndexOfExisting(const QString& name) const;
    bool HoldsRows() const { return m_rowsInUse > 0; }

    quint64 Version() const { return m_version; }
    const std::vector<int>& NaturalOrder() const { return m_natural; }
    const StoredRow& Row(int slot) const { return m_rows[slot]; }
    RowId IdOf(int slot) const;
    static int SlotOf(RowId id) { return int(id & 0xffffffffu); }
    // The reserved or linked row of that id; nullptr once it is gone.
    const StoredRow* Find(RowId id) const;
    // The linked row of that id, unless deleted; nullptr otherwise.
    const StoredRow* FindLive(RowId id) const;

    // A slot for a record being inserted; no view sees it before Link.
    RowId Reserve();
    void Release(RowId reserved) noexcept;
    // Links a reserved row as New before the linked row `before`, or at the end.
    void Link(RowId reserved, RowId before, QList<QVariant> values);
    void Update(RowId id, QList<QVariant> values);
    // A New row is dropped; any other keeps its slot as Deleted, with its original values.
    void Remove(RowId id);
    void AcceptChanges();
    // Appends a row as it was marshalled.
    void Restore(RowStatus status, QList<QVariant> values, QList<QVariant> original);

private:
    void Renumber(qsizetype from);
    void Free(int slot) noexcept;

    QList<FieldDef> m_defs;
    QHash<FieldNameKey, int> m_index;
    std::vector<StoredRow> m_rows;
    std::vector<int> m_freeSlots; // capacity kept >= m_rows.size(), so Free never allocates
    std::vector<int> m_natural;
    qsizetype m_rowsInUse = 0;
    quint64 m_version = 0;
};

} // namespace qor
