/*
 * Checks what becomes of generated pages once they are written as PDF or as an archive. PDF text
 * is read back with Qt's own reader; archives are compared after a round trip, painted, read under
 * an older version number and damaged on purpose. An archive has eight header bytes, with the
 * magic first, the version in byte 5 and flags in byte 7, followed by a zlib-compressed payload.
 * That payload is a row of records: a tag byte, a four-byte big-endian length and the value. The
 * helpers in the second half take archives apart and rebuild them on this basis.
 */
#include "QtPrinters.h"
#include "ReportArchive.h"
#include "ReportError.h"
#include "ReportPdf.h"
#include "ReportTestSupport.h"
#include "Zlib.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Removes line breaks and tabs as well as spaces. Apply it to both sides of a comparison.
QString WithoutBlanks(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

class OutputTest : public ::testing::Test {
protected:
    // Two pages of text, a line, a shape, a clipped text and the same image twice.
    static PageList SamplePages()
    {
        // Built afresh on each call, so two calls can show that equal pages give equal bytes.
        test::ReportData data(false);
        data.SetLongComments(9);
        PageList pages = test::GenerateLayoutFile("pagesplit", data.context);
        const PageList images = test::GenerateLayoutFile("visiblewhen", data.context);
        pages.Pages().push_back(images.Pages().front());
        // Image items refer to images by index, so the page copied above needs its image at the
        // same index in this list as in the one it came from.
        pages.AddImage(images.Images().front());
        pages.Pages().back().items.push_back(RectItem{QRectF(1, 2, 3, 4), ReportShapeKind::Ellipse, 2, Qt::red, Qt::transparent});
        // The clip is 30 wide, starting at the text's own left edge, and the baseline at 400 lies
        // within its range of 390 to 405.
        pages.Pages().front().items.push_back(
            TextRun{QPointF(20, 400), FontSpec{}, Qt::blue, "clipped at its box", QRectF(20, 390, 30, 15)});
        return pages;
    }
};

class PdfTextTest : public ::testing::TestWithParam<const char*> {};

TEST_P(PdfTextTest, PdfHoldsTheTextInOrderOnEachPage)
{
    test::ReportData data;
    data.SetLongComments(9);
    const PageList pages = test::GenerateLayoutFile(GetParam(), data.context);
    // Guards the purpose of the test: with a single page, text placed on the wrong page could not
    // be noticed.
    ASSERT_GE(pages.Pages().size(), 2u);

    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    WritePdf(pages, file);
    // Flushes the data before the reader opens the file by name. QTemporaryFile keeps the file on
    // disk until the object is destroyed.
    file.close();
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(file.fileName()), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), int(pages.Pages().size()));
    for (int p = 0; p < pdf.pageCount(); ++p) {
        // The PDF reader breaks runs at glyph positions of its own, so blanks do not count.
        const QString text = WithoutBlanks(pdf.getAllText(p).text());
        // Moves past each match, so runs must appear in order and a repeated run needs its own
        // occurrence: two runs "ab" are not satisfied by a single "ab" in the PDF.
        qsizetype at = 0;
        for (const QString& run : test::PageTexts(pages, p)) {
            const QString expected = WithoutBlanks(run);
            const qsizetype found = text.indexOf(expected, at);
            ASSERT_GE(found, 0) << "page " << p + 1 << ": " << expected.toStdString() << " in " << text.toStdString();
            at = found + expected.size();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, PdfTextTest, ::testing::Values("pagesplit", "richsplit"));

TEST_F(OutputTest, ArchiveRoundTripGivesEqualPagesAndTheSameBytes)
{
    const PageList pages = SamplePages();
    const QByteArray archive = WriteArchive(pages);

    EXPECT_TRUE(archive.startsWith("QRAF"));
    const PageList read = ReadArchive(archive);
    EXPECT_EQ(read, pages);
    EXPECT_EQ(read.Dump(), pages.Dump());
    EXPECT_EQ(WriteArchive(read), archive);
    // The pages are generated a second time, so an archive holding the time of writing or anything
    // else that varies between runs would fail.
    EXPECT_EQ(WriteArchive(SamplePages()), archive);
}

TEST_F(OutputTest, ReplayedArchivePaintsLikeThePagesThemselves)
{
    const PageList pages = SamplePages();
    const PageList replay = ReadArchive(WriteArchive(pages));
    auto paint = [](const PageList& list) {
        QImage image(300, 220, QImage::Format_ARGB32);
        // 3780 dots per metre is 96 per inch: 3780 * 0.0254 = 96.01.
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(Qt::white);
        QPainter painter(&image);
        list.Paint(painter, 0, 0.5);
        return image;
    };
    const QImage direct = paint(pages);
    EXPECT_EQ(paint(replay), direct);
    // Two empty pictures would be equal as well, so this makes sure that something was painted.
    EXPECT_NE(direct, [] {
        QImage blank(300, 220, QImage::Format_ARGB32);
        blank.fill(Qt::white);
        return blank;
    }());
}

TEST_F(OutputTest, RichTextWithFontStylesAndImagesSurvivesTheArchiveRoundTrip)
{
    test::ReportData data;
    PageList pages = test::GenerateLayoutFile("richsplit", data.context);
    const PageList images = test::GenerateLayoutFile("richimages", data.context);
    // The item added below uses the index returned, not a fixed one, so it stays right if the list
    // already has images.
    const int image = pages.AddImage(images.Images().at(0));
    pages.Pages().push_back(images.Pages().front());
    pages.Pages().back().items.push_back(ImageItem{QRectF(1, 2, 8, 8), image});
    FontSpec struck;
    struck.strikeOut = true;
    pages.Pages().back().items.push_back(TextRun{QPointF(5, 6), struck, Qt::red, "struck"});
    // Confirms that the layout still produces underlined text; otherwise the round trip would pass
    // without covering that style.
    ASSERT_TRUE(pages.Dump().contains(",underline]"));

    const QByteArray archive = WriteArchive(pages);
    const PageList read = ReadArchive(archive);

    EXPECT_EQ(read, pages);
    EXPECT_EQ(read.Dump(), pages.Dump());
    EXPECT_EQ(WriteArchive(read), archive);
}

// An archive of the first version, which knew bold and italic only.
QByteArray FirstVersionArchive(const FontSpec& font)
{
    PageList pages;
    pages.Pages().push_back(Page{QSizeF(100, 100), {TextRun{QPointF(1, 2), font, Qt::black, "x"}}});
    QByteArray archive = WriteArchive(pages);
    // Byte 5 holds the version and lies in the uncompressed header, so it can be overwritten
    // without repacking. The payload remains as the current writer made it, including style flags
    // that the first version did not know.
    archive[5] = '\x01';
    return archive;
}

TEST(ArchiveVersionTest, FirstVersionArchivesAreReadWithoutTheLaterFontStyles)
{
    FontSpec boldItalic;
    boldItalic.bold = true;
    boldItalic.italic = true;
    const PageList read = ReadArchive(FirstVersionArchive(boldItalic));
    ASSERT_EQ(read.Pages().size(), 1u);
    // Compares the whole FontSpec, so underline and strike-out must come out as false.
    EXPECT_EQ(std::get<TextRun>(read.Pages()[0].items.at(0)).font, boldItalic);

    // A style unknown to the first version must be refused as damage, not silently dropped.
    FontSpec underlined;
    underlined.underline = true;
    try {
        ReadArchive(FirstVersionArchive(underlined));
        FAIL() << "accepted";
    } catch (const ReportError& error) {
        EXPECT_EQ(error.Fault(), ReportFault::DamagedArchive);
    }
}

// The payload of an archive, changed and packed again.
QByteArray Repacked(const QByteArray& archive, const std::function<void(QByteArray&)>& change)
{
    // The header stays as it is. Compressing the changed payload again gives it a valid zlib
    // checksum, so the reader gets as far as the records instead of stopping at decompression.
    QByteArray payload = ZlibDecompress(archive.mid(8));
    change(payload);
    return archive.left(8) + ZlibCompress(payload);
}

// A payload of one record.
QByteArray OneRecord(quint8 tag, const QByteArray& value)
{
    // The length is worked out from the value, so the record is consistent in itself. Two doubles
    // give 1 + 4 + 16 = 21 bytes.
    QByteArray record(1, char(tag));
    char size[4];
    qToBigEndian(quint32(value.size()), size);
    return record + QByteArray(size, 4) + value;
}

QByteArray Doubles(std::initializer_list<double> values)
{
    QByteArray bytes;
    for (double v : values) {
        // memcpy takes the bit pattern without breaking the aliasing rules, and the bytes are then
        // put in big-endian order: 1.0 becomes 3F F0 followed by six zero bytes.
        quint64 bits;
        std::memcpy(&bits, &v, 8);
        char raw[8];
        qToBigEndian(bits, raw);
        bytes.append(raw, 8);
    }
    return bytes;
}

struct Corruption {
    const char* name;
    // Receives a valid archive and returns the damaged one, which leaves the original untouched
    // for its caller.
    std::function<QByteArray(const QByteArray&)> make;
};

void PrintTo(const Corruption& c, std::ostream* os)
{
    *os << c.name;
}

class ArchiveCorruptionTest : public ::testing::TestWithParam<Corruption> {};

TEST_P(ArchiveCorruptionTest, IsRejected)
{
    // One page with one text run, so the payload is a page record followed by a text record. The
    // cases that patch fixed offsets depend on this order.
    const QByteArray valid = WriteArchive([] {
        PageList pages;
        pages.Pages().push_back(Page{QSizeF(100, 100), {TextRun{QPointF(1, 2), FontSpec{}, Qt::black, "x"}}});
        return pages;
    }());
    try {
        ReadArchive(GetParam().make(valid));
        FAIL() << "accepted";
    } catch (const ReportError& error) {
        EXPECT_EQ(error.Fault(), ReportFault::DamagedArchive);
        // The message is the same for every kind of damage, so the user sees no details of the
        // format.
        EXPECT_EQ(error.Message(), "The archive is damaged and cannot be shown.");
    }
}

// Header damage is done directly on the archive, record damage through Repacked. In the case of
// the overlong record, byte 4 is the low byte of the first length and goes from 16 to 127. The
// trailing byte is a tag without the length that must follow it.
INSTANTIATE_TEST_SUITE_P(
    Archives, ArchiveCorruptionTest,
    ::testing::Values(
        Corruption{"Empty", [](const QByteArray&) { return QByteArray(); }},
        Corruption{"WrongMagic", [](QByteArray a) { return a.replace(0, 4, "QRAX"); }},
        Corruption{"LaterVersion", [](QByteArray a) { return a.replace(5, 1, "\x04"); }},
        Corruption{"VersionZero", [](QByteArray a) { return a.replace(5, 1, "\x00"); }},
        Corruption{"UnknownFlags", [](QByteArray a) { return a.replace(7, 1, "\x01"); }},
        Corruption{"Truncated", [](const QByteArray& a) { return a.left(a.size() - 3); }},
        Corruption{"NotZlib", [](const QByteArray& a) { return a.left(8) + "garbage"; }},
        Corruption{"RecordLongerThanPayload",
                   [](const QByteArray& a) { return Repacked(a, [](QByteArray& p) { p[4] = char(0x7f); }); }},
        Corruption{"TrailingByte", [](const QByteArray& a) { return Repacked(a, [](QByteArray& p) { p.append('\x02'); }); }},
        Corruption{"UnknownTag", [](const QByteArray& a) { return Repacked(a, [](QByteArray& p) { p[0] = char(99); }); }},
        Corruption{"ItemBeforePage",
                   [](const QByteArray& a) {
                       return Repacked(a, [](QByteArray& p) { p = OneRecord(4, Doubles({0, 0, 1, 1, 1}) + "\0\0\0\0"); });
                   }},
        Corruption{"HugePage",
                   [](const QByteArray& a) { return Repacked(a, [](QByteArray& p) {
                                                 // The record is well formed and its length is right;
                                                 // the width of 100000 is what has to be refused.
                                                 p = OneRecord(2, Doubles({1e5, 10}));
                                             }); }},
        Corruption{"NanCoordinate",
                   [](const QByteArray& a) {
                       // Offset 5 skips the tag and length of the first record, so the first
                       // number of the page record is overwritten and its length still fits.
                       return Repacked(a, [](QByteArray& p) { p.replace(5, 8, Doubles({std::nan("")})); });
                   }},
        Corruption{"ImageIndexOutOfRange",
                   [](const QByteArray& a) {
                       return Repacked(a, [](QByteArray& p) {
                           // The item asks for image 0, but the payload has no image record, so
                           // even the lowest index is out of range.
                           p = OneRecord(2, Doubles({10, 10})) + OneRecord(6, Doubles({0, 0, 1, 1}) + QByteArray(4, '\0'));
                       });
                   }},
        Corruption{"ClipOfNegativeWidth",
                   [](const QByteArray& a) {
                       // The page record takes 21 bytes, the text record's tag and length 5 more.
                       return Repacked(a, [](QByteArray& p) {
                           // The clip is appended to the text record's value, and OneRecord works
                           // out the new length. The negative width of -5 is thus the fault, not
                           // the record's size.
                           p = p.left(21) + OneRecord(3, p.mid(26) + Doubles({0, 0, -5, 10}));
                       });
                   }},
        Corruption{"ImageThatIsNoImage",
                   [](const QByteArray& a) {
                       // The inner length of 4 matches the four bytes after it, so the record
                       // reads correctly until they are decoded as an image. The explicit 8 keeps
                       // the leading zero bytes.
                       return Repacked(a, [](QByteArray& p) { p = OneRecord(1, QByteArray("\0\0\0\4abcd", 8)) + p; });
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qor
