#include "TimeSerieDemoData.h"

#include "DemoWriter.h"

namespace qor {

namespace {

// One source of a row: an analysis, a keyword term or a growth kind letter.
struct DemoSource {
    const char* analysis;
    const char* keyword;
    const char* growth;
};

struct DemoRow {
    const char* name;
    const char* description;
    QList<DemoSource> sources;
};

struct DemoTemplate {
    const char* journalType;
    const char* name;
    QList<DemoRow> rows;
};

const DemoTemplate kTemplates[] = {
    {"Primary care", "Vital signs",
     {{"Blood pressure", "Sitting, after five minutes' rest", {{nullptr, "Blood pressure", nullptr}}},
      {"Body weight", "", {{nullptr, "Body weight", nullptr}, {nullptr, nullptr, "W"}}},
      {"Temperature", "", {{nullptr, "Temperature", nullptr}}}}},
    {"Primary care", "Blood values",
     {{"Hb", "Haemoglobin", {{"B-Hemoglobin", nullptr, nullptr}}},
      {"HbA1c", "Long-term blood sugar", {{"B-HbA1c", nullptr, nullptr}}},
      {"Glucose", "Fasting", {{"P-Glukos", nullptr, nullptr}}},
      {"CRP", "C-reactive protein", {{"P-CRP", nullptr, nullptr}}}}},
    {"Child health", "Growth",
     {{"Body weight", "", {{nullptr, "Body weight", nullptr}, {nullptr, nullptr, "W"}}},
      {"Length", "", {{nullptr, nullptr, "L"}}},
      {"Temperature", "", {{nullptr, "Temperature", nullptr}}}}},
};

QVariant TextOrNull(const char* text)
{
    return text ? QVariant(QString::fromUtf8(text)) : QVariant();
}

class TimeSerieDemo {
public:
    explicit TimeSerieDemo(Database& database) : m_rows(database) {}

    int Add()
    {
        for (const DemoTemplate& demo : kTemplates)
            AddTemplate(demo);
        return m_rows.Added();
    }

private:
    void AddTemplate(const DemoTemplate& demo)
    {
        const QVariant typeId = m_rows.Find(QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = :name"),
                                            {{QStringLiteral("name"), QString::fromUtf8(demo.journalType)}});
        if (typeId.isNull())
            return;
        const QVariantHash key = {{QStringLiteral("type"), typeId}, {QStringLiteral("name"), QString::fromUtf8(demo.name)}};
        const QString select = QStringLiteral("SELECT group_id FROM ts_templates WHERE journal_type_id = :type AND name = :name");
        if (!m_rows.Find(select, key).isNull())
            return;
        const QVariant groupId = m_rows.Ensure(
            select, QStringLiteral("INSERT INTO ts_templates (journal_type_id, name) VALUES (:type, :name)"), key);
        int sortOrder = 0;
        for (const DemoRow& row : demo.rows)
            AddRow(groupId, sortOrder++, row);
    }

    void AddRow(const QVariant& groupId, int sortOrder, const DemoRow& row)
    {
        const QVariantHash key = {{QStringLiteral("group"), groupId},
                                  {QStringLiteral("position"), sortOrder},
                                  {QStringLiteral("name"), QString::fromUtf8(row.name)},
                                  {QStringLiteral("description"), QString::fromUtf8(row.description)}};
        const QVariant rowId = m_rows.Ensure(
            QStringLiteral("SELECT row_id FROM ts_template_rows WHERE group_id = :group AND sort_order = :position"),
            QStringLiteral("INSERT INTO ts_template_rows (group_id, sort_order, row_name, row_description) "
                           "VALUES (:group, :position, :name, :description)"),
            key);
        for (const DemoSource& source : row.sources)
            AddSource(rowId, source);
    }

    void AddSource(const QVariant& rowId, const DemoSource& source)
    {
        QVariant termId;
        if (source.keyword) {
            termId = m_rows.Find(QStringLiteral("SELECT term_id FROM terms WHERE term_name = :name"),
                                 {{QStringLiteral("name"), QString::fromUtf8(source.keyword)}});
            if (termId.isNull())
                return;
        }
        m_rows.Ensure(QStringLiteral("SELECT source_id FROM ts_row_sources WHERE row_id = :row AND "
                                     "(analysis = :analysis OR keyword_term_id = :term OR growth = :growth)"),
                      QStringLiteral("INSERT INTO ts_row_sources (row_id, analysis, keyword_term_id, growth) "
                                     "VALUES (:row, :analysis, :term, :growth)"),
                      {{QStringLiteral("row"), rowId},
                       {QStringLiteral("analysis"), TextOrNull(source.analysis)},
                       {QStringLiteral("term"), termId},
                       {QStringLiteral("growth"), TextOrNull(source.growth)}});
    }

    DemoWriter m_rows;
};

} // namespace

int AddTimeSerieDemoData(Database& database)
{
    return TimeSerieDemo(database).Add();
}

} // namespace qor
