#pragma once

#include "FacadeSession.h"

#include <QString>

class QComboBox;

namespace qor {

// The entry before the registers of a register choice, with register id 0.
inline constexpr auto kNoRegisterSelected = QLatin1StringView("[No register selected]");

// Clears the combo box and fills it with the session's drug registers in the order the server
// gives, each with its register id as item data; with withNone "[No register selected]" (0)
// first. The first item is selected.
void FillDrugRegisterCombo(QComboBox& combo, bool withNone, const FacadeSession& session);

// The PrescItemID of the register's first item of that name whose strength and package are
// exactly these (letter case counts); -1 for none.
int FindRegisterItemID(const FacadeSession& session, const QString& name, const QString& strength, const QString& package,
                       int prescRegId);

} // namespace qor
