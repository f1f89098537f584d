/*
 * Builds the macro list for a casebook type from the user's and the common macros and picks the
 * default while appending. The user's macros come first, because whether their default was found
 * decides how the common default is treated.
 */
#include "MacroChoice.h"

#include "MacroStorage.h"
#include "ZVParty.h"

namespace qor {

namespace {

constexpr int kPatientAdmContextKind = 3;
constexpr int kCasebookContextKind = 2;

} // namespace

int MacroContextKind(int journalTypeID)
{
    return journalTypeID == kPatientAdmJournalTypeId ? kPatientAdmContextKind : kCasebookContextKind;
}

TMacroChoice BuildMacroChoice(const TMactoListCommand& macros, int journalTypeID)
{
    const int kind = MacroContextKind(journalTypeID);
    TMacroChoice choice;
    choice.items.append({QString(), QStringLiteral("[No macro]"), -1, 0});

    QString userDefault = macros.GetDefaultMacroID(true, kind, journalTypeID);
    for (const QString& macroID : macros.GetCasebookMacroIDs(true, journalTypeID)) {
        const bool isDefault = !userDefault.isEmpty() && userDefault == macroID;
        // The size before the append is the index of the coming item: the first user macro gets 1,
        // after "[No macro]" at 0.
        if (isDefault)
            choice.defaultIndex = int(choice.items.size());
        choice.items.append({macroID, macros.GetMacroName(true, kind, macroID),
                             isDefault ? kUserDefaultMacroImage : kUserMacroImage, kUserMacroTag});
    }
    // A user default that matched none of the user's macros is dropped, so that the common default
    // can take its place below.
    if (choice.defaultIndex == -1)
        userDefault.clear();

    const QString commonDefault = macros.GetDefaultMacroID(false, kind, journalTypeID);
    for (const QString& macroID : macros.GetCasebookMacroIDs(false, journalTypeID)) {
        int image = kCommonMacroImage;
        // A user default still set here was matched above, so defaultIndex stays on it and the
        // common default just gets a different image.
        if (!userDefault.isEmpty() && !commonDefault.isEmpty() && macroID == commonDefault) {
            image = kOverriddenDefaultMacroImage;
        } else if (!commonDefault.isEmpty() && macroID == commonDefault) {
            image = kCommonDefaultMacroImage;
            choice.defaultIndex = int(choice.items.size());
        }
        choice.items.append({macroID, macros.GetMacroName(false, kind, macroID), image, kCommonMacroTag});
    }
    return choice;
}

} // namespace qor
