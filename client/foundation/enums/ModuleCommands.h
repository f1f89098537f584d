#pragma once

#include <QString>
#include <QtGlobal>

namespace qor {

// Commands a module is started with.
enum class TModuleCommand : quint8 {
    mcNone = 0,
    mcMini = 1,
    mcSettings = 2,
    mcOverView = 3,
    mcNew = 4,
    mcEdit = 5,
    mcView = 6,
    mcPopUp = 7,
    mcPreView = 8,
    mcGetPatient = 9,
    mcPatientPreView = 10,
    mcPatAttributes = 11,
    mcPatAttribPrint = 12,
    mcMessageInput = 13,
    mcPatientCard = 14,
    mcCustom1 = 15,
    mcCustom2 = 16,
};

// The enumerator's name ("mcMini" ...); "mcNone" for mcNone and unnamed values.
QString ModuleCommandToStr(TModuleCommand command);

// The command named by text, compared without regard to case; mcNone for anything else.
TModuleCommand StrToModuleCommand(const QString& text);

} // namespace qor
