#include "ModuleIds.h"

#include "ModuleDeclarations.h"

#include <vector>

namespace qor {
namespace {

// Ids that stored rows and messages carry but no client module declares.
constexpr ModuleDeclaration kUndeclaredModuleIds[] = {
    {int(TModuleID::miWaitingList), "miWaitingList"},
    {int(TModuleID::miStockAdjustment), "miStockAdjustment"},
    {int(TModuleID::miPurchaseOrder), "miPurchaseOrder"},
    {int(TModuleID::miStockTransfer), "miStockTransfer"},
    {int(TModuleID::miGoodsReceived), "miGoodsReceived"},
    {int(TModuleID::miQuotation), "miQuotation"},
    {int(TModuleID::miOpening), "miOpening"},
    {int(TModuleID::miReqQuo), "miReqQuo"},
    {int(TModuleID::miInventoryInvoice), "miInventoryInvoice"},
    {int(TModuleID::miCustQuotation), "miCustQuotation"},
    {int(TModuleID::miStockReturn), "miStockReturn"},
    {int(TModuleID::miStockMovement), "miStockMovement"},
    {int(TModuleID::miStockTake), "miStockTake"},
    {int(TModuleID::miStockBalance), "miStockBalance"},
    {int(TModuleID::miAll), "miAll"},
};

const char kNoModule[] = "miNone";

} // namespace

const ModuleDeclarationIndex& DeclaredModules()
{
    static const std::vector<ModuleDeclaration> declarations = [] {
        const std::span<const ModuleDeclaration> built = BuiltModuleDeclarations();
        std::vector<ModuleDeclaration> all(built.begin(), built.end());
        all.insert(all.end(), std::begin(kUndeclaredModuleIds), std::end(kUndeclaredModuleIds));
        return all;
    }();
    static const ModuleDeclarationIndex index(declarations);
    return index;
}

QString ModuleIDToStr(TModuleID id)
{
    const ModuleDeclaration* declaration = DeclaredModules().ById(int(id));
    return QString::fromLatin1(declaration ? declaration->name : kNoModule);
}

int ModuleIDToInt(TModuleID id)
{
    return static_cast<int>(id);
}

TModuleID IntToModuleID(int value)
{
    return DeclaredModules().ById(value) ? TModuleID(value) : TModuleID::miNone;
}

TModuleID StrToModuleID(const QString& text)
{
    const ModuleDeclaration* declaration = DeclaredModules().ByName(text);
    return declaration ? TModuleID(declaration->id) : TModuleID::miNone;
}

QString ModuleIntToStr(int value)
{
    return ModuleIDToStr(IntToModuleID(value));
}

} // namespace qor
