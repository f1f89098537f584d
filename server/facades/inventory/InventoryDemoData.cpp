/*
 * Fills the inventory tables with one small connected example for a demo unit and user that must
 * already exist. Each row is written through DemoWriter::Ensure, which gets a query to find the
 * row and an insert to create it. Keys returned by the earlier calls are bound in the later ones,
 * so the department, location and currency come before the rows that refer to them.
 */
#include "DemoWriter.h"
#include "InventoryAdminFacade.h"
#include "InventoryAdminOperations.h"

#include <QDateTime>

namespace qor {

namespace {

constexpr auto kDemoUnit = "Vårdcentralen Norrby";
constexpr auto kDemoUser = "anna";
constexpr auto kDemoDepartment = "Centrallager";
constexpr auto kDemoDepartmentCode = "CL";
constexpr auto kDemoLocation = "Hylla A";
constexpr auto kDemoCurrency = "EUR";
constexpr auto kDemoCurrencyName = "Euro";
// 115000 ten-thousandths are a rate of 11.5; the digit separator stands where the decimals begin.
constexpr qint64 kDemoRate = 11'5000; // ten-thousandths

// Gets the term first, because the list entry needs its id, and returns that id for use as a
// foreign key. The same term can stand in several lists, since the entry is looked up by list and
// term together.
QVariant EnsureListedTerm(DemoWriter& writer, const QString& name, const QString& description, int list)
{
    const QVariant term = writer.EnsureTerm(name, description);
    writer.Ensure(QStringLiteral("SELECT term_id FROM term_list_entries WHERE list_id = :list AND term_id = :term"),
                  QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) VALUES (:list, :term, 1)"),
                  {{QStringLiteral("list"), list}, {QStringLiteral("term"), term}});
    return term;
}

} // namespace

void AddInventoryDemoData(Database& database)
{
    DemoWriter writer(database);
    // The unit and the user are only looked up, not created. The unit's name holds a non-ASCII
    // letter, so it has to be decoded as UTF-8.
    const QVariant unit = writer.Find(QStringLiteral("SELECT unit_id FROM units WHERE name = :name"),
                                      {{QStringLiteral("name"), QString::fromUtf8(kDemoUnit)}});
    const QVariant user = writer.Find(QStringLiteral("SELECT user_id FROM users WHERE login_name = :login"),
                                      {{QStringLiteral("login"), QString::fromLatin1(kDemoUser)}});
    // Leaves before the first write, so a database without the demo unit or user gets no partial
    // inventory data.
    if (unit.isNull() || user.isNull())
        return;
    // The name alone identifies the department: one of that name with another code counts as
    // found.
    const QVariant department = writer.Ensure(
        QStringLiteral("SELECT department_id FROM inv_departments WHERE name = :name"),
        QStringLiteral("INSERT INTO inv_departments (name, code, active) VALUES (:name, :code, TRUE)"),
        {{QStringLiteral("name"), QString::fromUtf8(kDemoDepartment)}, {QStringLiteral("code"), QString::fromLatin1(kDemoDepartmentCode)}});
    const QVariant location =
        EnsureListedTerm(writer, QString::fromUtf8(kDemoLocation), {}, InventoryAdminFacade::kLocationTermList);
    const QVariant currency = EnsureListedTerm(writer, QString::fromLatin1(kDemoCurrency), QString::fromLatin1(kDemoCurrencyName),
                                               InventoryAdminFacade::kCurrencyTermList);
    // One set of bindings serves the three link tables below, though each statement names only
    // some of the keys.
    const QVariantHash keys = {{QStringLiteral("unit"), unit},
                               {QStringLiteral("department"), department},
                               {QStringLiteral("user"), user},
                               {QStringLiteral("location"), location}};
    // Looked up by unit alone, so a unit that has settings already is matched whatever its
    // department or currency.
    writer.Ensure(QStringLiteral("SELECT unit_id FROM inv_unit_settings WHERE unit_id = :unit"),
                  QStringLiteral("INSERT INTO inv_unit_settings (unit_id, costing_method, grn_def_department_id, def_currency) "
                                 "VALUES (:unit, 'F', :department, :currency)"),
                  {{QStringLiteral("unit"), unit}, {QStringLiteral("department"), department}, {QStringLiteral("currency"), currency}});
    writer.Ensure(QStringLiteral("SELECT unit_id FROM inv_unit_departments WHERE unit_id = :unit AND department_id = :department"),
                  QStringLiteral("INSERT INTO inv_unit_departments (unit_id, department_id) VALUES (:unit, :department)"), keys);
    writer.Ensure(QStringLiteral("SELECT unit_id FROM inv_department_users WHERE unit_id = :unit AND department_id = :department "
                                 "AND user_id = :user"),
                  QStringLiteral("INSERT INTO inv_department_users (unit_id, department_id, user_id) VALUES (:unit, :department, :user)"),
                  keys);
    writer.Ensure(QStringLiteral("SELECT unit_id FROM inv_department_locations WHERE unit_id = :unit AND department_id = :department "
                                 "AND location_id = :location"),
                  QStringLiteral("INSERT INTO inv_department_locations (unit_id, department_id, location_id) "
                                 "VALUES (:unit, :department, :location)"),
                  keys);
    // The lookup ignores the start date: a currency with a rate from some other day counts as
    // having one. The start is midnight in local time.
    writer.Ensure(QStringLiteral("SELECT term_id FROM inv_currency_rates WHERE term_id = :currency"),
                  QStringLiteral("INSERT INTO inv_currency_rates (term_id, date_start, rate) VALUES (:currency, :start, :rate)"),
                  {{QStringLiteral("currency"), currency},
                   {QStringLiteral("start"), QDateTime(QDate(2026, 1, 1), QTime(0, 0))},
                   {QStringLiteral("rate"), kDemoRate}});
}

} // namespace qor
