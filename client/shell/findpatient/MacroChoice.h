#pragma once

#include <QList>
#include <QString>

namespace qor {

class TMactoListCommand;

// The images of the macro choice (the shared 16-pixel common images).
inline constexpr int kUserMacroImage = 34;
inline constexpr int kCommonMacroImage = 39;
inline constexpr int kUserDefaultMacroImage = 56;
inline constexpr int kCommonDefaultMacroImage = 57;
// The common default while the user has a default of their own.
inline constexpr int kOverriddenDefaultMacroImage = 58;

// The tags telling the list a macro comes from.
inline constexpr int kUserMacroTag = 1;
inline constexpr int kCommonMacroTag = 2;

struct TMacroChoiceItem {
    // The macro's GUID; empty for "[No macro]".
    QString value;
    QString description;
    int imageIndex = -1;
    int tag = 0;
};

// The macros offered for a casebook type: "[No macro]" first, then the user's macros, then the
// common ones, and the index of the default (-1 when none).
struct TMacroChoice {
    QList<TMacroChoiceItem> items;
    int defaultIndex = -1;
};

// Context kind 3 (patient administration) for journal type -100, else 2 (casebook).
int MacroContextKind(int journalTypeID);

// The user's default wins; the common default is the default only when the user's default is not
// among the user's macros of the casebook type.
TMacroChoice BuildMacroChoice(const TMactoListCommand& macros, int journalTypeID);

} // namespace qor
