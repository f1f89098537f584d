/*
 * Holds the one shared instance of the drawing table, its engine and the two line tables, and
 * lists the schema steps behind them. Each instance is built at first use and then reused by every
 * caller. The line tables' create statements come from the same objects that later read and write
 * the lines, so both rest on one field list.
 */
#include "DrawRows.h"

#include "DataRowTable.h"
#include "DrawCatalogs.h"
#include "DrawFacade.h"

namespace qor {

const DataRowTable& DrawTable()
{
    static const DataRowTable table(DrawFacade::DrawModule());
    return table;
}

const DataRowEngine& DrawEngine()
{
    static const DataRowEngine engine(DrawFacade::DrawModule());
    return engine;
}

const VersionLineTable& DrawImages()
{
    static const VersionLineTable table(QStringLiteral("draw_images"), DrawFacade::DrawingImageFields());
    return table;
}

const VersionLineTable& DrawItems()
{
    static const VersionLineTable table(QStringLiteral("draw_items"), DrawFacade::DrawingItemFields());
    return table;
}

QList<Migration> DrawMigrations()
{
    // Step 1 has to make the tables the later steps alter, draw_body_images first of all.
    const QStringList tables = QStringList{DrawImages().CreateStatement(), DrawItems().CreateStatement()} +
                               DrawCatalogs::TableStatements();
    // Both columns of step 2 are NOT NULL and so carry a default, which fills the rows already
    // there. The thumbnail of step 4 may be null, as it is for template images stored before it.
    return {
        {QStringLiteral("draw"), 1, QStringLiteral("images and items of drawings, body images, symbols, templates"), tables, {}},
        {QStringLiteral("draw"),
         2,
         QStringLiteral("body images kept inactive and described"),
         {QStringLiteral("ALTER TABLE draw_body_images ADD COLUMN active BOOLEAN NOT NULL DEFAULT TRUE"),
          QStringLiteral("ALTER TABLE draw_body_images ADD COLUMN description TEXT NOT NULL DEFAULT ''")},
         {}},
        {QStringLiteral("draw"),
         kJournalTypeImagesMigration,
         QStringLiteral("the body images each casebook type offers"),
         DrawCatalogs::JournalTypeImageStatements(),
         {}},
        {QStringLiteral("draw"),
         kTemplateThumbnailsMigration,
         QStringLiteral("template images keep their thumbnail"),
         {QStringLiteral("ALTER TABLE draw_template_images ADD COLUMN thumbnail {blob}")},
         {}}};
}

} // namespace qor
