/*
 * Cuts a row list into entries by running a position over it and collecting neighbours that share
 * the same heading values. First rewinds and reads one entry through Next, and each further Next
 * starts where the last one stopped. Rows are only compared with adjacent ones, so the list must
 * already be sorted to match.
 */
#include "JourEntry.h"

#include <cmath>

namespace qor {

void TZVJournalEntry::Assign(const TZVJournalEntry& other)
{
    UnitName = other.UnitName;
    OwnedByName = other.OwnedByName;
    OwnedByTitle = other.OwnedByTitle;
    Date = other.Date;
    JournalTypeID = other.JournalTypeID;
}

TZVJournalEntryIterator::TZVJournalEntryIterator(TDataRowListPtr rows, bool ignoreOwner)
    : m_rows(std::move(rows)), m_eof(m_rows->Count() == 0), m_ignoreOwner(ignoreOwner)
{
}

int TZVJournalEntryIterator::Progress() const
{
    const int count = m_rows->Count();
    // With 8 rows, position 1 gives 12.5 and so 12, position 3 gives 37.5 and so 38.
    return count == 0 ? 100 : int(std::nearbyint(double(m_position) / count * 100));
}

void TZVJournalEntryIterator::First()
{
    m_eof = m_rows->Count() == 0;
    m_position = 0;
    Next();
}

bool TZVJournalEntryIterator::BelongsToEntry(const TZVDataRow& first, const TZVDataRow& row) const
{
    return row.DataDate.date() == first.DataDate.date() && row.UnitID == first.UnitID &&
           (m_ignoreOwner || row.OwnedBy == first.OwnedBy) && row.JournalTypeID == first.JournalTypeID;
}

void TZVJournalEntryIterator::Next()
{
    // Eof is raised only by the call after the last entry, so that entry can still be read.
    if (m_position >= m_rows->Count()) {
        m_eof = true;
        return;
    }
    m_entry.Clear();
    const TDataRowPtr first = m_rows->Item(m_position);
    m_entry.Date = first->DataDate;
    m_entry.OwnedByName = first->OwnedByName;
    m_entry.OwnedByTitle = first->OwnedByTitle;
    m_entry.UnitName = first->UnitName;
    m_entry.JournalTypeID = first->JournalTypeID;
    // The first row matches itself, so every pass consumes at least one row and the walk ends.
    while (m_position < m_rows->Count() && BelongsToEntry(*first, *m_rows->Item(m_position)))
        m_entry.AddRow(m_rows->Item(m_position++));
}

} // namespace qor
