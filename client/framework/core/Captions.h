#pragma once

#include <QString>

namespace qor {

// The caption a journal module declares; qor::Exception "ModuleID %d not found" for other ids.
QString JournalModuleCaption(int moduleId);
// Whether the module declares a journal caption: a journal module.
bool HasJournalCaption(int moduleId);
void GetModuleName(int moduleId, QString& name);

// The caption of a message type name; an unknown name in brackets.
QString GetMessageTypeCaption(const QString& typeName);

// The caption of address usage 0 to 7; qor::Exception "AddressUsageID %d not found" otherwise.
QString GetAddressUsageCaption(int usageId);

// The text of an attention kind letter ("A", "B", "I", "L", "N", "P"); empty for other codes.
QString GetAttentionTypeText(const QString& code);

} // namespace qor
