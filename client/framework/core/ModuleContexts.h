#pragma once

#include <QtGlobal>

namespace qor {

// The capability flags a data-module class declares: where the framework offers the module.
using ModuleContexts = quint32;

inline constexpr ModuleContexts kContextMiniPanels = 0x02;
// A settings page; frames also create the module's user settings item when it is missing.
inline constexpr ModuleContexts kContextSettings = 0x04;
inline constexpr ModuleContexts kContextPatientSearch = 0x08;
inline constexpr ModuleContexts kContextMyWork = 0x10;
inline constexpr ModuleContexts kContextCasebook = 0x20;
inline constexpr ModuleContexts kContextPatientAdm = 0x40;
// Rows of the module appear in the to-send list.
inline constexpr ModuleContexts kContextSending = 0x80;
// Patient-attribute page, patient preview and print part.
inline constexpr ModuleContexts kContextPatientAttributes = 0x100;

} // namespace qor
