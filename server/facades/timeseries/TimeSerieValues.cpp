/*
 * Answers three reads of time series values, with rows laid out as ValueFields gives them. Series
 * fills the last of its four sets with keywords from casebook notes, template by template; its
 * other three sets, and the results of Lab and Measurements, have the fields but no rows. Each of
 * the three parses its list argument first, then requires read access to the journal type, and
 * only then builds a result, so a malformed list is reported ahead of a missing right.
 */
#include "TimeSerieValues.h"

#include "CallContext.h"
#include "DataSet.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace qor::TimeSerieValues {

namespace {

using namespace TimeSerieFacade;

constexpr int kInvalidTemplateListCode = 550;
constexpr int kInvalidItemListCode = 551;

FacadeDataSet EmptyValues()
{
    auto values = std::make_unique<DataSet>();
    for (const FieldDef& def : ValueFields())
        values->AddFieldDef(def);
    return values;
}

// The date window as bound values: from the start of From (none when null) to the end of To.
struct DateWindow {
    // An invalid date leaves its side of the window open.
    QDate from;
    QDate to;

    // Tests the same two dates as Bind, so that a placeholder stands in the text exactly when a
    // value is bound for it. Change the two methods together.
    QString Condition() const
    {
        QString condition;
        if (from.isValid())
            condition += QStringLiteral(" AND v.data_date >= :from");
        if (to.isValid())
            condition += QStringLiteral(" AND v.data_date < :until");
        return condition;
    }

    void Bind(SqlQuery& query) const
    {
        if (from.isValid())
            query.Bind(QStringLiteral("from"), from.startOfDay());
        // The bound is the start of the day after, and Condition compares with less-than: a window
        // to 5 March binds 6 March 00:00, so a note of 23:59 on the 5th is still inside.
        if (to.isValid())
            query.Bind(QStringLiteral("until"), to.addDays(1).startOfDay());
    }
};

// The newest versions of the patient's casebook notes the caller may see, with the keyword
// values that a row of the template takes.
FacadeDataSet KeywordValues(CallContext& context, int patientId, int groupId, const DateWindow& window)
{
    // Access is settled row by row through the unit's level for the note's own journal type, so
    // notes of several journal types can come back. A private note is left out unless it belongs
    // to the session's unit. A term that is the source of two rows in the template gives one
    // result row for each. The column aliases are the names that ValueFields is matched against.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT k.term_name AS Item, 0 AS ItemComment, FALSE AS Pathological, "
                                  "k.term_value AS Value, r.group_id AS GroupId, r.row_id AS RowId, 0 AS ItemExt, "
                                  "v.data_date AS ItemDate, v.data_row_id AS DataRowId, %1 AS Type, "
                                  "v.journal_type_id AS JournalTypeId, NULL AS Unit, NULL AS Range "
                                  "FROM casebook_note_rows v "
                                  "JOIN data_rows h ON h.data_row_id = v.data_row_id AND h.newest_version = v.version "
                                  "JOIN journal_type_access a ON a.unit_id = :unit AND a.journal_type_id = v.journal_type_id "
                                  "AND a.access_level > 0 "
                                  "JOIN casebook_note_keywords k ON k.data_row_id = v.data_row_id AND k.version = v.version "
                                  "JOIN ts_row_sources s ON s.keyword_term_id = k.term_id "
                                  "JOIN ts_template_rows r ON r.row_id = s.row_id AND r.group_id = :group "
                                  "WHERE v.patient_id = :patient AND NOT v.deleted "
                                  "AND (NOT v.is_private OR v.unit_id = :unit) AND k.term_value <> ''%2 "
                                  "ORDER BY v.data_date, v.data_row_id, k.sort_order")
                       .arg(int(TimeSerieValueType::Keyword))
                       .arg(window.Condition()));
    query.Bind(QStringLiteral("unit"), context.CurrentSession().unitId)
        .Bind(QStringLiteral("group"), groupId)
        .Bind(QStringLiteral("patient"), patientId);
    window.Bind(query);
    return ExecToDataSet(query, ValueFields());
}

// Copies by field position, so both sets need the same fields in the same order; here both are
// built from ValueFields. Walking the source moves its cursor to the end, which is why it is not
// const.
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

// Takes a list with a comma at both ends: ",12,-3," gives 12 and -3, a single comma gives an empty
// list, and "12,13" gives nullopt.
std::optional<QList<int>> ParseGroupIds(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^,(-?\\d+,)*$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    QList<int> ids;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // The pattern does not bound the number of digits, so ",3000000000," matches it but
        // overflows an int; toInt reports that and the whole list is refused.
        bool ok = false;
        ids << part.toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return ids;
}

// Reads a run of sibling elements that has no root of its own, hence the wrapping R element. Two
// elements of the right name holding 5 and 7 give the list 5, 7; a run with no elements gives an
// empty list, and one element of another name refuses the whole text.
std::optional<QStringList> ParseElementRun(const QString& text, const QString& elementName)
{
    QXmlStreamReader reader(QStringLiteral("<R>%1</R>").arg(text));
    // Steps into the wrapping element, so that the loop below visits its children.
    reader.readNextStartElement();
    QStringList texts;
    while (reader.readNextStartElement()) {
        if (reader.name() != elementName)
            return std::nullopt;
        texts << reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    }
    // The loop also stops at malformed XML and after an element with a nested one. Without this
    // check the texts read up to that point would pass for the whole list.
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
    FacadeDataSet keywords = EmptyValues();
    // Zero and negative ids are accepted by the parser but skipped here: ",-1,7," reads template 7
    // alone. Rows are ordered by date within a template, not across templates, and a template
    // listed twice contributes its rows twice.
    for (const int groupId : *ids)
        if (groupId > 0) {
            const FacadeDataSet ofTemplate = KeywordValues(context, patientId, groupId, {from, to});
            AppendAll(*keywords, *ofTemplate);
        }
    keywords->AcceptChanges();
    return {EmptyValues(), EmptyValues(), EmptyValues(), std::move(keywords)};
}

FacadeDataSet Lab(CallContext& context, int, int journalTypeId, const QDate&, const QDate&, const QString& analyses)
{
    // Checks the form of the list alone: the elements must be named "a", while their texts may be
    // anything.
    if (!ParseElementRun(analyses, QStringLiteral("a")))
        throw FacadeError(kInvalidItemListCode);
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    return EmptyValues();
}

FacadeDataSet Measurements(CallContext& context, int, int journalTypeId, const QDate&, const QDate&, const QString& terms)
{
    const std::optional<QStringList> termIds = ParseElementRun(terms, QStringLiteral("i"));
    static const QRegularExpression number(QStringLiteral("^\\s*-?\\d+\\s*$"));
    // The test for nullopt must come first, since the iterators need a list. Blanks around a
    // number are allowed, so " 12 " passes, while "12a" or an element without digits refuses the
    // call. The pattern is static, which lets the lambda use it without a capture.
    if (!termIds || std::any_of(termIds->begin(), termIds->end(),
                                [](const QString& id) { return !number.match(id).hasMatch(); }))
        throw FacadeError(kInvalidItemListCode);
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    return EmptyValues();
}

} // namespace qor::TimeSerieValues
