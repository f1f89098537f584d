#pragma once

#include "JourData.h"

#include <memory>

namespace qor {

// Consecutive rows of one day, unit and casebook (and, in the date view, one owner) under one
// heading taken from the first of them.
class TZVJournalEntry {
public:
    QString UnitName;
    QString OwnedByName;
    QString OwnedByTitle;
    QDateTime Date;
    int JournalTypeID = 0;

    int RowCount() const { return m_rows.Count(); }
    const TDataRowPtr& Row(int index) const { return m_rows.Item(index); }
    const TZVDataRowList& Rows() const { return m_rows; }
    void AddRow(TDataRowPtr row) { m_rows.Add(std::move(row)); }
    // Empties the rows only; the heading stays.
    void Clear() { m_rows.Clear(); }
    // Copies the heading of another entry, not its rows.
    void Assign(const TZVJournalEntry& other);

private:
    TZVDataRowList m_rows;
};

// Walks journal entries: First positions on the first entry, Next on the following one, until
// Eof. One entry object is reused, so a caller copies what it keeps before Next.
class IJournalEntryIterator {
public:
    virtual ~IJournalEntryIterator() = default;
    // The share of rows passed, in whole percent (halves to the even neighbour); asked only
    // while not Eof.
    virtual int Progress() const = 0;
    virtual const TZVJournalEntry& GetEntry() const = 0;
    virtual void First() = 0;
    virtual bool Eof() const = 0;
    virtual void Next() = 0;
};
using TJournalIteratorPtr = std::shared_ptr<IJournalEntryIterator>;

// Groups adjacent rows of a sorted list (CompareDate*, or CompareTime* with ignoreOwner) into
// entries. The list is read live: rows added or removed between calls change what follows.
class TZVJournalEntryIterator final : public IJournalEntryIterator {
public:
    // Not positioned: callers call First before reading.
    TZVJournalEntryIterator(TDataRowListPtr rows, bool ignoreOwner);

    static TJournalIteratorPtr Create(TDataRowListPtr rows, bool ignoreOwner)
    {
        return std::make_shared<TZVJournalEntryIterator>(std::move(rows), ignoreOwner);
    }

    int Progress() const override;
    const TZVJournalEntry& GetEntry() const override { return m_entry; }
    void First() override;
    bool Eof() const override { return m_eof; }
    void Next() override;

private:
    bool BelongsToEntry(const TZVDataRow& first, const TZVDataRow& row) const;

    TZVJournalEntry m_entry;
    TDataRowListPtr m_rows;
    int m_position = 0;
    bool m_eof = false;
    bool m_ignoreOwner = false;
};

} // namespace qor
