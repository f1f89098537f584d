#pragma once

#include "EditableTable.h"
#include "FacadeOp.h"
#include "Migrations.h"

namespace qor {

class CallContext;
class DataSet;
class Dispatcher;

// The console's administration of the economy (EcAdmin): the modules with their main and status
// item types, the cash registers with their profile and number series, the economy units with
// their article list, price and sort order, the profiles and reimbursement unit prices they
// choose from, and the links of units to cash registers, users and care units.
Migration EconomyAdminMigration();
// The sort order of item types.
Migration EconomyItemTypeMigration();
// Item prices, functions and reimbursement details; combined articles and their article lists.
Migration EconomyCatalogueMigration();
// Articles without number: an article number is unique among the module's numbered articles.
Migration EconomyArticleNumberMigration();
void RegisterEconomyAdminOperations(Dispatcher& dispatcher);

namespace EconomyAdmin {
extern const EditableTable kEcModules;
extern const EditableTable kCashRegisters;
extern const EditableTable kEcUnits;
extern const EditableTable kEcItemTypes;
extern const EditableTable kEcItems;
// The fields of an item its main-item overview and import read and change.
extern const EditableTable kMainItems;
extern const EditableTable kEcArticles;
extern const EditableTable kEcStructureArticles;
extern const EditableTable kEcCategories;
extern const EditableTable kEcPaymentTypes;

// The rows of the table that the condition keeps ("WHERE ..."), for a system administrator.
FacadeDataSet TableRows(CallContext& context, const EditableTable& table, const QString& where, int id = 0);
// The id a save hands back: the first new row's, else the first row's of the delta.
int SavedId(const DataSet& delta, const QString& keyField, const QList<qint64>& newIds);

int SaveEcModule(CallContext& context, DataSet& modules);
int SaveCashRegister(CallContext& context, DataSet& registers);
int SaveEcUnit(CallContext& context, DataSet& units);
int SaveEcItemType(CallContext& context, DataSet& itemTypes);

void RegisterLinkOperations(Dispatcher& dispatcher);
// The cash registers of a care unit.
void RegisterUnitCashRegisterOperations(Dispatcher& dispatcher);
// Items, articles, combined articles, article lists and payment items.
void RegisterCatalogueOperations(Dispatcher& dispatcher);
} // namespace EconomyAdmin

} // namespace qor
