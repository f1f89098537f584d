#include "DemoPlugins.h"

namespace qor {
namespace {

// Before main runs, so that every demo the program makes holds the plug-ins.
[[maybe_unused]] const bool kDemoPluginsRegistered = [] {
    RegisterDemoPlugins();
    return true;
}();

} // namespace
} // namespace qor
