/*
 * Links a macro to its owner and updates the user's macro lists in the settings. The owner is the
 * unit for the user container and the casebook type otherwise, and the same id is used for
 * offering a macro and for the default.
 */
#include "MacroContext.h"

#include "MacroStorage.h"

#include <QUuid>

namespace qor {

int TMacroContext::OwnerID() const
{
    return kind == ContainerType::ctUser ? unitID : journalTypeID;
}

QString TMacroContext::Caption(IFrameDataServices& frameData) const
{
    return kind == ContainerType::ctUser ? frameData.UnitName() : frameData.GetCaseBookName(journalTypeID);
}

QString NewMacroID()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

bool IsUserStartMacro(TRegItem& settings, const TMacroContext& context, const QString& macroID)
{
    const QString defaultID = TMactoListCommand(settings).GetDefaultMacroID(true, context.ContextKind(), context.OwnerID());
    // Without the empty check, a context that has no default would match an empty macro id.
    return !macroID.isEmpty() && defaultID.compare(macroID, Qt::CaseInsensitive) == 0;
}

void StoreUserMacro(TRegItem& settings, const TMacroContext& context, const QString& macroID, const QString& name,
                    const QString& command, bool startMacro)
{
    TMactoListCommand lists(settings);
    const bool wasStartMacro = IsUserStartMacro(settings, context, macroID);
    lists.StoreMacro(true, context.ContextKind(), macroID, name, command);
    lists.AddCasebookMacro(true, context.OwnerID(), macroID);
    // When the macro is neither to be the start macro nor was it before, the default is left
    // alone, since it may belong to another macro.
    if (startMacro)
        lists.SetDefaultMacroID(true, context.ContextKind(), context.OwnerID(), macroID);
    else if (wasStartMacro)
        lists.SetDefaultMacroID(true, context.ContextKind(), context.OwnerID(), QString());
}

} // namespace qor
