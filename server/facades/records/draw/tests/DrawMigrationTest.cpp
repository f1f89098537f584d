/*
 * Tests two upgrade steps of the drawing tables against data that was there before the step. Each
 * fixture overrides Migrations to leave one step out, so its server starts with the earlier
 * tables. The test then inserts rows, calls RunMigrations with the full list from DrawWorld and
 * checks what became of them. The rows must go in before that call, because the step's effect on
 * existing rows is what is being tested.
 */
#include "DrawRows.h"
#include "DataSetField.h"
#include "DrawFacade.h"
#include "DrawServer.h"
#include "FacadeProxy.h"
#include "Migrations.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// The drawing server before the casebook types' body images, with images of one type and of
// every type.
class DrawJournalTypeImagesMigrationTest : public test::DrawWorld {
protected:
    QList<Migration> Migrations() const override
    {
        QList<Migration> migrations = DrawWorld::Migrations();
        // Matches the area as well as the version, so a step of another area with the same version
        // number stays in the list.
        migrations.removeIf([](const Migration& migration) {
            return migration.area == QLatin1String("draw") && migration.version == kJournalTypeImagesMigration;
        });
        return migrations;
    }

    // Writes the picture with plain SQL because test::AddTestImage would also bind it to its
    // casebook types, and those bindings are what the migration has to produce. A null type marks
    // a picture for every type.
    int AddImage(const QString& name, const QVariant& journalTypeId)
    {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO draw_body_images (journal_type_id, name, image) "
                                             "VALUES (:type, :name, :image) RETURNING image_id"))
            .Bind(QStringLiteral("type"), journalTypeId)
            .Bind(QStringLiteral("name"), name)
            .Bind(QStringLiteral("image"), QByteArray("picture"))
            .ExecScalar()
            .toInt();
    }

    // The ids of the casebook types that offer the image.
    QList<int> TypesOf(int imageId)
    {
        // Sorted by id, so the result can be compared directly with the sorted list of types in
        // the test.
        SqlQuery query(Db(), QStringLiteral("SELECT journal_type_id FROM draw_journal_type_images WHERE image_id = :id "
                                            "ORDER BY journal_type_id"));
        query.Bind(QStringLiteral("id"), imageId).Exec();
        QList<int> types;
        while (query.Next())
            types << query.Value(0).toInt();
        return types;
    }
};

TEST_P(DrawJournalTypeImagesMigrationTest, AnImageOfOneTypeIsBoundToItAndAnImageOfEveryTypeToAll)
{
    // In this fixture m_school is the casebook type id inherited from DrawWorld.
    const int school = AddImage(QStringLiteral("School"), m_school);
    const int everyone = AddImage(QStringLiteral("Everyone"), QVariant());
    // The list is complete this time, but the database already has every step except the one left
    // out, so one step runs.
    EXPECT_EQ(RunMigrations(Db(), DrawWorld::Migrations()), 1);

    EXPECT_EQ(TypesOf(school), QList<int>{m_school});
    SqlQuery types(Db(), QStringLiteral("SELECT journal_type_id FROM journal_types ORDER BY journal_type_id"));
    types.Exec();
    QList<int> all;
    while (types.Next())
        all << types.Value(0).toInt();
    // With a single type in the table, a picture bound to one type and one bound to all of them
    // would look the same.
    EXPECT_GT(all.size(), 1);
    EXPECT_EQ(TypesOf(everyone), all);
}

INSTANTIATE_TEST_SUITE_P(Backends, DrawJournalTypeImagesMigrationTest, ::testing::ValuesIn(test::AllBackends()),
                         test::BackendParamName);

// The drawing server before template images kept a thumbnail.
class DrawTemplateThumbnailsMigrationTest : public test::DrawWorld {
protected:
    QList<Migration> Migrations() const override
    {
        QList<Migration> migrations = DrawWorld::Migrations();
        // Here only the thumbnail step is held back, so the bindings of pictures to casebook types
        // exist and AddTestImage can be used.
        migrations.removeIf([](const Migration& migration) {
            return migration.area == QLatin1String("draw") && migration.version == kTemplateThumbnailsMigration;
        });
        return migrations;
    }
};

TEST_P(DrawTemplateThumbnailsMigrationTest, AnEarlierTemplateKeepsItsImagesWithoutAThumbnail)
{
    const int back = test::AddTestImage(Db(), QStringLiteral("Back"));
    // The template and its image row are inserted without a thumbnail, as they would have been
    // stored before the step.
    const int templateId = SqlQuery(Db(),
                                    QStringLiteral("INSERT INTO draw_templates (name) VALUES ('Old') RETURNING template_id"))
                               .ExecScalar()
                               .toInt();
    SqlQuery(Db(), QStringLiteral("INSERT INTO draw_template_images (template_id, line_no, image_id) VALUES (:t, 1, :i)"))
        .Bind(QStringLiteral("t"), templateId)
        .Bind(QStringLiteral("i"), back)
        .Exec();
    EXPECT_EQ(RunMigrations(Db(), DrawWorld::Migrations()), 1);
    // Reads through the facade and not with SQL, so the test also shows that GetTemplate can
    // handle a row from before the step.
    auto [row, images, items] = FacadeProxy::Call(Anna(), DrawFacade::GetTemplate, templateId);
    ASSERT_EQ(images->RecordCount(), 1);
    EXPECT_EQ(images->FieldByName(DrawFacade::Fields::kImageID).AsInteger(), back);
    // The thumbnail must be null, which differs from a thumbnail of zero bytes.
    EXPECT_TRUE(images->FieldByName(DrawFacade::Fields::kThumbNail).IsNull());
}

INSTANTIATE_TEST_SUITE_P(Backends, DrawTemplateThumbnailsMigrationTest, ::testing::ValuesIn(test::AllBackends()),
                         test::BackendParamName);

} // namespace
} // namespace qor
