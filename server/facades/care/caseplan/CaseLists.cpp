/*
 * Answers the unit and patient level questions about case plans: the cases of a unit, their care
 * providers, the case types and counts per type. The queries are put together from shared SQL
 * pieces that pick the newest, undeleted version of each case under the alias c. Access is checked
 * either by a call before the query or by a condition on the casebook types that the session's
 * unit may read. UnitCases does extra work after its query, since it adds the names of the care
 * providers case by case.
 */
#include "CallContext.h"
#include "CasePlanStore.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace CasePlanFacade;
using namespace CasePlanFacade::Fields;

// The newest version of the cases that are not deleted; with kReadableByViewer those in casebook
// types the session's unit reads.
const QString kNewestCases = QStringLiteral(
    "FROM case_plans c JOIN case_heads h ON h.case_id = c.case_id AND h.newest_version = c.version "
    "WHERE c.deleted = FALSE ");
// The left join keeps cases without a type, or with a type that has no term, so that they are
// still counted.
const QString kNewestTypedCases = QStringLiteral(
    "FROM case_plans c JOIN case_heads h ON h.case_id = c.case_id AND h.newest_version = c.version "
    "LEFT JOIN terms t ON t.term_id = c.type WHERE c.deleted = FALSE ");
// Begins with AND and can only follow a WHERE in which c is the case. Every query that uses it
// must bind :viewer.
const QString kReadableByViewer = QStringLiteral("AND EXISTS (SELECT 1 FROM journal_type_access a WHERE a.unit_id = :viewer "
                                                 "AND a.journal_type_id = c.journal_type_id AND a.access_level >= 1) ");
// Constants in one file are initialised in the order they stand, so this one has to stay below the
// two it is made of.
const QString kCurrentCases = kNewestCases + kReadableByViewer;

// Needs c for the case and p for the patient. Careliable is only a column to be filled later by
// UnitCases.
const QString kCaseListSelect = QStringLiteral(
    "SELECT c.case_id AS CaseId, c.version AS Version, c.name AS Name, c.type AS Type, c.start_date AS StartDate, "
    "c.end_date AS EndDate, c.status AS Status, c.comment AS Comment, c.journal_type_id AS JournalTypeID, "
    "p.code_number AS CodeNumber, p.code_number_type AS CodeNumberType, p.birth_date AS BirthDate, "
    "p.name AS PatientName, c.patient_id AS PatientID, '' AS Careliable ");

// Each care provider's name followed by ",", in the order of their user data ids.
QString CareProviderNames(CallContext& context, const QString& caseGuid, int version)
{
    // The version is part of the condition, so providers of an older version are not mixed in. Two
    // providers named A and B give "A,B,", and a case without any gives an empty text.
    SqlQuery names(context.Db(), QStringLiteral("SELECT d.name FROM case_care_providers p JOIN user_data d "
                                                "ON d.user_data_id = p.user_data_id WHERE p.case_id = :id "
                                                "AND p.version = :version ORDER BY p.user_data_id"));
    names.Bind(QStringLiteral("id"), caseGuid).Bind(QStringLiteral("version"), version).Exec();
    QString joined;
    while (names.Next())
        joined += names.Value(0).toString() + QLatin1Char(',');
    return joined;
}

FacadeDataSet CountsOf(SqlQuery& query)
{
    return ExecToDataSet(query, CaseCountFields());
}

const QString kCountSelect = QStringLiteral("SELECT COALESCE(t.term_name, '') AS Name, COUNT(*) AS NrOfCase ");
// Grouping by the id as well keeps two types with the same name apart. Cases without a type sort
// as 0: with types null, 7, 7 and 12 the counts are 1, 2 and 1, in that order. MIN only makes the
// type usable in the ORDER BY, as it is the same throughout a group.
const QString kCountGrouping = QStringLiteral("GROUP BY c.type, t.term_name ORDER BY MIN(COALESCE(c.type, 0)), t.term_name");

} // namespace

FacadeDataSet CaseLists::UnitCases(CallContext& context, int unitId, int careProviderUserId)
{
    RequireUnitMember(context, unitId);
    // The filtered cases form a subquery that is again called c, so the columns of kCaseListSelect
    // still fit and the patients can be joined after the inner WHERE.
    SqlQuery query(context.Db(), kCaseListSelect + QStringLiteral("FROM (SELECT c.* ") + kCurrentCases +
                                     QStringLiteral("AND c.unit_id = :unit AND (:everyone OR EXISTS (SELECT 1 FROM "
                                                    "case_care_providers cp JOIN user_data d ON d.user_data_id = "
                                                    "cp.user_data_id WHERE cp.case_id = c.case_id AND cp.version = "
                                                    "c.version AND d.user_id = :user))) c JOIN patients p ON "
                                                    "p.patient_id = c.patient_id ORDER BY c.start_date, c.name"));
    // :viewer is the unit of the session, whose reading rights count, and :unit the one asked for;
    // they can differ for a member of several units. A care provider of 0 makes :everyone true and
    // switches off the filter on providers.
    query.Bind(QStringLiteral("viewer"), context.CurrentSession().unitId)
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("everyone"), careProviderUserId == 0)
        .Bind(QStringLiteral("user"), careProviderUserId);
    QList<FieldDef> fields = CaseListFields();
    // The version stands second here as it does in the SELECT. It is needed to look up the
    // providers but is not part of the result.
    fields.insert(1, FieldDef{kVersion, FieldType::Integer});
    FacadeDataSet read = ExecToDataSet(query, fields);
    // A second data set takes only the fields of CaseListFields, which leaves the version behind.
    auto cases = std::make_unique<DataSet>();
    for (const FieldDef& def : CaseListFields())
        cases->AddFieldDef(def);
    for (read->First(); !read->Eof(); read->Next()) {
        cases->Append();
        for (const FieldDef& def : CaseListFields())
            cases->FieldByName(def.name).SetValue(read->FieldByName(def.name).Value());
        // Replaces the value just copied; this runs one more query for each case.
        cases->FieldByName(kCareliable)
            .SetAsString(
                CareProviderNames(context, read->FieldByName(kCaseId).AsString(), read->FieldByName(kVersion).AsInteger()));
        cases->Post();
    }
    cases->AcceptChanges();
    // Appending leaves the data set on the last case, so it is moved back to the first for the
    // caller.
    cases->First();
    return cases;
}

FacadeDataSet CaseLists::Careliables(CallContext& context, int unitId)
{
    RequireUnitMember(context, unitId);
    // Someone with several user data rows appears once, under the name in the newest row, even if
    // the case refers to an older one. The ids returned are user ids, the kind that UnitCases
    // takes as its filter.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT u.user_id AS UserID, u.name AS Name FROM user_data u WHERE u.user_data_id = "
                                  "(SELECT MAX(n.user_data_id) FROM user_data n WHERE n.user_id = u.user_id) AND "
                                  "u.user_id IN (SELECT d.user_id FROM case_care_providers cp JOIN user_data d ON "
                                  "d.user_data_id = cp.user_data_id JOIN (SELECT c.case_id, c.version ") +
                       kCurrentCases +
                       QStringLiteral("AND c.unit_id = :unit) c ON c.case_id = cp.case_id AND c.version = cp.version) "
                                      "ORDER BY u.name"));
    query.Bind(QStringLiteral("viewer"), context.CurrentSession().unitId).Bind(QStringLiteral("unit"), unitId);
    return ExecToDataSet(query, CareliableFields());
}

FacadeDataSet CaseLists::CaseTypes(CallContext& context)
{
    // Terms that are no longer active are left out, so a case can have a type that this list does
    // not offer.
    SqlQuery query(context.Db(), QStringLiteral("SELECT t.term_id AS TermID, t.term_name AS TermName FROM term_list_entries e "
                                                "JOIN terms t ON t.term_id = e.term_id WHERE e.list_id = :list "
                                                "AND t.active = TRUE ORDER BY e.sort_order, t.term_name"));
    query.Bind(QStringLiteral("list"), kCaseTypeTermList);
    return ExecToDataSet(query, CaseTypeFields());
}

FacadeDataSet CaseLists::PatientCounts(CallContext& context, int patientId, int journalTypeId)
{
    // One casebook type is asked for, so a single check before the query takes the place of
    // kReadableByViewer. The unit is no condition: the patient's cases at all units count.
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    SqlQuery query(context.Db(), kCountSelect + kNewestTypedCases +
                                     QStringLiteral("AND c.patient_id = :patient AND c.journal_type_id = :journalType ") +
                                     kCountGrouping);
    query.Bind(QStringLiteral("patient"), patientId).Bind(QStringLiteral("journalType"), journalTypeId);
    return CountsOf(query);
}

FacadeDataSet CaseLists::UnitCounts(CallContext& context, int unitId)
{
    RequireUnitMember(context, unitId);
    // A unit's cases can lie in several casebook types, so the rights are tested case by case in
    // the query, and cases in types the session's unit can't read are left out of the numbers.
    SqlQuery query(context.Db(), kCountSelect + kNewestTypedCases + kReadableByViewer + QStringLiteral("AND c.unit_id = :unit ") +
                                     kCountGrouping);
    query.Bind(QStringLiteral("viewer"), context.CurrentSession().unitId).Bind(QStringLiteral("unit"), unitId);
    return CountsOf(query);
}

} // namespace qor
