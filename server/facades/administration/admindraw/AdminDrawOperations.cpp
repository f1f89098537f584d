/*
 * Serves the administrators' reads and saves of two registers, body images and symbols, and the
 * bindings between body images and journal types. A TDrawRegister describes each register as data,
 * and one set of functions builds its SQL from that description, so both registers follow the same
 * path. RegisterAdminDrawFacade ties the operations to the dispatcher, and each handler checks the
 * caller's rights again before it touches the database. A save is checked for completeness, size
 * and use before the edited rows are applied.
 */
#include "AdminDrawOperations.h"

#include "AdminDrawFacade.h"
#include "CallContext.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "DrawCatalogs.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "StoredLimits.h"

namespace qor {

namespace {

namespace facade = AdminDrawFacade;

constexpr int kNameSize = 100;

// One register: its table, the fields of its list, and what uses an entry of it.
struct TDrawRegister {
    // The key has to be the first column: KeyColumn and Save both take it from there.
    EditableTable table;
    QString picture;     // the picture's field
    // Names the same fields in the same order as listFields. Pictures are left out, so a list
    // never loads them.
    QString listColumns; // the select list of the register's list
    QList<FieldDef> listFields;
    // Split at the dot by IsUsed, so "draw_items.c_ImageID" is looked up as column c_ImageID of
    // table draw_items. A reference not named here does not stop a deletion in Save.
    QStringList users;              // "table.column" of every reference to an entry
    // Empty when the register has no such rows, as for symbols; Save then skips that step.
    QString bindings = {};          // "table.column" of the rows that go with a deleted entry
    QStringList pictureFields = {}; // the fields kept within kDrawPictureLimit
};

EditableColumn Flag(const char* column, const char* field)
{
    return {QLatin1String(column), BooleanField(QLatin1String(field)), true};
}

const TDrawRegister& Backgrounds()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid for handlers that run long after registration.
    static const TDrawRegister backgrounds{
        {QStringLiteral("draw_body_images"),
         {{QStringLiteral("image_id"), IntegerField("ImageID")},
          {QStringLiteral("name"), TextField("Name", kNameSize), {}, true},
          {QStringLiteral("image"), BlobField("Image"), {}, true},
          {QStringLiteral("image_type"), IntegerField("ImageType"), 0},
          Flag("active", "Active"),
          {QStringLiteral("description"), MemoField("Description"), QString()},
          {QStringLiteral("image_data"), MemoField("ImageData"), QString()}}},
        QStringLiteral("Image"),
        QStringLiteral("image_id AS ImageID, name AS Name, active AS Active, description AS Description"),
        {IntegerField("ImageID"), TextField("Name", kNameSize), BooleanField("Active"), MemoField("Description")},
        {QStringLiteral("draw_images.c_ImageID"), QStringLiteral("draw_items.c_ImageID"),
         QStringLiteral("draw_template_images.image_id"), QStringLiteral("draw_template_items.image_id")},
        QStringLiteral("draw_journal_type_images.image_id"),
        {QStringLiteral("Image"), QStringLiteral("ImageData")}};
    return backgrounds;
}

const TDrawRegister& Symbols()
{
    static const TDrawRegister symbols{{QStringLiteral("draw_symbols"),
                                        {{QStringLiteral("symbol_id"), IntegerField("SymbolID")},
                                         {QStringLiteral("symbol_type"), IntegerField("SymbolType"), 0},
                                         {QStringLiteral("name"), TextField("Name", kNameSize), {}, true},
                                         {QStringLiteral("symbol"), BlobField("Symbol"), {}, true},
                                         Flag("active", "Active"),
                                         {QStringLiteral("description"), MemoField("Description"), QString()}}},
                                       QStringLiteral("Symbol"),
                                       QStringLiteral(
                                           "symbol_id AS SymbolID, name AS Name, active AS Active, description AS Description, "
                                           "symbol_type AS SymbolType"),
                                       {IntegerField("SymbolID"), TextField("Name", kNameSize), BooleanField("Active"),
                                        MemoField("Description"), IntegerField("SymbolType")},
                                       {QStringLiteral("draw_items.c_SymbolID"), QStringLiteral("draw_template_items.symbol_id")},
                                       {},
                                       {QStringLiteral("Symbol")}};
    return symbols;
}

// The key's column name for use in SQL, such as image_id; the data set knows the same key by its
// field name, ImageID.
QString KeyColumn(const TDrawRegister& drawRegister)
{
    return drawRegister.table.columns.first().column;
}

// Reads one entry with all its editable fields, or, with an invalid id, no rows but the same
// fields, which gives the console an empty set to append a new entry to. An id without a row also
// yields an empty set, not an error.
FacadeDataSet Entries(CallContext& context, const TDrawRegister& drawRegister, const QVariant& id)
{
    RequireAdminRights(context);
    const QString condition = id.isValid() ? QStringLiteral("WHERE %1 = :id").arg(KeyColumn(drawRegister))
                                           : QStringLiteral("WHERE 1 = 0");
    // Only names from the register's own constants are put into the text; the id from the caller
    // is bound.
    SqlQuery query(
        context.Db(),
        QStringLiteral("SELECT %1 FROM %2 %3").arg(drawRegister.table.SelectList(), drawRegister.table.table, condition));
    // The condition for a new entry has no :id placeholder, so there is nothing to bind.
    if (id.isValid())
        query.Bind(QStringLiteral("id"), id);
    return ExecToDataSet(query, drawRegister.table.Fields());
}

FacadeDataSet List(CallContext& context, const TDrawRegister& drawRegister)
{
    RequireAdminRights(context);
    // The key breaks ties between equal names and keeps their order the same from call to call.
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1 FROM %2 ORDER BY name, %3")
                                     .arg(drawRegister.listColumns, drawRegister.table.table, KeyColumn(drawRegister)));
    return ExecToDataSet(query, drawRegister.listFields);
}

// Refuses the whole save at the first added or changed row without a name or a picture. A name of
// blanks counts as missing, since " " is trimmed to nothing. Deleted rows are passed over because
// their content no longer matters.
void RequireComplete(const TDrawRegister& drawRegister, const DataSet& rows)
{
    // The positions are looked up once, since the rows of the delta hold their values by field
    // index.
    const int name = rows.FieldByName(QStringLiteral("Name")).Index();
    const int picture = rows.FieldByName(drawRegister.picture).Index();
    for (const DeltaRow& row : rows.DeltaRows())
        if (row.status != RowStatus::Deleted &&
            (row.values.value(name).toString().trimmed().isEmpty() || row.values.value(picture).toByteArray().isEmpty()))
            throw FacadeError(facade::kDrawImageIncompleteCode);
}

// Asks each referencing table in turn and stops at the first hit. SELECT 1 gives a valid value if
// a row matches and an invalid one if none does.
bool IsUsed(Database& database, const TDrawRegister& drawRegister, qint64 id)
{
    for (const QString& user : drawRegister.users) {
        const QStringList tableAndColumn = user.split('.');
        SqlQuery query(database, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = :id").arg(tableAndColumn[0], tableAndColumn[1]));
        if (query.Bind(QStringLiteral("id"), id).ExecScalar().isValid())
            return true;
    }
    return false;
}

// Applies a delta of added, changed and deleted rows and returns how many rows it held, so a
// single appended entry gives 1. The order matters: the checks that need no database come first,
// then each deleted entry is tested for use and loses its bindings, and the rows themselves are
// written last.
int Save(CallContext& context, const TDrawRegister& drawRegister, const DataSet& rows)
{
    RequireSystemAdmin(context);
    RequireComplete(drawRegister, rows);
    for (const QString& field : drawRegister.pictureFields)
        RequireDeltaWithinLimit(rows, field, kDrawPictureLimit);
    // Deleted keys are sought by field name, such as ImageID, because the delta knows nothing of
    // column names.
    for (const qint64 id : DeletedKeysOf(rows, drawRegister.table.columns.first().field.name)) {
        // Tested before this entry's bindings are removed. The bindings are not among the users,
        // so an image that is only bound to journal types can still be deleted.
        if (IsUsed(context.Db(), drawRegister, id))
            throw FacadeError(facade::kDrawImageInUseCode);
        if (drawRegister.bindings.isEmpty())
            continue;
        const QStringList tableAndColumn = drawRegister.bindings.split('.');
        // Goes ahead of the entry itself, so that no binding is left pointing to an image that is
        // gone.
        SqlQuery(context.Db(), QStringLiteral("DELETE FROM %1 WHERE %2 = :id").arg(tableAndColumn[0], tableAndColumn[1]))
            .Bind(QStringLiteral("id"), id)
            .Exec();
    }
    ApplyEditedRows(context.Db(), drawRegister.table, rows);
    return static_cast<int>(rows.DeltaRows().size());
}

// The register is a template argument, not a parameter, so the handlers capture nothing and call
// Register() when they run.
template <const TDrawRegister& (*Register)()>
void RegisterOperations(Dispatcher& dispatcher, const FacadeOp<FacadeDataSet()>& newEntry,
                        const FacadeOp<FacadeDataSet(int)>& entry, const FacadeOp<FacadeDataSet()>& list,
                        const FacadeOp<int(FacadeDelta)>& save)
{
    // The empty braces become an invalid QVariant, which makes Entries return no rows.
    dispatcher.Register(newEntry, FacadeCaller::Administrator,
                        [](CallContext& context) { return Entries(context, Register(), {}); });
    // An int always makes a valid QVariant, so even id 0 is looked up as a key and not taken for a
    // new entry.
    dispatcher.Register(entry, FacadeCaller::Administrator,
                        [](CallContext& context, int id) { return Entries(context, Register(), id); });
    dispatcher.Register(list, FacadeCaller::Administrator, [](CallContext& context) { return List(context, Register()); });
    dispatcher.Register(save, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { return Save(context, Register(), *rows); });
}

// The images bound to one journal type, inactive ones included. A type that is unknown or has no
// bindings gives an empty set.
FacadeDataSet JournalTypeImages(CallContext& context, int journalTypeId)
{
    RequireAdminRights(context);
    SqlQuery query(context.Db(), QStringLiteral("SELECT i.image_id AS ImageID, i.name AS Name, i.description AS Description "
                                                "FROM draw_body_images i JOIN draw_journal_type_images b "
                                                "ON b.image_id = i.image_id WHERE b.journal_type_id = :type "
                                                "ORDER BY i.name, i.image_id"));
    query.Bind(QStringLiteral("type"), journalTypeId);
    return ExecToDataSet(query, {IntegerField("ImageID"), TextField("Name", kNameSize), MemoField("Description")});
}

// The select must have :id as its one placeholder; the answer is whether it finds a first row.
bool Exists(Database& database, const QString& select, int id)
{
    SqlQuery query(database, select);
    query.Bind(QStringLiteral("id"), id).Exec();
    return query.Next();
}

// Binds an image to a journal type after making sure that both exist; either one missing gives the
// same error code.
void AddJournalTypeImage(CallContext& context, int journalTypeId, int imageId)
{
    RequireSystemAdmin(context);
    Database& database = context.Db();
    if (!Exists(database, QStringLiteral("SELECT 1 FROM journal_types WHERE journal_type_id = :id"), journalTypeId) ||
        !Exists(database, QStringLiteral("SELECT 1 FROM draw_body_images WHERE image_id = :id"), imageId))
        throw FacadeError(facade::kJournalTypeImageUnknownCode);
    DrawCatalogs::BindImage(database, journalTypeId, imageId);
}

// Removes the binding alone and leaves the image in its register. If there is no such binding,
// nothing is deleted and no error is raised.
void RemoveJournalTypeImage(CallContext& context, int journalTypeId, int imageId)
{
    RequireSystemAdmin(context);
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM draw_journal_type_images WHERE journal_type_id = :type "
                                          "AND image_id = :image"))
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("image"), imageId)
        .Exec();
}

} // namespace

void RegisterAdminDrawFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::GetJournalTypeImages, FacadeCaller::Administrator, JournalTypeImages);
    dispatcher.Register(facade::AddJournalTypeImage, FacadeCaller::SystemAdministrator, AddJournalTypeImage);
    dispatcher.Register(facade::RemoveJournalTypeImage, FacadeCaller::SystemAdministrator, RemoveJournalTypeImage);
    // The arguments go in the order new, entry, list, save. New and list have the same type, so
    // swapping them would still compile.
    RegisterOperations<Backgrounds>(dispatcher, facade::GetNewImage, facade::GetDrawImage, facade::GetDrawImages,
                                    facade::SaveImage);
    RegisterOperations<Symbols>(dispatcher, facade::GetNewSymbol, facade::GetDrawSymbol, facade::GetDrawSymbols,
                                facade::SaveSymbol);
}

} // namespace qor
