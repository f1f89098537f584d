/*
 * Sets up a server with the drawing facade for tests and fills it with data. The migrations and
 * registrations of the drawing engine are combined with those of the drawing facade, and
 * DrawServer adds the core, term and data-row tables they go with. Catalogue pictures and symbols
 * are inserted with SQL, while drawings are built as datasets and saved through the facade.
 * Pictures have to be added before a drawing that uses them is saved.
 */
#include "DrawServer.h"

#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "DrawCatalogs.h"
#include "DrawFacadeOperations.h"
#include "DrawRows.h"
#include "FacadeProxy.h"
#include "SqlQuery.h"
#include "TermSchema.h"

namespace qor::test {

using namespace DrawFacade;
using namespace DrawFacade::Fields;

QList<Migration> DrawTables()
{
    return DrawEngine().TableMigrations() + DrawMigrations();
}

void RegisterDraws(Dispatcher& dispatcher)
{
    DrawEngine().Register(dispatcher);
    RegisterDrawFacade(dispatcher);
}

QList<Migration> DrawServer::Migrations() const
{
    // DrawMigrationTest takes this list and removes a single step to get an earlier state of the
    // tables.
    return CoreMigrations() + TermMigrations() + DataRowHeadMigrations() + DrawTables();
}

void DrawServer::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterDraws(dispatcher);
}

// Moves the cursor of the dataset it is given. A caller that goes on to read a certain row must
// position it again. An empty dataset gives an empty list.
QStringList DrawColumn(DataSet& rows, const QString& field)
{
    QStringList texts;
    for (rows.First(); !rows.Eof(); rows.Next())
        texts << rows.FieldByName(field).AsString();
    return texts;
}

namespace {

// Takes the highest id as the latest one, so it has to be called right after the insert, before
// another row goes into the table. An empty table gives 0.
int LastId(Database& database, const char* column, const char* table)
{
    return SqlQuery(database, QStringLiteral("SELECT MAX(%1) FROM %2").arg(QLatin1String(column), QLatin1String(table)))
        .ExecScalar()
        .toInt();
}

} // namespace

int AddTestImage(Database& database, const QString& name, const QByteArray& picture, const QVariant& journalTypeId, int imageType,
                 const QString& imageData)
{
    SqlQuery(database, QStringLiteral("INSERT INTO draw_body_images (journal_type_id, name, image, image_type, image_data) "
                                      "VALUES (:type, :name, :image, :imageType, :data)"))
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("name"), name)
        .Bind(QStringLiteral("image"), picture)
        .Bind(QStringLiteral("imageType"), imageType)
        .Bind(QStringLiteral("data"), imageData)
        .Exec();
    const int imageId = LastId(database, "image_id", "draw_body_images");
    SqlQuery types(database, QStringLiteral("SELECT journal_type_id FROM journal_types"));
    types.Exec();
    // Binds the picture to the types that offer it. With types 1, 2 and 3 in the table, a
    // journalTypeId of 2 gives one binding and a null one gives three. A type that is not in the
    // table gets none.
    while (types.Next())
        if (journalTypeId.isNull() || types.Value(0) == journalTypeId)
            DrawCatalogs::BindImage(database, types.Value(0), imageId);
    return imageId;
}

int AddTestSymbol(Database& database, const QString& name, int symbolType, const QByteArray& picture)
{
    // The name is bound once and fills both the name and the description.
    SqlQuery(database, QStringLiteral("INSERT INTO draw_symbols (symbol_type, name, symbol, active, description) "
                                      "VALUES (:type, :name, :symbol, TRUE, :name)"))
        .Bind(QStringLiteral("type"), symbolType)
        .Bind(QStringLiteral("name"), name)
        .Bind(QStringLiteral("symbol"), picture.isEmpty() ? name.toUtf8() : picture)
        .Exec();
    return LastId(database, "symbol_id", "draw_symbols");
}

DrawingSet NewTestDrawing(const FacadeSession& session, int patientId, int journalTypeId, const QString& name,
                          const QList<int>& imageIds, const QList<TestDrawItem>& items)
{
    // Nothing is stored here; SaveTestDrawing does that. An item may name an image that is not in
    // imageIds, since no check is made while the set is being built.
    DrawingSet set = FacadeProxy::Call(session, NewDrawing);
    auto& [drawing, images, itemRows] = set;
    drawing->Append();
    drawing->FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
    drawing->FieldByName(kJournalTypeID).SetAsInteger(journalTypeId);
    drawing->FieldByName(kName).SetAsString(name);
    drawing->Post();
    for (const int imageId : imageIds) {
        images->Append();
        images->FieldByName(kImageID).SetAsInteger(imageId);
        images->FieldByName(kThumbNail).SetAsBytes(QByteArray("thumb ") + QByteArray::number(imageId));
        images->Post();
    }
    QHash<int, int> sortOrders;
    for (const TestDrawItem& item : items) {
        itemRows->Append();
        itemRows->FieldByName(kImageID).SetAsInteger(item.imageId);
        itemRows->FieldByName(kItemXML).SetAsString(item.itemXml);
        // A missing key starts at 0 and is raised after use, so items on images 7, 7 and 9 get the
        // sort orders 0, 1 and 0.
        itemRows->FieldByName(kSortOrder).SetAsInteger(sortOrders[item.imageId]++);
        itemRows->FieldByName(kDisplayStr).SetAsString(item.displayStr);
        itemRows->FieldByName(kComment).SetAsString(item.comment);
        itemRows->FieldByName(kSymbolID).SetAsInteger(item.symbolId);
        itemRows->Post();
    }
    return set;
}

// Returns the value of SaveDrawing, which the tests use as the drawing's data row id.
int SaveTestDrawing(const FacadeSession& session, DrawingSet& set)
{
    auto& [drawing, images, items] = set;
    return FacadeProxy::Call(session, SaveDrawing, *drawing, *images, *items);
}

} // namespace qor::test
