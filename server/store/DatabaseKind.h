#pragma once

namespace qor {

enum class DatabaseKind { SQLite, PostgreSQL };

} // namespace qor
