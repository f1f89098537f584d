#pragma once

#include "FacadeOp.h"
#include "Migrations.h"

#include <QVariant>

namespace qor {

class CallContext;
class Database;
class Dispatcher;

// The code values a receipt and its article lines carry when they are stored: copied, in the
// transaction that stores them, from the code values of the cash register, the payment type, the
// care provider, the economy unit, the article and the care unit that the module's code rules ask
// for.
namespace StoredCodes {

// Which code values the module's code rules ask a stored receipt and line to carry: a rule text
// asks when it is not empty and part of "M:O" (a code system marked mandatory or optional).
struct CodeRuleFlags {
    bool cashRegister = false;
    bool paymentType = false;
    bool careProvider = false;
    bool ecUnit = false;
    bool article = false;
    bool qorUnit = false;
};
bool RuleAsksForCodes(const QString& ruleText);

// The module's code rules (GetEcModuleCodeRules): the rows of ec_module_code_rules, then the usage
// letters of the module's code systems.
FacadeDataSet ModuleCodeRules(Database& database, int ecModuleId);
CodeRuleFlags FlagsOf(Database& database, int ecModuleId);

// The objects of a stored line whose code values it may carry; 0 for none.
struct LineObjects {
    int ownedBy = 0; // the care provider's user data id
    int ecUnitId = 0;
    int ecArticleId = 0;
    int unitId = 0;
};

void StoreReceiptCodes(Database& database, const CodeRuleFlags& flags, int trMainId, int ecCashRegId, int ecPaymentTypeId);
void StoreLineCodes(Database& database, const CodeRuleFlags& flags, int trArticleId, int ecModuleId, const LineObjects& objects);

Migration CodeValueMigration();
// GetTrArticleCodeValues, GetTrArticleItemCodeValues, GetEcItemCodes.
void RegisterOperations(Dispatcher& dispatcher);

} // namespace StoredCodes

// The demo economy unit's code value and the code values of the demo payments stored before it.
void AddStoredCodeDemoData(Database& database, const QVariant& module, const QVariant& ecUnit);

} // namespace qor
