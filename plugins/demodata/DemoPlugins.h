#pragma once

namespace qor {

// Registers the demo rows of our demo plug-ins (the libraries built in the tree, signed with the
// demo key) with the server areas that keep them, so that the demo a program makes holds them.
// A second call registers nothing.
void RegisterDemoPlugins();

} // namespace qor
