/*
 * Joins the schema areas' migration lists into one for the embedded database and registers just
 * the document facade; a derived fixture can append migrations of its own to the list.
 */
#include "DocumentServerTest.h"

#include "AddressSchema.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DocumentFacadeOperations.h"
#include "DocumentSchema.h"
#include "TermSchema.h"

namespace qor::test {

QList<Migration> DocumentServerTest::Migrations() const
{
    return CoreMigrations() + TermMigrations() + DataRowHeadMigrations() + OutboxMigrations() + AddressMigrations() +
           DocumentMigrations();
}

void DocumentServerTest::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterDocumentFacade(dispatcher);
}

} // namespace qor::test
