/*
 * Builds the planner's database schema as three numbered migrations, each a list of SQL statements
 * to run in the order they stand. kPlannerTables creates a table before the ones that refer to it:
 * tm_resources before tm_items, tm_items before its patients, links and versions, tm_wait_lists
 * before tm_wait_entries. kWaitingListDates then reshapes the waiting-list tables with their rows
 * kept, and kReservationSessions adds one column to tm_items. The units, users, patients and terms
 * tables are referred to but not created here, so they must exist first. The marks {id} and {blob}
 * are not SQL and must be replaced before a statement runs.
 */
#include "PlannerSchema.h"

namespace qor {

namespace {

// Times are wall-clock milliseconds (WallClockMs); GUID ids are their brace texts. An item
// books either a user (user_id) or a resource (tm_resource_id) of its unit.
const QStringList kPlannerTables = {
    QStringLiteral("CREATE TABLE tm_codes (tm_code_id {id}, name VARCHAR(100) NOT NULL, "
                   "color INTEGER NOT NULL DEFAULT 0, description VARCHAR(200) NOT NULL DEFAULT '', "
                   "active BOOLEAN NOT NULL DEFAULT TRUE, def_length INTEGER NOT NULL DEFAULT 15)"),
    QStringLiteral("CREATE TABLE tm_planner_units (unit_id INTEGER PRIMARY KEY REFERENCES units (unit_id), "
                   "sms_reminders BOOLEAN NOT NULL DEFAULT FALSE)"),
    QStringLiteral("CREATE TABLE tm_resources (tm_resource_id {id}, "
                   "unit_id INTEGER NOT NULL REFERENCES units (unit_id), name VARCHAR(100) NOT NULL, "
                   "description VARCHAR(200) NOT NULL DEFAULT '', active BOOLEAN NOT NULL DEFAULT TRUE)"),
    QStringLiteral("CREATE TABLE tm_user_contacts (user_id INTEGER PRIMARY KEY REFERENCES users (user_id), "
                   "phone_number VARCHAR(40) NOT NULL DEFAULT '', mobile_phone VARCHAR(40) NOT NULL DEFAULT '', "
                   "email VARCHAR(200) NOT NULL DEFAULT '', pager VARCHAR(40) NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE TABLE tm_items (tm_item_id VARCHAR(38) PRIMARY KEY, tm_item_link_id VARCHAR(38), "
                   "tm_item_serial_id VARCHAR(38), unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                   "user_id INTEGER REFERENCES users (user_id), "
                   "tm_resource_id INTEGER REFERENCES tm_resources (tm_resource_id), tm_code_id INTEGER, "
                   "app_start BIGINT NOT NULL, app_stop BIGINT NOT NULL, description VARCHAR(200), why TEXT, "
                   "todo TEXT, private BOOLEAN NOT NULL DEFAULT FALSE, arrived BOOLEAN NOT NULL DEFAULT FALSE, "
                   "notified BOOLEAN NOT NULL DEFAULT FALSE, cancel_type INTEGER, "
                   "deleted BOOLEAN NOT NULL DEFAULT FALSE, pending BOOLEAN NOT NULL DEFAULT FALSE, "
                   "gr_appointment_id VARCHAR(38), repetition_link BOOLEAN NOT NULL DEFAULT FALSE, "
                   "version INTEGER NOT NULL DEFAULT 1, created_by INTEGER NOT NULL, created BIGINT NOT NULL)"),
    QStringLiteral("CREATE INDEX tm_items_by_user ON tm_items (user_id, app_start)"),
    QStringLiteral("CREATE INDEX tm_items_by_resource ON tm_items (tm_resource_id, app_start)"),
    QStringLiteral("CREATE INDEX tm_items_by_link ON tm_items (tm_item_link_id)"),
    QStringLiteral("CREATE INDEX tm_items_by_serial ON tm_items (tm_item_serial_id)"),
    QStringLiteral(
        "CREATE TABLE tm_item_patients (tm_item_patient_id {id}, tm_item_id VARCHAR(38) NOT NULL REFERENCES tm_items (tm_item_id), "
        "patient_id INTEGER NOT NULL REFERENCES patients (patient_id), "
        "sms_phone_number VARCHAR(40), sms_reminder_id VARCHAR(38), sms_notify_date BIGINT)"),
    QStringLiteral("CREATE INDEX tm_item_patients_by_item ON tm_item_patients (tm_item_id)"),
    QStringLiteral("CREATE INDEX tm_item_patients_by_patient ON tm_item_patients (patient_id)"),
    QStringLiteral(
        "CREATE TABLE tm_item_links (tm_item_link_row_id {id}, tm_item_id VARCHAR(38) NOT NULL REFERENCES tm_items (tm_item_id), "
        "data_row_id INTEGER NOT NULL, module_id INTEGER, journal_type_id INTEGER)"),
    QStringLiteral("CREATE INDEX tm_item_links_by_item ON tm_item_links (tm_item_id)"),
    QStringLiteral("CREATE TABLE tm_item_versions (tm_item_id VARCHAR(38) NOT NULL REFERENCES tm_items (tm_item_id), "
                   "version INTEGER NOT NULL, content {blob} NOT NULL, saved_by INTEGER NOT NULL, "
                   "saved_at BIGINT NOT NULL, PRIMARY KEY (tm_item_id, version))"),
    QStringLiteral("CREATE TABLE tm_wait_lists (tm_wait_list_id {id}, "
                   "unit_id INTEGER NOT NULL REFERENCES units (unit_id), name VARCHAR(100) NOT NULL)"),
    QStringLiteral("CREATE TABLE tm_wait_entries (tm_w_item_id VARCHAR(38) PRIMARY KEY, "
                   "tm_wait_list_id INTEGER NOT NULL REFERENCES tm_wait_lists (tm_wait_list_id), "
                   "user_id INTEGER REFERENCES users (user_id), tm_resource_id INTEGER, tm_code_id INTEGER, "
                   "description VARCHAR(200), why TEXT, todo TEXT, priority INTEGER NOT NULL DEFAULT 0, "
                   "category_id INTEGER, book_before BIGINT, waited_since BIGINT NOT NULL, "
                   "called BOOLEAN NOT NULL DEFAULT FALSE, booked BOOLEAN NOT NULL DEFAULT FALSE, "
                   "deleted BOOLEAN NOT NULL DEFAULT FALSE, tm_item_id VARCHAR(38), tm_item_link_id VARCHAR(38), "
                   "version INTEGER NOT NULL DEFAULT 1, created_by INTEGER NOT NULL, created BIGINT NOT NULL)"),
    QStringLiteral("CREATE TABLE tm_wait_entry_patients (tm_wait_patient_id {id}, tm_w_item_id VARCHAR(38) NOT NULL "
                   "REFERENCES tm_wait_entries (tm_w_item_id), patient_id INTEGER NOT NULL REFERENCES patients (patient_id))"),
    QStringLiteral("CREATE INDEX tm_wait_entry_patients_by_patient ON tm_wait_entry_patients (patient_id)"),
    QStringLiteral("CREATE TABLE tm_wait_entry_links (tm_wait_link_row_id {id}, tm_w_item_id VARCHAR(38) NOT NULL "
                   "REFERENCES tm_wait_entries (tm_w_item_id), data_row_id INTEGER NOT NULL, module_id INTEGER, "
                   "journal_type_id INTEGER)"),
    QStringLiteral("CREATE TABLE tm_wait_entry_versions (tm_w_item_id VARCHAR(38) NOT NULL "
                   "REFERENCES tm_wait_entries (tm_w_item_id), version INTEGER NOT NULL, content {blob} NOT NULL, "
                   "PRIMARY KEY (tm_w_item_id, version))"),
    QStringLiteral("CREATE TABLE tm_periods (tm_period_id {id}, unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                   "user_id INTEGER REFERENCES users (user_id), "
                   "tm_resource_id INTEGER REFERENCES tm_resources (tm_resource_id), name VARCHAR(100) NOT NULL, "
                   "from_date BIGINT NOT NULL, to_date BIGINT NOT NULL, num_days INTEGER NOT NULL, "
                   "sort_order INTEGER NOT NULL DEFAULT 0, one_day_override BOOLEAN NOT NULL DEFAULT FALSE)"),
    QStringLiteral("CREATE TABLE tm_slots (tm_slot_id {id}, "
                   "tm_period_id INTEGER NOT NULL REFERENCES tm_periods (tm_period_id), tm_code_id INTEGER NOT NULL, "
                   "day_of_period INTEGER NOT NULL, start_time INTEGER NOT NULL, length INTEGER NOT NULL, "
                   "num_slots INTEGER NOT NULL)"),
    QStringLiteral("CREATE INDEX tm_slots_by_period ON tm_slots (tm_period_id)"),
};

// Waiting-list entries get the call/book date and a duration, their priority becomes the letter
// H, N or L, their call a date and their waited-since date optional; each list may name the terms that categorise its entries.
const QStringList kWaitingListDates = {
    QStringLiteral("ALTER TABLE tm_wait_entries ADD COLUMN book_from BIGINT"),
    QStringLiteral("ALTER TABLE tm_wait_entries ADD COLUMN duration INTEGER"),
    QStringLiteral("ALTER TABLE tm_wait_entries ADD COLUMN priority_letter VARCHAR(1) NOT NULL DEFAULT 'N'"),
    QStringLiteral("UPDATE tm_wait_entries SET priority_letter = CASE WHEN priority > 0 THEN 'H' "
                   "WHEN priority < 0 THEN 'L' ELSE 'N' END"),
    QStringLiteral("ALTER TABLE tm_wait_entries DROP COLUMN priority"),
    QStringLiteral("ALTER TABLE tm_wait_entries RENAME COLUMN priority_letter TO priority"),
    QStringLiteral("ALTER TABLE tm_wait_entries ADD COLUMN called_on BIGINT"),
    QStringLiteral("UPDATE tm_wait_entries SET called_on = waited_since WHERE called"),
    QStringLiteral("ALTER TABLE tm_wait_entries DROP COLUMN called"),
    QStringLiteral("ALTER TABLE tm_wait_entries RENAME COLUMN called_on TO called"),
    QStringLiteral("UPDATE tm_wait_entries SET book_from = waited_since"),
    QStringLiteral("ALTER TABLE tm_wait_entries ADD COLUMN waited_from BIGINT"),
    QStringLiteral("UPDATE tm_wait_entries SET waited_from = waited_since"),
    QStringLiteral("ALTER TABLE tm_wait_entries DROP COLUMN waited_since"),
    QStringLiteral("ALTER TABLE tm_wait_entries RENAME COLUMN waited_from TO waited_since"),
    QStringLiteral("ALTER TABLE tm_wait_entry_versions ADD COLUMN saved_by INTEGER"),
    QStringLiteral("ALTER TABLE tm_wait_entry_versions ADD COLUMN saved_at BIGINT"),
    QStringLiteral("CREATE TABLE tm_wait_list_categories (tm_wait_list_id INTEGER NOT NULL "
                   "REFERENCES tm_wait_lists (tm_wait_list_id), term_id INTEGER NOT NULL REFERENCES terms (term_id), "
                   "sort_order INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (tm_wait_list_id, term_id))"),
};

// A reservation belongs to the session that made it (the ticket's hash as `sessions` keeps it).
const QStringList kReservationSessions = {
    QStringLiteral("ALTER TABLE tm_items ADD COLUMN reserved_by VARCHAR(64)"),
};

} // namespace

// Steps 2 and 3 alter tables that step 1 creates, so they only work in the order of their numbers.
// Step 2 changes priority, called and waited_since by adding a new column, filling it from the old
// one, dropping the old one and giving the new one its name; a drop before the fill would lose the
// values. waited_since is read by three updates, those that fill called_on, book_from and
// waited_from, so its drop comes after them. Its replacement has no NOT NULL, while the new
// priority has one, with 'N' as the default.
QList<Migration> PlannerMigrations()
{
    // An entry with priority 5, called TRUE and waited_since 1000 leaves step 2 with priority 'H'
    // and with called, book_from and waited_since all 1000. With priority 0 and called FALSE it
    // gets 'N' and a null called, and with priority -1 it gets 'L'. The duration of existing
    // entries is null, as are saved_by and saved_at of entry versions stored before the step, so
    // readers must cope with both. Step 3 likewise leaves reserved_by null on the items already
    // there; ReserveTimeSlot fills it for the reservations it makes.
    return {{QString(kPlannerSchemaArea),
             1,
             QStringLiteral("planner units, codes, items, waiting lists, templates"),
             kPlannerTables,
             {}},
            {QString(kPlannerSchemaArea),
             2,
             QStringLiteral("waiting-list dates, priority letters and categories"),
             kWaitingListDates,
             {}},
            {QString(kPlannerSchemaArea), 3, QStringLiteral("reservations of a session"), kReservationSessions, {}}};
}

} // namespace qor
