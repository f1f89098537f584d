#pragma once

#include "UserRec.h"

#include <QCborArray>
#include <QStringList>

namespace qor {

// The database settings branches a new user gets from the source user's paths ("dbUser\Frameset",
// "dbUserDesktop"), each path that exists and has entries: the items below "dbUser" gathered in
// one branch "dbUser" (first), a whole branch as it stands. Each as [branch name,
// zlib-compressed XML]; errors of the source's stores pass on.
QCborArray CopiedSettingsBranches(const TUserRec& source, const QStringList& paths);

} // namespace qor
