#pragma once

#include "RegImport.h"

namespace qor {

// True when the server has an economy module of that name; the list then never offers it.
bool EcModuleExists(TFormRegImport& form, const QString& name);

// "Economy application:" and the module's name.
QString EcModuleCaption(TFormRegImport& form, const TRegisterItem& item);

// "RegEcModule": a new economy module with its item types, items, articles, combined articles,
// article lists, code systems, payment items, reports, file exports, agreements, reimbursement
// unit prices, fee calculations, economy units and summation types. The keys the rows carry in the
// file are translated into the keys the server gives the new rows; the printout definitions of
// payment items and reports and the plug-in reports of file exports come with them.
void ImportRegEcModule(TFormRegImport& form, const TRegisterItem& item);

} // namespace qor
