#pragma once

#include "IDataRow.h"
#include "JourContent.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace qor {

// One keyword item of a rendered journal row: its heading (deeper levels start with one tab per
// level below the first), whether it is a keyword below the row's title, and its rich content
// in the stored form of TJourContent.
class TZVDataRowItem {
public:
    TZVDataRowItem(QString keyword, bool subKeyword, QByteArray content)
        : m_keyword(std::move(keyword)), m_subKeyword(subKeyword), m_content(std::move(content))
    {
    }

    const QString& GetKeyword() const { return m_keyword; }
    void SetKeyword(const QString& keyword) { m_keyword = keyword; }
    bool GetSubKeyword() const { return m_subKeyword; }
    void SetSubKeyword(bool subKeyword) { m_subKeyword = subKeyword; }
    const QByteArray& GetContent() const { return m_content; }
    // The content's paragraphs; none for content that does not read back.
    TJourContent Content() const;
    // The content's text, one line per paragraph.
    QString GetPlainText() const;

private:
    QString m_keyword;
    bool m_subKeyword = false;
    QByteArray m_content;
};

class TZVDataRow;
using TDataRowPtr = std::shared_ptr<TZVDataRow>;

// One row of the casebook journal: its header as the server delivers it and its items, which
// the owning module renders on first use (OnLoadItems) unless they were read from the cached
// data-row stream. Rows are shared between the journal's lists, so a flag set on a row is seen
// by every view.
class TZVDataRow final : public IDataRow {
public:
    using TLoadItems = std::function<void(TZVDataRow& row)>;

    static TDataRowPtr Create() { return std::make_shared<TZVDataRow>(); }

    int DataRowID = 0;
    int Version = 0;
    int ModuleID = 0;
    QDateTime DataDate;
    int OwnedBy = 0;
    QString OwnedByName;
    QString OwnedByTitle;
    int UnitID = 0;
    QString UnitName;
    int JournalTypeID = 0;
    int SignedBy = 0;
    QDateTime SignedDate; // invalid: never signed
    int Sortorder = 0;
    int FirstSignedVersion = 0;
    bool Draft = false;
    bool UseTime = false;
    bool Private = false;

    bool Deleted() const { return m_deleted; }
    // Clears the items first: a deleted row renders in the strike-out style.
    void SetDeleted(bool deleted);

    void SetOnLoadItems(TLoadItems handler) { m_onLoadItems = std::move(handler); }
    // Items kept as a compressed data-row stream, read on first use; a stream that does not read
    // back in the current form counts as absent, and the row renders instead.
    void SetCachedItems(QByteArray compressed);
    bool ItemsLoaded() const { return m_itemsLoaded; }
    // Loaded, or waiting in a cached stream.
    bool HasCachedOrLoadedItems() const { return m_itemsLoaded || !m_cachedItems.isEmpty(); }
    // The items a renderer of several rows at once wrote in are the row's, as if it had loaded them.
    void MarkItemsLoaded() { m_itemsLoaded = true; }

    // Both render the row first when its items are not loaded; the handler's failures pass out
    // and leave the row unloaded.
    int ItemCount();
    const TZVDataRowItem& Item(int index);
    void ClearItems();

    // Replaces the items by those of a data-row stream; EJourStreamError for a stream that is
    // cut short or announces more than it holds, with no items and the row unloaded.
    void LoadFromStream(const QByteArray& stream);
    // The present items as a data-row stream; never renders.
    QByteArray SaveToStream() const;

    // IDataRow: level 0 is the title or a field, deeper levels are keywords below the title,
    // their keyword led by one tab per level below the first.
    int GetDataRowID() const override { return DataRowID; }
    void AddRichItem(const QString& caption, int level, const QTextDocumentFragment& view) override;
    void AddRichDocument(const QString& caption, int level, const QTextDocument& view) override;
    void AddTextItem(const QString& caption, int level, const QString& text) override;

    void AddItem(const QString& keyword, bool subKeyword, const TJourContent& content);

private:
    void LoadItems();
    bool ReadCachedItems();
    void AddLeveledItem(const QString& caption, int level, const TJourContent& content);

    bool m_deleted = false;
    bool m_itemsLoaded = false;
    QList<TZVDataRowItem> m_items;
    QByteArray m_cachedItems;
    TLoadItems m_onLoadItems;
};

// The order of a row list: -1, 0 or 1 as in CompareDataRows.
using TDataRowCompare = int (*)(const TZVDataRow& a, const TZVDataRow& b);

// The first difference of: with byModule the module sort order and id; the calendar day of
// DataDate (later days first unless ascending); unit; casebook; with byTime rows with a time of
// day first, then the full DataDate ascending; owner; module sort order; module id; row id.
int CompareDataRows(const TZVDataRow& a, const TZVDataRow& b, bool ascending, bool byTime, bool byModule);
int CompareDateAsc(const TZVDataRow& a, const TZVDataRow& b);
int CompareDateDesc(const TZVDataRow& a, const TZVDataRow& b);
int CompareTimeAsc(const TZVDataRow& a, const TZVDataRow& b);
int CompareTimeDesc(const TZVDataRow& a, const TZVDataRow& b);
int CompareModuleAsc(const TZVDataRow& a, const TZVDataRow& b);
int CompareModuleDesc(const TZVDataRow& a, const TZVDataRow& b);

// An ordered list of shared rows.
class TZVDataRowList {
public:
    int Count() const { return int(m_rows.size()); }
    const TDataRowPtr& Item(int index) const { return m_rows.at(index); }
    void Add(TDataRowPtr row) { m_rows.append(std::move(row)); }
    void Clear() { m_rows.clear(); }
    void Sort(TDataRowCompare compare);
    // The first row of that id; nullptr when none.
    TDataRowPtr FindByID(int dataRowId) const;
    // The highest row id; 0 for an empty list.
    int MaxDataRowID() const;

    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }

private:
    QList<TDataRowPtr> m_rows;
};
using TDataRowListPtr = std::shared_ptr<TZVDataRowList>;

// Keyword texts of the data-row stream's kinds 0 and 1, one byte a character in windows-1252.
QString DecodeAnsi(const QByteArray& bytes);

} // namespace qor
