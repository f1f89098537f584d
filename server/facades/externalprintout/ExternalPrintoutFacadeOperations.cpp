#include "ExternalPrintoutFacadeOperations.h"

#include "CallContext.h"
#include "Dispatcher.h"
#include "ExternalPrintoutFacade.h"
#include "FacadeWire.h"
#include "LookupRows.h"
#include "SqlQuery.h"

namespace qor {

namespace {

namespace fields = ExternalPrintoutFacade::Fields;

QCborArray GetPrintouts(CallContext& context)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT type_of_printout AS TypeOfPrintout, description AS Description, "
                                                "library AS EXE, signature AS Signature FROM external_printouts "
                                                "ORDER BY type_of_printout, printout_id"));
    return RowsResult(query, {IntegerField(fields::kTypeOfPrintout), TextField(fields::kDescription, 100),
                              BlobField(fields::kExe), BlobField(fields::kSignature)});
}

} // namespace

void RegisterExternalPrintoutFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(ExternalPrintoutFacade::GetPrintouts, GetPrintouts);
}

} // namespace qor
