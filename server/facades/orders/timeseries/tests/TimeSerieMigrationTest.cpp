/*
 * Tests the migration that turns templates with rows of their own into groups that share rows. The
 * fixture first builds the schema without that migration, the test fills the old tables by hand,
 * and then the full list is run so that the missing step works on existing data. Insert and Rows
 * are the helpers for writing old rows and reading new ones as text. The order matters: the old
 * rows must be in place before RunMigrations is called.
 */
#include "Migrations.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TimeSerieDemoFixture.h"
#include "TimeSerieSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// The time series before rows were shared, on an empty installation: templates of one casebook
// type each, rows of one template each.
class TimeSerieSharedRowsMigrationTest : public test::TimeSerieDemoTest {
protected:
    QList<Migration> Migrations() const override
    {
        // The base version is named explicitly, since an unqualified call would call this override
        // again without end.
        QList<Migration> migrations = TimeSerieDemoTest::Migrations();
        // Area and version are both compared, because a version number alone could also match a
        // migration of another area.
        migrations.removeIf([](const Migration& migration) {
            return migration.area == kTimeSerieSchemaArea && migration.version == kTimeSerieSharedRowsVersion;
        });
        return migrations;
    }

    // Skips the SetUp of TimeSerieDemoTest, which adds demo rows and looks up a template in
    // ts_groups. The tables stay empty, so the exact comparisons below hold, and the inherited id
    // members stay 0.
    void SetUp() override { EmbeddedFacadeTest::SetUp(); }

    // Binds the values by position, counting from 0, and returns the first column of the result.
    // The statement therefore needs a RETURNING clause to give back the new key. A default
    // QVariant() stands for NULL.
    QVariant Insert(const QString& sql, const QVariantList& values)
    {
        SqlQuery query(Db(), sql);
        for (int index = 0; index < values.size(); ++index)
            query.Bind(index, values[index]);
        return query.ExecScalar();
    }

    // The rows of the select, their columns joined by "|".
    QStringList Rows(const QString& sql, int columnCount)
    {
        SqlQuery query(Db(), sql);
        query.Exec();
        QStringList rows;
        while (query.Next()) {
            QStringList columns;
            // A NULL column becomes empty text, so it shows as nothing between two bars.
            for (int column = 0; column < columnCount; ++column)
                columns << query.Value(column).toString();
            rows << columns.join(u'|');
        }
        return rows;
    }
};

TEST_P(TimeSerieSharedRowsMigrationTest, TemplatesBecomeBindingsAndTemplateRowsBecomeMembers)
{
    const QVariant type = test::CoreRows(Db()).AddJournalType(QStringLiteral("Care"));
    // The old sources name a measurement by text and the new ones by term id. This term is what
    // "Weight" can be resolved to; "Gone" gets no term on purpose.
    const QVariant term =
        Insert(QStringLiteral("INSERT INTO terms (term_name, active) VALUES ('Weight', TRUE) RETURNING term_id"), {});
    const QVariant group = Insert(QStringLiteral("INSERT INTO ts_templates (journal_type_id, name) VALUES (?, 'Old') "
                                                 "RETURNING group_id"),
                                  {type});
    // This row is inserted first but sorts last, 3 against 1 for the next one, so key order and
    // sort order differ and the check below can tell them apart.
    const QVariant first = Insert(QStringLiteral("INSERT INTO ts_template_rows (group_id, sort_order, row_name, row_description) "
                                                 "VALUES (?, 3, 'Weight', 'kg') RETURNING row_id"),
                                  {group});
    const QVariant second = Insert(QStringLiteral("INSERT INTO ts_template_rows (group_id, sort_order, row_name) "
                                                  "VALUES (?, 1, 'Hb') RETURNING row_id"),
                                   {group});
    // Five sources, each with one of the four columns filled: three for the first row and two for
    // the second.
    for (const auto& [row, analysis, measurement, keyword, growth] :
         {std::tuple{first, QVariant(), QVariant(), term, QVariant()},
          std::tuple{first, QVariant(), QVariant(), QVariant(), QVariant("W")},
          std::tuple{first, QVariant(), QVariant("Weight"), QVariant(), QVariant()},
          std::tuple{second, QVariant("B-Hb"), QVariant(), QVariant(), QVariant()},
          std::tuple{second, QVariant(), QVariant("Gone"), QVariant(), QVariant()}})
        Insert(QStringLiteral("INSERT INTO ts_row_sources (row_id, analysis, measurement_item_name, keyword_term_id, growth) "
                              "VALUES (?, ?, ?, ?, ?) RETURNING source_id"),
               {row, analysis, measurement, keyword, growth});

    // The full list differs from the one already run by the removed migration alone, so exactly
    // one is applied.
    EXPECT_EQ(RunMigrations(Db(), TimeSerieDemoTest::Migrations()), 1);

    // Key and name are kept, the missing description is empty between the bars, and the group is
    // active.
    EXPECT_EQ(Rows(QStringLiteral("SELECT group_id, name, description, CASE WHEN active THEN 'active' END FROM ts_groups"), 4),
              QStringList({QStringLiteral("%1|Old||active").arg(group.toInt())}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT journal_type_id, group_id FROM ts_journal_type_groups"), 2),
              QStringList({QStringLiteral("%1|%2").arg(type.toInt()).arg(group.toInt())}));
    // The members come by sort order, so "Hb" with 1 precedes "Weight" with 3 although its key is
    // newer.
    EXPECT_EQ(Rows(QStringLiteral("SELECT m.row_id, r.name, r.description, m.sort_order FROM ts_group_rows m "
                                  "JOIN ts_rows r ON r.row_id = m.row_id ORDER BY m.sort_order"),
                   4),
              QStringList({QStringLiteral("%1|Hb||1").arg(second.toInt()), QStringLiteral("%1|Weight|kg|3").arg(first.toInt())}));
    // COALESCE makes the unused columns visible as "-" or 0. Four of the five sources remain, and
    // the measurement "Weight" now holds the term's id.
    EXPECT_EQ(Rows(QStringLiteral(
                       "SELECT row_id, COALESCE(analysis, '-'), COALESCE(growth, '-'), "
                       "COALESCE(measurement_item, 0), COALESCE(keyword_term_id, 0) FROM ts_row_items ORDER BY item_id"),
                   5),
              QStringList({QStringLiteral("%1|-|-|0|%2").arg(first.toInt()).arg(term.toInt()),
                           QStringLiteral("%1|-|W|0|0").arg(first.toInt()),
                           QStringLiteral("%1|-|-|%2|0").arg(first.toInt()).arg(term.toInt()),
                           QStringLiteral("%1|B-Hb|-|0|0").arg(second.toInt())}))
        << "a measurement of no term is left out";

    // The old keys were copied as they were, so the key generator must have moved past them;
    // otherwise a new row could get a key already in use.
    const QVariant added = Insert(QStringLiteral("INSERT INTO ts_rows (name) VALUES ('New') RETURNING row_id"), {});
    EXPECT_GT(added.toInt(), std::max(first.toInt(), second.toInt())) << "numbering goes on after the copied keys";
    EXPECT_GT(Insert(QStringLiteral("INSERT INTO ts_groups (name) VALUES ('New') RETURNING group_id"), {}).toInt(),
              group.toInt());
}

INSTANTIATE_TEST_SUITE_P(Backends, TimeSerieSharedRowsMigrationTest, ::testing::ValuesIn(test::AllBackends()),
                         test::BackendParamName);

} // namespace
} // namespace qor
