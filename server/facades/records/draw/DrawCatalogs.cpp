/*
 * Keeps and answers the drawing editor's catalogue in SQL: body images, symbols, and templates
 * with their image and item lines. A read binds its query and lets ExecToDataSet turn the result
 * into a data set of a fixed field layout. A template write checks rights and content with the
 * helpers of the unnamed namespace before it changes a table, so a call refused there has stored
 * nothing. A template's rights hang on its casebook type; one without a type is readable by every
 * user and changed by administrators only. The functions share no state but the database of the
 * call.
 */
#include "DrawCatalogs.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataSetValue.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "LayoutRows.h"
#include "PrescriptionRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"
#include "StoredLimits.h"

#include <QSet>

namespace qor::DrawCatalogs {

namespace {

using namespace DrawFacade;
using namespace DrawFacade::Fields;
using PrescriptionRows::FieldIndex;

// Shared by the list and the single template, so that both answer the same columns for the
// TemplateFields layout.
const QString kTemplateColumns = QStringLiteral(
    "template_id AS TemplateID, journal_type_id AS JournalTypeID, name AS Name, comment AS Comment, "
    "created_by AS CreatedBy, created AS Created");

// The template's casebook type; 1004 for no such template.
int TemplateJournalType(Database& database, int templateId)
{
    SqlQuery query(database, QStringLiteral("SELECT journal_type_id FROM draw_templates WHERE template_id = :id"));
    query.Bind(QStringLiteral("id"), templateId).Exec();
    if (!query.Next())
        throw FacadeError(kUnknownTemplateCode, QStringLiteral("No such drawing template"));
    // A template of every casebook type has a null here, which toInt turns into 0. Callers
    // therefore test for a value above 0, and 0 cannot be mistaken for a missing template, which
    // has thrown already.
    return query.Value(0).toInt();
}

// A template of every casebook type is the administrators' to change.
void RequireTemplateWriter(const CallContext& context, int journalTypeId)
{
    if (journalTypeId > 0) {
        RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Write);
    } else {
        RequireAdminRights(context);
        context.NoteRightsChecked(); // of no unit: the admin level is the right
    }
}

void RequireName(const QString& name)
{
    // Trims as the insert and the update do, so a name of blanks is refused here and not stored as
    // an empty one.
    if (name.trimmed().isEmpty())
        throw FacadeError(kNameMissingCode, QStringLiteral("A drawing template needs its name"));
}

// Refuses with 1002 an image not in the catalogue or given twice, with 1003 an item on no image
// of the template or without a document.
void CheckLines(Database& database, const QList<LayoutValues>& images, const QList<LayoutValues>& items)
{
    // Collects the ids as the images pass. It serves the test for duplicates and then the test of
    // the items, so the images have to be checked first. With images 3, 5 and 3, the third is
    // refused.
    QList<QVariant> imageIds;
    for (const LayoutValues& image : images) {
        const QVariant imageId = image[FieldIndex(TemplateImageFields(), kImageID)];
        // A null id is refused here too, since ImageName answers null for it.
        if (ImageName(database, imageId).isNull() || imageIds.contains(imageId))
            throw FacadeError(kUnknownImageCode, QStringLiteral("A template image is a catalogue image, once"));
        imageIds << imageId;
    }
    for (const LayoutValues& item : items) {
        const QVariant& itemXml = item[FieldIndex(TemplateItemFields(), kItemXML)];
        // The item is held against the images of this call. Being in the catalogue is not enough
        // if the template does not carry the image.
        if (!imageIds.contains(item[FieldIndex(TemplateItemFields(), kImageID)]) || itemXml.toString().trimmed().isEmpty())
            throw FacadeError(kItemRefusedCode,
                              QStringLiteral("A template item has a document and lies on an image of its template"));
        // Still ahead of the first insert, so an oversized document stops the save before the
        // template row exists.
        RequireWithinLimit(itemXml, kDrawItemLimit);
    }
}

void InsertLines(Database& database, int templateId, const QList<LayoutValues>& images, const QList<LayoutValues>& items)
{
    // Lines are numbered from 1 in the order of the list. The number is half of the primary key
    // and later gives the reading order back.
    int line = 0;
    for (const LayoutValues& image : images)
        SqlQuery(database, QStringLiteral("INSERT INTO draw_template_images (template_id, line_no, image_id, thumbnail) "
                                          "VALUES (:template, :line, :image, :thumbnail)"))
            .Bind(QStringLiteral("template"), templateId)
            .Bind(QStringLiteral("line"), ++line)
            .Bind(QStringLiteral("image"), image[FieldIndex(TemplateImageFields(), kImageID)])
            .Bind(QStringLiteral("thumbnail"), image[FieldIndex(TemplateImageFields(), kThumbNail)])
            .Exec();
    const QList<FieldDef> layout = TemplateItemFields();
    line = 0;
    for (const LayoutValues& item : items)
        SqlQuery(database, QStringLiteral("INSERT INTO draw_template_items (template_id, line_no, image_id, item_xml, "
                                          "sort_order, display_str, comment, symbol_id) VALUES (:template, :line, "
                                          ":image, :xml, :sort, :display, :comment, :symbol)"))
            .Bind(QStringLiteral("template"), templateId)
            .Bind(QStringLiteral("line"), ++line)
            .Bind(QStringLiteral("image"), item[FieldIndex(layout, kImageID)])
            .Bind(QStringLiteral("xml"), item[FieldIndex(layout, kItemXML)].toString())
            .Bind(QStringLiteral("sort"), item[FieldIndex(layout, kSortOrder)].toInt())
            .Bind(QStringLiteral("display"), item[FieldIndex(layout, kDisplayStr)].toString())
            .Bind(QStringLiteral("comment"), item[FieldIndex(layout, kComment)].toString())
            .Bind(QStringLiteral("symbol"), item[FieldIndex(layout, kSymbolID)].toInt())
            .Exec();
}

} // namespace

QStringList TableStatements()
{
    // The order follows the foreign keys: images and templates are created before the tables that
    // refer to them. The sizes are filled in from constants when a table is created, so a changed
    // constant does not widen a table that already exists.
    return {
        QStringLiteral("CREATE TABLE draw_body_images (image_id {id}, "
                       "journal_type_id INTEGER REFERENCES journal_types (journal_type_id), "
                       "name VARCHAR(%1) NOT NULL, image {blob} NOT NULL, image_type INTEGER NOT NULL DEFAULT 0, "
                       "image_data TEXT NOT NULL DEFAULT '')")
            .arg(kNameSize),
        QStringLiteral("CREATE TABLE draw_symbols (symbol_id {id}, symbol_type INTEGER NOT NULL DEFAULT 0, "
                       "name VARCHAR(%1) NOT NULL, symbol {blob} NOT NULL, active BOOLEAN NOT NULL DEFAULT TRUE, "
                       "description TEXT NOT NULL DEFAULT '')")
            .arg(kSymbolNameSize),
        QStringLiteral("CREATE TABLE draw_templates (template_id {id}, "
                       "journal_type_id INTEGER REFERENCES journal_types (journal_type_id), "
                       "name VARCHAR(%1) NOT NULL, comment TEXT NOT NULL DEFAULT '', created_by INTEGER, "
                       "created BIGINT)")
            .arg(kNameSize),
        QStringLiteral("CREATE TABLE draw_template_images (template_id INTEGER NOT NULL "
                       "REFERENCES draw_templates (template_id), line_no INTEGER NOT NULL, "
                       "image_id INTEGER NOT NULL REFERENCES draw_body_images (image_id), "
                       "PRIMARY KEY (template_id, line_no))"),
        QStringLiteral("CREATE TABLE draw_template_items (template_id INTEGER NOT NULL "
                       "REFERENCES draw_templates (template_id), line_no INTEGER NOT NULL, "
                       "image_id INTEGER NOT NULL REFERENCES draw_body_images (image_id), item_xml TEXT NOT NULL, "
                       "sort_order INTEGER NOT NULL, display_str VARCHAR(%1) NOT NULL DEFAULT '', "
                       "comment TEXT NOT NULL DEFAULT '', symbol_id INTEGER NOT NULL DEFAULT 0, "
                       "PRIMARY KEY (template_id, line_no))")
            .arg(kDisplayStrSize),
    };
}

// The image's former journal_type_id, null for every type, becomes its bindings; the column is
// no longer read.
QStringList JournalTypeImageStatements()
{
    // The table has to exist before the two fills. An image with a type gets one binding; an image
    // without one gets a binding for each casebook type present at this moment, so four types make
    // four rows. Casebook types added later get nothing from here. The fills cannot collide on the
    // primary key, because an image falls under just one of the two conditions.
    return {QStringLiteral("CREATE TABLE draw_journal_type_images (journal_type_id INTEGER NOT NULL "
                           "REFERENCES journal_types (journal_type_id), image_id INTEGER NOT NULL "
                           "REFERENCES draw_body_images (image_id), PRIMARY KEY (journal_type_id, image_id))"),
            QStringLiteral("INSERT INTO draw_journal_type_images (journal_type_id, image_id) "
                           "SELECT journal_type_id, image_id FROM draw_body_images WHERE journal_type_id IS NOT NULL"),
            QStringLiteral("INSERT INTO draw_journal_type_images (journal_type_id, image_id) "
                           "SELECT t.journal_type_id, i.image_id FROM draw_body_images i CROSS JOIN journal_types t "
                           "WHERE i.journal_type_id IS NULL")};
}

void BindImage(Database& database, const QVariant& journalTypeId, const QVariant& imageId)
{
    // The select yields one row of the two bound values, and NOT EXISTS drops it when the pair is
    // already stored. A plain insert would break the primary key on the second call. Each name is
    // bound once although it stands twice in the statement.
    SqlQuery(database, QStringLiteral("INSERT INTO draw_journal_type_images (journal_type_id, image_id) "
                                      "SELECT :type, :image WHERE NOT EXISTS (SELECT 1 FROM draw_journal_type_images "
                                      "WHERE journal_type_id = :type AND image_id = :image)"))
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("image"), imageId)
        .Exec();
}

FacadeDataSet ImageList(CallContext& context, int journalTypeId)
{
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // What is offered comes from the bindings and not from the image's own journal_type_id. The id
    // as second sort key keeps images of equal name in a fixed order.
    SqlQuery query(context.Db(), QStringLiteral("SELECT i.image_id AS ImageID, i.name AS Name FROM draw_body_images i "
                                                "JOIN draw_journal_type_images b ON b.image_id = i.image_id "
                                                "WHERE b.journal_type_id = :type ORDER BY i.name, i.image_id"));
    query.Bind(QStringLiteral("type"), journalTypeId);
    return ExecToDataSet(query, ImageListFields());
}

FacadeDataSet Image(CallContext& context, int imageId)
{
    // An unknown id matches no row, and no error code is raised for it here.
    SqlQuery query(context.Db(), QStringLiteral("SELECT image_id AS ImageID, name AS Name, image AS Image, "
                                                "image_type AS ImageType, image_data AS ImageData "
                                                "FROM draw_body_images WHERE image_id = :id"));
    query.Bind(QStringLiteral("id"), imageId);
    return ExecToDataSet(query, ImageFields());
}

QVariant ImageName(Database& database, const QVariant& imageId)
{
    // Null in gives null out without a query. The name column is NOT NULL, so a null answer can be
    // read as "no such image", which is what CheckLines relies on.
    if (imageId.isNull())
        return {};
    SqlQuery query(database, QStringLiteral("SELECT name FROM draw_body_images WHERE image_id = :id"));
    query.Bind(QStringLiteral("id"), imageId).Exec();
    return query.Next() ? query.Value(0) : QVariant();
}

FacadeDataSet Symbols(CallContext& context)
{
    // Inactive symbols are listed as well, with their Active flag to tell them apart.
    SqlQuery query(context.Db(), QStringLiteral("SELECT symbol_id AS SymbolID, symbol_type AS SymbolType, name AS Name, "
                                                "symbol AS Symbol, active AS Active, description AS Description "
                                                "FROM draw_symbols ORDER BY name, symbol_id"));
    return ExecToDataSet(query, SymbolFields());
}

FacadeDataSet Symbol(CallContext& context, int symbolId)
{
    // The columns are those of Symbols, since both answers use the SymbolFields layout; a column
    // added to one belongs in the other.
    SqlQuery query(context.Db(), QStringLiteral("SELECT symbol_id AS SymbolID, symbol_type AS SymbolType, name AS Name, "
                                                "symbol AS Symbol, active AS Active, description AS Description "
                                                "FROM draw_symbols WHERE symbol_id = :id"));
    query.Bind(QStringLiteral("id"), symbolId);
    return ExecToDataSet(query, SymbolFields());
}

FacadeDataSet TemplateList(CallContext& context, int journalTypeId)
{
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // The casebook type's own templates and those of every type come as one list, mixed by name.
    // The null needs a test of its own, because an equals comparison does not match it.
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1 FROM draw_templates WHERE journal_type_id = :type "
                                                "OR journal_type_id IS NULL ORDER BY name, template_id")
                                     .arg(kTemplateColumns));
    query.Bind(QStringLiteral("type"), journalTypeId);
    return ExecToDataSet(query, TemplateFields());
}

TemplateSet Template(CallContext& context, int templateId)
{
    Database& database = context.Db();
    // The type is read before rights are checked, because it decides which right applies. An
    // unknown id leaves with 1004 at this point.
    if (const int journalTypeId = TemplateJournalType(database, templateId); journalTypeId > 0)
        RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    else
        context.NoteRightsChecked(); // a template of every casebook type is every user's
    SqlQuery row(database, QStringLiteral("SELECT %1 FROM draw_templates WHERE template_id = :id").arg(kTemplateColumns));
    row.Bind(QStringLiteral("id"), templateId);
    // Images come back by line number, which is the order they were saved in.
    SqlQuery images(database,
                    QStringLiteral("SELECT template_id AS TemplateID, image_id AS ImageID, "
                                   "thumbnail AS ThumbNail FROM draw_template_images WHERE template_id = :id ORDER BY line_no"));
    images.Bind(QStringLiteral("id"), templateId);
    // Items are grouped by image and then follow their sort order. The line number settles equal
    // sort orders in favour of the item saved first.
    SqlQuery items(database, QStringLiteral("SELECT template_id AS TemplateID, image_id AS ImageID, item_xml AS ItemXML, "
                                            "sort_order AS SortOrder, display_str AS DisplayStr, comment AS Comment, "
                                            "symbol_id AS SymbolID FROM draw_template_items WHERE template_id = :id "
                                            "ORDER BY image_id, sort_order, line_no"));
    items.Bind(QStringLiteral("id"), templateId);
    // The queries are only bound above; they run here, from left to right, each with the layout
    // its columns were written for.
    return {ExecToDataSet(row, TemplateFields()), ExecToDataSet(images, TemplateImageFields()),
            ExecToDataSet(items, TemplateItemFields())};
}

TemplateSet NewTemplate()
{
    // Three sets with fields and no rows, in the shape that SaveTemplate takes back once they are
    // filled.
    return {LayoutRowsToDataSet(TemplateFields(), {}), LayoutRowsToDataSet(TemplateImageFields(), {}),
            LayoutRowsToDataSet(TemplateItemFields(), {})};
}

TemplateSet SaveTemplate(CallContext& context, DataSet& templateRow, DataSet& images, DataSet& items)
{
    const QList<LayoutValues> rows = PrescriptionRows::AllRows(templateRow, TemplateFields());
    // Tested before first(), which must not be called on an empty list. No row and two rows are
    // refused alike.
    if (rows.size() != 1)
        throw FacadeError(kTemplateRowsCode, QStringLiteral("A template is saved as one template row"));
    const LayoutValues& row = rows.first();
    const QString name = row[FieldIndex(TemplateFields(), kName)].toString();
    RequireName(name);
    // A null type becomes 0 and goes to the same write check as another number. The
    // administrators' branch of RequireTemplateWriter is not used when a template is saved.
    const int journalTypeId = row[FieldIndex(TemplateFields(), kJournalTypeID)].toInt();
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Write);
    Database& database = context.Db();
    // The rows are taken out of the data sets once, and the same lists are checked and then
    // inserted, so what was checked is what gets stored.
    const QList<LayoutValues> itemRows = PrescriptionRows::AllRows(items, TemplateItemFields());
    const QList<LayoutValues> imageRows = PrescriptionRows::AllRows(images, TemplateImageFields());
    CheckLines(database, imageRows, itemRows);
    // RETURNING gives the new id in the same statement, and the lines below need it as their key.
    // What the sent row holds as its id, creator or creation time is not used.
    const int templateId =
        SqlQuery(database, QStringLiteral("INSERT INTO draw_templates (journal_type_id, name, comment, created_by, created) "
                                          "VALUES (:type, :name, :comment, :by, :at) RETURNING template_id"))
            .Bind(QStringLiteral("type"), journalTypeId)
            .Bind(QStringLiteral("name"), name.trimmed())
            .Bind(QStringLiteral("comment"), row[FieldIndex(TemplateFields(), kComment)].toString())
            .Bind(QStringLiteral("by"), context.CurrentSession().userDataId)
            .Bind(QStringLiteral("at"), WallClockMs(Now()))
            .ExecScalar()
            .toInt();
    InsertLines(database, templateId, imageRows, itemRows);
    // Reads the template back from the tables, so the caller sees the new id, the trimmed name and
    // the stored order. The read goes through the access check of Template as well.
    return Template(context, templateId);
}

void DeleteTemplate(CallContext& context, int templateId)
{
    Database& database = context.Db();
    RequireTemplateWriter(context, TemplateJournalType(database, templateId));
    // Items and images refer to the template row, so they have to go first; the other order would
    // break their foreign keys. The table names cannot be bound as values and are put into the
    // text from this fixed list.
    for (const char* table : {"draw_template_items", "draw_template_images", "draw_templates"})
        SqlQuery(database, QStringLiteral("DELETE FROM %1 WHERE template_id = :id").arg(QLatin1String(table)))
            .Bind(QStringLiteral("id"), templateId)
            .Exec();
}

void UpdateTemplate(CallContext& context, int templateId, const QString& name, const QString& comment)
{
    Database& database = context.Db();
    // Looking up the type also proves that the template exists. Without it, an unknown id would
    // update no row and the call would seem to succeed.
    RequireTemplateWriter(context, TemplateJournalType(database, templateId));
    RequireName(name);
    // Only the name and comment change. The casebook type, creator, creation time and lines stay
    // as they were saved.
    SqlQuery(database, QStringLiteral("UPDATE draw_templates SET name = :name, comment = :comment WHERE template_id = :id"))
        .Bind(QStringLiteral("name"), name.trimmed())
        .Bind(QStringLiteral("comment"), comment)
        .Bind(QStringLiteral("id"), templateId)
        .Exec();
}

} // namespace qor::DrawCatalogs
