/*
 * Reads a patient's lab, growth, keyword and measurement values and returns them in one common
 * column layout, ValueFields. The public operations first parse the list they are given, then
 * check access to the casebook type, and only then query. Each reader hands its columns, joins and
 * date expression to a ValueQuery, which adds the rules common to them: newest version, not
 * deleted, the unit's access, privacy and the date window. Series picks values through the rows of
 * templates; Lab and Measurements pick them by the names or term ids in the call.
 */
#include "TimeSerieValues.h"

#include "CallContext.h"
#include "DataSet.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

#include <QRegularExpression>

#include <functional>
#include <QXmlStreamReader>

namespace qor::TimeSerieValues {

namespace {

using namespace TimeSerieFacade;

constexpr int kInvalidTemplateListCode = 550;
constexpr int kInvalidItemListCode = 551;

// A set with the value columns and no rows. It serves as the target that AppendAll fills and as
// the answer where there is nothing to read, so the caller finds the same columns either way.
FacadeDataSet EmptyValues()
{
    auto values = std::make_unique<DataSet>();
    for (const FieldDef& def : ValueFields())
        values->AddFieldDef(def);
    return values;
}

// The date window: from the start of From (none when null) to the end of To (none when null).
struct DateWindow {
    // An invalid QDate leaves its side of the window open.
    QDate from;
    QDate to;
};

// A value query over the newest versions of the patient's rows of one table ("v") that the
// caller may see: every casebook type the caller's unit reads, private rows only in their unit.
class ValueQuery {
public:
    // select: the value columns; joins: what follows the row table; date: the value's date column.
    ValueQuery(CallContext& context, const QString& select, const QString& table, const QString& joins, const QString& date)
        : m_context(context), m_select(select), m_table(table), m_joins(joins), m_date(date)
    {
    }

    // A further condition with its bound values; the text holds no input.
    ValueQuery& Where(const QString& condition, const QVariantHash& bindings = {})
    {
        // Conditions are joined with AND. A binding of the same name replaces the earlier one, so
        // names must differ between calls; unit, patient, from and until are taken by Read. The
        // bindings may also serve a name in the joins, as :group does.
        m_conditions << condition;
        m_bindings.insert(bindings);
        return *this;
    }

    // Adds the window to the stored conditions, so a ValueQuery is good for one Read.
    FacadeDataSet Read(int patientId, const DateWindow& window, const QString& order)
    {
        if (window.from.isValid())
            Where(m_date + QStringLiteral(" >= :from"), {{QStringLiteral("from"), window.from.startOfDay()}});
        // The end is exclusive at the next midnight: a To of 14 December becomes "before 15
        // December 00:00", which keeps a value from the evening of the 14th.
        if (window.to.isValid())
            Where(m_date + QStringLiteral(" < :until"), {{QStringLiteral("until"), window.to.addDays(1).startOfDay()}});
        // The join to data_rows keeps only the version recorded as newest; without it each older
        // version would give its values again. A private row of another unit is left out even when
        // the unit reads its casebook type. Once a window side is set, a value with no date drops
        // out, since a comparison with NULL is not true. The inserted parts are SQL text from this
        // code, while input arrives through bindings.
        SqlQuery query(m_context.Db(),
                       QStringLiteral("SELECT %1 FROM %2 v "
                                      "JOIN data_rows h ON h.data_row_id = v.data_row_id AND h.newest_version = v.version "
                                      "JOIN journal_type_access a ON a.unit_id = :unit "
                                      "AND a.journal_type_id = v.journal_type_id AND a.access_level > 0 %3 "
                                      "WHERE v.patient_id = :patient AND NOT v.deleted "
                                      "AND (NOT v.is_private OR v.unit_id = :unit)%4 ORDER BY %5")
                           .arg(m_select, m_table, m_joins,
                                m_conditions.isEmpty() ? QString()
                                                       : QStringLiteral(" AND ") + m_conditions.join(QStringLiteral(" AND ")),
                                order));
        query.Bind(QStringLiteral("unit"), m_context.CurrentSession().unitId).Bind(QStringLiteral("patient"), patientId);
        // These cover the names in the added conditions as well as those in the joins.
        for (auto binding = m_bindings.cbegin(); binding != m_bindings.cend(); ++binding)
            query.Bind(binding.key(), binding.value());
        return ExecToDataSet(query, ValueFields());
    }

private:
    // Held by reference, so the query must not outlive the call that it serves.
    CallContext& m_context;
    QString m_select;
    QString m_table;
    QString m_joins;
    QString m_date;
    QStringList m_conditions;
    QVariantHash m_bindings;
};

// ":p0,:p1,..." for the values, each bound under its name in bindings.
QString Placeholders(const QString& prefix, const QVariantList& values, QVariantHash& bindings)
{
    // With prefix "a" and the values CRP and Hb the text is ":a0,:a1" and the bindings are a0 =
    // CRP and a1 = Hb. An empty list would give "IN ()", which PostgreSQL rejects, so both callers
    // deal with that case beforehand.
    QStringList placeholders;
    for (int index = 0; index < values.size(); ++index) {
        placeholders << u':' + prefix + QString::number(index);
        bindings.insert(prefix + QString::number(index), values[index]);
    }
    return placeholders.join(u',');
}

// Continues a join that has already brought in ts_row_items as s, and needs :group bound. The
// group condition matters because rows are shared: without it a value would come once for every
// template that lists the row.
const QString kTemplateRowJoin = QStringLiteral("JOIN ts_group_rows r ON r.row_id = s.row_id AND r.group_id = :group");

// The casebook notes' keyword values that a row of the template takes.
FacadeDataSet KeywordValues(CallContext& context, int patientId, int groupId, const DateWindow& window)
{
    // A keyword belongs to one version of its note, hence the join on both id and version. The
    // constants fill columns that keywords have no data for. Empty and NULL values fail the
    // condition and are left out. A value comes once for each item of the template that names its
    // term.
    return ValueQuery(context,
                      QStringLiteral("k.term_name AS Item, 0 AS ItemComment, FALSE AS Pathological, "
                                     "k.term_value AS Value, r.group_id AS GroupId, r.row_id AS RowId, 0 AS ItemExt, "
                                     "v.data_date AS ItemDate, v.data_row_id AS DataRowId, %1 AS Type, "
                                     "v.journal_type_id AS JournalTypeId, NULL AS Unit, NULL AS Range")
                          .arg(int(TimeSerieValueType::Keyword)),
                      QStringLiteral("casebook_note_rows"),
                      QStringLiteral("JOIN casebook_note_keywords k ON k.data_row_id = v.data_row_id "
                                     "AND k.version = v.version JOIN ts_row_items s ON s.keyword_term_id = k.term_id ") +
                          kTemplateRowJoin,
                      QStringLiteral("v.data_date"))
        .Where(QStringLiteral("k.term_value <> ''"), {{QStringLiteral("group"), groupId}})
        .Read(patientId, window, QStringLiteral("v.data_date, v.data_row_id, k.sort_order"));
}

// The lines of the lab results, dated by their sample; rowColumns: GroupId and RowId; rowJoin:
// how a line finds its template row (none for the ad-hoc sets).
ValueQuery LabValueQuery(CallContext& context, const QString& rowColumns, const QString& rowJoin)
{
    // The sample group is an outer join, so a line without one is kept and dated by its result row
    // instead. The same COALESCE stands in the column, the window and kLabOrder; they must change
    // together, or values would be filtered or sorted by another date than the one shown.
    // ItemComment and ItemExt are flags, 1 when there is a comment or an extended result to fetch.
    return ValueQuery(context,
                      QStringLiteral("l.c_analysis AS Item, CASE WHEN l.c_analysiscomment IS NULL OR "
                                     "l.c_analysiscomment = '' THEN 0 ELSE 1 END AS ItemComment, "
                                     "l.c_pathological AS Pathological, l.c_result AS Value, %1, "
                                     "CASE WHEN l.c_resultextid IS NULL AND (l.c_resulttext IS NULL OR "
                                     "l.c_resulttext = '') THEN 0 ELSE 1 END AS ItemExt, "
                                     "COALESCE(g.c_sampletime, v.data_date) AS ItemDate, v.data_row_id AS DataRowId, "
                                     "%2 AS Type, v.journal_type_id AS JournalTypeId, l.c_unit AS Unit, "
                                     "l.c_range AS Range")
                          .arg(rowColumns)
                          .arg(int(TimeSerieValueType::Lab)),
                      QStringLiteral("lab_results"),
                      QStringLiteral("JOIN lab_result_lines l ON l.data_row_id = v.data_row_id AND l.version = v.version "
                                     "LEFT JOIN lab_result_groups g ON g.data_row_id = l.data_row_id "
                                     "AND g.version = l.version AND g.c_groupid = l.c_groupid ") +
                          rowJoin,
                      QStringLiteral("COALESCE(g.c_sampletime, v.data_date)"));
}

// Uses the aliases v, g and l of LabValueQuery, so it fits only queries built there.
const QString kLabOrder = QStringLiteral("COALESCE(g.c_sampletime, v.data_date), v.data_row_id, l.c_lineno");

FacadeDataSet TemplateLabValues(CallContext& context, int patientId, int groupId, const DateWindow& window)
{
    // A line finds its row by the exact analysis name. Lines without a result are left out here,
    // while AdHocLabValues keeps them.
    return LabValueQuery(context, QStringLiteral("r.group_id AS GroupId, r.row_id AS RowId"),
                         QStringLiteral("JOIN ts_row_items s ON s.analysis = l.c_analysis ") + kTemplateRowJoin)
        .Where(QStringLiteral("l.c_result IS NOT NULL"), {{QStringLiteral("group"), groupId}})
        .Read(patientId, window, kLabOrder);
}

// Every analysis when names is empty, else those named.
FacadeDataSet AdHocLabValues(CallContext& context, int patientId, const QStringList& names, const DateWindow& window)
{
    // No template takes part, so there is no row join and both ids are 0.
    ValueQuery query = LabValueQuery(context, QStringLiteral("0 AS GroupId, 0 AS RowId"), QString());
    if (!names.isEmpty()) {
        // Placeholders fills this hash while the arguments of Where are being worked out. Where
        // takes it by reference and reads it only inside, so the order of the arguments does not
        // matter.
        QVariantHash bindings;
        query.Where(
            QStringLiteral("l.c_analysis IN (%1)").arg(Placeholders(QStringLiteral("a"), {names.begin(), names.end()}, bindings)),
            bindings);
    }
    return query.Read(patientId, window, kLabOrder);
}

// The measured values of the terms, dated by their item; each value's RowId is its term id.
FacadeDataSet MeasurementValues(CallContext& context, int patientId, const QStringList& termIds, const DateWindow& window)
{
    QVariantList ids;
    // Measurements has already matched each text as a whole number with optional blanks, so " 12 "
    // becomes 12.
    for (const QString& termId : termIds)
        ids << termId.trimmed().toInt();
    QVariantHash bindings;
    const QString placeholders = Placeholders(QStringLiteral("t"), ids, bindings);
    // The window applies to each item's own date, so one measurement row may have items both
    // inside and outside it. Empty and NULL values are left out.
    return ValueQuery(context,
                      QStringLiteral("i.c_termname AS Item, CASE WHEN i.c_comment IS NULL OR i.c_comment = '' THEN 0 "
                                     "ELSE 1 END AS ItemComment, i.c_deviation AS Pathological, i.c_termvalue AS Value, "
                                     "0 AS GroupId, i.c_termid AS RowId, 0 AS ItemExt, i.c_itemdate AS ItemDate, "
                                     "v.data_row_id AS DataRowId, %1 AS Type, v.journal_type_id AS JournalTypeId, "
                                     "i.c_unit AS Unit, NULL AS Range")
                          .arg(int(TimeSerieValueType::Measurement)),
                      QStringLiteral("measurement_rows"),
                      QStringLiteral("JOIN measurement_items i ON i.data_row_id = v.data_row_id AND i.version = v.version"),
                      QStringLiteral("i.c_itemdate"))
        .Where(QStringLiteral("i.c_termvalue <> '' AND i.c_termid IN (%1)").arg(placeholders), bindings)
        .Read(patientId, window, QStringLiteral("i.c_itemdate, v.data_row_id, i.c_lineno"));
}

// A growth kind a template row may take, by its source letter: its value type, its name and the
// growth row's column of the measure (none for the BMI, computed from weight and height).
struct GrowthKind {
    // Compared with the upper-cased first letter of a source's growth column.
    const char* letter;
    TimeSerieValueType type;
    const char* item;
    // Goes into the SQL text as a column name, so it may only come from the table below; null
    // sends GrowthValue to the BMI formula.
    const char* column;
};

// The item name, value and type expressions are all built from this table, so a kind is added or
// changed here in one place. A letter not listed matches no branch and gives no value.
const GrowthKind kGrowthKinds[] = {
    {"L", TimeSerieValueType::GrowthLength, "Length", "m_height"},
    {"W", TimeSerieValueType::GrowthWeight, "Weight", "m_weight"},
    {"H", TimeSerieValueType::GrowthHead, "Head", "m_headcirc"},
    {"B", TimeSerieValueType::GrowthBmi, "BMI", nullptr},
};

// A measure of the growth row in its units (the rows keep ten-thousandths).
QString GrowthMeasure(const char* column)
{
    // The cast comes before the division so that decimals survive: a stored 655000 gives 65.5,
    // where whole-number division would give 65.
    return QStringLiteral("CAST(v.%1 AS DOUBLE PRECISION) / 10000").arg(QLatin1String(column));
}

QString GrowthValue(const GrowthKind& kind)
{
    if (kind.column)
        return GrowthMeasure(kind.column);
    // The height is in centimetres after scaling. A stored height of 1700000 is 170 cm or 1.7 m
    // and a weight of 650000 is 65, so the BMI is 65 / (1.7 * 1.7), about 22.5.
    const QString metres = QStringLiteral("(%1 / 100)").arg(GrowthMeasure("m_height"));
    // The CASE has no ELSE: a height that is zero, negative or missing gives NULL instead of a
    // division by zero, and a missing weight gives NULL as well.
    return QStringLiteral("CASE WHEN v.m_height > 0 THEN %1 / (%2 * %2) END").arg(GrowthMeasure("m_weight"), metres);
}

// "CASE <letter of the row source> WHEN 'L' THEN <of L> ... END", the part of each kind given.
QString ByGrowthKind(const std::function<QString(const GrowthKind&)>& part)
{
    // Only the first letter counts, in either case, so "w" is read as W.
    QString text = QStringLiteral("CASE UPPER(SUBSTR(s.growth, 1, 1))");
    for (const GrowthKind& kind : kGrowthKinds)
        text += QStringLiteral(" WHEN '%1' THEN %2").arg(QLatin1String(kind.letter), part(kind));
    return text + QStringLiteral(" END");
}

// The growth rows' measures that the rows of the template take, by their source's letter; a row
// without that measure gives no value.
FacadeDataSet GrowthValues(CallContext& context, int patientId, int groupId, const DateWindow& window)
{
    // Kept as text because it is needed twice, as the Value column and in the condition that drops
    // NULL; a WHERE clause cannot use the column's alias.
    const QString value = ByGrowthKind(GrowthValue);
    // Each growth row is paired with every growth item of the template. With items L and W, a row
    // that has both measures gives two lines, one for Length and one for Weight; without a weight
    // it gives only the first. Name, value and type each choose their branch by the letter of the
    // same item, so they agree.
    return ValueQuery(context,
                      QStringLiteral("%1 AS Item, 0 AS ItemComment, FALSE AS Pathological, %2 AS Value, "
                                     "r.group_id AS GroupId, r.row_id AS RowId, 0 AS ItemExt, v.data_date AS ItemDate, "
                                     "v.data_row_id AS DataRowId, %3 AS Type, v.journal_type_id AS JournalTypeId, "
                                     "NULL AS Unit, NULL AS Range")
                          .arg(ByGrowthKind([](const GrowthKind& kind) { return u'\'' + QLatin1String(kind.item) + u'\''; }),
                               value, ByGrowthKind([](const GrowthKind& kind) { return QString::number(int(kind.type)); })),
                      QStringLiteral("growth_rows"),
                      QStringLiteral("JOIN ts_row_items s ON s.growth IS NOT NULL ") + kTemplateRowJoin,
                      QStringLiteral("v.data_date"))
        .Where(value + QStringLiteral(" IS NOT NULL"), {{QStringLiteral("group"), groupId}})
        .Read(patientId, window, QStringLiteral("v.data_date, v.data_row_id, r.row_id"));
}

// Copies by field position, not by name, so both sets must have the ValueFields layout. The source
// set is left at its end.
void AppendAll(DataSet& into, DataSet& from)
{
    for (from.First(); !from.Eof(); from.Next()) {
        into.Append();
        for (int index = 0; index < from.FieldCount(); ++index)
            into.FieldByIndex(index).SetValue(from.FieldByIndex(index).Value());
        into.Post();
    }
}

} // namespace

std::optional<QList<int>> ParseGroupIds(const QString& text)
{
    // The list must begin and end with a comma: ",12,7," gives 12 and 7, "," alone is an empty
    // list, and "12,7" is refused.
    static const QRegularExpression form(QStringLiteral("^,(-?\\d+,)*$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    QList<int> ids;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // The pattern does not limit the number of digits, so a number too large for int fails
        // here and the whole list is refused.
        bool ok = false;
        ids << part.toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return ids;
}

std::optional<QStringList> ParseElementRun(const QString& text, const QString& elementName)
{
    // A run of sibling elements is no XML document by itself, so it gets one root around it:
    // "<a>CRP</a><a>Hb</a>" gives CRP and Hb, and an empty text gives an empty list.
    QXmlStreamReader reader(QStringLiteral("<R>%1</R>").arg(text));
    // Steps into the root, so that the loop below reads its children.
    reader.readNextStartElement();
    QStringList texts;
    while (reader.readNextStartElement()) {
        if (reader.name() != elementName)
            return std::nullopt;
        // Reads up to the closing tag, which lets the next round find the sibling. A nested
        // element sets the reader's error, which ends the loop.
        texts << reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    }
    // The loop stops in the same way at the proper end and at broken XML; only this test tells
    // them apart.
    if (reader.hasError())
        return std::nullopt;
    return texts;
}

SeriesValues Series(CallContext& context, int patientId, int journalTypeId, const QString& groupIds, const QDate& from,
                    const QDate& to)
{
    const std::optional<QList<int>> ids = ParseGroupIds(groupIds);
    if (!ids)
        throw FacadeError(kInvalidTemplateListCode);
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    FacadeDataSet lab = EmptyValues();
    FacadeDataSet growth = EmptyValues();
    FacadeDataSet keywords = EmptyValues();
    // The pattern lets zero and negative ids through, and they are passed over here: ",-1,5,"
    // reads template 5 alone. Values stand template by template, so dates are ordered within one
    // template only, and an id given twice gives its values twice.
    for (const int groupId : *ids)
        if (groupId > 0) {
            AppendAll(*lab, *TemplateLabValues(context, patientId, groupId, {from, to}));
            AppendAll(*growth, *GrowthValues(context, patientId, groupId, {from, to}));
            AppendAll(*keywords, *KeywordValues(context, patientId, groupId, {from, to}));
        }
    // Runs after the last Append, for the three sets filled by hand above.
    for (DataSet* values : {lab.get(), growth.get(), keywords.get()})
        values->AcceptChanges();
    // The order must follow the members of SeriesValues. The second set has its columns but no
    // rows, as no reader above fills it.
    return {std::move(lab), EmptyValues(), std::move(growth), std::move(keywords)};
}

FacadeDataSet Lab(CallContext& context, int patientId, int journalTypeId, const QDate& from, const QDate& to,
                  const QString& analyses)
{
    // An empty text parses to an empty list, which AdHocLabValues takes as every analysis; only
    // malformed text or another element raises the error.
    const std::optional<QStringList> names = ParseElementRun(analyses, QStringLiteral("a"));
    if (!names)
        throw FacadeError(kInvalidItemListCode);
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    return AdHocLabValues(context, patientId, *names, {from, to});
}

FacadeDataSet Measurements(CallContext& context, int patientId, int journalTypeId, const QDate& from, const QDate& to,
                           const QString& terms)
{
    const std::optional<QStringList> termIds = ParseElementRun(terms, QStringLiteral("i"));
    static const QRegularExpression number(QStringLiteral("^\\s*-?\\d+\\s*$"));
    // The missing list is tested first, so any_of runs only on a parsed one. One id that is not a
    // whole number refuses the entire list.
    if (!termIds || std::any_of(termIds->begin(), termIds->end(), [](const QString& id) { return !number.match(id).hasMatch(); }))
        throw FacadeError(kInvalidItemListCode);
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // Unlike in Lab, an empty list here means no terms and not all of them. The access check
    // stands before it, so a caller without the right is refused even with an empty list.
    if (termIds->isEmpty())
        return EmptyValues();
    return MeasurementValues(context, patientId, *termIds, {from, to});
}

} // namespace qor::TimeSerieValues
