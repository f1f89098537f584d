#pragma once

#include <QString>

namespace qor {

// The application-data folders. Each path ends with "/".

// The user's data folder: $QOR_HOME, else the XDG data home, followed by "Kavlen/Qor/".
// Created with mode 0700 when missing; throws qor::Exception when there is no usable
// base folder or the folder cannot be created.
QString GetUserAppDataDir();

// The user's log folder, GetUserAppDataDir() + "Log/", created with mode 0700 when missing.
QString GetUserLogDir();

// The user's folder of temporary files that other programs of the user are handed: the
// session's runtime folder ($XDG_RUNTIME_DIR) followed by "Kavlen/Qor/", or, without one or
// while $QOR_HOME is set, GetUserAppDataDir() + "Temp/". Created with mode 0700 when missing.
QString GetUserTempDir();

// The first system-wide XDG data folder (XDG_DATA_DIRS, else /usr/local/share) followed by
// "Kavlen/Qor/". Not created.
QString GetCommonAppDataDir();

// The first system-wide XDG configuration folder (XDG_CONFIG_DIRS, else /etc/xdg) followed
// by "Kavlen/Qor/". Not created.
QString GetMachineConfigDir();

} // namespace qor
