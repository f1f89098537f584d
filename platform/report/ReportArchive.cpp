/*
 * Turns a page list into bytes and back. Writing gathers records, images first and then each page
 * followed by its items, into one payload that is compressed behind a short header. Reading checks
 * the header, unpacks the payload and rebuilds the list record by record, adding each item to the
 * page read last. Writer and Reader mirror each other field by field, so a change to one needs the
 * same change to the other, and a version check where older archives differ. A failed check
 * throws, so no half-read list is returned.
 */
#include "ReportArchive.h"

#include "DataError.h"
#include "PageList.h"
#include "ReportError.h"
#include "ReportImage.h"
#include "ReportOverloaded.h"
#include "Zlib.h"

#include <QtEndian>
#include <cmath>
#include <cstring>

namespace qor {

namespace {

const QByteArray kMagic("QRAF");
// Version 2 added underlined and struck-out fonts, version 3 the clip box a text may end with;
// earlier archives are still read.
constexpr quint16 kVersion = 3;
// Four bytes of magic, two of version and two of flags; the compressed payload starts right behind
// them.
constexpr int kHeaderSize = 8;

// Bounds the unpacked size, so a small archive cannot expand without limit; it also caps the
// length one record may state.
constexpr qint64 kMaxPayload = qint64(256) * 1024 * 1024;
constexpr std::size_t kMaxPages = 10000;
constexpr std::size_t kMaxItemsPerPage = 200000;
constexpr std::size_t kMaxImages = 10000;
constexpr quint32 kMaxImageBytes = 64 * 1024 * 1024;
// Counted in UTF-8 bytes, not characters, and applied to font family names as well as to printed
// text.
constexpr quint32 kMaxTextBytes = 1024 * 1024;
constexpr double kMaxCoordinate = 1e6;
constexpr double kMaxPageSide = 20000;

// These numbers are stored in archives, so an existing one must keep its meaning.
enum Tag : quint8 { TagImage = 1, TagPage = 2, TagText = 3, TagLine = 4, TagRect = 5, TagImageItem = 6 };

// Bits of one stored byte: bold and underlined together give 1 + 4 = 5.
enum FontFlag : quint8 { FontBold = 1, FontItalic = 2, FontUnderline = 4, FontStrikeOut = 8 };

// The font flags an archive of a version may hold.
quint8 FontFlagsOf(quint16 version)
{
    // A flags byte of 4 is thus damage in version 1 and underline from version 2 on.
    return version == 1 ? FontBold | FontItalic : FontBold | FontItalic | FontUnderline | FontStrikeOut;
}

// Being noreturn, it can end a branch of a function that must otherwise return a value.
[[noreturn]] void Damaged()
{
    throw ReportError(ReportFault::DamagedArchive, QStringLiteral("The archive is damaged and cannot be shown."));
}

// Appends values in big-endian order, so the bytes do not depend on the machine that wrote them.
class Writer {
public:
    void U8(quint8 v) { m_bytes.append(char(v)); }
    void U32(quint32 v)
    {
        char raw[4];
        qToBigEndian(v, raw);
        m_bytes.append(raw, 4);
    }
    void F64(double v)
    {
        // The bit pattern is stored, so a number comes back exactly, without rounding through
        // text.
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        char raw[8];
        qToBigEndian(bits, raw);
        m_bytes.append(raw, 8);
    }
    void Bytes(const QByteArray& v)
    {
        U32(quint32(v.size()));
        m_bytes.append(v);
    }
    void Text(const QString& v) { Bytes(v.toUtf8()); }
    // Keeps alpha, which a transparent fill needs to stay transparent.
    void Colour(const QColor& c) { U32(c.rgba()); }
    void Point(const QPointF& p)
    {
        F64(p.x());
        F64(p.y());
    }
    void Rect(const QRectF& r)
    {
        Point(r.topLeft());
        F64(r.width());
        F64(r.height());
    }
    // A tag byte, a four-byte length, then the payload. A line item holds five doubles and a
    // colour, 44 bytes, so its record takes 1 + 4 + 44 = 49.
    void Record(Tag tag, const Writer& payload)
    {
        U8(tag);
        Bytes(payload.m_bytes);
    }
    const QByteArray& Data() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Reads from a view and owns nothing, so the bytes must outlive it. A reader made over one record
// cannot run into the next.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : m_bytes(bytes) {}

    bool AtEnd() const { return m_pos == m_bytes.size(); }
    void ExpectEnd() const
    {
        if (!AtEnd())
            Damaged();
    }
    quint8 U8() { return quint8(Take(1)[0]); }
    quint32 U32() { return qFromBigEndian<quint32>(Take(4).data()); }
    double F64()
    {
        const quint64 bits = qFromBigEndian<quint64>(Take(8).data());
        double v;
        std::memcpy(&v, &bits, sizeof v);
        // NaN has to go here, because comparisons such as width < 0 are false for it and later
        // range checks would let it through.
        if (!std::isfinite(v) || std::fabs(v) > kMaxCoordinate)
            Damaged();
        return v;
    }
    QByteArrayView Bytes(quint32 max)
    {
        const quint32 size = U32();
        if (size > max)
            Damaged();
        return Take(size);
    }
    QString Text() { return QString::fromUtf8(Bytes(kMaxTextBytes)); }
    QColor Colour() { return QColor::fromRgba(U32()); }
    QPointF Point()
    {
        // Read into a variable first: the order in which arguments are evaluated is not fixed, and
        // x comes before y in the stream. Rect does the same with the width.
        const double x = F64();
        return QPointF(x, F64());
    }
    QRectF Rect()
    {
        const QPointF topLeft = Point();
        const double w = F64();
        return QRectF(topLeft, QSizeF(w, F64()));
    }

private:
    QByteArrayView Take(qsizetype n)
    {
        // Compared with the bytes left instead of adding n to the position, so the check itself
        // cannot overflow.
        if (n > m_bytes.size() - m_pos)
            Damaged();
        const QByteArrayView part = m_bytes.sliced(m_pos, n);
        m_pos += n;
        return part;
    }

    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

void WriteItem(Writer& out, const PageItem& item)
{
    // Built apart from the output, since the record's length goes in front of its content.
    Writer w;
    const Tag tag = std::visit(Overloaded{
                                   [&](const TextRun& t) {
                                       w.Point(t.baseline);
                                       w.Text(t.font.family);
                                       w.F64(t.font.pointSize);
                                       w.U8(quint8((t.font.bold ? FontBold : 0) | (t.font.italic ? FontItalic : 0) |
                                                   (t.font.underline ? FontUnderline : 0) |
                                                   (t.font.strikeOut ? FontStrikeOut : 0)));
                                       w.Colour(t.color);
                                       w.Text(t.text);
                                       // No flag says whether a clip follows; the reader tells by
                                       // the bytes left in the record.
                                       if (t.clip)
                                           w.Rect(*t.clip);
                                       return TagText;
                                   },
                                   [&](const LineItem& l) {
                                       w.Point(l.from);
                                       w.Point(l.to);
                                       w.F64(l.penWidth);
                                       w.Colour(l.color);
                                       return TagLine;
                                   },
                                   [&](const RectItem& r) {
                                       w.Rect(r.rect);
                                       w.U8(quint8(r.kind));
                                       w.F64(r.penWidth);
                                       w.Colour(r.pen);
                                       w.Colour(r.fill);
                                       return TagRect;
                                   },
                                   [&](const ImageItem& i) {
                                       w.Rect(i.rect);
                                       w.U32(quint32(i.image));
                                       return TagImageItem;
                                   },
                               },
                               item);
    out.Record(tag, w);
}

FontSpec ReadFont(Reader& in, quint8 allowedFlags)
{
    FontSpec font;
    font.family = in.Text();
    font.pointSize = in.F64();
    const quint8 flags = in.U8();
    // Bits outside the allowed set are refused, not ignored.
    if (font.family.isEmpty() || font.pointSize <= 0 || font.pointSize > 1000 || (flags & ~allowedFlags) != 0)
        Damaged();
    font.bold = flags & FontBold;
    font.italic = flags & FontItalic;
    font.underline = flags & FontUnderline;
    font.strikeOut = flags & FontStrikeOut;
    return font;
}

double ReadPenWidth(Reader& in)
{
    const double width = in.F64();
    if (width < 0 || width > 100)
        Damaged();
    return width;
}

PageItem ReadItem(Tag tag, Reader& in, std::size_t imageCount, quint16 version)
{
    switch (tag) {
    case TagText: {
        TextRun t;
        t.baseline = in.Point();
        t.font = ReadFont(in, FontFlagsOf(version));
        t.color = in.Colour();
        t.text = in.Text();
        // In versions 1 and 2 leftover bytes are not taken for a clip and fail the end check in
        // ReadArchive.
        if (version >= 3 && !in.AtEnd()) {
            t.clip = in.Rect();
            if (t.clip->width() < 0 || t.clip->height() < 0)
                Damaged();
        }
        return t;
    }
    case TagLine: {
        LineItem l;
        l.from = in.Point();
        l.to = in.Point();
        l.penWidth = ReadPenWidth(in);
        l.color = in.Colour();
        return l;
    }
    case TagRect: {
        RectItem r;
        r.rect = in.Rect();
        const quint8 kind = in.U8();
        // Checked before the cast; a kind added after Ellipse needs this bound raised.
        if (kind > quint8(ReportShapeKind::Ellipse))
            Damaged();
        r.kind = ReportShapeKind(kind);
        r.penWidth = ReadPenWidth(in);
        r.pen = in.Colour();
        r.fill = in.Colour();
        return r;
    }
    case TagImageItem: {
        ImageItem i;
        i.rect = in.Rect();
        const quint32 index = in.U32();
        // Images precede pages, so the count is final by now and an index can be checked at once.
        if (index >= imageCount)
            Damaged();
        i.image = int(index);
        return i;
    }
    // The tag byte was cast unchecked, so unknown values end here.
    default:
        Damaged();
    }
}

quint16 Version(const QByteArray& archive)
{
    // The size is tested first, so the reads at offsets 4 and 6 stay inside the array.
    if (archive.size() < kHeaderSize || !archive.startsWith(kMagic))
        Damaged();
    const quint16 version = qFromBigEndian<quint16>(archive.constData() + 4);
    if (version < 1 || version > kVersion || qFromBigEndian<quint16>(archive.constData() + 6) != 0)
        Damaged();
    return version;
}

QByteArray Payload(const QByteArray& archive)
{
    // Callers get the same fault whether the zlib stream or a record is broken.
    try {
        return ZlibDecompress(archive.mid(kHeaderSize), kMaxPayload);
    } catch (const DataError&) {
        Damaged();
    }
}

} // namespace

QByteArray WriteArchive(const PageList& pages)
{
    Writer payload;
    for (const QByteArray& image : pages.Images()) {
        Writer w;
        w.Bytes(image);
        payload.Record(TagImage, w);
    }
    for (const Page& page : pages.Pages()) {
        Writer w;
        w.F64(page.size.width());
        w.F64(page.size.height());
        payload.Record(TagPage, w);
        for (const PageItem& item : page.items)
            WriteItem(payload, item);
    }
    QByteArray archive = kMagic;
    char header[4];
    qToBigEndian(kVersion, header);
    qToBigEndian(quint16(0), header + 2);
    archive.append(header, 4);
    archive.append(ZlibCompress(payload.Data()));
    return archive;
}

PageList ReadArchive(const QByteArray& archive)
{
    const quint16 version = Version(archive);
    const QByteArray payload = Payload(archive);
    Reader in(payload);
    PageList pages;
    while (!in.AtEnd()) {
        const Tag tag = Tag(in.U8());
        Reader record(in.Bytes(quint32(kMaxPayload)));
        if (tag == TagImage) {
            // An image behind the first page is refused, as items already read were checked
            // against the image count.
            if (!pages.Pages().empty() || pages.Images().size() >= kMaxImages)
                Damaged();
            const QByteArray bytes = record.Bytes(kMaxImageBytes).toByteArray();
            if (!ReportImageSize(bytes).isValid() || pages.AddImage(bytes) != int(pages.Images().size() - 1))
                Damaged();
        } else if (tag == TagPage) {
            const double width = record.F64();
            const double height = record.F64();
            if (width <= 0 || height <= 0 || width > kMaxPageSide || height > kMaxPageSide || pages.Pages().size() >= kMaxPages)
                Damaged();
            pages.Pages().push_back(Page{QSizeF(width, height), {}});
        } else {
            if (pages.Pages().empty() || pages.Pages().back().items.size() >= kMaxItemsPerPage)
                Damaged();
            pages.Pages().back().items.push_back(ReadItem(tag, record, pages.Images().size(), version));
        }
        // Bytes left over in a record are damage, not an extension to skip.
        record.ExpectEnd();
    }
    return pages;
}

} // namespace qor
