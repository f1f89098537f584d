#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace qor {

// The console's values in the user's registry.
inline constexpr auto kComputersKey = QLatin1StringView("\\SOFTWARE\\Kavlen\\Qor\\Admin\\Computers");
inline constexpr auto kLoginKey = QLatin1StringView("\\SOFTWARE\\Kavlen\\Qor\\Login");
inline constexpr auto kWinLoginValue = QLatin1StringView("WinLogin");
// The server the root lists while the user has added none.
inline constexpr auto kEmbeddedComputer = QLatin1StringView("embedded");

// The computers the user added, in the order they were added.
QStringList RegisteredComputers();
void AddRegisteredComputer(const QString& name);
// Forgets the computer; the embedded server listed before any change is forgotten too.
void RemoveRegisteredComputer(const QString& name);
// The computers the root lists: the registered ones, or the embedded server while the list was
// never changed.
QStringList ListedComputers();
// Registers the computer after the ones the root lists: the embedded server shown while the list
// was never changed stays listed once another is.
void AddListedComputer(const QString& name);

// Whether the login dialog starts with single sign-on ticked; nullopt before the first login.
std::optional<bool> StoredWinLogin();
void StoreWinLogin(bool winLogin);

} // namespace qor
