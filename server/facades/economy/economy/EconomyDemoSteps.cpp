/*
 * Builds the economy part of a demo data set: a module with a cash register, units attached to it,
 * payment types and an open cash session. Each row goes through DemoWriter::Ensure, which is given
 * a SELECT on the columns that identify the row, an INSERT for it and one set of bound values for
 * both. The ids that come back link the steps, so EnsureCashRegister supplies the module and
 * register that the other functions take as arguments. No state is kept here between calls.
 */
#include "EconomyDemoSteps.h"

#include "DemoWriter.h"

namespace qor::EconomyDemoSteps {

namespace {

// These values are stored in event_type and are also part of the event lookup, so after a change
// the events already stored under the old number no longer match.
constexpr int kOpeningEvent = 1;
constexpr int kLogOnEvent = 8;

} // namespace

CashRegister EnsureCashRegister(DemoWriter& writer, const QString& moduleName, const QString& settings, const QVariant& unit,
                                const QString& registerName, const QVariant& user)
{
    // The module is identified by name alone. The settings are bound but absent from the SELECT,
    // so different settings still match an existing module of that name.
    const QVariant module = writer.Ensure(QStringLiteral("SELECT ec_module_id FROM ec_modules WHERE name = :name"),
                                          QStringLiteral("INSERT INTO ec_modules (name, settings) VALUES (:name, :settings)"),
                                          {{QStringLiteral("name"), moduleName}, {QStringLiteral("settings"), settings}});
    // Needs the module id from the step above, because a register name is looked up within its
    // module. The unit is not part of that key.
    const QVariant cashRegister = writer.Ensure(
        QStringLiteral("SELECT ec_cash_reg_id FROM ec_cash_registers WHERE ec_module_id = :module AND name = :name"),
        QStringLiteral("INSERT INTO ec_cash_registers (ec_module_id, unit_id, name) VALUES (:module, :unit, :name)"),
        {{QStringLiteral("module"), module}, {QStringLiteral("unit"), unit}, {QStringLiteral("name"), registerName}});
    writer.Ensure(QStringLiteral("SELECT user_id FROM ec_cash_register_users WHERE ec_cash_reg_id = :register AND "
                                 "user_id = :user"),
                  QStringLiteral("INSERT INTO ec_cash_register_users (ec_cash_reg_id, user_id) VALUES (:register, :user)"),
                  {{QStringLiteral("register"), cashRegister}, {QStringLiteral("user"), user}});
    // The order matters: module first, then register, to match the fields of CashRegister.
    return {module, cashRegister};
}

// Links the category to the register, finds or adds the named unit in the module, then ties that
// unit to the register, the owning user and the organisational unit id passed in. Returns the
// ec_units id, not the unit argument.
QVariant AddRegisterUnit(DemoWriter& writer, const QVariant& module, const QVariant& cashRegister, const QVariant& category,
                         const QString& ecUnitName, const QVariant& user, const QVariant& unit)
{
    const QVariantHash registerRow{{QStringLiteral("register"), cashRegister}, {QStringLiteral("category"), category}};
    writer.Ensure(QStringLiteral("SELECT ec_category_id FROM ec_cash_register_categories WHERE ec_cash_reg_id = "
                                 ":register AND ec_category_id = :category"),
                  QStringLiteral("INSERT INTO ec_cash_register_categories (ec_cash_reg_id, ec_category_id) VALUES "
                                 "(:register, :category)"),
                  registerRow);
    // Module and name identify the unit, not the category. If a name was stored with category 3
    // and is passed again with category 4, the lookup still matches the row with 3.
    const QVariant ecUnit = writer.Ensure(
        QStringLiteral("SELECT ec_unit_id FROM ec_units WHERE ec_module_id = :module AND name = :name"),
        QStringLiteral("INSERT INTO ec_units (ec_module_id, name, ec_category_id) VALUES (:module, :name, :category)"),
        {{QStringLiteral("module"), module}, {QStringLiteral("name"), ecUnitName}, {QStringLiteral("category"), category}});
    // One set of values serves the three link tables below, so each statement uses just some of
    // the names. Here ecunit is the id obtained above, while unit is the caller's id.
    const QVariantHash unitRow{{QStringLiteral("register"), cashRegister},
                               {QStringLiteral("ecunit"), ecUnit},
                               {QStringLiteral("user"), user},
                               {QStringLiteral("unit"), unit}};
    writer.Ensure(QStringLiteral("SELECT ec_unit_id FROM ec_cash_register_units WHERE ec_cash_reg_id = :register AND "
                                 "ec_unit_id = :ecunit"),
                  QStringLiteral("INSERT INTO ec_cash_register_units (ec_cash_reg_id, ec_unit_id) VALUES (:register, "
                                 ":ecunit)"),
                  unitRow);
    writer.Ensure(QStringLiteral("SELECT ec_unit_id FROM ec_unit_owners WHERE ec_unit_id = :ecunit AND user_id = :user"),
                  QStringLiteral("INSERT INTO ec_unit_owners (ec_unit_id, user_id) VALUES (:ecunit, :user)"), unitRow);
    writer.Ensure(QStringLiteral("SELECT ec_unit_id FROM ec_unit_units WHERE ec_unit_id = :ecunit AND unit_id = :unit"),
                  QStringLiteral("INSERT INTO ec_unit_units (ec_unit_id, unit_id) VALUES (:ecunit, :unit)"), unitRow);
    return ecUnit;
}

void AddPaymentTypes(DemoWriter& writer, const QVariant& module, const QList<std::pair<const char*, int>>& types)
{
    // Numbering follows the list position and advances for entries already stored too: a list of
    // three types gets sort orders 1, 2 and 3. Inserting an entry in the middle shifts the numbers
    // bound for later ones, but the lookup compares just module and name. The name is also bound
    // as the tag.
    int order = 0;
    for (const auto& [name, kind] : types)
        writer.Ensure(QStringLiteral("SELECT ec_payment_type_id FROM ec_payment_types WHERE ec_module_id = :module AND "
                                     "name = :name"),
                      QStringLiteral("INSERT INTO ec_payment_types (ec_module_id, name, type, sort_order, tag) VALUES "
                                     "(:module, :name, :type, :order, :name)"),
                      {{QStringLiteral("module"), module},
                       {QStringLiteral("name"), QString::fromUtf8(name)},
                       {QStringLiteral("type"), kind},
                       {QStringLiteral("order"), ++order}});
}

// Looks for a session of the register that has no closed_time, so the opened argument plays no
// part in the match and a closed session does not count. The returned id is that of the session
// the events below are attached to.
QVariant EnsureOpenSession(DemoWriter& writer, const QVariant& cashRegister, const QVariant& user, const QDateTime& opened)
{
    const QVariant session = writer.Ensure(
        QStringLiteral("SELECT tr_session_id FROM ec_cash_sessions WHERE ec_cash_reg_id = :register AND closed_time IS "
                       "NULL"),
        QStringLiteral("INSERT INTO ec_cash_sessions (ec_cash_reg_id, start_time) VALUES (:register, :start)"),
        {{QStringLiteral("register"), cashRegister}, {QStringLiteral("start"), opened}});
    // An event is identified by session and type, so a different user or time does not make a new
    // one. Both events are bound with the same time, the opened argument, and an amount of 0. The
    // session must come first because its id is part of the lookup.
    for (const int eventType : {kOpeningEvent, kLogOnEvent})
        writer.Ensure(QStringLiteral("SELECT tr_session_event_id FROM ec_session_events WHERE tr_session_id = :session "
                                     "AND event_type = :type"),
                      QStringLiteral("INSERT INTO ec_session_events (tr_session_id, ec_cash_reg_id, event_date, event_type, "
                                     "user_id, amount) VALUES (:session, :register, :start, :type, :user, 0)"),
                      {{QStringLiteral("session"), session},
                       {QStringLiteral("register"), cashRegister},
                       {QStringLiteral("start"), opened},
                       {QStringLiteral("type"), eventType},
                       {QStringLiteral("user"), user}});
    return session;
}

} // namespace qor::EconomyDemoSteps
