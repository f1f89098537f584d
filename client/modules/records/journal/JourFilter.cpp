/*
 * Narrows a walk over journal entries by wrapping one iterator in another. TZVJournalEntryFilter
 * pulls entries from its source until Apply has built one that still holds rows, and takes Eof
 * straight from that source. The two local subclasses turn a predicate into a test of either the
 * row or the entry, and the creator functions supply the predicates. Criteria are captured by
 * value, so a filter does not depend on the caller's arguments staying alive.
 */
#include "JourFilter.h"

#include <functional>

namespace qor {

namespace {

// A filter whose test of a row is a predicate; every entry passes.
class TRowFilter final : public TZVJournalEntryFilter {
public:
    TRowFilter(TJournalIteratorPtr source, std::function<bool(TZVDataRow&)> accept)
        : TZVJournalEntryFilter(std::move(source)), m_accept(std::move(accept))
    {
    }

protected:
    bool AcceptRow(TZVDataRow& row) const override { return m_accept(row); }

private:
    std::function<bool(TZVDataRow&)> m_accept;
};

// A filter whose test of an entry is a predicate; every row of an accepted entry passes.
class TEntryFilter final : public TZVJournalEntryFilter {
public:
    TEntryFilter(TJournalIteratorPtr source, std::function<bool(const TZVJournalEntry&)> accept)
        : TZVJournalEntryFilter(std::move(source)), m_accept(std::move(accept))
    {
    }

protected:
    bool AcceptEntry(const TZVJournalEntry& entry) const override { return m_accept(entry); }

private:
    std::function<bool(const TZVJournalEntry&)> m_accept;
};

// ItemCount renders a row whose items are not loaded, so this test can be costly and needs a
// non-const row. It stops at the first hit; a row without items never matches.
bool AnyItem(TZVDataRow& row, const std::function<bool(const TZVDataRowItem&)>& test)
{
    const int count = row.ItemCount();
    for (int index = 0; index < count; ++index) {
        if (test(row.Item(index)))
            return true;
    }
    return false;
}

bool IsBlankOrControl(QChar c)
{
    return c.isSpace() || c.category() == QChar::Other_Control;
}

} // namespace

// Blanks inside the keyword stay: a tab followed by "Blood test " becomes "Blood test". A keyword
// of blanks alone gives an empty string.
QString TrimmedKeyword(const QString& keyword)
{
    qsizetype start = 0;
    qsizetype end = keyword.size();
    while (start < end && IsBlankOrControl(keyword[start]))
        ++start;
    while (end > start && IsBlankOrControl(keyword[end - 1]))
        --end;
    return keyword.mid(start, end - start);
}

void TZVJournalEntryFilter::First()
{
    m_source->First();
    // The source already stands on its first entry, so that one is tested before moving on; Next
    // alone would skip it.
    if (!Apply())
        Next();
}

void TZVJournalEntryFilter::Next()
{
    do {
        m_source->Next();
    } while (!Apply() && !m_source->Eof());
}

bool TZVJournalEntryFilter::AcceptEntry(const TZVJournalEntry&) const
{
    return true;
}

bool TZVJournalEntryFilter::AcceptRow(TZVDataRow&) const
{
    return true;
}

bool TZVJournalEntryFilter::Apply()
{
    // Must come before GetEntry, as a source at its end has no current entry to offer.
    if (m_source->Eof())
        return false;
    m_entry.Clear();
    const TZVJournalEntry& entry = m_source->GetEntry();
    if (!AcceptEntry(entry))
        return false;
    // Clear has emptied the rows only, so the heading is copied anew for each accepted entry. The
    // rows themselves are shared with the source, not copied.
    m_entry.Assign(entry);
    for (const TDataRowPtr& row : entry.Rows()) {
        if (AcceptRow(*row))
            m_entry.AddRow(row);
    }
    return m_entry.RowCount() > 0;
}

namespace CoJourFilter {

TJournalIteratorPtr CreateFromDate(TJournalIteratorPtr source, const QDate& fromDate)
{
    return std::make_shared<TEntryFilter>(std::move(source),
                                          [fromDate](const TZVJournalEntry& entry) { return entry.Date.date() >= fromDate; });
}

TJournalIteratorPtr CreateToDate(TJournalIteratorPtr source, const QDate& toDate)
{
    return std::make_shared<TEntryFilter>(std::move(source),
                                          [toDate](const TZVJournalEntry& entry) { return entry.Date.date() <= toDate; });
}

TJournalIteratorPtr CreateNoDeleted(TJournalIteratorPtr source)
{
    // A deleted row with a FirstSignedVersion other than 0 stays in the journal.
    return std::make_shared<TRowFilter>(std::move(source),
                                        [](TZVDataRow& row) { return !row.Deleted() || row.FirstSignedVersion != 0; });
}

TJournalIteratorPtr CreateText(TJournalIteratorPtr source, const QString& text)
{
    return std::make_shared<TRowFilter>(std::move(source), [text](TZVDataRow& row) {
        // Tested here because contains finds an empty string in every text, which would let
        // through every row that has items.
        if (text.isEmpty())
            return false;
        return AnyItem(row, [&text](const TZVDataRowItem& item) {
            return item.GetKeyword().contains(text, Qt::CaseInsensitive) ||
                   item.GetPlainText().contains(text, Qt::CaseInsensitive);
        });
    });
}

TJournalIteratorPtr CreateModule(TJournalIteratorPtr source, const QSet<int>& modules)
{
    return std::make_shared<TRowFilter>(std::move(source), [modules](TZVDataRow& row) {
        // Id 104 is refused even when the set contains it.
        return row.ModuleID <= kMaxFilterModuleID && modules.contains(row.ModuleID);
    });
}

TJournalIteratorPtr CreateJournalType(TJournalIteratorPtr source, int journalTypeId)
{
    return std::make_shared<TRowFilter>(std::move(source),
                                        [journalTypeId](TZVDataRow& row) { return row.JournalTypeID == journalTypeId; });
}

TJournalIteratorPtr CreateKeyword(TJournalIteratorPtr source, const QStringList& keywords)
{
    // Only the case of the given keywords is folded here, while item keywords are trimmed too, so
    // callers pass keywords without surrounding blanks. "Plan" then matches an item keyword of a
    // tab and "PLAN".
    QSet<QString> folded;
    for (const QString& keyword : keywords)
        folded.insert(keyword.toCaseFolded());
    return std::make_shared<TRowFilter>(std::move(source), [folded](TZVDataRow& row) {
        return AnyItem(row, [&folded](const TZVDataRowItem& item) {
            return folded.contains(TrimmedKeyword(item.GetKeyword()).toCaseFolded());
        });
    });
}

TJournalIteratorPtr CreatePrivate(TJournalIteratorPtr source, bool privateOnly)
{
    // An exact match both ways: true keeps private rows only, false keeps the others only.
    return std::make_shared<TRowFilter>(std::move(source), [privateOnly](TZVDataRow& row) { return row.Private == privateOnly; });
}

} // namespace CoJourFilter

} // namespace qor
