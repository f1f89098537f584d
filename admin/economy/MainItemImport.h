#pragma once

#include "DataSetTypes.h"

#include <QString>

namespace qor {

class TZVScopeItem;

// The fields of the import's lists of the file's items and groups.
namespace MainItemImportFields {
inline const QString kExternalCode = QStringLiteral("ExternalCode");
inline const QString kItemGroupName = QStringLiteral("ItemGroupName");
inline const QString kName = QStringLiteral("Name");
inline const QString kCompensation = QStringLiteral("Compensation");
inline const QString kFee = QStringLiteral("Fee");
inline const QString kAckumulate = QStringLiteral("Ackumulate");
inline const QString kCompLevel = QStringLiteral("CompLevel");
inline const QString kItemGroupCode = QStringLiteral("ItemGroupCode");
inline const QString kUnits = QStringLiteral("Units");
inline const QString kSelected = QStringLiteral("Selected");
inline const QString kActive = QStringLiteral("Active");
inline const QString kExists = QStringLiteral("Exists");
} // namespace MainItemImportFields

// "Import main items" for the application two levels above the main item type node: a chosen
// main-item file's groups are offered in "Select import", each starting selected when the
// application has an active unit of its code. For each selected group the missing unit is made,
// the items the file delivers again (same external code, group and level) take the file's name,
// prices, units and accumulation, the items of the group it no longer delivers are inactivated
// with their articles, and the new ones are made with their one-item articles. Failures pass;
// what was saved before stays.
void ImportMainEcItems(TZVScopeItem& node);

// "Import / Overview" of the main item type node: "Edit main items" for its application, whose
// changes are stored after OK, followed by the one-item article names when its box is checked.
// Failures pass.
void ShowEcMainItemOverview(TZVScopeItem& node);

} // namespace qor
