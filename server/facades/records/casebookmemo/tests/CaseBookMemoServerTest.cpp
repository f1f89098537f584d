/*
 * Puts the migration lists together with the core tables first and the memo tables last, and
 * registers the one memo facade on the dispatcher that the fixture hands in.
 */
#include "CaseBookMemoServerTest.h"

#include "CaseBookMemoFacadeOperations.h"
#include "CaseBookMemoSchema.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "JournalSchema.h"
#include "TermSchema.h"

namespace qor::test {

QList<Migration> CaseBookMemoServerTest::Migrations() const
{
    return CoreMigrations() + TermMigrations() + DataRowHeadMigrations() + OutboxMigrations() + JournalMigrations() +
           CaseBookMemoMigrations();
}

void CaseBookMemoServerTest::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterCaseBookMemoFacade(dispatcher);
}

} // namespace qor::test
