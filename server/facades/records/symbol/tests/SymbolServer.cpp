/*
 * Sets up the schema and facades that symbol tests run on and gives them helpers to create data.
 * Catalogue entries are written straight to the database, while a patient's symbol goes through
 * the facade calls NewRecordset and SaveRecordset in Anna's session, as a client would send it.
 */
#include "SymbolServer.h"

#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "SqlQuery.h"
#include "SymbolFacade.h"
#include "Symbols.h"

namespace qor::test {

using namespace SymbolFacade;

QList<Migration> SymbolServer::Migrations() const
{
    return CoreMigrations() + DataRowHeadMigrations() + SymbolEngine().TableMigrations() + SymbolMigrations();
}

void SymbolServer::RegisterFacades(Dispatcher& dispatcher) const
{
    SymbolEngine().Register(dispatcher);
    RegisterSymbolFacade(dispatcher);
}

int SymbolWorld::AddCatalogueSymbol(int journalTypeId, const QString& name, const QByteArray& image, const QString& description)
{
    // The qualification is needed: inside the class the plain name finds this member and hides the
    // free function.
    const int symbolId = qor::AddCatalogueSymbol(Db(), name, image, description);
    AddJournalTypeSymbol(Db(), journalTypeId, symbolId);
    return symbolId;
}

std::unique_ptr<DataSet> SymbolWorld::AddSymbol(const Symbol& symbol)
{
    std::unique_ptr<DataSet> rs = FacadeProxy::Call(Anna(), kRows.NewRecordset);
    rs->Append();
    rs->FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatient);
    rs->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(symbol.journalTypeId ? symbol.journalTypeId : m_primary);
    // An invalid date, the default in Symbol, leaves the field as the new recordset delivered it.
    if (symbol.dataDate.isValid())
        rs->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(symbol.dataDate);
    rs->FieldByName(Fields::kName).SetAsString(symbol.name);
    rs->FieldByName(Fields::kImage).SetValue(symbol.image);
    rs->FieldByName(Fields::kComment).SetAsString(symbol.comment);
    rs->Post();
    std::unique_ptr<DataSet> saved = FacadeProxy::Call(Anna(), kRows.SaveRecordset, *rs);
    saved->First();
    return saved;
}

int SymbolWorld::AddSymbolId(const Symbol& symbol)
{
    // The temporary data set lives until the end of the full expression, so the id is read before
    // it is freed.
    return AddSymbol(symbol)->FieldByName(QStringLiteral("DataRowID")).AsInteger();
}

} // namespace qor::test
