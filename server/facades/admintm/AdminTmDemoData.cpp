/*
 * Fills in web booking settings for one demo unit and shares its ECG resource with another,
 * provided that both units exist and no unit has settings yet.
 */
#include "AdminTmDemoData.h"

#include "SqlQuery.h"

namespace qor {

namespace {

// Null when no unit has the name. The names hold letters outside ASCII, hence the conversion from
// UTF-8.
QVariant UnitNamed(Database& database, const char* name)
{
    return SqlQuery(database, QStringLiteral("SELECT unit_id FROM units WHERE name = :name"))
        .Bind(QStringLiteral("name"), QString::fromUtf8(name))
        .ExecScalar();
}

} // namespace

void AddAdminTmDemoData(Database& database)
{
    // A single settings row of any unit stops the whole function, which makes a second run
    // harmless and leaves settings entered by hand alone.
    if (SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM tm_unit_settings")).ExecScalar().toInt() > 0)
        return;
    const QVariant norrby = UnitNamed(database, "Vårdcentralen Norrby");
    const QVariant oesterby = UnitNamed(database, "Lægehuset Østerby");
    if (norrby.isNull() || oesterby.isNull())
        return;
    SqlQuery(database, QStringLiteral("INSERT INTO tm_unit_settings (unit_id, web_bookable_after, web_bookable_before, "
                                      "web_cancel_before, web_info_general, sms_message) VALUES (:unit, 2, 30, 24, "
                                      ":info, :sms)"))
        .Bind(QStringLiteral("unit"), norrby)
        .Bind(QStringLiteral("info"), QStringLiteral("Book your visit online or call us on weekdays 8-10."))
        .Bind(QStringLiteral("sms"), QStringLiteral("Welcome to Norrby health centre."))
        .Exec();
    // Insert from select: without a resource named ECG at the owning unit it adds no row and
    // raises no error.
    SqlQuery(database, QStringLiteral("INSERT INTO tm_resource_shares (tm_resource_id, unit_id) SELECT tm_resource_id, "
                                      ":shared FROM tm_resources WHERE unit_id = :owner AND name = 'ECG'"))
        .Bind(QStringLiteral("shared"), oesterby)
        .Bind(QStringLiteral("owner"), norrby)
        .Exec();
}

} // namespace qor
