/*
 * Sets up the server for the casebook memo tests: the core, term and data row head migrations run
 * ahead of the memo's own, and the memo facade is registered.
 */
#include "CaseBookMemoServerTest.h"

#include "CaseBookMemoFacadeOperations.h"
#include "CaseBookMemoSchema.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "TermSchema.h"

namespace qor::test {

QList<Migration> CaseBookMemoServerTest::Migrations() const
{
    return CoreMigrations() + TermMigrations() + DataRowHeadMigrations() + CaseBookMemoMigrations();
}

void CaseBookMemoServerTest::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterCaseBookMemoFacade(dispatcher);
}

} // namespace qor::test
