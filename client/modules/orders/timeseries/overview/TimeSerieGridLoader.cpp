/*
 * Turns a query and the checked templates into the header, row and value records of the grid. A
 * TGridLoad made for the one call first fetches the values of the ad-hoc groups, then four series
 * sets for the checked templates in a single facade call, and last walks the templates in the
 * order given. For each template it works out the rows and files under a row the values whose
 * group id and row id both match. The ad-hoc values have to be in m_adHoc before the rows are
 * built, because rows and names are derived from them.
 */
#include "TimeSerieGridLoader.h"

#include "DataSet.h"
#include "FacadeProxy.h"
#include "TimeSerieFacade.h"
#include "XmlDocument.h"
#include "XmlNode.h"

#include <algorithm>
#include <array>

namespace qor {

namespace {

using namespace TimeSerieFacade::Fields;

// The texts of the elements of an ad-hoc text wrapped as "<R>...</R>".
QStringList AdHocTexts(const QString& text)
{
    // The wrapper supplies the single root that XML needs, so "<a>Hb</a><a>Na</a>" gives the texts
    // "Hb" and "Na".
    const XmlDocument document = XmlDocument::ParseText(QStringLiteral("<R>") + text + QStringLiteral("</R>"));
    QStringList texts;
    for (const XmlNode& child : document.Root().ChildElements())
        texts << child.Text();
    return texts;
}

// Puts a comma on both sides of each id: 12 and -200 become ",12,-200,", and an empty list gives
// ",".
QString CommaList(const QList<TCheckedTemplate>& checked)
{
    QString text = QStringLiteral(",");
    for (const TCheckedTemplate& item : checked)
        text += QString::number(item.groupId) + u',';
    return text;
}

TTSGroupRowRecord RowRecord(int groupId, int rowId, int sortOrder, const QString& name, const QString& description = {})
{
    TTSGroupRowRecord record;
    record.GroupId = groupId;
    record.RowId = rowId;
    record.SortOrder = sortOrder;
    // RowsOf compares names against this cut form, so the two cuts must use the same size.
    record.RowName = name.left(TimeSerieFacade::kRowNameSize);
    record.RowDescription = description;
    return record;
}

// Good for one Load, which moves the finished grid out. The session, query and row sources are
// held by reference and must outlive it.
class TGridLoad {
public:
    TGridLoad(const FacadeSession& session, const TTimeSerieQuery& query, DataSet& rowSources)
        : m_session(session), m_query(query), m_rowSources(rowSources)
    {
    }

    TTimeSerieGridData Load(const QList<TCheckedTemplate>& checked)
    {
        LoadAdHocSets(checked);
        auto [lab, measurements, growth, keywords] = FacadeProxy::Call(m_session, TimeSerieFacade::GetSeriesValues,
                                                                       m_query.patientId, m_query.journalTypeId,
                                                                       CommaList(checked), m_query.from, m_query.to);
        // The order here is the order in which a row receives its values: lab, growth,
        // measurements, keywords. It differs from the order of the facade's results, so a swap of
        // names would go unnoticed by the compiler.
        m_series = {ItemRecsFrom(*lab, false), ItemRecsFrom(*growth, true), ItemRecsFrom(*measurements, false),
                    ItemRecsFrom(*keywords, false)};
        for (const TCheckedTemplate& item : checked)
            AddTemplate(item);
        // The explicit move is needed because a member is not moved by a plain return.
        return std::move(m_grid);
    }

private:
    // Server templates get no entry here; their values come from m_series.
    void LoadAdHocSets(const QList<TCheckedTemplate>& checked)
    {
        for (const TCheckedTemplate& item : checked) {
            if (item.groupId == kAllAnalysesGroupId)
                m_adHoc[item.groupId] = LabValues(QString());
            else if (item.groupId == kAdHocLabGroupId)
                m_adHoc[item.groupId] = LabValues(m_query.fromLab);
            else if (item.groupId == kAdHocMeasurementGroupId)
                m_adHoc[item.groupId] = ItemRecsFrom(*FacadeProxy::Call(m_session, TimeSerieFacade::GetMeasurementValues,
                                                                        m_query.patientId, m_query.journalTypeId, m_query.from,
                                                                        m_query.to, m_query.fromMeas),
                                                     false);
        }
    }

    QList<TTSItemRec> LabValues(const QString& analyses)
    {
        return ItemRecsFrom(*FacadeProxy::Call(m_session, TimeSerieFacade::GetLabValues, m_query.patientId, m_query.journalTypeId,
                                               m_query.from, m_query.to, analyses),
                            false);
    }

    // The rows of the template; the ad-hoc values get the template's id and their row's id.
    QList<TTSGroupRowRecord> RowsOf(int groupId)
    {
        QList<TTSGroupRowRecord> rows;
        // A reference, because the branches below write group and row ids into the stored values,
        // and AddTemplate reads them from m_adHoc afterwards.
        QList<TTSItemRec>& values = m_adHoc[groupId];
        if (groupId == kAllAnalysesGroupId) {
            // Brings equal names together, so that one pass can open a new row at each change of
            // name. The stable sort keeps the delivered order within a name.
            std::stable_sort(values.begin(), values.end(),
                             [](const TTSItemRec& a, const TTSItemRec& b) { return a.Item < b.Item; });
            for (TTSItemRec& value : values) {
                // The last row's name was cut by RowRecord, so the value's name is cut the same
                // way; otherwise a long name would open a new row for each of its values. Ids run
                // -1, -2, -3 while sort orders run 0, 1, 2.
                if (rows.isEmpty() || rows.last().RowName != value.Item.left(TimeSerieFacade::kRowNameSize))
                    rows << RowRecord(groupId, -int(rows.size()) - 1, int(rows.size()), value.Item);
                value.GroupId = groupId;
                value.RowId = rows.last().RowId;
            }
        } else if (groupId == kAdHocLabGroupId) {
            for (const QString& analysis : AdHocTexts(m_query.fromLab)) {
                // The row is made whether or not a value matches, so a requested analysis without
                // results still shows.
                rows << RowRecord(groupId, -int(rows.size()) - 1, int(rows.size()), analysis);
                for (TTSItemRec& value : values)
                    if (value.Item == analysis) {
                        value.GroupId = groupId;
                        value.RowId = rows.last().RowId;
                    }
            }
        } else if (groupId == kAdHocMeasurementGroupId) {
            for (const QString& termText : AdHocTexts(m_query.fromMeas)) {
                // Measurement values arrive with the term id in RowId. The row takes that id as
                // its own, so the values need just the group id. Text that is no number gives 0.
                const int termId = termText.trimmed().toInt();
                const auto first = std::find_if(values.begin(), values.end(),
                                                [termId](const TTSItemRec& value) { return value.RowId == termId; });
                // The name comes from the first value of the term and stays empty when there is
                // none.
                rows << RowRecord(groupId, termId, int(rows.size()), first == values.end() ? QString() : first->Item);
                for (TTSItemRec& value : values)
                    if (value.RowId == termId)
                        value.GroupId = groupId;
            }
        } else {
            const FacadeDataSet templateRows = FacadeProxy::Call(m_session, TimeSerieFacade::GetTemplateRows, groupId);
            for (templateRows->First(); !templateRows->Eof(); templateRows->Next())
                rows << RowRecord(groupId, templateRows->FieldByName(kRowId).AsInteger(),
                                  templateRows->FieldByName(kSortOrder).AsInteger(),
                                  templateRows->FieldByName(kRowName).AsString(),
                                  templateRows->FieldByName(kRowDescription).AsString());
        }
        return rows;
    }

    void AddTemplate(const TCheckedTemplate& item)
    {
        // Must run before ValuesOf, since it sets the ids by which the ad-hoc values are matched.
        QList<TTSGroupRowRecord> rows = RowsOf(item.groupId);
        if (rows.isEmpty())
            return;
        std::stable_sort(rows.begin(), rows.end(),
                         [](const TTSGroupRowRecord& a, const TTSGroupRowRecord& b) { return a.SortOrder < b.SortOrder; });
        // Added ahead of the loop, so a template whose rows are all skipped still shows its
        // header.
        TTSGroupRowRecord header;
        header.IsHeader = true;
        header.GroupId = rows.first().GroupId;
        header.RowName = item.caption;
        m_grid.AddRecord(header);
        // Negative ids mark the groups whose rows are built here, such as -200 and -300, rather
        // than read from the server.
        const bool alwaysKept = item.groupId < 0;
        for (TTSGroupRowRecord& row : rows) {
            QList<TTSItemRec> values = ValuesOf(m_adHoc.value(item.groupId), row);
            for (const QList<TTSItemRec>& set : m_series)
                values += ValuesOf(set, row);
            if (values.isEmpty() && !alwaysKept)
                continue;
            row.Sources = SourcesText(m_rowSources, row.RowId);
            m_grid.AddRecord(row);
            for (TTSItemRec& value : values)
                m_grid.AddValue(std::move(value));
        }
    }

    // Both ids are compared because row ids repeat between groups: the ad-hoc lab rows and the
    // "All Analyses" rows each start at -1.
    static QList<TTSItemRec> ValuesOf(const QList<TTSItemRec>& set, const TTSGroupRowRecord& row)
    {
        QList<TTSItemRec> values;
        std::copy_if(set.begin(), set.end(), std::back_inserter(values),
                     [&row](const TTSItemRec& value) { return value.GroupId == row.GroupId && value.RowId == row.RowId; });
        return values;
    }

    const FacadeSession& m_session;
    const TTimeSerieQuery& m_query;
    DataSet& m_rowSources;
    QHash<int, QList<TTSItemRec>> m_adHoc;
    std::array<QList<TTSItemRec>, 4> m_series;
    TTimeSerieGridData m_grid;
};

} // namespace

TTimeSerieGridData LoadTimeSerieGrid(const FacadeSession& session, const TTimeSerieQuery& query,
                                     const QList<TCheckedTemplate>& checked, DataSet& rowSources)
{
    return TGridLoad(session, query, rowSources).Load(checked);
}

} // namespace qor
