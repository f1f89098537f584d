/*
 * Fills the planner administration's tables with demo data, linking access levels, units, wait
 * lists and resources that must already exist. Rows are found by name, not by id. The access links
 * are handled on every run, while unit settings and the shared resource are written only as long
 * as no unit has settings.
 */
#include "AdminTmDemoData.h"

#include "DemoWriter.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// Gives a null value when no unit has the name; the caller tests for that before it inserts
// anything.
QVariant UnitNamed(Database& database, const char* name)
{
    return SqlQuery(database, QStringLiteral("SELECT unit_id FROM units WHERE name = :name"))
        .Bind(QStringLiteral("name"), QString::fromUtf8(name))
        .ExecScalar();
}

// Østerby's doctors reach Østerby's planner and its vaccination list; Østerby also uses Norrby's
// minor surgery list.
void AddAccessDemoData(Database& database)
{
    // One set of names serves all three statement pairs below; the last pair uses only :unit.
    const QVariantHash names = {{QStringLiteral("level"), QStringLiteral("Læger, Østerby")},
                                {QStringLiteral("unit"), QString::fromUtf8("Lægehuset Østerby")}};
    DemoWriter rows(database);
    // Each pair is a query for the link and the insert that creates it. The insert selects its ids
    // by name, so a missing level or unit yields no row instead of a broken link.
    rows.Ensure(QStringLiteral(
                    "SELECT a.unit_id FROM tm_access_units a JOIN access_levels l ON l.access_level_id = "
                    "a.access_level_id JOIN units u ON u.unit_id = a.unit_id WHERE l.name = :level AND u.name = :unit"),
                QStringLiteral("INSERT INTO tm_access_units (access_level_id, unit_id) SELECT l.access_level_id, u.unit_id "
                               "FROM access_levels l, units u WHERE l.name = :level AND u.name = :unit"),
                names);
    // The list is tied to its unit as well as its name, so a list called Vaccination in another
    // unit is left alone.
    rows.Ensure(QStringLiteral("SELECT w.tm_wait_list_id FROM tm_wait_list_access_levels w JOIN access_levels l ON "
                               "l.access_level_id = w.access_level_id JOIN tm_wait_lists t ON t.tm_wait_list_id = "
                               "w.tm_wait_list_id JOIN units u ON u.unit_id = t.unit_id WHERE l.name = :level AND "
                               "u.name = :unit AND t.name = 'Vaccination'"),
                QStringLiteral("INSERT INTO tm_wait_list_access_levels (tm_wait_list_id, access_level_id) SELECT "
                               "t.tm_wait_list_id, l.access_level_id FROM tm_wait_lists t JOIN units u ON u.unit_id = "
                               "t.unit_id, access_levels l WHERE l.name = :level AND u.name = :unit AND t.name = 'Vaccination'"),
                names);
    // Here the list belongs to another unit. The condition on unequal unit ids keeps a unit from
    // being entered as a guest on its own list.
    rows.Ensure(QStringLiteral("SELECT w.tm_wait_list_id FROM tm_wait_list_units w JOIN units u ON u.unit_id = w.unit_id "
                               "JOIN tm_wait_lists t ON t.tm_wait_list_id = w.tm_wait_list_id WHERE u.name = :unit AND "
                               "t.name = 'Minor surgery'"),
                QStringLiteral("INSERT INTO tm_wait_list_units (tm_wait_list_id, unit_id) SELECT t.tm_wait_list_id, "
                               "u.unit_id FROM tm_wait_lists t, units u WHERE t.name = 'Minor surgery' AND u.name = :unit "
                               "AND t.unit_id <> u.unit_id"),
                names);
}

} // namespace

void AddAdminTmDemoData(Database& database)
{
    // Comes before the check on settings, so the links are also added to a database that already
    // has settings.
    AddAccessDemoData(database);
    // A single settings row, of whichever unit, ends the run here; this keeps a repeated run from
    // inserting the settings and the share twice.
    if (SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM tm_unit_settings")).ExecScalar().toInt() > 0)
        return;
    const QVariant norrby = UnitNamed(database, "Vårdcentralen Norrby");
    const QVariant oesterby = UnitNamed(database, "Lægehuset Østerby");
    // Both units are needed, one as owner and one as guest, so nothing is written when either is
    // missing.
    if (norrby.isNull() || oesterby.isNull())
        return;
    SqlQuery(database, QStringLiteral("INSERT INTO tm_unit_settings (unit_id, web_bookable_after, web_bookable_before, "
                                      "web_cancel_before, web_info_general, sms_message) VALUES (:unit, 2, 30, 24, "
                                      ":info, :sms)"))
        .Bind(QStringLiteral("unit"), norrby)
        .Bind(QStringLiteral("info"), QStringLiteral("Book your visit online or call us on weekdays 8-10."))
        .Bind(QStringLiteral("sms"), QStringLiteral("Welcome to Norrby health centre."))
        .Exec();
    // Shares each resource named ECG that Norrby owns with Østerby; if there is none, the select
    // is empty and no row is added.
    SqlQuery(database, QStringLiteral("INSERT INTO tm_resource_shares (tm_resource_id, unit_id) SELECT tm_resource_id, "
                                      ":shared FROM tm_resources WHERE unit_id = :owner AND name = 'ECG'"))
        .Bind(QStringLiteral("shared"), oesterby)
        .Bind(QStringLiteral("owner"), norrby)
        .Exec();
}

} // namespace qor
