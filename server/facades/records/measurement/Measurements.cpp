/*
 * Reads, saves and signs measurements, each a head row with versions plus the items and chosen
 * values belonging to one version. The data row engine handles the head and its rights; the line
 * tables are read and written by the row id and version the engine gives back. Lists over a
 * casebook bypass the engine and go through ReadCasebook, which does the access check and filters
 * deleted and private rows itself. Save checks the whole request first, then stores the head, then
 * the lines, then signs.
 */
#include "Measurements.h"

#include "CallContext.h"
#include "DataRowLayout.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "MeasurementRows.h"
#include "PrescriptionRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

#include <QSet>

namespace qor::Measurements {

namespace {

using namespace MeasurementFacade;
using namespace MeasurementFacade::Fields;
using PrescriptionRows::FieldIndex;

// The newest versions of the casebook's measurements the caller may see ("v"), with the joins
// given; ordered as given.
FacadeDataSet ReadCasebook(CallContext& context, int patientId, int journalTypeId, const QString& select, const QString& joins,
                           const QString& order, const QList<FieldDef>& layout)
{
    // This check must stay ahead of the query: the SQL below filters by privacy but knows nothing
    // of the caller's right to the casebook type.
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // Joining on newest_version gives one row per measurement, and a measurement whose newest
    // version is deleted drops out whole instead of showing an older one. A private row is visible
    // to its own unit alone. Select, joins and order are inserted as SQL text, so callers must
    // build them from constants and numbers.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %1 FROM data_rows d JOIN measurement_rows v ON v.data_row_id = d.data_row_id "
                                  "AND v.version = d.newest_version %2 WHERE v.patient_id = :patient "
                                  "AND v.journal_type_id = :type AND NOT v.deleted "
                                  "AND (NOT v.is_private OR v.unit_id = :viewer) ORDER BY %3")
                       .arg(select, joins, order));
    query.Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("viewer"), context.CurrentSession().unitId);
    return ExecToDataSet(query, layout);
}

// The row id settles ties between measurements of the same date, so the order is fixed and a LIMIT
// cuts at the same place each time.
const QString kNewestFirst = QStringLiteral("v.data_date DESC, v.data_row_id DESC");

// Ties a line table to the "v" of ReadCasebook. The version is part of the join, as lines are
// stored for every version; by row id alone, the items of older versions would come along.
QString LineJoin(const QString& table, const QString& alias)
{
    return QStringLiteral("JOIN %1 %2 ON %2.data_row_id = v.data_row_id AND %2.version = v.version").arg(table, alias);
}

// Adds the lines of exactly the version that the head row carries, whether that is the newest or
// an older one. It checks no rights, so the head must come from an engine read that did.
MeasurementSet WithLines(CallContext& context, FacadeDataSet measurement)
{
    // With an empty head both numbers stay -1 and the line tables are still read, so the caller
    // gets three sets in either case.
    int dataRowId = -1;
    int version = -1;
    if (!measurement->IsEmpty()) {
        measurement->First();
        dataRowId = measurement->FieldByName(kDataRowID).AsInteger();
        version = measurement->FieldByName(kVersion).AsInteger();
    }
    // The id and version were copied out above because the head is moved away first here.
    return {std::move(measurement), MeasurementItems().Read(context.Db(), dataRowId, version),
            MeasurementValues().Read(context.Db(), dataRowId, version)};
}

// A null id is answered without a query; otherwise the term counts as known when terms has a row
// for it.
bool TermExists(Database& database, const QVariant& termId)
{
    return !termId.isNull() && SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM terms WHERE term_id = :term"))
                                       .Bind(QStringLiteral("term"), termId)
                                       .ExecScalar()
                                       .toInt() > 0;
}

// Looks for the pair in term_values, so a term that exists but belongs to another term's value
// list is not enough.
bool IsValueTerm(Database& database, const QVariant& termId, const QVariant& valueTermId)
{
    return SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM term_values WHERE term_id = :term "
                                             "AND value_term_id = :value"))
               .Bind(QStringLiteral("term"), termId)
               .Bind(QStringLiteral("value"), valueTermId)
               .ExecScalar()
               .toInt() > 0;
}

// The term of each item by its ItemID; 722 for an unknown term or a repeated ItemID.
QHash<int, QVariant> CheckedItems(Database& database, const QList<LayoutValues>& items)
{
    // The rows are plain value lists in layout order, so the positions are looked up once before
    // the loop.
    const int itemId = FieldIndex(ItemFields(), kItemID);
    const int termId = FieldIndex(ItemFields(), kTermID);
    QHash<int, QVariant> terms;
    for (const LayoutValues& item : items) {
        // The null test comes first because a null would turn into 0 and pass as an ItemID. With
        // the ids 1, 2, 1 the third item is refused, since values point to their item by this
        // number and could not tell the two apart.
        if (item[itemId].isNull() || terms.contains(item[itemId].toInt()) || !TermExists(database, item[termId]))
            throw FacadeError(kItemRefusedCode, QStringLiteral("An item needs a known term and an ItemID of its own"));
        terms.insert(item[itemId].toInt(), item[termId]);
    }
    return terms;
}

// Takes the map from CheckedItems and requires each value to name an item of the same request and
// a term from that item's value list.
void CheckValues(Database& database, const QHash<int, QVariant>& itemTerms, const QList<LayoutValues>& values)
{
    const int itemId = FieldIndex(ValueFields(), kItemID);
    const int termId = FieldIndex(ValueFields(), kTermID);
    for (const LayoutValues& value : values) {
        // A null ItemID reads as 0 here and could hit an item numbered 0, hence the separate null
        // test below. The test for end() must precede *item, which would otherwise dereference
        // nothing. With items 1 and 2, a value for item 7 is refused.
        const auto item = itemTerms.find(value[itemId].toInt());
        if (value[itemId].isNull() || item == itemTerms.end() || !IsValueTerm(database, *item, value[termId]))
            throw FacadeError(kValueRefusedCode, QStringLiteral("A value is a value of its item's term"));
    }
}

} // namespace

// Gives three empty sets that already have their fields, ready for the client to append to;
// nothing is stored and no id is reserved.
MeasurementSet New()
{
    return {MeasurementEngine().NewRecordset(), LayoutRowsToDataSet(ItemFields(), {}), LayoutRowsToDataSet(ValueFields(), {})};
}

// The engine reads the head under its own rights before WithLines starts, so a refusal there ends
// the call before the lines are read.
MeasurementSet Get(CallContext& context, int dataRowId)
{
    return WithLines(context, MeasurementEngine().GetDataRow(context, dataRowId));
}

MeasurementSet GetVersion(CallContext& context, int dataRowId, int version)
{
    return WithLines(context, MeasurementEngine().GetDataRowVersion(context, dataRowId, version));
}

int Save(CallContext& context, const DataSet& measurement, DataSet& items, DataSet& values)
{
    const DataRowEngine& engine = MeasurementEngine();
    const QList<FieldDef> layout = DataRowFieldDefs(engine.Module());
    // Rows are taken out and the count checked before anything else, so the later steps can rely
    // on exactly one measurement row and its status.
    const PrescriptionRows::DeltaRowValues row = PrescriptionRows::TheOnlyRow(measurement, layout, kMeasurementRowsCode);
    const QList<LayoutValues> itemRows = MeasurementItems().RowsOf(items);
    const QList<LayoutValues> valueRows = MeasurementValues().RowsOf(values);
    Database& database = context.Db();
    // A deletion needs neither a name nor valid lines: what the client sends with it is not
    // stored.
    if (row.status != RowStatus::Deleted) {
        // Trimming makes a name of blanks count as none.
        if (row.values[FieldIndex(layout, kName)].toString().trimmed().isEmpty())
            throw FacadeError(kNameMissingCode, QStringLiteral("A measurement needs its name"));
        // CheckedItems runs first as the argument, so a bad item is reported before a bad value.
        CheckValues(database, CheckedItems(database, itemRows), valueRows);
    }
    // The engine stores the head first because the lines need the row id and the version number
    // that it assigns.
    const FacadeDataSet saved = engine.SaveRecordset(context, measurement);
    const int dataRowId = PrescriptionRows::IntOfSaved(*saved, kDataRowID);
    const int version = PrescriptionRows::IntOfSaved(*saved, kVersion);
    // Items and values get the same treatment, each table paired with the rows taken from its own
    // set.
    for (const auto& [lines, rows] : {std::pair{&MeasurementItems(), &itemRows}, std::pair{&MeasurementValues(), &valueRows}}) {
        // A deletion makes a version too. Its lines are copied from the one before, so deleting a
        // measurement at version 2 gives a version 3 with the items and values of 2. Otherwise the
        // stored lines are those of this request in full.
        if (row.status == RowStatus::Deleted)
            lines->Copy(database, dataRowId, version - 1, version);
        else
            lines->Write(database, dataRowId, version, *rows);
    }
    // Signing comes last and names the version just written, so the items and values are in place
    // when it is signed.
    if (row.status != RowStatus::Deleted)
        PrescriptionRows::SignWhenAsked(context, engine, row, dataRowId, version);
    return dataRowId;
}

void Sign(CallContext& context, int dataRowId, int version)
{
    MeasurementEngine().SignDataRow(context, dataRowId, version);
}

FacadeDataSet List(CallContext& context, int patientId, int journalTypeId)
{
    return ReadCasebook(context, patientId, journalTypeId, MeasurementTable().NamedSelectList(), QString(), kNewestFirst,
                        MeasurementTable().FieldDefs());
}

FacadeDataSet Latest(CallContext& context, int patientId, int journalTypeId, int maxCount)
{
    // 0 is allowed and gives an empty list. A negative LIMIT means different things to different
    // databases, so it is refused before a query is built.
    if (maxCount < 0)
        throw FacadeProtocolError(QStringLiteral("maxCount is negative"));
    // The LIMIT can ride on the order text because ORDER BY ends the statement in ReadCasebook.
    return ReadCasebook(context, patientId, journalTypeId, MeasurementTable().NamedSelectList(), QString(),
                        kNewestFirst + QStringLiteral(" LIMIT %1").arg(maxCount), MeasurementTable().FieldDefs());
}

// Runs three queries under the same filter and the same order of measurements. Lines follow their
// measurement's place and then their own line number, so a client can walk the three sets side by
// side.
MeasurementSet All(CallContext& context, int patientId, int journalTypeId)
{
    const auto lines = [&](const VersionLineTable& table) {
        return ReadCasebook(context, patientId, journalTypeId, table.NamedColumns(QStringLiteral("l")),
                            LineJoin(table.Name(), QStringLiteral("l")), kNewestFirst + QStringLiteral(", l.c_lineno"),
                            table.Layout());
    };
    return {List(context, patientId, journalTypeId), lines(MeasurementItems()), lines(MeasurementValues())};
}

// Collects the stored values of the asked terms over all the casebook's visible measurements,
// oldest first by the item's own date rather than the measurement's.
FacadeDataSet Series(CallContext& context, int patientId, int journalTypeId, const QDateTime& from, const QDateTime& to,
                     const QList<int>& termIds)
{
    // In SQL this comparison also fails for NULL, so items without a text value, such as choice
    // items, give no point.
    QStringList conditions = {QStringLiteral("i.c_termvalue <> ''")};
    QStringList ids;
    for (const int termId : termIds)
        ids << QString::number(termId);
    // IN () is not valid in every database, while IN (NULL) matches nothing: no terms asked gives
    // an empty series, not an error. The ids are integers, so joining them as text yields digits
    // and commas only.
    conditions << QStringLiteral("i.c_termid IN (%1)").arg(ids.isEmpty() ? QStringLiteral("NULL") : ids.join(u','));
    // An invalid date leaves that end of the window open; both bounds include the moment itself.
    if (from.isValid())
        conditions << QStringLiteral("i.c_itemdate >= %1").arg(PrescriptionRows::StoredMoment(from));
    if (to.isValid())
        conditions << QStringLiteral("i.c_itemdate <= %1").arg(PrescriptionRows::StoredMoment(to));
    // The conditions extend the ON clause because ReadCasebook has a fixed WHERE; for an inner
    // join the result is the same. The column aliases go with the fields of SeriesFields.
    return ReadCasebook(context, patientId, journalTypeId,
                        QStringLiteral("i.c_termid AS TermID, i.c_termvalue AS TermValue, i.c_unit AS Unit, "
                                       "i.c_itemdate AS ItemDate"),
                        LineJoin(MeasurementItems().Name(), QStringLiteral("i")) + QStringLiteral(" AND ") +
                            conditions.join(QStringLiteral(" AND ")),
                        QStringLiteral("i.c_itemdate, v.data_row_id, i.c_lineno"), SeriesFields());
}

} // namespace qor::Measurements
