#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

class Dispatcher;

inline constexpr auto kWebBrowserSchemaArea = QLatin1StringView("webbrowser");
// The server setting of the programs the program container may start, one absolute path a line.
inline constexpr auto kAllowedProgramsSetting = QLatin1StringView("WebBrowserPrograms");

// The users' links (web_links, one owner each) and the offers of the integration server's
// external modules at the units (ext_module_units: shown in casebooks, in My work, as a send-to
// target, as a mini view). After the integration area's schema.
QList<Migration> WebBrowserMigrations();

// WebBrowserFacade.h. Links: only the session user's are read, and a save refuses any row that
// names or named another user (621) or lacks a name or URL (622). External modules: members of
// the unit only (244). The allowed programs: every user reads them, only a system administrator
// replaces them (197), and a path that is not absolute, holds control characters or ".." is
// refused (623).
void RegisterWebBrowserFacade(Dispatcher& dispatcher);

} // namespace qor
