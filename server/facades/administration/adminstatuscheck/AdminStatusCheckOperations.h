#pragma once

namespace qor {

class Database;
class Dispatcher;

// AdminStatusCheck (AdminStatusCheckFacade.h), for administrators only (197): the items of the
// status-check templates with their default and remark values, and the templates of each casebook
// type, on the status-check area's tables. Templates and items are the terms of their usages.
void RegisterAdminStatusCheckFacade(Dispatcher& dispatcher);

// The demo's templates and items join their term usages, so that the console offers them.
void AddAdminStatusCheckDemoData(Database& database);

} // namespace qor
