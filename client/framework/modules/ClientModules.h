#pragma once

namespace qor {

// Registers every clinical module of the client: each module's registration functions (its
// data-module class and the services it offers), in the order the modules were added to the
// build. The client program calls it once at start-up. Written by the build from the REGISTER
// lists of qor_add_client_module (cmake/Qor.cmake).
void RegisterClientModules();

} // namespace qor
