/*
 * Builds a small economy setup for demonstration: a module with a cash register and its cashier,
 * an item type with items, and a cash session with two events. Each row goes through
 * DemoWriter::Ensure as a select that looks for it and an insert that makes it. The keys that come
 * back feed the rows that refer to them, so the steps run from parent to child. The unit and the
 * user are looked up and not created here.
 */
#include "Clock.h"
#include "DemoWriter.h"
#include "EconomyStore.h"

#include <QDateTime>

namespace qor {

namespace {

constexpr auto kDemoUnit = "Vårdcentralen Norrby";
constexpr auto kDemoUser = "anna";
constexpr auto kDemoModule = "Ekonomi Norrby";
constexpr auto kDemoCashRegister = "Kassa 1";
constexpr auto kDemoSettings = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<EcModuleCommonSettings>"
                               "<ApplicationType>STANDARD</ApplicationType><ShowItemList>true</ShowItemList>"
                               "<EcUnitCaption>Mottagning</EcUnitCaption></EcModuleCommonSettings>\n";
const char* const kDemoItems[] = {"Läkarbesök", "Sjuksköterskebesök", "Provtagning"};
constexpr auto kDemoItemType = "Besök";
// These two values go into ec_session_events.event_type.
constexpr int kOpeningEvent = 1;
constexpr int kLogOnEvent = 8;

} // namespace

void AddEconomyDemoData(Database& database)
{
    DemoWriter writer(database);
    const QVariant unit = writer.Find(QStringLiteral("SELECT unit_id FROM units WHERE name = :name"),
                                      {{QStringLiteral("name"), QString::fromUtf8(kDemoUnit)}});
    const QVariant user = writer.Find(QStringLiteral("SELECT user_id FROM users WHERE login_name = :login"),
                                      {{QStringLiteral("login"), QString::fromLatin1(kDemoUser)}});
    // The register needs the unit, and the cashier link and the session events need the user.
    // Leaving before the first Ensure means no half-built module is stored.
    if (unit.isNull() || user.isNull())
        return;
    const QVariant module = writer.Ensure(
        QStringLiteral("SELECT ec_module_id FROM ec_modules WHERE name = :name"),
        QStringLiteral("INSERT INTO ec_modules (name, settings) VALUES (:name, :settings)"),
        {{QStringLiteral("name"), QString::fromUtf8(kDemoModule)}, {QStringLiteral("settings"), QString::fromUtf8(kDemoSettings)}});
    // The lookup goes by module and name, so a register of the same name in another module does
    // not count. The unit is part of the insert alone.
    const QVariant cashRegister = writer.Ensure(
        QStringLiteral("SELECT ec_cash_reg_id FROM ec_cash_registers WHERE ec_module_id = :module AND name = :name"),
        QStringLiteral("INSERT INTO ec_cash_registers (ec_module_id, unit_id, name) VALUES (:module, :unit, :name)"),
        {{QStringLiteral("module"), module}, {QStringLiteral("unit"), unit}, {QStringLiteral("name"), QString::fromUtf8(kDemoCashRegister)}});
    // This link is what EconomyRights looks for: with it the demo user counts as a user of the
    // register and of its module.
    writer.Ensure(QStringLiteral("SELECT user_id FROM ec_cash_register_users WHERE ec_cash_reg_id = :register AND "
                                 "user_id = :user"),
                  QStringLiteral("INSERT INTO ec_cash_register_users (ec_cash_reg_id, user_id) VALUES (:register, :user)"),
                  {{QStringLiteral("register"), cashRegister}, {QStringLiteral("user"), user}});
    const QVariant itemType = writer.Ensure(
        QStringLiteral("SELECT ec_item_type_id FROM ec_item_types WHERE ec_module_id = :module AND name = :name"),
        QStringLiteral("INSERT INTO ec_item_types (ec_module_id, name) VALUES (:module, :name)"),
        {{QStringLiteral("module"), module}, {QStringLiteral("name"), QString::fromUtf8(kDemoItemType)}});
    // The lookup uses the module and the name, not the item type, so the names in kDemoItems must
    // differ from each other to give separate rows.
    for (const char* item : kDemoItems)
        writer.Ensure(QStringLiteral("SELECT ec_item_id FROM ec_items WHERE ec_module_id = :module AND name = :name"),
                      QStringLiteral("INSERT INTO ec_items (ec_module_id, ec_item_type_id, name) VALUES (:module, :type, "
                                     ":name)"),
                      {{QStringLiteral("module"), module}, {QStringLiteral("type"), itemType},
                       {QStringLiteral("name"), QString::fromUtf8(item)}});
    const QDateTime opened(CurrentClock().Now().date(), QTime(8, 0));
    const QVariantHash sessionRow{{QStringLiteral("register"), cashRegister}, {QStringLiteral("start"), opened}};
    // The lookup asks for the register and not for the start time. A register that already has a
    // session, from whatever day, therefore gets no second one.
    const QVariant session = writer.Ensure(
        QStringLiteral("SELECT tr_session_id FROM ec_cash_sessions WHERE ec_cash_reg_id = :register"),
        QStringLiteral("INSERT INTO ec_cash_sessions (ec_cash_reg_id, start_time) VALUES (:register, :start)"), sessionRow);
    // Within the session an event is recognised by its type, so each of the two types is looked up
    // and added separately. Both carry the opening time and the amount 0.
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
}

} // namespace qor
