#include "ServerVersion.h"

namespace qor {

QString ServerVersion()
{
    return QStringLiteral(QOR_SERVER_VERSION);
}

} // namespace qor
