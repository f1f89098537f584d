#pragma once

#include "Migrations.h"

namespace qor {

// The demo note had the test bench's module id; links to its rows and the casebook types'
// permitted modules move to its own id. The old id was unrestricted, so every casebook type
// there is permits the demo note afterwards. Runs after every area that stores links.
QList<Migration> DemoNoteModuleIdMigrations();

} // namespace qor
