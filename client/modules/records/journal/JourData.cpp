/*
 * Keeps the items of journal rows, loads them on first use and puts rows in order. ItemCount and
 * Item go through LoadItems, which tries the compressed cache first and calls the row's load
 * callback when that gives nothing. Each item holds its content as the bytes of TJourContent::Save
 * and parses them on request. The comparison functions share CompareDataRows and serve as the
 * order for the row list's Sort.
 */
#include "JourData.h"

#include "JourBytes.h"
#include "RichViewStyle.h"
#include "Zlib.h"

#include <algorithm>

namespace qor {

namespace {

// These values are stored as the first byte of each item, so they must keep their numbers.
// ItemPart writes just the UTF-16 kinds; ReadItemPart also reads ANSI keywords.
enum ItemKind : quint8 { kAnsi = 0, kAnsiSub = 1, kUtf16 = 2, kUtf16Sub = 3 };

// 0x80-0x9F of windows-1252; the other bytes are Latin-1.
constexpr char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QByteArray ItemPart(const TZVDataRowItem& item)
{
    QByteArray part;
    part.append(char(item.GetSubKeyword() ? kUtf16Sub : kUtf16));
    const QString& keyword = item.GetKeyword();
    // The size is in bytes, two for each UTF-16 unit: "ab" is stored as size 4 and then 61 00 62
    // 00.
    AppendU32(part, quint32(keyword.size() * 2));
    for (QChar c : keyword) {
        const char16_t unit = c.unicode();
        part.append(char(unit & 0xFF)).append(char(unit >> 8));
    }
    AppendU32(part, quint32(item.GetContent().size()));
    part.append(item.GetContent());
    return part;
}

QString DecodeUtf16Le(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size() / 2);
    // A last odd byte is dropped, so 5 bytes give 2 characters. The quint8 casts keep a byte such
    // as 0xE9 from being sign-extended into the upper bits where char is signed.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(char16_t(quint8(bytes[i]) | (quint8(bytes[i + 1]) << 8))));
    return text;
}

TZVDataRowItem ReadItemPart(const QByteArray& part)
{
    JourByteReader reader(part);
    const quint8 kind = reader.ReadU8();
    const QByteArray keywordBytes = reader.ReadBytes(reader.ReadSize());
    const bool wide = kind == kUtf16 || kind == kUtf16Sub;
    const QString keyword = wide ? DecodeUtf16Le(keywordBytes) : DecodeAnsi(keywordBytes);
    QByteArray content = reader.ReadBytes(reader.ReadSize());
    return TZVDataRowItem(keyword, kind == kAnsiSub || kind == kUtf16Sub, std::move(content));
}

// Compares instead of subtracting, so values far apart cannot overflow.
int Sign(qint64 a, qint64 b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Drops the time of day: 08:00 and 23:00 of one date give the same number.
qint64 DayOf(const QDateTime& dateTime)
{
    return dateTime.date().toJulianDay();
}

} // namespace

QString DecodeAnsi(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        const quint8 value = quint8(byte);
        // Byte 0x80 takes table entry 0, the euro sign; 0xE9 is outside the table's range and
        // becomes U+00E9 directly.
        text.append(QChar(value >= 0x80 && value < 0xA0 ? kCp1252High[value - 0x80] : char16_t(value)));
    }
    return text;
}

TJourContent TZVDataRowItem::Content() const
{
    // Bytes that do not read back count as empty content, so callers get no error.
    return TJourContent::Load(m_content).value_or(TJourContent{});
}

QString TZVDataRowItem::GetPlainText() const
{
    return Content().PlainText();
}

// Set this before adding items: AddTextItem picks the strike-out style from the flag at that
// moment, so items made earlier are dropped here.
void TZVDataRow::SetDeleted(bool deleted)
{
    ClearItems();
    m_deleted = deleted;
}

int TZVDataRow::ItemCount()
{
    LoadItems();
    return int(m_items.size());
}

const TZVDataRowItem& TZVDataRow::Item(int index)
{
    LoadItems();
    return m_items.at(index);
}

void TZVDataRow::ClearItems()
{
    m_items.clear();
    m_cachedItems.clear();
    m_itemsLoaded = false;
}

void TZVDataRow::SetCachedItems(QByteArray compressed)
{
    // Clearing has to come first, because ClearItems also empties m_cachedItems. Nothing is
    // decompressed until an item is asked for.
    ClearItems();
    m_cachedItems = std::move(compressed);
}

void TZVDataRow::LoadItems()
{
    if (m_itemsLoaded || ReadCachedItems())
        return;
    // The flag is still false while the callback runs, so the callback must not call ItemCount or
    // Item, which would lead back here.
    if (m_onLoadItems)
        m_onLoadItems(*this);
    // Set even when no item was added, so an empty row is not loaded again at each access.
    m_itemsLoaded = true;
}

// A cache that does not read back (corrupt, too large, of another form) leaves no items.
bool TZVDataRow::ReadCachedItems()
{
    if (m_cachedItems.isEmpty())
        return false;
    // Moved out of the member because LoadFromStream clears it, and so that the cache is tried
    // just once.
    const QByteArray compressed = std::exchange(m_cachedItems, {});
    try {
        LoadFromStream(ZlibDecompress(compressed));
        // Checked here because Content() would show unreadable bytes as empty; a failure lets
        // LoadItems go on to the callback instead.
        const bool readable = std::all_of(m_items.cbegin(), m_items.cend(), [](const TZVDataRowItem& item) {
            return TJourContent::Load(item.GetContent()).has_value();
        });
        if (readable)
            return true;
    } catch (const Exception&) {
    }
    // Also resets the loaded flag, which LoadFromStream has set if only the content check failed.
    ClearItems();
    return false;
}

// The stream holds the count, then the size of each part, then the parts: two items of 20 and 30
// bytes take 4 + 8 + 50 = 62 bytes. It throws on sizes beyond the end.
void TZVDataRow::LoadFromStream(const QByteArray& stream)
{
    ClearItems();
    JourByteReader reader(stream);
    const quint32 count = reader.ReadU32();
    if (quint64(count) * 4 > quint64(reader.Remaining()))
        throw EJourStreamError(QStringLiteral("Stream read error: %1 items announced").arg(count));
    QList<quint32> sizes;
    quint64 total = 0;
    for (quint32 i = 0; i < count; ++i) {
        sizes << reader.ReadU32();
        total += sizes.last();
    }
    if (total > quint64(reader.Remaining()))
        throw EJourStreamError(QStringLiteral("Stream read error"));
    // Read into a local list, so a part that fails midway leaves the row empty and not loaded
    // rather than half filled.
    QList<TZVDataRowItem> items;
    for (quint32 size : sizes)
        items.append(ReadItemPart(reader.ReadBytes(size)));
    m_items = std::move(items);
    m_itemsLoaded = true;
}

// Writes the items held now and loads none, so a row whose items were not loaded yet gives a count
// of 0.
QByteArray TZVDataRow::SaveToStream() const
{
    QList<QByteArray> parts;
    for (const TZVDataRowItem& item : m_items)
        parts << ItemPart(item);
    QByteArray stream;
    AppendU32(stream, quint32(parts.size()));
    for (const QByteArray& part : parts)
        AppendU32(stream, quint32(part.size()));
    for (const QByteArray& part : parts)
        stream.append(part);
    return stream;
}

void TZVDataRow::AddItem(const QString& keyword, bool subKeyword, const TJourContent& content)
{
    m_items.append(TZVDataRowItem(keyword, subKeyword, content.Save()));
}

void TZVDataRow::AddLeveledItem(const QString& caption, int level, const TJourContent& content)
{
    // Depth is kept as leading tabs from the sub-keyword level on: two levels below it "Dose"
    // becomes "\t\tDose". Levels above it get no tabs.
    const bool subKeyword = level >= kDataRowSubKeywordLevel;
    const QString tabs(subKeyword ? level - kDataRowSubKeywordLevel : 0, u'\t');
    AddItem(tabs + caption, subKeyword, content);
}

void TZVDataRow::AddRichItem(const QString& caption, int level, const QTextDocumentFragment& view)
{
    AddLeveledItem(caption, level,
                   TJourContent::FromFragment(view, RichViewStyles::kNormalText, RichViewStyles::kJournalTextPara));
}

void TZVDataRow::AddRichDocument(const QString& caption, int level, const QTextDocument& view)
{
    AddLeveledItem(caption, level,
                   TJourContent::FromDocument(view, RichViewStyles::kNormalText, RichViewStyles::kJournalTextPara));
}

void TZVDataRow::AddTextItem(const QString& caption, int level, const QString& text)
{
    const int textStyle = m_deleted ? RichViewStyles::kStrikeOutText : RichViewStyles::kNormalText;
    AddLeveledItem(caption, level, TJourContent::FromLines(text, textStyle, RichViewStyles::kJournalTextPara));
}

// The first key that differs decides. The direction applies to the day alone; the other keys keep
// their order both ways.
int CompareDataRows(const TZVDataRow& a, const TZVDataRow& b, bool ascending, bool byTime, bool byModule)
{
    if (byModule) {
        if (int c = Sign(a.Sortorder, b.Sortorder))
            return c;
        if (int c = Sign(a.ModuleID, b.ModuleID))
            return c;
    }
    if (int c = Sign(DayOf(a.DataDate), DayOf(b.DataDate)))
        return ascending ? c : -c;
    if (int c = Sign(a.UnitID, b.UnitID))
        return c;
    if (int c = Sign(a.JournalTypeID, b.JournalTypeID))
        return c;
    if (byTime) {
        // The arguments are swapped, so the greater UseTime comes first.
        if (int c = Sign(b.UseTime, a.UseTime))
            return c;
        // Within a day, unit and type the earlier time comes first even in CompareTimeDesc, which
        // reverses just the days.
        if (int c = Sign(a.DataDate.toMSecsSinceEpoch(), b.DataDate.toMSecsSinceEpoch()))
            return c;
    }
    // The row ID comes last to settle ties, since std::sort does not keep equal rows in their
    // former order.
    for (auto [x, y] : {std::pair{a.OwnedBy, b.OwnedBy}, std::pair{a.Sortorder, b.Sortorder}, std::pair{a.ModuleID, b.ModuleID},
                        std::pair{a.DataRowID, b.DataRowID}}) {
        if (int c = Sign(x, y))
            return c;
    }
    return 0;
}

int CompareDateAsc(const TZVDataRow& a, const TZVDataRow& b)
{
    return CompareDataRows(a, b, true, false, false);
}
int CompareDateDesc(const TZVDataRow& a, const TZVDataRow& b)
{
    return CompareDataRows(a, b, false, false, false);
}
int CompareTimeAsc(const TZVDataRow& a, const TZVDataRow& b)
{
    return CompareDataRows(a, b, true, true, false);
}
int CompareTimeDesc(const TZVDataRow& a, const TZVDataRow& b)
{
    return CompareDataRows(a, b, false, true, false);
}
int CompareModuleAsc(const TZVDataRow& a, const TZVDataRow& b)
{
    return CompareDataRows(a, b, true, false, true);
}
// Modules stay in ascending order here; the newest day comes first within each.
int CompareModuleDesc(const TZVDataRow& a, const TZVDataRow& b)
{
    return CompareDataRows(a, b, false, false, true);
}

void TZVDataRowList::Sort(TDataRowCompare compare)
{
    // The test must stay a strict "less than 0": std::sort requires that a row never sorts before
    // its equal.
    std::sort(m_rows.begin(), m_rows.end(),
              [compare](const TDataRowPtr& a, const TDataRowPtr& b) { return compare(*a, *b) < 0; });
}

TDataRowPtr TZVDataRowList::FindByID(int dataRowId) const
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(),
                                    [dataRowId](const TDataRowPtr& row) { return row->DataRowID == dataRowId; });
    return found == m_rows.end() ? nullptr : *found;
}

// Starts from 0, which is the result for an empty list; IDs 3, 9 and 5 give 9.
int TZVDataRowList::MaxDataRowID() const
{
    int highest = 0;
    for (const TDataRowPtr& row : m_rows)
        highest = std::max(highest, row->DataRowID);
    return highest;
}

} // namespace qor
