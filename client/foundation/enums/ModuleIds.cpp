#include "ModuleIds.h"

#include "ModuleDeclarations.h"

namespace qor {
namespace {

const char kNoModule[] = "miNone";

} // namespace

const ModuleDeclarationIndex& DeclaredModules()
{
    static const ModuleDeclarationIndex index(BuiltModuleDeclarations());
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
