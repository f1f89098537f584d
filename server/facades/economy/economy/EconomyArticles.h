#pragma once

#include "FacadeOp.h"
#include "Migrations.h"

namespace qor {

class CallContext;
class Dispatcher;

// The cash register units with their care providers and organisational units, the article lists
// of the cash registers, the articles a cash register may sell, the item prices of the articles
// and the payment types of the modules.
Migration EconomyArticleMigration();
void RegisterEconomyArticleOperations(Dispatcher& dispatcher);

namespace EconomyArticles {
FacadeDataSet CashRegisterUnits(CallContext& context, int ecCashRegId);
FacadeDataSet ModuleUnits(CallContext& context, int ecModuleId);
FacadeDataSet UnitOwners(CallContext& context, int ecModuleId);
FacadeDataSet UnitUnits(CallContext& context, int ecModuleId);
FacadeDataSet PriceLevels(CallContext& context, int ecModuleId);
FacadeDataSet ItemPrices(CallContext& context, int ecModuleId);
FacadeDataSet ModuleArticles(CallContext& context, int ecModuleId);
FacadeDataSet CashRegisterArticles(CallContext& context, int ecCashRegId);
FacadeDataSet CashRegisterCategories(CallContext& context, int ecCashRegId);
FacadeDataSet CashRegisterCategoryArticles(CallContext& context, int ecCashRegId);
FacadeDataSet Items(CallContext& context, int ecModuleId);
FacadeDataSet PaymentTypes(CallContext& context, int ecModuleId, int type);
} // namespace EconomyArticles

} // namespace qor
