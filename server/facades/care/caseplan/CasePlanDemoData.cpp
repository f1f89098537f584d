/*
 * Fills a demo database with the case types and two finished case plans, each stored as version 1.
 * AddCasePlanDemoData writes the case types first, then looks up the demo casebook and the demo
 * child, and hands each entry of kDemoCases to AddDemoCase. That function writes parents before
 * children, as the foreign keys demand: head, plan, occasions with their activities, care
 * provider. Writing goes through one DemoWriter, whose calls pair a SELECT for the row with the
 * INSERT that adds it, so a repeated run adds nothing twice.
 */
#include "CasePlanStore.h"
#include "DataRowTable.h"
#include "DemoDataRows.h"
#include "DemoWriter.h"
#include "HealthIssueFacade.h"
#include "SqlQuery.h"

#include <QDate>
#include <QList>

namespace qor {

namespace {

using namespace CasePlanFacade;

// The order here becomes the sort order in the term list: Care plan 1, Follow-up 2, Rehabilitation
// 3. The type of a DemoCase must be one of these names, since CaseVersions::Save refuses a type
// that is not in the list.
const char* const kCaseTypes[] = {"Care plan", "Follow-up", "Rehabilitation"};
// Matched against patients.code_number; without such a patient no case is added.
constexpr auto kDemoChild = "201509014419";

// One row of case_activities. Its sort order is not stored here but follows from its place in the
// occasion's list.
struct DemoActivity {
    const char* name;
    CaseStatus status;
    // An invalid date, QDate(), stands for an activity without a date and is stored as null.
    QDate date;
    const char* module;
};

// One row of case_occasions with its activities nested, so that AddDemoCase can number both levels
// from their list positions.
struct DemoOccasion {
    const char* name;
    CaseStatus status;
    QDate date;
    const char* comment;
    QList<DemoActivity> activities;
};

struct DemoCase {
    // Written in capitals and with braces, the form CaseVersions::Save turns a given id into; in
    // another form a later save would not find the case head.
    const char* guid;
    const char* name;
    const char* type;
    CaseStatus status;
    // Must be a valid date, unlike end, because the plan's creation time is derived from it and
    // that column is NOT NULL.
    QDate start;
    QDate end;
    const char* comment;
    // Looked up by exact name among the child's health issues; when none has it, the case is
    // stored without a health issue.
    const char* healthIssue;
    QList<DemoOccasion> occasions;
};

// Reordering occasions or activities here changes their sort orders. In the asthma plan "Nurse
// visit" gets 0 and "Doctor visit" 1, so "Review the asthma plan" is stored under occasion 1 with
// sort order 1.
const DemoCase kDemoCases[] = {
    {"{6D1C3A52-0F4E-4B7A-9C21-5E8B7A3D2F10}",
     "Asthma care plan",
     "Care plan",
     csActive,
     QDate(2018, 10, 22),
     QDate(),
     "Yearly follow-up agreed with the parents.",
     "Asthma",
     {{"Nurse visit",
       csEnded,
       QDate(2018, 11, 5),
       "Inhaler technique good.",
       {{"Weight and length", csEnded, QDate(2018, 11, 5), "miGrowth;mcNew;vsNew:-1:"},
        {"Inhaler technique", csEnded, QDate(2018, 11, 5), ""}}},
      {"Doctor visit",
       csActive,
       QDate(2019, 1, 14),
       "",
       {{"Lung function test", csPending, QDate(), ""}, {"Review the asthma plan", csActive, QDate(), ""}}}}},
    {"{0B7E2C94-3A61-4D58-8F03-C4A9E1B65D27}",
     "Hearing follow-up",
     "Follow-up",
     csEnded,
     QDate(2021, 9, 1),
     QDate(2021, 12, 10),
     "",
     "Hearing impairment",
     {{"Audiometry", csEnded, QDate(2021, 9, 20), "", {{"Tone audiometry", csEnded, QDate(2021, 9, 20), ""}}},
      {"Results talk", csEnded, QDate(2021, 10, 4), "", {{"Inform the school nurse", csEnded, QDate(2021, 10, 4), ""}}}}},
};

// Midnight of the date for a valid one, so QDate(2018, 11, 5) becomes 2018-11-05 00:00; a null
// QVariant for QDate(), which leaves the column null.
QVariant OrNull(const QDate& date)
{
    return date.isValid() ? QVariant(QDateTime(date, QTime(0, 0))) : QVariant();
}

// Puts the names of kCaseTypes in the term list that kCaseTypeTermList identifies, creating the
// terms where needed.
void EnsureCaseTypes(DemoWriter& writer)
{
    int position = 0;
    for (const char* name : kCaseTypes) {
        const QVariant termId = writer.EnsureTerm(QString::fromUtf8(name));
        writer.Ensure(QStringLiteral("SELECT term_id FROM term_list_entries WHERE list_id = :list AND term_id = :term"),
                      QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) "
                                     "VALUES (:list, :term, :position)"),
                      {{QStringLiteral("list"), kCaseTypeTermList},
                       {QStringLiteral("term"), termId},
                       {QStringLiteral("position"), ++position}});
    }
}

// The DataRowID of the child's newest health issue of that name in the casebook; null without one.
QVariant HealthIssueNamed(Database& database, const DemoCasebook& casebook, int childId, const QString& name)
{
    // The rows hold their values by position, so the layout is searched once for the position of
    // the name before the rows are compared.
    const DataRowTable issues(HealthIssueFacade::HealthIssueModule());
    const QList<FieldDef>& defs = issues.FieldDefs();
    int nameIndex = -1;
    for (int i = 0; i < defs.size(); ++i)
        if (defs[i].name == HealthIssueFacade::Fields::kName)
            nameIndex = i;
    // The first match wins, so which of several equally named issues is returned rests on the
    // order NewestOfPatient gives.
    for (const DataRowValues& issue :
         issues.NewestOfPatient(database, childId, casebook.journalTypeId.toInt(), casebook.unitId.toInt(), std::nullopt))
        if (issue.value(nameIndex).toString() == name)
            return issue.value(0);
    return {};
}

// Writes one case and its parts, all as version 1. The 1 in the head's newest_version must agree
// with the version in the part statements, because readers find the newest plan row through the
// head.
void AddDemoCase(Database& database, DemoWriter& writer, const DemoCasebook& casebook, int childId, const DemoCase& demo)
{
    const QString guid = QString::fromLatin1(demo.guid);
    const QVariantHash key{{QStringLiteral("id"), guid}, {QStringLiteral("unit"), casebook.unitId}};
    // The head marks the whole case as present. A case that users have since changed is therefore
    // left alone, and an edited entry in kDemoCases does not reach a database that already has the
    // case.
    if (!writer.Find(QStringLiteral("SELECT case_id FROM case_heads WHERE case_id = :id"), key).isNull())
        return;
    // The head goes first because case_plans refers to it by foreign key.
    writer.Ensure(QStringLiteral("SELECT case_id FROM case_heads WHERE case_id = :id"),
                  QStringLiteral("INSERT INTO case_heads (case_id, newest_version, unit_id) VALUES (:id, 1, :unit)"), key);
    const QVariant type = writer.EnsureTerm(QString::fromUtf8(demo.type));
    writer.Ensure(QStringLiteral("SELECT case_id FROM case_plans WHERE case_id = :id AND version = 1"),
                  QStringLiteral("INSERT INTO case_plans (case_id, version, name, type, status, start_date, end_date, comment, "
                                 "health_issue_data_row_id, patient_id, journal_type_id, unit_id, created_by, created, deleted) "
                                 "VALUES (:id, 1, :name, :type, :status, :start, :end, :comment, :issue, :patient, "
                                 ":journalType, :unit, :createdBy, :created, FALSE)"),
                  {{QStringLiteral("id"), guid},
                   {QStringLiteral("name"), QString::fromUtf8(demo.name)},
                   {QStringLiteral("type"), type},
                   {QStringLiteral("status"), int(demo.status)},
                   {QStringLiteral("start"), OrNull(demo.start)},
                   {QStringLiteral("end"), OrNull(demo.end)},
                   {QStringLiteral("comment"), QString::fromUtf8(demo.comment)},
                   {QStringLiteral("issue"), HealthIssueNamed(database, casebook, childId, QString::fromUtf8(demo.healthIssue))},
                   {QStringLiteral("patient"), childId},
                   {QStringLiteral("journalType"), casebook.journalTypeId},
                   {QStringLiteral("unit"), casebook.unitId},
                   {QStringLiteral("createdBy"), casebook.userDataId},
                   {QStringLiteral("created"), QDateTime(demo.start, QTime(10, 0))}});
    // The list index is the sort order, which gives the gapless numbering from 0 that
    // CaseVersions::Save also demands.
    for (int occasion = 0; occasion < demo.occasions.size(); ++occasion) {
        const DemoOccasion& occasionDemo = demo.occasions[occasion];
        writer.Ensure(QStringLiteral("SELECT case_id FROM case_occasions WHERE case_id = :id AND sort_order = :sort"),
                      QStringLiteral("INSERT INTO case_occasions (case_id, version, sort_order, name, status, deviation, "
                                     "date_of_occasion, comment) VALUES (:id, 1, :sort, :name, :status, FALSE, :date, :comment)"),
                      {{QStringLiteral("id"), guid},
                       {QStringLiteral("sort"), occasion},
                       {QStringLiteral("name"), QString::fromUtf8(occasionDemo.name)},
                       {QStringLiteral("status"), int(occasionDemo.status)},
                       {QStringLiteral("date"), OrNull(occasionDemo.date)},
                       {QStringLiteral("comment"), QString::fromUtf8(occasionDemo.comment)}});
        // Numbering restarts at 0 within each occasion, so the key of an activity needs both sort
        // orders. The occasion's row has to exist by now, as the activity refers to it.
        for (int activity = 0; activity < occasionDemo.activities.size(); ++activity) {
            const DemoActivity& activityDemo = occasionDemo.activities[activity];
            // No comment is given for an activity; the column's default, an empty text, fills it.
            writer.Ensure(QStringLiteral("SELECT case_id FROM case_activities WHERE case_id = :id AND sort_order_occ = :occasion "
                                         "AND sort_order = :sort"),
                          QStringLiteral(
                              "INSERT INTO case_activities (case_id, version, sort_order_occ, sort_order, name, module, "
                              "status, deviation, date_of_activity) VALUES (:id, 1, :occasion, :sort, :name, :module, "
                              ":status, FALSE, :date)"),
                          {{QStringLiteral("id"), guid},
                           {QStringLiteral("occasion"), occasion},
                           {QStringLiteral("sort"), activity},
                           {QStringLiteral("name"), QString::fromUtf8(activityDemo.name)},
                           {QStringLiteral("module"), QString::fromUtf8(activityDemo.module)},
                           {QStringLiteral("status"), int(activityDemo.status)},
                           {QStringLiteral("date"), OrNull(activityDemo.date)}});
        }
    }
    // The demo casebook's user is both the creator of the case and its one care provider.
    writer.Ensure(QStringLiteral("SELECT case_id FROM case_care_providers WHERE case_id = :id AND user_data_id = :user"),
                  QStringLiteral("INSERT INTO case_care_providers (case_id, version, user_data_id) VALUES (:id, 1, :user)"),
                  {{QStringLiteral("id"), guid}, {QStringLiteral("user"), casebook.userDataId}});
}

} // namespace

// Can be run again on the same database: stored types and cases are found and kept.
void AddCasePlanDemoData(Database& database)
{
    DemoWriter writer(database);
    // Done before the check below, so the case types are there even when the demo casebook or
    // child is missing.
    EnsureCaseTypes(writer);
    const DemoCasebook casebook = FindDemoCasebook(database, QStringLiteral("Child health"));
    const QVariant child = writer.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                                       {{QStringLiteral("code"), QString::fromLatin1(kDemoChild)}});
    // The plan rows need a patient, a casebook type, a unit and a creator, so without them there
    // is nothing to attach the cases to.
    if (!casebook.IsComplete() || child.isNull())
        return;
    for (const DemoCase& demo : kDemoCases)
        AddDemoCase(database, writer, casebook, child.toInt(), demo);
}

} // namespace qor
