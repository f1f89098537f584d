/*
 * Checks how a journal row's items are written to bytes and read back, how a row gets its items
 * when they are first used, and how lists of rows are sorted and searched. The helpers at the top
 * build streams by hand, so the reader is tested against the format itself and not just against
 * its own writer. A row takes its items from a cached compressed stream if that reads back, and
 * otherwise from its render callback; counters in the callbacks show which of the two happened.
 * Deleting a row discards both kinds of items.
 */
#include "JourBytes.h"
#include "JourData.h"
#include "RichFormats.h"
#include "RichViewStyle.h"
#include "Zlib.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Takes ints so that values above 127 can be listed without a cast for each.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value));
    return bytes;
}

// One item part of the stream as the format lays it out.
QByteArray Part(quint8 kind, const QByteArray& keyword, const QByteArray& content)
{
    // A kind byte, the keyword's size in bytes and the keyword, then the content's size and the
    // content. Part(1, "Allergy", {}) is thus 1 + 4 + 7 + 4 = 16 bytes long.
    QByteArray part(1, char(kind));
    AppendU32(part, quint32(keyword.size()));
    part += keyword;
    AppendU32(part, quint32(content.size()));
    return part + content;
}

QByteArray StreamOf(const QList<QByteArray>& parts)
{
    // The number of parts, then all their sizes, then the parts back to back. For two parts of 16
    // bytes the header takes 4 + 2 * 4 = 12 bytes and the stream 44.
    QByteArray stream;
    AppendU32(stream, quint32(parts.size()));
    for (const QByteArray& part : parts)
        AppendU32(stream, quint32(part.size()));
    for (const QByteArray& part : parts)
        stream += part;
    return stream;
}

TEST(JourDataStream, ARowWithoutItemsWritesFourZeroBytesAndReadsBackLoadedAndEmpty)
{
    TZVDataRow row;
    EXPECT_EQ(row.SaveToStream(), Bytes({0, 0, 0, 0}));
    TZVDataRow read;
    read.LoadFromStream(Bytes({0, 0, 0, 0}));
    // Loaded and empty is a state of its own: the row knows that it has no items and need not
    // render.
    EXPECT_TRUE(read.ItemsLoaded());
    EXPECT_EQ(read.ItemCount(), 0);
}

TEST(JourDataStream, ItemsWriteUtf16KeywordsWithTheirKindAndReadBackAlike)
{
    TZVDataRow row;
    row.AddTextItem("Casebook note", kDataRowHeadLevel, "Sore throat\n  since Monday ");
    // The level is counted from the first subkeyword level; being two below it comes back as two
    // tabs in front of the keyword.
    row.AddTextItem("Smärta", kDataRowSubKeywordLevel + 2, "");
    row.AddItem("", false, {});
    const QByteArray stream = row.SaveToStream();

    JourByteReader reader(stream);
    ASSERT_EQ(reader.ReadU32(), 3u);
    const quint32 firstSize = reader.ReadU32();
    // Skips the sizes of the second and third part, which leaves the reader at the first byte of
    // the first part.
    reader.ReadU32();
    reader.ReadU32();
    const QByteArray first = reader.ReadBytes(firstSize);
    EXPECT_EQ(quint8(first[0]), 2) << "a title is kind 2";
    // The size field follows the kind byte and counts bytes: the 13 characters of "Casebook note"
    // take 26 in UTF-16.
    EXPECT_EQ(qFromLittleEndian<quint32>(first.constData() + 1), quint32(2 * QString("Casebook note").size()));

    TZVDataRow read;
    read.LoadFromStream(stream);
    ASSERT_EQ(read.ItemCount(), 3);
    EXPECT_EQ(read.Item(0).GetKeyword(), "Casebook note");
    EXPECT_FALSE(read.Item(0).GetSubKeyword());
    // The blanks around each line are gone, while the line break stays.
    EXPECT_EQ(read.Item(0).GetPlainText(), "Sore throat\nsince Monday");
    EXPECT_EQ(read.Item(1).GetKeyword(), "\t\tSmärta") << "two levels below the first keyword level";
    EXPECT_TRUE(read.Item(1).GetSubKeyword());
    EXPECT_EQ(read.Item(1).Content().paragraphs.size(), 1) << "one empty paragraph for no lines";
    EXPECT_TRUE(read.Item(2).GetKeyword().isEmpty());
    EXPECT_TRUE(read.Item(2).GetContent().size() > 0);
    // Writing what was read gives the same bytes, so a row can be loaded and saved repeatedly
    // without drifting.
    EXPECT_EQ(read.SaveToStream(), stream);
}

TEST(JourDataStream, AnsiKindsReadTheirKeywordsFromTheCodePage)
{
    // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so it tells
    // the two apart; 0xe9 is é in both. Kind 0 marks a keyword and kind 1 a subkeyword.
    const QByteArray stream = StreamOf({Part(0, "Caf\xe9 \x80", {}), Part(1, "Allergy", {})});
    TZVDataRow row;
    row.LoadFromStream(stream);
    ASSERT_EQ(row.ItemCount(), 2);
    EXPECT_EQ(row.Item(0).GetKeyword(), QString::fromUtf8("Café €"));
    EXPECT_FALSE(row.Item(0).GetSubKeyword());
    EXPECT_TRUE(row.Item(1).GetSubKeyword());
    EXPECT_TRUE(row.Item(1).GetContent().isEmpty());
}

TEST(JourDataStream, StreamsThatAnnounceMoreThanTheyHoldFailWithoutAllocatingOrLoading)
{
    QByteArray hugeCount;
    AppendU32(hugeCount, 0x7fffffff);
    QByteArray hugeKeyword = Part(2, "ab", {});
    // Bytes 1 to 4 hold the keyword size, lowest byte first. Changing the first and last turns 02
    // 00 00 00 into ff 00 00 7f, a size of 0x7f0000ff for a keyword of two bytes.
    hugeKeyword[1] = char(0xff);
    hugeKeyword[4] = char(0x7f);
    // In order: fewer bytes than the count itself needs, a count without any sizes, a last part
    // one byte short, and a keyword larger than its part.
    const QList<QByteArray> cases = {
        Bytes({1, 0}),
        hugeCount,
        StreamOf({Part(2, "ab", "xyz")}).chopped(1),
        StreamOf({hugeKeyword}),
    };
    for (const QByteArray& stream : cases) {
        TZVDataRow row;
        // The row has an item before the failing load, so the check below shows that a failure
        // leaves it unloaded and not with its old items.
        row.AddTextItem("kept?", 0, "no");
        EXPECT_THROW(row.LoadFromStream(stream), EJourStreamError) << stream.toHex().toStdString();
        EXPECT_FALSE(row.ItemsLoaded());
    }
}

TEST(JourDataContent, ContentOfAnotherFormReadsAsNoParagraphs)
{
    EXPECT_FALSE(TJourContent::Load("{\\rtf1 not ours}").has_value());
    // Content in the right form but one byte short, so it fails at the very end of reading.
    QByteArray cut = TJourContent::FromLines("abc", 6, 5).Save();
    cut.chop(1);
    EXPECT_FALSE(TJourContent::Load(cut).has_value());
    EXPECT_TRUE(TZVDataRowItem("x", false, "garbage").GetPlainText().isEmpty());
}

TEST(JourDataContent, AFragmentKeepsItsStyleNumbersAndTagsAndTakesDefaultsElsewhere)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    // Written without a style, so this run takes the default text style 6 passed below, while the
    // bold one keeps its own style and its tag 42. The paragraph has no style number either and
    // takes 5.
    cursor.insertText("plain ");
    QTextCharFormat styled = RichCharFormat(RichViewStyle().RVStyle(), RichViewStyles::kTitleText);
    SetItemTag(styled, 42);
    cursor.insertText("bold", styled);
    const TJourContent content = TJourContent::FromFragment(QTextDocumentFragment(&document), 6, 5);
    ASSERT_EQ(content.paragraphs.size(), 1);
    EXPECT_EQ(content.paragraphs[0].paraStyle, 5);
    EXPECT_EQ(content.paragraphs[0].runs, QList<TJourRun>({{"plain ", 6, 0}, {"bold", RichViewStyles::kTitleText, 42}}));
    EXPECT_EQ(TJourContent::Load(content.Save()), content);
}

// Paragraphs of (paragraph style, runs of (text, text style, tag)); style -1 writes none.
using TestParagraphs = QList<std::pair<int, QList<TJourRun>>>;

void WriteParagraphs(QTextDocument& document, const TestParagraphs& paragraphs)
{
    QTextCursor cursor(&document);
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        // A new format for each paragraph keeps the style number of one from carrying over to the
        // next.
        QTextBlockFormat block;
        if (paragraphs[p].first >= 0)
            block.setProperty(kRichParaStyleProperty, paragraphs[p].first);
        // A new document already has one empty block. The first paragraph uses it; inserting a
        // block there too would leave an extra empty paragraph in front.
        if (p == 0)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        for (const TJourRun& run : paragraphs[p].second) {
            QTextCharFormat format = RichCharFormat(RichViewStyle().RVStyle(), run.textStyle);
            // Tag 0 stands for no tag, so the property is left out.
            if (run.tag != 0)
                SetItemTag(format, run.tag);
            cursor.insertText(run.text, format);
        }
    }
}

TEST(JourDataContent, ADocumentReadInPlaceReadsAsItsFragmentCopy)
{
    const int title = RichViewStyles::kTitleText;
    const int para = RichViewStyles::kJournalTextPara + 1;
    // An empty document, empty paragraphs at the start, in the middle and at the end, a tab
    // between runs, a tagged run, and paragraphs without a style number that must take the
    // default.
    const QList<TestParagraphs> cases = {
        {},
        {{para, {}}},
        {{para, {}}, {para + 1, {{"after an empty first", title, 0}}}},
        {{para, {{"first", title, 0}, {"\t", title, 0}, {"link", title, 7}}}, {para + 1, {}}, {-1, {{"x", 0, 0}}}},
        {{-1, {{"plain", title, 0}}}, {para, {}}, {para, {}}},
    };
    for (qsizetype c = 0; c < cases.size(); ++c) {
        QTextDocument document;
        WriteParagraphs(document, cases[c]);
        // The reading by way of a fragment copy serves as the reference; reading the document
        // directly has to agree with it in every detail.
        EXPECT_EQ(TJourContent::FromDocument(document, 6, 5), TJourContent::FromFragment(QTextDocumentFragment(&document), 6, 5))
            << "case " << c;
    }
}

TEST(JourDataRow, ItemsRenderOnceOnFirstUseAndAgainAfterDeletion)
{
    TZVDataRow row;
    row.DataRowID = 7;
    int renders = 0;
    // Counts its calls, so the test can tell a repeated render from items that were kept.
    row.SetOnLoadItems([&](IDataRow& target) {
        ++renders;
        target.AddTextItem(QString("Note %1").arg(target.GetDataRowID()), 0, "text");
    });
    EXPECT_EQ(row.SaveToStream(), Bytes({0, 0, 0, 0})) << "saving never renders";
    EXPECT_EQ(renders, 0);
    // Asking for the count is already a use of the items and renders them; the reads that follow
    // use the same ones.
    EXPECT_EQ(row.ItemCount(), 1);
    EXPECT_EQ(row.Item(0).GetKeyword(), "Note 7");
    EXPECT_EQ(renders, 1);
    EXPECT_TRUE(row.ItemsLoaded());
    // Deleting drops the rendered items because their text must now be struck out. The next use
    // renders again, which makes two renders in all.
    row.SetDeleted(true);
    EXPECT_FALSE(row.ItemsLoaded());
    EXPECT_EQ(row.ItemCount(), 1);
    EXPECT_EQ(renders, 2);
    EXPECT_EQ(row.Item(0).Content().paragraphs[0].runs[0].textStyle, RichViewStyles::kStrikeOutText);
}

// A row's cached stream is read when its items are first used; one that does not read back
// (not zlib, cut short, content of another form) counts as absent and the row renders.
TEST(JourDataRow, CachedItemsAreReadOnFirstUseAndABadCacheRenders)
{
    TZVDataRow source;
    source.AddTextItem("Cached", 0, "from the cache");
    const QByteArray stream = source.SaveToStream();
    // The stream around it is well formed and only the content inside is foreign, so the fault
    // shows no earlier than when the content is read.
    const QByteArray foreignContent = StreamOf({Part(2, "", "not content")});
    const struct {
        const char* name;
        QByteArray cached;
        QString keyword;
    } cases[] = {
        {"readable", ZlibCompress(stream), "Cached"},
        {"not zlib", stream, "Rendered"},
        {"cut short", ZlibCompress(stream.left(stream.size() - 3)), "Rendered"},
        {"content of another form", ZlibCompress(foreignContent), "Rendered"},
    };
    for (const auto& c : cases) {
        TZVDataRow row;
        int renders = 0;
        row.SetOnLoadItems([&](IDataRow& target) {
            ++renders;
            target.AddTextItem("Rendered", 0, "text");
        });
        row.SetCachedItems(c.cached);
        EXPECT_FALSE(row.ItemsLoaded()) << c.name;
        // True for the bad caches too: the bytes are not examined until the items are used.
        EXPECT_TRUE(row.HasCachedOrLoadedItems()) << c.name;
        ASSERT_EQ(row.ItemCount(), 1) << c.name;
        EXPECT_EQ(row.Item(0).GetKeyword(), c.keyword) << c.name;
        EXPECT_EQ(renders, c.keyword == "Rendered" ? 1 : 0) << c.name;
        EXPECT_TRUE(row.ItemsLoaded()) << c.name;
    }
}

TEST(JourDataRow, ADeletionDropsTheCachedItems)
{
    TZVDataRow source;
    source.AddTextItem("Cached", 0, "from the cache");
    TZVDataRow row;
    int renders = 0;
    row.SetOnLoadItems([&](IDataRow& target) {
        ++renders;
        target.AddTextItem("Rendered", 0, "text");
    });
    row.SetCachedItems(ZlibCompress(source.SaveToStream()));
    // The cached stream was made from a row that was not deleted, so its text is not struck out
    // and cannot be used any more.
    row.SetDeleted(true);
    EXPECT_FALSE(row.HasCachedOrLoadedItems());
    EXPECT_EQ(row.Item(0).GetKeyword(), "Rendered");
    EXPECT_EQ(renders, 1);
}

TEST(JourDataRow, AFailingRendererLeavesTheRowUnloaded)
{
    TZVDataRow row;
    row.SetOnLoadItems([](IDataRow&) { throw Exception("no such row"); });
    EXPECT_THROW(row.ItemCount(), Exception);
    // The error reaches the caller, and the row does not pass for one that loaded and turned out
    // empty.
    EXPECT_FALSE(row.ItemsLoaded());
}

TDataRowPtr RowAt(int id, const QDateTime& date, int owner = 1, int unit = 1, bool useTime = false, int module = 5)
{
    TDataRowPtr row = TZVDataRow::Create();
    row->DataRowID = id;
    row->DataDate = date;
    row->OwnedBy = owner;
    row->UnitID = unit;
    row->JournalTypeID = 1;
    row->UseTime = useTime;
    row->ModuleID = module;
    // Sortorder follows the module id, so the order of modules is the same by either field.
    row->Sortorder = module;
    return row;
}

QList<int> IdsSortedBy(const QList<TDataRowPtr>& rows, TDataRowCompare compare)
{
    TZVDataRowList list;
    for (const TDataRowPtr& row : rows)
        list.Add(row);
    // The list is filled with the same row objects each time and sorted anew, so the comparisons
    // do not influence each other.
    list.Sort(compare);
    QList<int> ids;
    for (const TDataRowPtr& row : list)
        ids << row->DataRowID;
    return ids;
}

TEST(JourDataOrder, DaysFollowTheDirectionAndEverythingElseStaysAscending)
{
    const QDate day(2026, 3, 10);
    // Row 4 is a day later, row 5 is of another unit, row 6 of a lower module, row 1 of another
    // owner, and row 3 has no time. Each thus stands out in one respect.
    const QList<TDataRowPtr> rows = {
        RowAt(1, QDateTime(day, QTime(15, 0)), 2, 1, true), RowAt(2, QDateTime(day, QTime(9, 0)), 1, 1, true),
        RowAt(3, QDateTime(day, QTime(0, 0)), 1, 1, false), RowAt(4, QDateTime(day.addDays(1), QTime(8, 0)), 1, 1, true),
        RowAt(5, QDateTime(day, QTime(8, 0)), 1, 2, true),  RowAt(6, QDateTime(day, QTime(10, 0)), 1, 1, true, 2),
    };
    const struct {
        TDataRowCompare compare;
        QList<int> ids;
    } cases[] = {
        {CompareDateAsc, {6, 2, 3, 1, 5, 4}},  {CompareDateDesc, {4, 6, 2, 3, 1, 5}},  {CompareTimeAsc, {2, 6, 1, 3, 5, 4}},
        {CompareTimeDesc, {4, 2, 6, 1, 3, 5}}, {CompareModuleAsc, {6, 2, 3, 1, 5, 4}}, {CompareModuleDesc, {6, 4, 2, 3, 1, 5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IdsSortedBy(rows, c.compare), c.ids);
}

TEST(JourDataList, FindByIDGivesTheRowOrNothing)
{
    TZVDataRowList list;
    list.Add(RowAt(3, QDateTime::currentDateTime()));
    list.Add(RowAt(9, QDateTime::currentDateTime()));
    EXPECT_EQ(list.FindByID(9)->DataRowID, 9);
    // Id 4 lies between the two ids in the list; the search gives nullptr and not a neighbour.
    EXPECT_EQ(list.FindByID(4), nullptr);
    EXPECT_EQ(list.MaxDataRowID(), 9);
}

} // namespace
} // namespace qor
