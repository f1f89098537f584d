#pragma once

#include "MailStore.h"

namespace qor {

class Database;

// Mail between anna and mads, both mailboxes: read and unread messages, one high-importance
// message about Märta linked to a row of her "Primary care" casebook, a draft of anna's, and the
// minutes of a meeting filed in mads's folder "Møder"; nothing is added twice. Returns the number of rows added.
int AddMailDemoData(Database& database, const MailModuleOfTable& moduleOfTable);

} // namespace qor
