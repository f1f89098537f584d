/*
 * Builds a table as padded text or as an Excel workbook entirely in memory, and hands the finished
 * bytes to one writer at the end. For Excel, the captions and rows become a stream of typed
 * records, which is then wrapped in a compound file with its own sector table and directory. Both
 * layers are written through the same little-endian byte builder, whose calls must follow the
 * order of the fields on disk. Size limits are checked while building, so a table that is too
 * large throws before the target file is touched.
 */
#include "ListExport.h"

#include "Error.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>

namespace qor {

namespace {

// QSaveFile writes to a temporary file and replaces the target only in commit(). When opening,
// writing or committing fails, the exception leaves an existing file of that name as it was. A
// short write counts as a failure too.
void WriteFile(const QString& fileName, const QByteArray& content)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw Exception(QStringLiteral("Could not write %1: %2").arg(fileName, file.errorString()));
}

// The captions become row 0, so the result has at least one row even for a table without data.
QList<QStringList> AllRows(const TListTable& table)
{
    QList<QStringList> rows{table.captions};
    rows << table.rows;
    return rows;
}

// Little-endian writing into a byte array.
class Bytes {
public:
    // Each writer returns the object itself, so a record body reads as one chain in field order.
    // The argument type fixes how many bytes are written, so changing U16 to U32 shifts everything
    // behind it.
    Bytes& U8(quint8 value)
    {
        m_data.append(char(value));
        return *this;
    }
    Bytes& U16(quint16 value)
    {
        char raw[2];
        qToLittleEndian(value, raw);
        m_data.append(raw, 2);
        return *this;
    }
    Bytes& U32(quint32 value)
    {
        char raw[4];
        qToLittleEndian(value, raw);
        m_data.append(raw, 4);
        return *this;
    }
    // Writes the bare UTF-16 code units, two bytes each, without length or terminator. Callers
    // write the character count themselves.
    Bytes& Utf16(const QString& text)
    {
        for (const QChar c : text)
            U16(c.unicode());
        return *this;
    }
    Bytes& Zeros(int count)
    {
        m_data.append(count, '\0');
        return *this;
    }
    // Overwrites four bytes that were written earlier; at + 4 must not exceed Size().
    void PatchU32(qsizetype at, quint32 value) { qToLittleEndian(value, m_data.data() + at); }
    qsizetype Size() const { return m_data.size(); }
    const QByteArray& Data() const { return m_data; }
    QByteArray& Data() { return m_data; }

private:
    QByteArray m_data;
};

// ---- the workbook stream (BIFF8)

constexpr int kMaxRows = 65536;
constexpr int kMaxColumns = 256;
// Characters of a cell; a record holds at most 8224 bytes.
constexpr int kMaxCellText = 4000;
// Index of the cell format that Globals writes last, after the style formats 0 to 14. Each cell
// record refers to it, so the two must change together.
constexpr quint16 kCellXf = 15;

// A record is its type, the length of its body and the body. The length field has 16 bits, so the
// caller has to keep the body small enough.
void Record(Bytes& out, quint16 type, const Bytes& body)
{
    out.U16(type).U16(quint16(body.Size()));
    out.Data().append(body.Data());
}

void Bof(Bytes& out, quint16 kind)
{
    Record(out, 0x0809, Bytes().U16(0x0600).U16(kind).U16(0x0DBB).U16(0x07CC).U32(0).U32(0x0006));
}

// Writes the workbook-wide records that precede the sheet. The sheet's position is not known yet,
// so its field is written as 0 and sheetOffsetAt tells the caller where to patch it.
void Globals(Bytes& out, qsizetype& sheetOffsetAt)
{
    Bof(out, 0x0005);
    Record(out, 0x0042, Bytes().U16(1200));
    Record(out, 0x003D, Bytes().U16(0).U16(0).U16(0x4000).U16(0x2000).U16(0x0038).U16(0).U16(0).U16(1).U16(0x0258));
    // Four fonts: the fourth index is never referenced, as the format wants.
    for (int font = 0; font < 4; ++font) {
        const QString name = QStringLiteral("Arial");
        Record(out, 0x0031,
               Bytes()
                   .U16(200)
                   .U16(0)
                   .U16(0x7FFF)
                   .U16(400)
                   .U16(0)
                   .U8(0)
                   .U8(0)
                   .U8(0)
                   .U8(0)
                   .U8(quint8(name.size()))
                   .U8(1)
                   .Utf16(name));
    }
    // Fifteen style formats and the one cell format.
    for (int xf = 0; xf <= kCellXf; ++xf) {
        const bool style = xf < kCellXf;
        Record(out, 0x00E0,
               Bytes()
                   .U16(0)
                   .U16(0)
                   .U16(style ? 0xFFF5 : 0x0001)
                   .U8(0x20)
                   .U8(0)
                   .U8(0)
                   .U8(style ? 0xF4 : 0x00)
                   .U32(0)
                   .U32(0)
                   .U16(0x20C0));
    }
    Record(out, 0x0293, Bytes().U16(0x8000).U8(0).U8(0xFF));
    const QString sheet = QStringLiteral("Sheet1");
    Bytes boundSheet;
    boundSheet.U32(0).U16(0).U8(quint8(sheet.size())).U8(1).Utf16(sheet);
    // The offset is the first field of the record's body, behind 2 bytes of type and 2 of length,
    // hence + 4. This must be taken before the record is appended.
    sheetOffsetAt = out.Size() + 4;
    Record(out, 0x0085, boundSheet);
    Record(out, 0x000A, Bytes());
}

void Sheet(Bytes& out, const QList<QStringList>& rows, int columns)
{
    Bof(out, 0x0010);
    // The used range is given as first row and column, both 0, and the row and column after the
    // last: 11 rows of 5 columns give 11 and 5.
    Record(out, 0x0200, Bytes().U32(0).U32(quint32(rows.size())).U16(0).U16(quint16(columns)).U16(0));
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows.at(row).size(); ++column) {
            // Longer texts are cut. At 4000 characters the body takes 9 + 2 * 4000 = 8009 bytes,
            // which stays below the record limit.
            const QString text = rows.at(row).at(column).left(kMaxCellText);
            // An empty text gets no record; the cell simply stays blank.
            if (text.isEmpty())
                continue;
            Record(out, 0x0204,
                   Bytes().U16(quint16(row)).U16(quint16(column)).U16(kCellXf).U16(quint16(text.size())).U8(1).Utf16(text));
        }
    }
    Record(out, 0x023E, Bytes().U16(0x06B6).U16(0).U16(0).U16(0x40).U16(0).U16(0).U16(0).U32(0));
    Record(out, 0x000A, Bytes());
}

QByteArray WorkbookStream(const QList<QStringList>& rows)
{
    int columns = 0;
    for (const QStringList& row : rows)
        columns = std::max(columns, int(row.size()));
    // The caption row counts as well, so at most 65535 data rows fit. The check also keeps the row
    // and column numbers within their 16-bit fields.
    if (rows.size() > kMaxRows || columns > kMaxColumns)
        throw Exception(QStringLiteral("The list has more rows or columns than an Excel sheet holds"));
    Bytes out;
    qsizetype sheetOffsetAt = 0;
    Globals(out, sheetOffsetAt);
    // The globals have just ended, so the current size is exactly where the sheet's first record
    // will start.
    out.PatchU32(sheetOffsetAt, quint32(out.Size()));
    Sheet(out, rows, columns);
    return out.Data();
}

// ---- the compound file around it: 512-byte sectors, the stream first, then the allocation
// table and the directory. A stream below 4096 bytes is padded so that it needs no mini stream.

constexpr int kSector = 512;
constexpr int kEntriesPerFatSector = kSector / 4;
constexpr int kHeaderFatSectors = 109;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFatSector = 0xFFFFFFFD;
constexpr quint32 kFree = 0xFFFFFFFF;
constexpr quint32 kNoStream = 0xFFFFFFFF;
constexpr int kMiniStreamCutoff = 4096;

// An entry is always 128 bytes: 64 for the name, 64 for the rest. "Workbook" takes 16 bytes and 48
// zeros, and its stored length is 18 because the terminating zero counts. An empty name gives an
// unused entry. The name may have at most 31 characters to leave room for the terminator.
void DirectoryEntry(Bytes& out, const QString& name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    Bytes entry;
    entry.Utf16(name).Zeros(64 - 2 * int(name.size()));
    entry.U16(name.isEmpty() ? 0 : quint16(2 * (name.size() + 1))).U8(type).U8(name.isEmpty() ? 0 : 1);
    entry.U32(kNoStream).U32(kNoStream).U32(child).Zeros(16).U32(0).Zeros(16).U32(start).U32(size).U32(0);
    out.Data().append(entry.Data());
}

// Takes the stream by value because it may pad it. Sector numbers count from behind the 512-byte
// header, so the stream starts at sector 0.
QByteArray CompoundFile(QByteArray stream)
{
    if (stream.size() < kMiniStreamCutoff)
        stream.append(kMiniStreamCutoff - stream.size(), '\0');
    const int streamSectors = int((stream.size() + kSector - 1) / kSector);
    int fatSectors = 1;
    // The allocation table also has to describe its own sectors and the directory sector, so it is
    // grown until it covers them. A stream of 126 sectors fits one table sector (126 + 1 + 1 =
    // 128); 127 need two.
    while (fatSectors * kEntriesPerFatSector < streamSectors + fatSectors + 1)
        ++fatSectors;
    // The header has room for 109 table sectors and no further list is written, which limits the
    // stream to about 7 MB.
    if (fatSectors > kHeaderFatSectors)
        throw Exception(QStringLiteral("The list is too large for an Excel file"));
    const int directorySector = streamSectors + fatSectors;

    Bytes out;
    // The fixed fields take 76 bytes and the 109 table sector numbers 436, together the 512 bytes
    // of the header.
    out.U32(0xE011CFD0).U32(0xE11AB1A1).Zeros(16).U16(0x003E).U16(0x0003).U16(0xFFFE).U16(9).U16(6).Zeros(6);
    out.U32(0).U32(quint32(fatSectors)).U32(quint32(directorySector)).U32(0).U32(kMiniStreamCutoff);
    out.U32(kEndOfChain).U32(0).U32(kEndOfChain).U32(0);
    for (int i = 0; i < kHeaderFatSectors; ++i)
        out.U32(i < fatSectors ? quint32(streamSectors + i) : kFree);

    out.Data().append(stream);
    // Fills up the last stream sector, so that the table starts on a sector boundary.
    out.Zeros(int(streamSectors * kSector - stream.size()));

    // One entry for each sector: a stream sector names its successor, the last one ends the chain.
    // With 8 stream sectors, entries 0 to 6 hold 1 to 7, entry 7 ends the chain, entry 8 marks the
    // table itself and entry 9 the one-sector directory.
    for (int sector = 0; sector < fatSectors * kEntriesPerFatSector; ++sector) {
        if (sector < streamSectors)
            out.U32(sector + 1 < streamSectors ? quint32(sector + 1) : kEndOfChain);
        else if (sector < directorySector)
            out.U32(kFatSector);
        else
            out.U32(sector == directorySector ? kEndOfChain : kFree);
    }

    DirectoryEntry(out, QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0);
    DirectoryEntry(out, QStringLiteral("Workbook"), 2, kNoStream, 0, quint32(stream.size()));
    // Two unused entries bring the directory to 4 * 128 = 512 bytes, one full sector.
    DirectoryEntry(out, QString(), 0, kNoStream, 0, 0);
    DirectoryEntry(out, QString(), 0, kNoStream, 0, 0);
    return out.Data();
}

} // namespace

void WriteTextTable(const QString& fileName, const TListTable& table)
{
    const QList<QStringList> rows = AllRows(table);
    // Rows may differ in length; the list grows to the longest one, so the second pass can index
    // it for every cell.
    QList<int> widths;
    for (const QStringList& row : rows) {
        for (int column = 0; column < row.size(); ++column) {
            if (column >= widths.size())
                widths << 0;
            widths[column] = std::max(widths.at(column), int(row.at(column).size()));
        }
    }
    QString text;
    for (const QStringList& row : rows) {
        QString line;
        for (int column = 0; column < row.size(); ++column)
            line += row.at(column).leftJustified(widths.at(column) + 1);
        // Removes the padding behind the last text, and with it any blanks that text itself ended
        // in.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        text += line + QLatin1Char('\n');
    }
    WriteFile(fileName, text.toUtf8());
}

void WriteXlsTable(const QString& fileName, const TListTable& table)
{
    WriteFile(fileName, CompoundFile(WorkbookStream(AllRows(table))));
}

} // namespace qor
