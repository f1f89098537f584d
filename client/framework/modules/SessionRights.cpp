/*
 * Holds one process-wide pointer to the session's rights, not owned, null until installed.
 */
#include "SessionRights.h"

namespace qor {

namespace {

TZVUserRights* g_sessionRights = nullptr;

} // namespace

TZVUserRights* SessionUserRights()
{
    return g_sessionRights;
}

void InstallSessionUserRights(TZVUserRights* rights)
{
    g_sessionRights = rights;
}

} // namespace qor
