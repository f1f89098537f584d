#include "CardReadSchema.h"

#include "CardReadLog.h"
#include "EditableTable.h"

namespace qor {

QList<Migration> CardReadMigrations()
{
    return {{QString(kCardReadSchemaArea),
             1,
             QStringLiteral("the health-card read log"),
             {CardReadTable().CreateTableStatement(),
              // Arrived is set outside the client (a check-in desk); the client never writes it.
              QStringLiteral("ALTER TABLE card_reads ADD COLUMN arrived BOOLEAN NOT NULL DEFAULT FALSE"),
              QStringLiteral("CREATE INDEX card_reads_by_unit ON card_reads (unit_id, created)")},
             {}}};
}

} // namespace qor
