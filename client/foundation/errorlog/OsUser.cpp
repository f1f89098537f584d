#include "OsUser.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace qor {

QString OsUserName()
{
    const uid_t uid = ::geteuid();
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name[0] != '\0')
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

} // namespace qor
