/*
 * Builds the server, sessions and helper statements that the administration tests run on. The
 * server half supplies the schema and registers the facades, and the world half logs an
 * administrator in on top of the casebook data. The helpers go straight to SQL, so a test can
 * arrange or inspect rows without the facades it is testing. Those that create rows get the new id
 * back through Scalar.
 */
#include "AdminWorld.h"

#include "AdminAccessLevelStore.h"
#include "AdminJournalTypeStore.h"
#include "AdminShareOperations.h"
#include "AdminUnitStore.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "DataSetRows.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "ReportSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"

namespace qor::test {

QList<Migration> AdminServer::Migrations() const
{
    return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + ReportMigrations() +
           AdminUnitMigrations() + AdminJournalTypeMigrations() + AdminAccessLevelMigrations() + AdminShareMigrations();
}

void AdminServer::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterAdminUnitFacade(dispatcher);
    RegisterAdminJournalTypeFacade(dispatcher);
    RegisterAdminAccessLevelFacades(dispatcher);
}

void AdminWorld::SetUp()
{
    CasebookWorld::SetUp();
    // A skip in the base SetUp only returns from that function, so without this check a session
    // would be opened on a world that was never set up.
    if (IsSkipped())
        return;
    m_admin = OpenSession(m_annaUserId, m_norrby, kSystemAdminLevel, m_annaDataId);
}

void AdminWorld::Exec(const QString& statement, const QVariantHash& bindings)
{
    SqlQuery query(Db(), statement);
    // Keys are the placeholder names without the colon: "name" fills :name.
    for (auto binding = bindings.begin(); binding != bindings.end(); ++binding)
        query.Bind(binding.key(), binding.value());
    query.Exec();
}

QVariant AdminWorld::Scalar(const QString& statement, const QVariantHash& bindings)
{
    SqlQuery query(Db(), statement);
    for (auto binding = bindings.begin(); binding != bindings.end(); ++binding)
        query.Bind(binding.key(), binding.value());
    return query.ExecScalar();
}

int AdminWorld::AddCodeTerm(const QString& name, bool forUnits)
{
    // RETURNING makes the insert yield a row, so Scalar can read the new id from it. The name
    // "Ward" gets the description "Ward code".
    const int termId = Scalar(QStringLiteral("INSERT INTO terms (term_name, description) VALUES (:name, :description) "
                                             "RETURNING term_id"),
                              {{QStringLiteral("name"), name}, {QStringLiteral("description"), name + QStringLiteral(" code")}})
                           .toInt();
    // The scope is a separate row; without it the term exists but belongs to no scope.
    if (forUnits)
        Exec(QStringLiteral("INSERT INTO report_code_terms (scope, term_id) VALUES ('unit', :term)"),
             {{QStringLiteral("term"), termId}});
    return termId;
}

int AdminWorld::AddBareUnit(const QString& name)
{
    return Scalar(QStringLiteral("INSERT INTO units (name) VALUES (:name) RETURNING unit_id"), {{QStringLiteral("name"), name}})
        .toInt();
}

std::unique_ptr<DataSet> AdminWorld::Unbounded(const QList<FieldDef>& fields, const QVariantHash& values)
{
    auto rows = std::make_unique<DataSet>();
    // Each definition is copied, so clearing the size leaves the caller's field list as it was.
    for (FieldDef def : fields) {
        def.size = 0;
        rows->AddFieldDef(def);
    }
    return WithRows(std::move(rows), {values});
}

QStringList AdminWorld::Events()
{
    QStringList events;
    // The range is wide enough to take in whatever a test records. An event without extra1 ends in
    // a bare slash, as in "name1/name2/". All texts go into one arg call, so a "%1" inside a name
    // is not replaced again.
    for (const AdminEvent& event :
         AdminEventsBetween(Db(), QDateTime(QDate(2000, 1, 1), QTime(0, 0)), QDateTime(QDate(2200, 1, 1), QTime(0, 0))))
        events << QStringLiteral("%1 %2 %3/%4/%5")
                      .arg(event.eventCode, event.eventAction, event.name1, event.name2,
                           event.extra1 ? QString::number(*event.extra1) : QString());
    return events;
}

} // namespace qor::test
