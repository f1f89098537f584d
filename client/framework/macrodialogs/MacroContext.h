#pragma once

#include "PartyServices.h"

#include <QString>

namespace qor {

class ModuleRegistry;
class TRegItem;

// What the macro dialogs work with; kept, not owned.
struct TMacroSession {
    TRegItem& settings;
    IFrameDataServices& frameData;
    const ModuleRegistry& modules;
};

// Where a macro is offered: a container kind and the casebook type, or for "My work" the unit.
struct TMacroContext {
    ContainerType kind = ContainerType::ctNone;
    int journalTypeID = -1;
    int unitID = -1;

    // The context kind of the macro lists (1, 2, 3).
    int ContextKind() const { return int(kind); }
    // The unit for "My work", else the casebook type: the id the macros are offered to and the
    // default macro belongs to.
    int OwnerID() const;
    // The unit's name for "My work", else the casebook's name.
    QString Caption(IFrameDataServices& frameData) const;
};

// A new macro GUID in braces, upper case.
QString NewMacroID();

// Whether the macro is the user's default macro of the context.
bool IsUserStartMacro(TRegItem& settings, const TMacroContext& context, const QString& macroID);

// Stores the macro in the user's list of the context kind, offers it to the context's owner and
// makes it the owner's default, or, not as start macro, stops it being the default.
void StoreUserMacro(TRegItem& settings, const TMacroContext& context, const QString& macroID, const QString& name,
                    const QString& command, bool startMacro);

} // namespace qor
