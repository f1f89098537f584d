/*
 * Fills a database with sample to-do categories and items for the demo users. Names in the tables
 * below, such as logins, code numbers and casebook types, are turned into ids by lookups, and
 * entries whose names are not found are left out. Categories go in first, then each item with its
 * category, and last the item's link, which needs the item's id. DemoWriter carries the database
 * and the count of added rows through all steps.
 */
#include "ToDoDemoData.h"

#include "Clock.h"
#include "DemoData.h"
#include "DemoWriter.h"

namespace qor {

namespace {

struct DemoToDo {
    const char* owner; // login name
    const char* subject;
    const char* description;
    // Both offsets count days from the day the data is written, negative ones lying in the past,
    // so the items stay current, future or completed whenever the demo is set up.
    int startInDays;
    int dueInDays;
    // A done item gets its due day as its done date: the referral copy with -20 and -10 was
    // started 20 days ago and finished 10 days ago.
    bool done;
    const char* priority;
    const char* category; // nullptr: none
    const char* patient;  // code number, nullptr: none
    const char* casebook; // the casebook type the item links, nullptr: none
};

// Matched as text against patients.code_number; an item whose number is not found there is
// skipped.
const char* const kMarta = "194803122383";
const char* const kSoren = "0503721961";

// Subjects must differ within one owner, because owner and subject are what identifies an item
// that is already stored.
const DemoToDo kDemoToDos[] = {
    {"anna", "Call about lab results", "Tell Märta the glucose results and book a follow-up.", -2, 3, false, "H", "Call back",
     kMarta, kSwedishGeneralCasebook},
    {"anna", "Renew prescription", "Check the blood pressure medication before it runs out.", 10, 30, false, "M", "Follow-up",
     kMarta, nullptr},
    {"anna", "Send referral copy", "Copy of the referral to the physiotherapist.", -20, -10, true, "L", nullptr, kMarta, nullptr},
    {"anna", "Order office supplies", "Examination gloves and paper sheets.", -1, 6, false, "L", nullptr, nullptr, nullptr},
    {"mads", "Wound check result", "Tell Søren the wound swab was clean and the stitches come out on Monday.", -1, 2, false, "H",
     "Call back", kSoren, kDanishGeneralCasebook},
    {"mads", "Renew the practice's drug list", "Go through the standard list before the new year.", -3, 14, false, "M", nullptr,
     nullptr, nullptr},
    {"mads", "Order vaccines", "Influenza vaccine for the autumn clinics.", 7, 21, false, "L", nullptr, nullptr, nullptr},
};

// Every demo user's categories, whether an item uses them or not.
const struct {
    const char* owner;
    const char* name;
} kCategories[] = {{"anna", "Call back"}, {"anna", "Follow-up"}, {"mads", "Call back"}};

// Midnight at the start of the day that lies offset days from today: -1 is yesterday at 00:00.
QDateTime Day(int offset)
{
    return QDateTime(Now().date().addDays(offset), QTime(0, 0));
}

// The select must name its parameter :value. A null value runs no query and gives a null QVariant,
// which is also how a missing id is recognised by the callers.
QVariant Lookup(DemoWriter& rows, const char* select, const char* value)
{
    return value ? rows.Find(QString::fromLatin1(select), {{QStringLiteral("value"), QString::fromUtf8(value)}}) : QVariant();
}

// The id of the owner's category, inserted if it is not there yet. No name gives null, which is
// stored as an item without a category.
QVariant CategoryOf(DemoWriter& rows, const QVariant& owner, const char* name)
{
    if (!name)
        return {};
    return rows.Ensure(QStringLiteral("SELECT category_id FROM todo_categories WHERE owner = :owner AND category_name = :name"),
                       QStringLiteral("INSERT INTO todo_categories (owner, category_name) VALUES (:owner, :name)"),
                       {{QStringLiteral("owner"), owner}, {QStringLiteral("name"), QString::fromUtf8(name)}});
}

} // namespace

int AddToDoDemoData(Database& database)
{
    DemoWriter rows(database);
    // Done before the items so that categories no item uses are created as well; for the others
    // CategoryOf finds the existing row later.
    for (const auto& category : kCategories) {
        const QVariant owner = Lookup(rows, "SELECT user_id FROM users WHERE login_name = :value", category.owner);
        if (!owner.isNull())
            CategoryOf(rows, owner, category.name);
    }
    for (const DemoToDo& item : kDemoToDos) {
        const QVariant owner = Lookup(rows, "SELECT user_id FROM users WHERE login_name = :value", item.owner);
        const QVariant patient = Lookup(rows, "SELECT patient_id FROM patients WHERE code_number = :value", item.patient);
        const QVariant casebook = Lookup(rows, "SELECT journal_type_id FROM journal_types WHERE name = :value", item.casebook);
        // A null id is fine only where the table asks for nothing. With a code number that is not
        // found the test reads true != false and the item is skipped; with no code number it reads
        // true != true and the item stays.
        if (owner.isNull() || patient.isNull() != !item.patient || casebook.isNull() != !item.casebook)
            continue;
        const QVariant toDoId =
            rows.Ensure(QStringLiteral("SELECT todo_id FROM todo_items WHERE owner = :owner AND subject = :subject"),
                        QStringLiteral("INSERT INTO todo_items (owner, created_date, subject, description, start_date, due_date, "
                                       "done_date, priority, category_id, patient_id) VALUES (:owner, :created, :subject, "
                                       ":description, :start, :due, :done, :priority, :category, :patient)"),
                        {{QStringLiteral("owner"), owner},
                         {QStringLiteral("created"), Day(item.startInDays)},
                         {QStringLiteral("subject"), QString::fromUtf8(item.subject)},
                         {QStringLiteral("description"), QString::fromUtf8(item.description)},
                         {QStringLiteral("start"), Day(item.startInDays)},
                         {QStringLiteral("due"), Day(item.dueInDays)},
                         {QStringLiteral("done"), item.done ? QVariant(Day(item.dueInDays)) : QVariant()},
                         {QStringLiteral("priority"), QString::fromLatin1(item.priority)},
                         {QStringLiteral("category"), CategoryOf(rows, owner, item.category)},
                         {QStringLiteral("patient"), patient}});
        if (item.casebook)
            rows.Ensure(QStringLiteral("SELECT todo_id FROM todo_links WHERE todo_id = :item"),
                        QStringLiteral("INSERT INTO todo_links (todo_id, sort_order, journal_type_id, data_row_id, "
                                       "module_id) VALUES (:item, 1, :type, NULL, 0)"),
                        {{QStringLiteral("item"), toDoId}, {QStringLiteral("type"), casebook}});
    }
    return rows.Added();
}

} // namespace qor
