/*
 * Fills the to-do tables with sample categories, items and casebook links owned by the user anna,
 * and answers the number of rows added. The user, the patient and the journal type are looked up
 * first, and nothing is written when one of them is missing. Categories are written before the
 * items that refer to them, and an item before its link. Each write pairs a lookup with an insert
 * in one Ensure call.
 */
#include "ToDoDemoData.h"

#include "Clock.h"
#include "DemoWriter.h"

namespace qor {

namespace {

struct DemoToDo {
    const char* subject;
    const char* description;
    // Both offsets are whole days from today, negative for the past, so the items keep their place
    // relative to the day they are loaded. With -20 and -10 the referral copy lies wholly in the
    // past.
    int startInDays;
    int dueInDays;
    bool done;
    const char* priority;
    // Has to equal an entry of kCategories, because the item's category id is looked up by this
    // name.
    const char* category; // nullptr: none
    // Decides whether the item carries the patient's id; otherwise patient_id stays null.
    bool forMarta;
    bool linkedToCasebook;
};

// The texts hold letters outside ASCII, such as the one in Märta, so they are converted with
// fromUtf8. The priority is a single ASCII letter, for which fromLatin1 is enough.
const DemoToDo kDemoToDos[] = {
    {"Call about lab results", "Tell Märta the glucose results and book a follow-up.", -2, 3, false, "H", "Call back",
     true, true},
    {"Renew prescription", "Check the blood pressure medication before it runs out.", 10, 30, false, "M", "Follow-up",
     true, false},
    {"Send referral copy", "Copy of the referral to the physiotherapist.", -20, -10, true, "L", nullptr, true, false},
    {"Order office supplies", "Examination gloves and paper sheets.", -1, 6, false, "L", nullptr, false, false},
};

const char* const kCategories[] = {"Call back", "Follow-up"};

// Midnight at the start of the day: on the 10th of a month, Day(-2) is the 8th at 00:00.
QDateTime Day(int offset)
{
    return QDateTime(Now().date().addDays(offset), QTime(0, 0));
}

} // namespace

int AddToDoDemoData(Database& database)
{
    DemoWriter rows(database);
    const QVariant anna = rows.Find(QStringLiteral("SELECT user_id FROM users WHERE login_name = 'anna'"), {});
    const QVariant marta = rows.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = '194803122383'"), {});
    const QVariant primaryCare =
        rows.Find(QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'"), {});
    if (anna.isNull() || marta.isNull() || primaryCare.isNull())
        return 0;
    for (const char* category : kCategories)
        rows.Ensure(QStringLiteral("SELECT category_id FROM todo_categories WHERE owner = :owner AND category_name = :name"),
                    QStringLiteral("INSERT INTO todo_categories (owner, category_name) VALUES (:owner, :name)"),
                    {{QStringLiteral("owner"), anna}, {QStringLiteral("name"), QString::fromUtf8(category)}});
    for (const DemoToDo& item : kDemoToDos) {
        // An item without a category keeps a null QVariant here, which is bound as a null
        // category_id.
        const QVariant category =
            item.category
                ? rows.Find(QStringLiteral("SELECT category_id FROM todo_categories WHERE owner = :owner AND "
                                           "category_name = :name"),
                            {{QStringLiteral("owner"), anna}, {QStringLiteral("name"), QString::fromUtf8(item.category)}})
                : QVariant();
        // The lookup goes by owner and subject alone, so the subjects in kDemoToDos must differ
        // from one another. The start date also serves as the created date. A finished item takes
        // its due date as its done date, ten days ago for the referral copy; an open one gets
        // null.
        const QVariant toDoId = rows.Ensure(
            QStringLiteral("SELECT todo_id FROM todo_items WHERE owner = :owner AND subject = :subject"),
            QStringLiteral("INSERT INTO todo_items (owner, created_date, subject, description, start_date, due_date, "
                           "done_date, priority, category_id, patient_id) VALUES (:owner, :created, :subject, "
                           ":description, :start, :due, :done, :priority, :category, :patient)"),
            {{QStringLiteral("owner"), anna},
             {QStringLiteral("created"), Day(item.startInDays)},
             {QStringLiteral("subject"), QString::fromUtf8(item.subject)},
             {QStringLiteral("description"), QString::fromUtf8(item.description)},
             {QStringLiteral("start"), Day(item.startInDays)},
             {QStringLiteral("due"), Day(item.dueInDays)},
             {QStringLiteral("done"), item.done ? QVariant(Day(item.dueInDays)) : QVariant()},
             {QStringLiteral("priority"), QString::fromLatin1(item.priority)},
             {QStringLiteral("category"), category},
             {QStringLiteral("patient"), item.forMarta ? marta : QVariant()}});
        // The link names the journal type but no data row. Its lookup goes by the item alone, so
        // it finds a link of the item whatever that link points to.
        if (item.linkedToCasebook)
            rows.Ensure(QStringLiteral("SELECT todo_id FROM todo_links WHERE todo_id = :item"),
                        QStringLiteral("INSERT INTO todo_links (todo_id, sort_order, journal_type_id, data_row_id, "
                                       "module_id) VALUES (:item, 1, :type, NULL, 0)"),
                        {{QStringLiteral("item"), toDoId}, {QStringLiteral("type"), primaryCare}});
    }
    return rows.Added();
}

} // namespace qor
