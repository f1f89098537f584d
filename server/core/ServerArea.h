#pragma once

#include "Migrations.h"

#include <QList>
#include <functional>
#include <type_traits>

namespace qor {

class Database;
class Dispatcher;
struct ServerModules;

// One area of the server: its schema, its facades and its demo data; an area without one of them
// leaves it empty. Each area's library declares its areas in its own CMake call
// (qor_add_server_area ... AREA fn), each fn a `ServerArea fn(const ServerModules&)` given the
// clinical modules of every area (ServerModules.h); the server runs them in the order the folders
// are added.
struct ServerArea {
    std::function<QList<Migration>()> migrations;
    std::function<void(Dispatcher&)> registerFacades;
    std::function<void(Database&)> addDemoData;
};

// The registration of a facade that takes one more argument than the dispatcher, with that argument
// (the modules of the other areas, say).
template <typename Argument>
std::function<void(Dispatcher&)> RegisteringWith(void (*registerFacade)(Dispatcher&, Argument), std::decay_t<Argument> argument)
{
    return [registerFacade, argument](Dispatcher& dispatcher) { registerFacade(dispatcher, argument); };
}

} // namespace qor
