/*
 * Sets up the database, facades and sample data that case-plan tests run on, and stores cases for
 * them. A test describes a case as a PlanCase; NewCaseRecordsets turns it into five recordsets,
 * and AddCase sends those through SaveCase and finds the new id by comparing the stored ids before
 * and after. Zero or empty values in a PlanCase are replaced by members that SetUp fills, so SetUp
 * must have run first.
 */
#include "CasePlanWorld.h"

#include "CasePlanStore.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "DiagnoseFacade.h"
#include "DiagnoseRows.h"
#include "HealthIssueFacade.h"
#include "OccasionTemplates.h"
#include "PatientSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "TestPatients.h"

namespace qor::test {

using namespace CasePlanFacade;
using namespace CasePlanFacade::Fields;

QList<Migration> CasePlanServer::Migrations() const
{
    return CoreMigrations() + TermMigrations() + PatientMigrations() + DataRowHeadMigrations() +
           DataRowTable(DiagnoseFacade::DiagnoseModule()).TableMigrations() + DiagnoseRowMigrations() +
           DataRowTable(HealthIssueFacade::HealthIssueModule()).TableMigrations() + OccasionTemplateMigrations() +
           CasePlanMigrations();
}

void CasePlanServer::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterCasePlanFacade(dispatcher);
    RegisterOccasionTemplateFacade(dispatcher);
}

namespace {

// A case type is a term plus an entry in the case-type term list, so both inserts are needed. The
// returned term id is what a case stores as its type.
int AddCaseType(Database& database, const QString& name, int position)
{
    const int termId = SqlQuery(database, QStringLiteral("INSERT INTO terms (term_name) VALUES (:name) RETURNING term_id"))
                           .Bind(QStringLiteral("name"), name)
                           .ExecScalar()
                           .toInt();
    SqlQuery(database,
             QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) VALUES (:list, :term, :sort)"))
        .Bind(QStringLiteral("list"), kCaseTypeTermList)
        .Bind(QStringLiteral("term"), termId)
        .Bind(QStringLiteral("sort"), position)
        .Exec();
    return termId;
}

// The query sets no order, so callers may test for membership but not rely on positions.
QStringList StoredCaseIds(Database& database)
{
    QStringList ids;
    SqlQuery all(database, QStringLiteral("SELECT case_id FROM case_heads"));
    all.Exec();
    while (all.Next())
        ids << all.Value(0).toString();
    return ids;
}

} // namespace

void CasePlanWorld::SetUp()
{
    CasebookWorld::SetUp();
    // A skip in the base SetUp only ends that function, so it is tested again here before the
    // database is touched.
    if (IsSkipped())
        return;
    m_marta = AddTestPatient(Db(), {.name = QStringLiteral("Öberg, Märta"), .codeNumber = QStringLiteral("194803122383")});
    m_karl = AddTestPatient(Db(), {.name = QStringLiteral("Ek, Karl")});
    m_carePlanType = AddCaseType(Db(), QStringLiteral("Care plan"), 1);
    m_followUpType = AddCaseType(Db(), QStringLiteral("Follow-up"), 2);
}

CaseRecordsets CasePlanWorld::NewCaseRecordsets(const PlanCase& plan)
{
    // The recordsets come from the NewCase call, so the fields filled below are the ones the
    // facade defines.
    CaseRecordsets sets = FacadeProxy::Call(Anna(), NewCase);
    auto& [caseRow, occasions, activities, careProviders, links] = sets;
    caseRow->Append();
    caseRow->FieldByName(kName).SetAsString(plan.name);
    // An invalid QVariant picks the default type, while a QVariant holding 0 is valid and goes
    // through as 0. That is how a test asks for a case without a type.
    caseRow->FieldByName(kType).SetValue(plan.type.isValid() ? plan.type : QVariant(m_carePlanType));
    caseRow->FieldByName(kStatus).SetValue(plan.status);
    caseRow->FieldByName(kStartDate).SetValue(QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
    caseRow->FieldByName(kPatientID).SetValue(plan.patientId ? plan.patientId : m_marta);
    caseRow->FieldByName(kJournalTypeID).SetValue(plan.journalTypeId ? plan.journalTypeId : m_primary);
    caseRow->FieldByName(kCreated).SetValue(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    caseRow->FieldByName(kDeleted).SetValue(false);
    caseRow->Post();
    for (int o = 0; o < plan.occasions.size(); ++o) {
        occasions->Append();
        occasions->FieldByName(kSortOrder).SetValue(o);
        occasions->FieldByName(kName).SetAsString(plan.occasions[o].name);
        occasions->FieldByName(kStatus).SetValue(plan.occasions[o].status);
        occasions->FieldByName(kDeviation).SetValue(false);
        occasions->Post();
        const QList<PlanActivity>& planned = plan.occasions[o].activities;
        for (int a = 0; a < planned.size(); ++a) {
            activities->Append();
            // Ties the activity to its occasion by the occasion's sort order, as no ids are set
            // here. The second activity of the first occasion gets 0 here and 1 as its own sort
            // order.
            activities->FieldByName(kSortOrderOcc).SetValue(o);
            activities->FieldByName(kSortOrder).SetValue(a);
            activities->FieldByName(kName).SetAsString(planned[a].name);
            activities->FieldByName(kModule).SetAsString(planned[a].module);
            activities->FieldByName(kStatus).SetValue(planned[a].status);
            activities->FieldByName(kDeviation).SetValue(false);
            activities->Post();
        }
    }
    // An empty list stands for anna, so a PlanCase cannot describe a case without care providers.
    for (const int dataId : plan.careProviderDataIds.isEmpty() ? QList<int>{m_annaDataId} : plan.careProviderDataIds) {
        careProviders->Append();
        careProviders->FieldByName(kUserDataID).SetValue(dataId);
        careProviders->Post();
    }
    return sets;
}

QString CasePlanWorld::AddCase(const FacadeSession& session, const PlanCase& plan)
{
    auto [caseRow, occasions, activities, careProviders, links] = NewCaseRecordsets(plan);
    // Must be read before the save, since the new case is recognised only by its absence from this
    // list.
    const QStringList before = StoredCaseIds(Db());
    FacadeProxy::Call(session, SaveCase, *caseRow, *occasions, *activities, *careProviders, *links);
    // With no new id the result is an empty string, which a test can check for.
    for (const QString& id : StoredCaseIds(Db()))
        if (!before.contains(id))
            return id;
    return {};
}

// Moves the cursor of the rows and leaves it at the end; call First before reading them again.
QStringList CasePlanWorld::Column(DataSet& rows, const QString& field)
{
    QStringList values;
    for (rows.First(); !rows.Eof(); rows.Next())
        values << rows.FieldByName(field).AsString();
    return values;
}

} // namespace qor::test
