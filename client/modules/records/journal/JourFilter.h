#pragma once

#include "JourEntry.h"

#include <QDate>
#include <QSet>
#include <QStringList>

namespace qor {

// An iterator over the entries of another that it accepts, each holding only the rows it accepts
// under the heading of the source's entry; an entry left without rows is skipped. Filters stack:
// the rows that reach the outermost link pass every filter whatever the order, so the criteria
// on row fields stand inside and those that render content outside.
class TZVJournalEntryFilter : public IJournalEntryIterator {
public:
    explicit TZVJournalEntryFilter(TJournalIteratorPtr source) : m_source(std::move(source)) {}

    int Progress() const override { return m_source->Progress(); }
    const TZVJournalEntry& GetEntry() const override { return m_entry; }
    void First() override;
    bool Eof() const override { return m_source->Eof(); }
    void Next() override;

protected:
    virtual bool AcceptEntry(const TZVJournalEntry& entry) const;
    virtual bool AcceptRow(TZVDataRow& row) const;

private:
    bool Apply();

    TJournalIteratorPtr m_source;
    TZVJournalEntry m_entry;
};

// The highest module id a module filter can hold.
inline constexpr int kMaxFilterModuleID = 103;

// The filters' creators; each takes the source first.
namespace CoJourFilter {
// Entries dated on or after / on or before the day.
TJournalIteratorPtr CreateFromDate(TJournalIteratorPtr source, const QDate& fromDate);
TJournalIteratorPtr CreateToDate(TJournalIteratorPtr source, const QDate& toDate);
// Leaves out deleted rows that were never signed.
TJournalIteratorPtr CreateNoDeleted(TJournalIteratorPtr source);
// Rows with an item whose keyword or plain text contains the text, ignoring case; an empty
// text is never found.
TJournalIteratorPtr CreateText(TJournalIteratorPtr source, const QString& text);
// Rows of the modules given; ids above kMaxFilterModuleID never pass.
TJournalIteratorPtr CreateModule(TJournalIteratorPtr source, const QSet<int>& modules);
TJournalIteratorPtr CreateJournalType(TJournalIteratorPtr source, int journalTypeId);
// Rows with an item whose keyword, trimmed of blanks and control characters, is one of the
// keywords, ignoring case.
TJournalIteratorPtr CreateKeyword(TJournalIteratorPtr source, const QStringList& keywords);
TJournalIteratorPtr CreatePrivate(TJournalIteratorPtr source, bool privateOnly);
} // namespace CoJourFilter

// The keyword with leading and trailing blanks and control characters (level tabs) removed.
QString TrimmedKeyword(const QString& keyword);

} // namespace qor
