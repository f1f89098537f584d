#include "ModuleCommands.h"

#include "EnumTextTable.h"

namespace qor {
namespace {

using C = TModuleCommand;

constexpr EnumText<TModuleCommand> kCommandTexts[] = {
    {C::mcMini, "mcMini"},
    {C::mcSettings, "mcSettings"},
    {C::mcOverView, "mcOverView"},
    {C::mcNew, "mcNew"},
    {C::mcEdit, "mcEdit"},
    {C::mcView, "mcView"},
    {C::mcPopUp, "mcPopUp"},
    {C::mcPreView, "mcPreView"},
    {C::mcGetPatient, "mcGetPatient"},
    {C::mcPatientPreView, "mcPatientPreView"},
    {C::mcPatAttributes, "mcPatAttributes"},
    {C::mcPatAttribPrint, "mcPatAttribPrint"},
    {C::mcMessageInput, "mcMessageInput"},
    {C::mcPatientCard, "mcPatientCard"},
    {C::mcCustom1, "mcCustom1"},
    {C::mcCustom2, "mcCustom2"},
};

} // namespace

QString ModuleCommandToStr(TModuleCommand command)
{
    return EnumToText(kCommandTexts, command, "mcNone");
}

TModuleCommand StrToModuleCommand(const QString& text)
{
    return TextToEnum(kCommandTexts, text, TModuleCommand::mcNone);
}

} // namespace qor
