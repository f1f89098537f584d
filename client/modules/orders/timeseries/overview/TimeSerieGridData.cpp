/*
 * Turns recordsets of patient values into a grid of dates against template rows, then reads that
 * grid out as hints, graph XML and a print dataset. ItemRecsFrom and SourcesText convert recordset
 * rows to plain records and text, independent of the grid object. The grid collects records and
 * values first, and LayOut then sorts the values and builds the column list and the cell index.
 * Cell lookups, column dates, hints, graph and printout all read what LayOut left behind, so it
 * has to run after the last record or value is added and before any of them.
 */
#include "TimeSerieGridData.h"

#include "DataSet.h"
#include "DateUtils.h"
#include "FieldDefBuilders.h"
#include "TSGraphDataXml.h"
#include "TimeSerieFacade.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace qor {

namespace {

using namespace TimeSerieFacade::Fields;
using TimeSerieFacade::TimeSerieValueType;

QString Tr(const char* text)
{
    // The context name is part of the lookup key, so translations of these texts have to be filed
    // under TimeSerieGrid.
    return QCoreApplication::translate("TimeSerieGrid", text);
}

quint64 CellKey(int col, int row)
{
    // Packs two ints into one hash key, the first in the upper 32 bits: (2, 3) gives
    // 0x0000000200000003. Going through quint32 keeps a negative second number from sign-extending
    // over the first. LayOut uses it both for (Col, Row) and for (GroupId, RowId), in separate
    // hashes.
    return (quint64(quint32(col)) << 32) | quint32(row);
}

QString LocalDecimals(QString value)
{
    // Accepts either separator: "7.2" becomes "7,2" under a comma locale, and "7,2" becomes "7.2"
    // under the others. GrowthValueText and GraphDataText parse with QLocale and depend on this
    // form.
    const bool comma = QLocale().decimalPoint() == QLatin1String(",");
    return comma ? value.replace(u'.', u',') : value.replace(u',', u'.');
}

// A growth value as a number again: trailing zeros go, BMI keeps two decimals at most.
QString GrowthValueText(const QString& value, int type)
{
    if (value.isEmpty())
        return value;
    const QLocale locale;
    double number = locale.toDouble(value);
    // Rounding goes through text: a BMI of 22.456 becomes "22.46" and is parsed back. The 'g'
    // format below then drops trailing zeros, so 22.50 ends as 22.5.
    if (type == int(TimeSerieValueType::GrowthBmi))
        number = locale.toDouble(locale.toString(number, 'f', 2));
    return locale.toString(number, 'g', 15);
}

QString UnitOf(int type, const Field& unit)
{
    // Lab and measurement values bring their own unit from the record, while growth units are
    // fixed by type. Keywords and unknown types get an empty unit.
    switch (TimeSerieValueType(type)) {
    case TimeSerieValueType::Lab:
    case TimeSerieValueType::Measurement:
        return unit.IsNull() ? QString() : unit.AsString();
    case TimeSerieValueType::GrowthLength:
    case TimeSerieValueType::GrowthHead:
        return Tr("cm");
    case TimeSerieValueType::GrowthWeight:
        return Tr("kg");
    case TimeSerieValueType::GrowthBmi:
        return Tr("kg/m2");
    case TimeSerieValueType::Keyword:
        break;
    }
    return {};
}

QString GrowthSourceText(const QString& growth)
{
    // Only the first letter counts, in either case. An empty text gives a null QChar, which
    // matches no branch and so yields an empty result.
    const QChar kind = growth.isEmpty() ? QChar() : growth.at(0).toUpper();
    if (kind == u'B')
        return Tr("Growth: BMI");
    if (kind == u'H')
        return Tr("Growth: Head");
    if (kind == u'L')
        return Tr("Growth: Length");
    if (kind == u'W')
        return Tr("Growth: Weight");
    return {};
}

bool HasTimeOfDay(const QDateTime& moment)
{
    // Seconds are ignored: 00:00:30 counts as a date without a time.
    return moment.time().hour() != 0 || moment.time().minute() != 0;
}

QString ShortDate(const QDateTime& moment)
{
    return DateToShortStr(false, moment);
}

QString ShortTime(const QDateTime& moment)
{
    return TimeToShortStr(moment.time());
}

} // namespace

QString TimeSerieTypeText(int type)
{
    switch (type) {
    case int(TimeSerieValueType::Lab):
        return Tr("Lab");
    case int(TimeSerieValueType::Measurement):
        return Tr("Measurement");
    case int(TimeSerieValueType::GrowthLength):
    case int(TimeSerieValueType::GrowthWeight):
    case int(TimeSerieValueType::GrowthHead):
    case int(TimeSerieValueType::GrowthBmi):
        return Tr("Growth");
    case int(TimeSerieValueType::Keyword):
        return Tr("Keyword");
    default:
        return {};
    }
}

TModuleID TimeSerieTypeModule(int type)
{
    if (type == int(TimeSerieValueType::Lab))
        return TModuleID::miLab;
    if (type == int(TimeSerieValueType::Measurement))
        return TModuleID::miMeasurement;
    if (type == int(TimeSerieValueType::Keyword))
        return TModuleID::miBookMemo;
    // The range test relies on the growth types being numbered consecutively from GrowthLength to
    // GrowthBmi. A type numbered between them would also map to miGrowth.
    if (type >= int(TimeSerieValueType::GrowthLength) && type <= int(TimeSerieValueType::GrowthBmi))
        return TModuleID::miGrowth;
    return TModuleID::miNone;
}

QList<TTSItemRec> ItemRecsFrom(DataSet& values, bool growth)
{
    // Walks the recordset from the first row and leaves its cursor at the end. Col, Row and
    // Several keep their defaults until LayOut fills them in.
    QList<TTSItemRec> items;
    for (values.First(); !values.Eof(); values.Next()) {
        TTSItemRec item;
        item.Item = values.FieldByName(kItem).AsString();
        item.HasComment = values.FieldByName(kItemComment).AsInteger() > 0;
        item.Pathological = values.FieldByName(kPathological).AsBoolean();
        item.Type = values.FieldByName(kType).AsInteger();
        // The separator is made local first, because GrowthValueText parses the text with the
        // locale.
        item.Value = LocalDecimals(values.FieldByName(kValue).AsString());
        if (growth)
            item.Value = GrowthValueText(item.Value, item.Type);
        item.GroupId = values.FieldByName(kGroupId).AsInteger();
        item.RowId = values.FieldByName(kRowId).AsInteger();
        item.HasAttachment = values.FieldByName(kItemExt).AsInteger() > 0;
        item.ItemDate = values.FieldByName(kItemDate).AsDateTime();
        item.DataRowId = values.FieldByName(kDataRowId).AsInteger();
        item.JournalTypeId = values.FieldByName(kJournalTypeId).AsInteger();
        item.Unit = UnitOf(item.Type, values.FieldByName(kUnit));
        item.Range = values.FieldByName(kRange).AsString();
        items.append(std::move(item));
    }
    return items;
}

QString SourcesText(DataSet& rowSources, int rowId)
{
    struct Source {
        QString analysis, measurement, keyword, growth;
    };
    QList<Source> sources;
    for (rowSources.First(); !rowSources.Eof(); rowSources.Next())
        if (rowSources.FieldByName(kRowId).AsInteger() == rowId)
            sources.append({rowSources.FieldByName(kAnalysis).AsString(), rowSources.FieldByName(kMeasurementItemName).AsString(),
                            rowSources.FieldByName(kKeywordName).AsString(), rowSources.FieldByName(kGrowth).AsString()});
    // Empty names sort first, so a row with an analysis comes after those without one, and
    // measurements come after growth sources. The keyword is not part of the key; the stable sort
    // keeps keyword sources that tie in recordset order.
    std::stable_sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) {
        return std::tie(a.analysis, a.measurement, a.growth) < std::tie(b.analysis, b.measurement, b.growth);
    });
    QStringList lines;
    for (const Source& source : sources) {
        // The first non-empty name decides the line's kind, in this order; a source without a
        // usable name adds no line.
        if (!source.analysis.isEmpty())
            lines << Tr("Lab") + QStringLiteral(": ") + source.analysis;
        else if (!source.measurement.isEmpty())
            lines << Tr("Measurement") + QStringLiteral(": ") + source.measurement;
        else if (!source.keyword.isEmpty())
            lines << Tr("Keyword") + QStringLiteral(": ") + source.keyword;
        else if (const QString growth = GrowthSourceText(source.growth); !growth.isEmpty())
            lines << growth;
    }
    return lines.join(u'\n');
}

bool TTimeSerieGridData::HasRows() const
{
    return std::any_of(m_records.begin(), m_records.end(), [](const TTSGroupRowRecord& record) { return !record.IsHeader; });
}

void TTimeSerieGridData::LayOut(TZVTimeSerieSettings::TColMode mode)
{
    // The column pass below compares only with the last column, so equal dates must be neighbours.
    // The order also decides which value a shared cell shows: the later date, then the higher
    // DataRowId, then the one added last.
    std::stable_sort(m_values.begin(), m_values.end(), [](const TTSItemRec& a, const TTSItemRec& b) {
        return std::tie(a.ItemDate, a.DataRowId) < std::tie(b.ItemDate, b.DataRowId);
    });
    m_columns.clear();
    for (TTSItemRec& value : m_values) {
        // With cmAll each value opens its own column. With cmDate values at 08:00 and 14:00 on one
        // day share a column, whose date stays 08:00 from the first value; in the remaining case
        // they get two columns, as the full date time is compared.
        const bool newColumn = m_columns.isEmpty() || mode == TZVTimeSerieSettings::cmAll ||
                               (mode == TZVTimeSerieSettings::cmDate ? m_columns.last().date() != value.ItemDate.date()
                                                                     : m_columns.last() != value.ItemDate);
        if (newColumn)
            m_columns.append(value.ItemDate);
        // The size after a possible append is the 1-based column number, since grid column 0 holds
        // the row names.
        value.Col = int(m_columns.size());
    }
    QHash<quint64, int> rowOfRecord;
    // Headers take up a grid row but are left out here, so no value can land on one. If two rows
    // share a group and row id, the later one receives the values.
    for (int index = 0; index < m_records.size(); ++index)
        if (!m_records[index].IsHeader)
            rowOfRecord.insert(CellKey(m_records[index].GroupId, m_records[index].RowId), index + 1);
    m_cells.clear();
    for (int index = 0; index < m_values.size(); ++index) {
        TTSItemRec& value = m_values[index];
        // Row 0 is the date row and so can mean "no matching record". Such a value gets no cell,
        // though the column it opened above remains.
        value.Row = rowOfRecord.value(CellKey(value.GroupId, value.RowId), 0);
        if (value.Row == 0)
            continue;
        const quint64 cell = CellKey(value.Col, value.Row);
        // Must be tested before the insert, which replaces the earlier index. The mark therefore
        // sits on the value that ends up shown, not on the ones it covers.
        value.Several = m_cells.contains(cell);
        m_cells.insert(cell, index);
    }
}

const TTSGroupRowRecord* TTimeSerieGridData::RecordOf(int row) const
{
    // The pointer leads into m_records, so adding a record may invalidate it.
    return row >= 1 && row <= m_records.size() ? &m_records[row - 1] : nullptr;
}

const TTSItemRec* TTimeSerieGridData::ValueAt(int col, int row) const
{
    // m_cells holds positions in m_values, which stay right only until the values are sorted
    // again; LayOut rebuilds both together. Row 0 and column 0 never have an entry.
    const auto found = m_cells.constFind(CellKey(col, row));
    return found == m_cells.constEnd() ? nullptr : &m_values[*found];
}

QString TTimeSerieGridData::HintOf(int col, int row) const
{
    const TTSGroupRowRecord* record = RecordOf(row);
    if (!record)
        return {};
    if (col == 0) {
        if (record->IsHeader)
            return record->RowName;
        QString hint = record->RowName;
        if (!record->RowDescription.isEmpty())
            hint += QStringLiteral(" \n") + record->RowDescription;
        return hint + u'\n' + record->Sources;
    }
    const TTSItemRec* value = ValueAt(col, row);
    if (!value)
        return {};
    QStringList lines = {Tr("Item:") + u' ' + value->Item};
    // Value, unit and range share one line, such as "Value: 7.2 mmol/l, (4-8)". The line is left
    // out when all three are empty.
    QString valueLine = value->Value.isEmpty() ? QString() : Tr("Value:") + u' ' + value->Value;
    if (!value->Unit.trimmed().isEmpty())
        valueLine += u' ' + value->Unit;
    if (!value->Range.trimmed().isEmpty())
        valueLine += QStringLiteral(", (") + value->Range + u')';
    if (!valueLine.isEmpty())
        lines << valueLine;
    if (value->HasAttachment)
        lines << Tr("More... See attachement");
    if (value->Pathological)
        lines << Tr("Pathological");
    // Midnight stands for a date without a time, so only the date is shown then.
    const QString date = value->ItemDate.time() != QTime(0, 0) ? ShortDate(value->ItemDate) + u' ' + ShortTime(value->ItemDate)
                                                               : ShortDate(value->ItemDate);
    lines << Tr("Date:") + u' ' + date;
    lines << Tr("Type:") + u' ' + TimeSerieTypeText(value->Type);
    return lines.join(u'\n');
}

QString TTimeSerieGridData::GraphDataText(int row) const
{
    const TTSGroupRowRecord* record = RecordOf(row);
    if (!record || record->IsHeader)
        return {};
    IXMLGraphData document = NewGraphData();
    document.Root().SetTitle(QStringLiteral("Title"));
    TXMLSerie serie = document.Root().Serie().Add();
    serie.SetTitle(record->RowName);
    IXMLGraphItemList items = serie.GraphItem();
    const QLocale locale;
    for (int col = 1; col < ColCount(); ++col) {
        const TTSItemRec* value = ValueAt(col, row);
        bool isNumber = false;
        // An empty cell leaves isNumber false just as text like "negative" does, so both are
        // skipped and value is never null further down. Only the value a cell shows is plotted,
        // not those it covers.
        const double number = value ? locale.toDouble(value->Value, &isNumber) : 0;
        if (!isNumber)
            continue;
        TXMLGraphItem item = items.Add();
        item.SetXAxis(DateTimeToOleDate(value->ItemDate));
        item.SetYAxis(number);
    }
    return QString::fromUtf8(document.ToBytes());
}

std::unique_ptr<DataSet> TTimeSerieGridData::PrintDataSet(int columnsPerPage) const
{
    using namespace FieldDefBuilders;
    auto print = std::make_unique<DataSet>();
    print->AddFieldDef(Text(kItem, 50));
    for (const auto& [name, size] : {std::pair{"Value", 100}, std::pair{"Date", kShortDateTextSize}, std::pair{"Time", 8}})
        for (int k = 1; k <= columnsPerPage; ++k)
            print->AddFieldDef(Text(QString::fromLatin1(name) + QString::number(k), size));
    print->AddFieldDef(Integer(QStringLiteral("Page")));
    print->AddFieldDef(Integer(kGroupId));
    print->AddFieldDef(Text(QStringLiteral("GroupRowName"), 100));
    // columnsPerPage must be at least 1, or start never advances. With 7 value columns and 3 a
    // page the blocks start at 1, 4 and 7, and these starts are the Page numbers. Every block
    // repeats all rows that aren't headers.
    for (int start = 1; start < ColCount(); start += columnsPerPage) {
        int groupCounter = 0;
        // Being optional, it differs from any id at first, so even a first header with GroupId 0
        // is counted. Successive headers with the same GroupId count once and keep the first
        // caption. The counter restarts in each block, giving a group the same number on every
        // page.
        std::optional<int> lastHeader;
        QString groupCaption;
        for (int row = 1; row < RowCount(); ++row) {
            const TTSGroupRowRecord& record = *RecordOf(row);
            if (record.IsHeader) {
                if (lastHeader != record.GroupId) {
                    ++groupCounter;
                    lastHeader = record.GroupId;
                    groupCaption = record.RowName;
                }
                continue;
            }
            print->Append();
            print->FieldByName(kItem).SetValue(record.RowName.left(50));
            // The second condition ends a short last block: in the example above the block at 7
            // fills only k = 1 and leaves the other fields unset.
            for (int k = 1; k <= columnsPerPage && start + k - 1 < ColCount(); ++k) {
                const int col = start + k - 1;
                if (const TTSItemRec* value = ValueAt(col, row))
                    print->FieldByName(QStringLiteral("Value%1").arg(k)).SetValue(value->Value);
                // Dates are written even where the row has no value, so each print row carries the
                // complete column heading of its block.
                const QDateTime date = ColumnDate(col);
                print->FieldByName(QStringLiteral("Date%1").arg(k)).SetValue(ShortDate(date));
                if (HasTimeOfDay(date))
                    print->FieldByName(QStringLiteral("Time%1").arg(k)).SetValue(ShortTime(date));
            }
            print->FieldByName(QStringLiteral("Page")).SetValue(start);
            print->FieldByName(kGroupId).SetValue(groupCounter);
            print->FieldByName(QStringLiteral("GroupRowName")).SetValue(groupCaption);
            print->Post();
        }
    }
    return print;
}

} // namespace qor
