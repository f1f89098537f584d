/*
 * Fills the template tables from a constant list of templates, rows and sources. For each template
 * it finds the casebook types, then writes the group, the type bindings, the rows with their
 * memberships and at last the sources of new rows, because each step needs the ids of the one
 * before. A template whose name already stands in ts_groups is skipped whole, so a second run does
 * not refill it. The inserts go through one DemoWriter, whose count is the result.
 */
#include "TimeSerieDemoData.h"

#include "DemoData.h"
#include "DemoWriter.h"

namespace qor {

namespace {

// One source of a row: an analysis, a keyword term or a growth kind letter.
struct DemoSource {
    // In kTemplates each source sets one of the three pointers; the null ones end up as NULL
    // columns in ts_row_items.
    const char* analysis;
    const char* keyword;
    const char* growth;
};

// A row of one name is one row, a member of every template that lists it; type: 1 height, 2
// weight, 0 none.
struct DemoRow {
    // Rows are looked up by name alone, so "Body weight" under both "Vital signs" and "Growth" is
    // one line of ts_rows.
    const char* name;
    const char* description;
    int type;
    QList<DemoSource> sources;
};

struct DemoTemplate {
    const char* journalType;
    const char* name;
    const char* description;
    QList<DemoRow> rows;
};

// The listing order gives the sort order within a template. A row listed twice takes its
// description, type and sources from the first template that creates it, so keep repeated rows
// alike.
const DemoTemplate kTemplates[] = {
    {"Primary care",
     "Vital signs",
     "Blood pressure, weight and temperature",
     {{"Blood pressure", "Sitting, after five minutes' rest", 0, {{nullptr, "Blood pressure", nullptr}}},
      {"Body weight", "", 2, {{nullptr, "Body weight", nullptr}, {nullptr, nullptr, "W"}}},
      {"Temperature", "", 0, {{nullptr, "Temperature", nullptr}}}}},
    {"Primary care",
     "Blood values",
     "The usual blood tests",
     {{"Hb", "Haemoglobin", 0, {{"B-Hemoglobin", nullptr, nullptr}}},
      {"HbA1c", "Long-term blood sugar", 0, {{"B-HbA1c", nullptr, nullptr}}},
      {"Glucose", "Fasting", 0, {{"P-Glukos", nullptr, nullptr}}},
      {"CRP", "C-reactive protein", 0, {{"P-CRP", nullptr, nullptr}}}}},
    {"Child health",
     "Growth",
     "A child's weight, length and temperature",
     {{"Body weight", "", 2, {{nullptr, "Body weight", nullptr}, {nullptr, nullptr, "W"}}},
      {"Length", "", 1, {{nullptr, nullptr, "L"}}},
      {"Temperature", "", 0, {{nullptr, "Temperature", nullptr}}}}},
};

// A null pointer gives an invalid QVariant, which stands for NULL; an empty text would stay a text
// and count as a value.
QVariant TextOrNull(const char* text)
{
    return text ? QVariant(QString::fromUtf8(text)) : QVariant();
}

class TimeSerieDemo {
public:
    explicit TimeSerieDemo(Database& database) : m_database(database), m_rows(database) {}

    int Add()
    {
        for (const DemoTemplate& demo : kTemplates)
            AddTemplate(demo);
        return m_rows.Added();
    }

private:
    void AddTemplate(const DemoTemplate& demo)
    {
        // Without a casebook type to offer it, the template is not written at all.
        const QList<QVariant> typeIds = CasebookIdsServedBy(m_database, demo.journalType);
        if (typeIds.isEmpty())
            return;
        const QVariantHash key = {{QStringLiteral("name"), QString::fromUtf8(demo.name)},
                                  {QStringLiteral("description"), QString::fromUtf8(demo.description)}};
        // The same hash serves the lookup and the insert, but the lookup compares only the name: a
        // changed description does not make a new template.
        const QString select = QStringLiteral("SELECT group_id FROM ts_groups WHERE name = :name");
        // Leaving here also leaves the bindings, rows and places of an existing template as they
        // are.
        if (!m_rows.Find(select, key).isNull())
            return;
        const QVariant groupId =
            m_rows.Ensure(select, QStringLiteral("INSERT INTO ts_groups (name, description) VALUES (:name, :description)"), key);
        for (const QVariant& typeId : typeIds)
            m_rows.Ensure(QStringLiteral("SELECT group_id FROM ts_journal_type_groups WHERE journal_type_id = :type "
                                         "AND group_id = :group"),
                          QStringLiteral("INSERT INTO ts_journal_type_groups (journal_type_id, group_id) VALUES (:type, :group)"),
                          {{QStringLiteral("type"), typeId}, {QStringLiteral("group"), groupId}});
        // Places count from 0 in listing order: Hb 0, HbA1c 1, Glucose 2, CRP 3.
        int sortOrder = 0;
        for (const DemoRow& row : demo.rows)
            AddMember(groupId, sortOrder++, row);
    }

    void AddMember(const QVariant& groupId, int sortOrder, const DemoRow& row)
    {
        const QString select = QStringLiteral("SELECT row_id FROM ts_rows WHERE name = :name");
        const QVariantHash key = {{QStringLiteral("name"), QString::fromUtf8(row.name)},
                                  {QStringLiteral("description"), QString::fromUtf8(row.description)},
                                  {QStringLiteral("type"), row.type ? QVariant(row.type) : QVariant()}};
        // This must be asked before Ensure runs, since afterwards the row exists in either case.
        const bool known = !m_rows.Find(select, key).isNull();
        const QVariant rowId = m_rows.Ensure(
            select, QStringLiteral("INSERT INTO ts_rows (name, description, row_type) VALUES (:name, :description, :type)"), key);
        m_rows.Ensure(
            QStringLiteral("SELECT row_id FROM ts_group_rows WHERE group_id = :group AND row_id = :row"),
            QStringLiteral("INSERT INTO ts_group_rows (group_id, row_id, sort_order) VALUES (:group, :row, :position)"),
            {{QStringLiteral("group"), groupId}, {QStringLiteral("row"), rowId}, {QStringLiteral("position"), sortOrder}});
        // Only a row created just now gets its sources. When "Growth" follows "Vital signs", "Body
        // weight" is already known and gains only a second membership.
        if (!known)
            for (const DemoSource& source : row.sources)
                AddSource(rowId, source);
    }

    void AddSource(const QVariant& rowId, const DemoSource& source)
    {
        // Stays null for an analysis or growth source, so that keyword_term_id becomes NULL.
        QVariant termId;
        if (source.keyword) {
            termId = m_rows.Find(QStringLiteral("SELECT term_id FROM terms WHERE term_name = :name"),
                                 {{QStringLiteral("name"), QString::fromUtf8(source.keyword)}});
            // A keyword missing from terms drops this source only; the row stays. Going on would
            // insert an item with all three source columns NULL.
            if (termId.isNull())
                return;
        }
        // In SQL a comparison with NULL is never true, so only the source column that is set can
        // find an existing item. For the "W" source of "Body weight" the growth test alone
        // decides, and the row's keyword item does not hide it.
        m_rows.Ensure(QStringLiteral("SELECT item_id FROM ts_row_items WHERE row_id = :row AND "
                                     "(analysis = :analysis OR keyword_term_id = :term OR growth = :growth)"),
                      QStringLiteral("INSERT INTO ts_row_items (row_id, analysis, keyword_term_id, growth) "
                                     "VALUES (:row, :analysis, :term, :growth)"),
                      {{QStringLiteral("row"), rowId},
                       {QStringLiteral("analysis"), TextOrNull(source.analysis)},
                       {QStringLiteral("term"), termId},
                       {QStringLiteral("growth"), TextOrNull(source.growth)}});
    }

    Database& m_database;
    // One writer for the whole run, because Add returns its total.
    DemoWriter m_rows;
};

} // namespace

int AddTimeSerieDemoData(Database& database)
{
    return TimeSerieDemo(database).Add();
}

} // namespace qor
