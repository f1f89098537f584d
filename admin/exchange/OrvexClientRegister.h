#pragma once

#include "RegImport.h"

namespace qor {

// A message client of the file added with a key pair of its own, made from the file's install
// key; nothing is added when the administrator cancels, and nothing at all in a hidden import.
void ImportRegOrvexClient(TFormRegImport& form, const TRegisterItem& item);
// The dialog's server has a message client of that EAN already.
bool OrvexClientExists(TFormRegImport& form, const QString& ean);

} // namespace qor
