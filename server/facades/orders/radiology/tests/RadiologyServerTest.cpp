/*
 * Extends the document test server with the radiology tables and facades, and fills those tables
 * by direct SQL. The helpers chain by id: the address id goes into AddCatalogue, and the catalogue
 * id from there into AddItem. They read a new id back as the highest one in the table, which holds
 * only while ids grow and nothing else inserts between the two statements.
 */
#include "RadiologyServerTest.h"

#include "AdminRadiologyOperations.h"
#include "RadiologyFacadeOperations.h"
#include "RadiologySchema.h"
#include "SqlQuery.h"

namespace qor::test {

QList<Migration> RadiologyServerTest::Migrations() const
{
    // The override replaces the inherited list, so the document migrations must be included here,
    // and they stay ahead of the radiology ones.
    return DocumentServerTest::Migrations() + RadiologyMigrations();
}

void RadiologyServerTest::RegisterFacades(Dispatcher& dispatcher) const
{
    // Without this call the document facade would be missing from the dispatcher, as the override
    // hides the base registration.
    DocumentServerTest::RegisterFacades(dispatcher);
    RegisterRadiologyFacade(dispatcher);
    RegisterAdminRadiologyFacade(dispatcher);
}

int RadiologyServerTest::AddRadiologyAddress(const QString& name, const QStringList& messageTypes)
{
    SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name) VALUES (:name)")).Bind(QStringLiteral("name"), name).Exec();
    const int addressId = SqlQuery(Db(), QStringLiteral("SELECT MAX(address_id) FROM addresses")).ExecScalar().toInt();
    // An empty list leaves the address without message types.
    for (const QString& type : messageTypes)
        SqlQuery(Db(), QStringLiteral("INSERT INTO address_message_types (address_id, msg_type) VALUES (:id, :type)"))
            .Bind(QStringLiteral("id"), addressId)
            .Bind(QStringLiteral("type"), type)
            .Exec();
    return addressId;
}

int RadiologyServerTest::AddCatalogue(int addressId, const QString& name, bool readOnlyItems)
{
    SqlQuery(Db(), QStringLiteral("INSERT INTO radiology_catalogues (name, read_only_items) VALUES (:name, :readOnly)"))
        .Bind(QStringLiteral("name"), name)
        .Bind(QStringLiteral("readOnly"), readOnlyItems)
        .Exec();
    const int catId = SqlQuery(Db(), QStringLiteral("SELECT MAX(cat_id) FROM radiology_catalogues")).ExecScalar().toInt();
    // The lab row is added only with the first catalogue of an address. When Röntgen gets
    // Ultrasound and then Skeleton, the first call finds no row, so the scalar is null and the lab
    // is inserted; the second finds 1 and skips it.
    if (SqlQuery(Db(), QStringLiteral("SELECT 1 FROM radiology_labs WHERE address_id = :address"))
            .Bind(QStringLiteral("address"), addressId)
            .ExecScalar()
            .isNull())
        SqlQuery(Db(), QStringLiteral("INSERT INTO radiology_labs (address_id, active) VALUES (:address, TRUE)"))
            .Bind(QStringLiteral("address"), addressId)
            .Exec();
    // This link is what ties the catalogue to the address, since the catalogue row itself holds no
    // address id.
    SqlQuery(Db(), QStringLiteral("INSERT INTO radiology_lab_catalogues (address_id, cat_id) VALUES (:address, :cat)"))
        .Bind(QStringLiteral("address"), addressId)
        .Bind(QStringLiteral("cat"), catId)
        .Exec();
    return catId;
}

// Zero in parentItemId or price means none and is stored as NULL, so a price of exactly 0 cannot
// be stored this way. The parent must be an item id returned by an earlier call.
int RadiologyServerTest::AddItem(int catId, const Item& item)
{
    // The nulls bound below carry a type, int for the parent and qint64 for the price, so the
    // parameter has the same type with or without a value. A price of 6505000 is bound as it is,
    // without scaling.
    SqlQuery(Db(), QStringLiteral("INSERT INTO radiology_catalogue_items (cat_id, parent_item_id, folder, name, code, "
                                  "price, info_url, location, description, required_location, required_creatinin, "
                                  "required_length_weight, max_creatinin_age) VALUES (:cat, :parent, :folder, :name, "
                                  ":code, :price, :info, :location, :description, :reqLocation, :reqCreatinin, "
                                  ":reqMeasure, :maxAge)"))
        .Bind(QStringLiteral("cat"), catId)
        .Bind(QStringLiteral("parent"),
              item.parentItemId > 0 ? QVariant(item.parentItemId) : QVariant(QMetaType::fromType<int>()))
        .Bind(QStringLiteral("folder"), item.folder)
        .Bind(QStringLiteral("name"), item.name)
        .Bind(QStringLiteral("code"), item.code)
        .Bind(QStringLiteral("price"), item.price > 0 ? QVariant(item.price) : QVariant(QMetaType::fromType<qint64>()))
        .Bind(QStringLiteral("info"), item.infoUrl)
        .Bind(QStringLiteral("location"), item.location)
        .Bind(QStringLiteral("description"), item.description)
        .Bind(QStringLiteral("reqLocation"), item.requiredLocation)
        .Bind(QStringLiteral("reqCreatinin"), item.requiredCreatinin)
        .Bind(QStringLiteral("reqMeasure"), item.requiredLengthWeight)
        .Bind(QStringLiteral("maxAge"), item.maxCreatininAge)
        .Exec();
    return SqlQuery(Db(), QStringLiteral("SELECT MAX(item_id) FROM radiology_catalogue_items")).ExecScalar().toInt();
}

} // namespace qor::test
