/*
 * Fills the database with two sample follow-up templates for the casebook type "Child health". The
 * nested constant table holds templates, their occasions and their activities, and the function
 * walks it from the outside in, since the inner rows need the id of the template. List positions
 * become the stored sort orders, counted from 0. A template whose name already exists for the type
 * is passed over with its contents, so a repeated run leaves it as it stands.
 */
#include "DemoWriter.h"
#include "OccasionTemplates.h"

#include <QList>

namespace qor {

namespace {

// The module text is stored unchanged in the activity's module column and is empty for an activity
// without one.
struct DemoActivity {
    const char* name;
    const char* description;
    const char* module;
};

// The order of the activities matters: an activity's index here becomes its sort_order.
struct DemoOccasion {
    const char* name;
    const char* description;
    QList<DemoActivity> activities;
};

struct DemoTemplate {
    const char* name;
    const char* description;
    QList<DemoOccasion> occasions;
};

// Reordering the occasions or activities changes the stored positions; reordering the templates
// does not, because they are looked up by name.
const DemoTemplate kDemoTemplates[] = {
    {"Asthma follow-up",
     "Yearly follow-up of a child with asthma.",
     {{"Nurse visit",
       "Symptoms, inhaler technique and growth.",
       {{"Weight and length", "", "miGrowth;mcNew;vsNew:-1:"},
        {"Inhaler technique", "Show the spacer; check the dose counter.", ""}}},
      {"Doctor visit",
       "Treatment step and the asthma plan.",
       {{"Lung function test", "", ""}, {"Review the asthma plan", "", ""}}}}},
    {"Hearing follow-up",
     "After a failed hearing screening.",
     {{"Audiometry", "At the hearing clinic.", {{"Tone audiometry", "", ""}}},
      {"Results talk", "With the parents.", {{"Inform the school nurse", "With the parents' consent.", ""}}}}},
};

} // namespace

void AddOccasionTemplateDemoData(Database& database)
{
    DemoWriter writer(database);
    const QVariant childHealth = writer.Find(QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = :name"),
                                             {{QStringLiteral("name"), QStringLiteral("Child health")}});
    // Templates refer to a journal type by foreign key, so without this type there is nothing they
    // could belong to.
    if (childHealth.isNull())
        return;
    for (const DemoTemplate& demo : kDemoTemplates) {
        // The lookup uses type and name; the description is there for the insert, which takes the
        // same values.
        const QVariantHash templateKey{{QStringLiteral("type"), childHealth},
                                       {QStringLiteral("name"), QString::fromUtf8(demo.name)},
                                       {QStringLiteral("description"), QString::fromUtf8(demo.description)}};
        const QString findTemplate = QStringLiteral(
            "SELECT occasion_template_id FROM occasion_templates WHERE journal_type_id = :type AND name = :name");
        // Skips the occasions and activities too, so one removed from an existing template does
        // not come back with the next run.
        if (!writer.Find(findTemplate, templateKey).isNull())
            continue;
        const QVariant templateId = writer.Ensure(findTemplate,
                                                  QStringLiteral("INSERT INTO occasion_templates (journal_type_id, name, "
                                                                 "description) VALUES (:type, :name, :description)"),
                                                  templateKey);
        for (int occasion = 0; occasion < demo.occasions.size(); ++occasion) {
            const DemoOccasion& occasionDemo = demo.occasions[occasion];
            // The key is template and position, not the name: "Nurse visit" gets sort_order 0 and
            // "Doctor visit" 1.
            writer.Ensure(QStringLiteral("SELECT sort_order FROM occasion_template_occasions WHERE "
                                         "occasion_template_id = :id AND sort_order = :sort"),
                          QStringLiteral("INSERT INTO occasion_template_occasions (occasion_template_id, sort_order, "
                                         "name, description) VALUES (:id, :sort, :name, :description)"),
                          {{QStringLiteral("id"), templateId},
                           {QStringLiteral("sort"), occasion},
                           {QStringLiteral("name"), QString::fromUtf8(occasionDemo.name)},
                           {QStringLiteral("description"), QString::fromUtf8(occasionDemo.description)}});
            for (int activity = 0; activity < occasionDemo.activities.size(); ++activity) {
                const DemoActivity& activityDemo = occasionDemo.activities[activity];
                // Numbering restarts at 0 within each occasion. "Review the asthma plan" is the
                // second activity of the second occasion, so it is stored with sort_order_occ 1
                // and sort_order 1.
                writer.Ensure(QStringLiteral("SELECT sort_order FROM occasion_template_activities WHERE "
                                             "occasion_template_id = :id AND sort_order_occ = :occasion AND "
                                             "sort_order = :sort"),
                              QStringLiteral("INSERT INTO occasion_template_activities (occasion_template_id, "
                                             "sort_order_occ, sort_order, name, description, module) VALUES (:id, "
                                             ":occasion, :sort, :name, :description, :module)"),
                              {{QStringLiteral("id"), templateId},
                               {QStringLiteral("occasion"), occasion},
                               {QStringLiteral("sort"), activity},
                               {QStringLiteral("name"), QString::fromUtf8(activityDemo.name)},
                               {QStringLiteral("description"), QString::fromUtf8(activityDemo.description)},
                               {QStringLiteral("module"), QString::fromUtf8(activityDemo.module)}});
            }
        }
    }
}

} // namespace qor
