#include "Symbols.h"

#include "CallContext.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "SymbolFacade.h"

namespace qor {

namespace {

using namespace SymbolFacade;

FacadeDataSet LatestSymbols(CallContext& context, int patientId, int journalTypeId, int maxRows)
{
    return SymbolEngine().GetMiniDataRows(context, patientId, journalTypeId, maxRows);
}

FacadeDataSet Catalogue(CallContext& context, int journalTypeId)
{
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    SqlQuery query(context.Db(), QStringLiteral("SELECT symbol_id AS SymbolId, name AS Name, image AS Image, "
                                                "description AS Description FROM symbol_catalogue "
                                                "WHERE journal_type_id = :type ORDER BY sort_order, symbol_id"));
    query.Bind(QStringLiteral("type"), journalTypeId);
    return ExecToDataSet(query, CatalogueFields());
}

} // namespace

const DataRowEngine& SymbolEngine()
{
    static const DataRowEngine engine(SymbolModule());
    return engine;
}

void RegisterSymbolFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(GetLatestSymbols, LatestSymbols);
    dispatcher.Register(GetSymbolCatalogue, Catalogue);
    dispatcher.Register(GetPatientSymbols,
                        [](CallContext& context, int patientId) { return SymbolEngine().GetPatientDataRows(context, patientId); });
}

QList<Migration> SymbolMigrations()
{
    return {{QStringLiteral("symbol"), 1, QStringLiteral("symbol catalogue of the journal types"),
             {QStringLiteral("CREATE TABLE symbol_catalogue (symbol_id {id}, "
                             "journal_type_id INTEGER NOT NULL REFERENCES journal_types (journal_type_id), "
                             "sort_order INTEGER NOT NULL, name VARCHAR(50) NOT NULL, image {blob}, "
                             "description TEXT NOT NULL DEFAULT '')"),
              QStringLiteral("CREATE INDEX symbol_catalogue_type ON symbol_catalogue (journal_type_id, sort_order)")},
             {}}};
}

} // namespace qor
