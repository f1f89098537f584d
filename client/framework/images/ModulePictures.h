#pragma once

#include <span>

namespace qor {

// The modules' own pictures (qor_declare_client_module PICTURE), generated from their CMake
// files: where the module lists show them, and which mark a module's actions.
// The places of each module list (cxModules_16, _24, _32).
inline constexpr int kModuleListImageCount = 76;

struct DeclaredModuleImage {
    int index;
    const char* picture;
};

struct DeclaredModuleOverlay {
    int moduleId;
    const char* picture;
};

std::span<const DeclaredModuleImage> DeclaredModuleImages();
std::span<const DeclaredModuleOverlay> DeclaredModuleOverlays();

} // namespace qor
