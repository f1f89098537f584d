/*
 * Reads reference tables from CSV resources and keeps each parsed table for the life of the
 * process. ShippedReferenceTable looks in its cache first and otherwise hands the file to
 * ParseReferenceTable, which checks header, column count, numbers and order before a row is
 * stored. Errors leave as exceptions, so a caller never gets a half-read table.
 */
#include "GrowthReference.h"

#include <QFile>
#include <QHash>

#include <stdexcept>

namespace qor {
namespace {

constexpr int kColumnCount = 4 + TGrowthReferenceTable::kCurveCount;
const QByteArray kHeader = "X,L,M,S,SD3neg,SD2neg,SD1neg,SD0,SD1,SD2,SD3";

[[noreturn]] void Malformed(int line, const char* what)
{
    throw std::runtime_error("growth reference line " + std::to_string(line) + ": " + what);
}

QList<double> ParseRow(const QByteArray& line, int lineNumber)
{
    // The split keeps empty cells, which then fail as not a number. A blank line between rows
    // gives a single cell and fails the column count.
    const QList<QByteArray> cells = line.split(',');
    if (cells.size() != kColumnCount)
        Malformed(lineNumber, "wrong number of columns");
    QList<double> values;
    for (const QByteArray& cell : cells) {
        bool ok = false;
        values << cell.toDouble(&ok);
        if (!ok)
            Malformed(lineNumber, "not a number");
    }
    return values;
}

void AppendRow(TGrowthReferenceTable& table, const QList<double>& row)
{
    // The row needs all eleven numbers. One value goes to each list, so an index means the same
    // row in all of them.
    table.x << row[0];
    table.l << row[1];
    table.m << row[2];
    table.s << row[3];
    for (int curve = 0; curve < TGrowthReferenceTable::kCurveCount; ++curve)
        table.curves[curve] << row[4 + curve];
}

} // namespace

QString ReferenceCurveCaption(int curve)
{
    const int sd = curve - TGrowthReferenceTable::kMedianCurve;
    if (sd == 0)
        return QStringLiteral("Median");
    // A negative number brings its own sign, so only the plus is written out: curve 0 gives "-3
    // SD" and curve 5 gives "+2 SD".
    return (sd > 0 ? QStringLiteral("+%1 SD") : QStringLiteral("%1 SD")).arg(sd);
}

TGrowthReferenceTable ParseReferenceTable(const QByteArray& csv)
{
    // Trimming the whole text drops the final newline, which would otherwise add an empty last
    // row. Empty input still gives one empty line, which fails the header check.
    const QList<QByteArray> lines = csv.trimmed().split('\n');
    if (lines.first().trimmed() != kHeader)
        Malformed(1, "not a growth reference header");
    TGrowthReferenceTable table;
    for (int index = 1; index < lines.size(); ++index) {
        const QList<double> row = ParseRow(lines[index].trimmed(), index + 1);
        // An equal X is refused as well, so a table has one row for each X.
        if (!table.x.isEmpty() && row[0] <= table.x.last())
            Malformed(index + 1, "X not ascending");
        AppendRow(table, row);
    }
    if (table.x.isEmpty())
        Malformed(2, "no rows");
    return table;
}

const TGrowthReferenceTable& ShippedReferenceTable(const QString& name)
{
    static QHash<QString, TGrowthReferenceTable> read;
    const auto found = read.constFind(name);
    if (found != read.constEnd())
        return *found;
    QFile file(QStringLiteral(":/growthchart/%1.csv").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("no growth reference " + name.toStdString());
    // The table is stored only after it has been parsed, so a name that failed is tried again on
    // the next call.
    return *read.insert(name, ParseReferenceTable(file.readAll()));
}

} // namespace qor
