#pragma once

#include "RegistryTree.h"

#include <QString>
#include <memory>

namespace qor {

class TRegItem;

// A settings branch as a registry key: key items are subkeys, string, integer and binary items
// are values of those types. A key lists its values before its subkeys.

// Throws ESettingsError for an item the registry cannot hold: a value with items below it, an
// integer item without a whole number.
RegistryKeyTree RegistryTreeOf(const TRegItem& branch);

// A new branch named branchName, every item unchanged.
std::unique_ptr<TRegItem> SettingsBranchOf(const RegistryKeyTree& key, const QString& branchName);

} // namespace qor
