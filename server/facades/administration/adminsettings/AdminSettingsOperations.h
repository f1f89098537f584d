#pragma once

namespace qor {

class Dispatcher;

// The console's system settings and the maintenance of the server's tiers
// (AdminSettingFacades.h). AdminDocSetting and AdminFramesetSetting read and store one named
// setting each in `system_settings` ("Document", "Frameset"; any other name is refused with
// 1007); only a system administrator may call them (197). FacadeMaint, ManagerMaint and
// DataAccessMaint report this server's version, its host name as the name of every tier and the
// database URL without its password, test their tier (DataAccessMaint runs a query) and refuse
// every change with 1008: the server is configured when it starts. They too need a system
// administrator. AdminModules answers the server setting "Modules" (the installation's module ids)
// to any administrator.
void RegisterAdminSettingsFacades(Dispatcher& dispatcher);

} // namespace qor
