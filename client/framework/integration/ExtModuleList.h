#pragma once

#include "FacadeSession.h"

#include <QList>
#include <QString>

namespace qor {

struct TExtModuleEntry {
    int ExtModuleID = 0;
    QString Name;
};

// The external modules the application server offers the session, by name.
QList<TExtModuleEntry> GetExtModuleList(const FacadeSession& session);

} // namespace qor
