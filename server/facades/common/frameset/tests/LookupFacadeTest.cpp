/*
 * Sets up what the lookup facade tests share: a dispatcher with four facades and a database built
 * from the migrations listed here. Tests put rows in through Exec and AddPatient, which go
 * straight to the database, then call the facades. The free helpers turn a dataset or a failed
 * call into plain values that a test can compare.
 */
#include "LookupFacadeTest.h"

#include "AdminTermFacadeOperations.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "EditPatientFacadeOperations.h"
#include "FacadeErrors.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "GetPatientFacadeOperations.h"
#include "PatientSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "TestPatients.h"

namespace qor::test {

void LookupFacadeTest::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterFrameSetFacade(dispatcher);
    RegisterGetPatientFacade(dispatcher);
    RegisterEditPatientFacade(dispatcher);
    RegisterAdminTermFacade(dispatcher);
}

QList<Migration> LookupFacadeTest::Migrations() const
{
    return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations();
}

QVariant LookupFacadeTest::Exec(const QString& statement, const QVariantHash& bindings)
{
    SqlQuery query(Db(), statement);
    // A QVariantHash has no fixed order; that does no harm, as each value is bound by its name.
    for (auto it = bindings.begin(); it != bindings.end(); ++it)
        query.Bind(it.key(), it.value());
    return query.ExecScalar();
}

int LookupFacadeTest::AddPatient(const QString& name, const QString& codeNumber)
{
    return AddTestPatient(Db(), {.name = name, .codeNumber = codeNumber});
}

FieldShape ShapeOf(const DataSet& dataSet)
{
    FieldShape shape;
    for (const FieldDef& def : dataSet.FieldDefs())
        shape.append({def.name, def.type});
    return shape;
}

quint32 FailureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EOleException& error) {
        // Only an EOleException becomes a code; another type of exception passes through to the
        // test.
        return error.ErrorCode();
    }
    return 0;
}

quint32 ServerCode(int code)
{
    return kFacadeErrorBase + quint32(code);
}

} // namespace qor::test
