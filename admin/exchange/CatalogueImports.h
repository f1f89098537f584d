#pragma once

#include "RegImport.h"

namespace qor {

// The imports of the catalogue lists and settings, with the captions that mark a register the
// server holds already.

// "RegSymbol": every symbol of the file becomes a new symbol, its picture stored as it stands.
void ImportRegSymbol(TFormRegImport& form, const TRegisterItem& item);

// "RegPrescReg": the drug register of the file's name is emptied, or made, and filled from the
// file; a drug form is matched by its abbreviation and takes the file's singular and plural.
QString PrescRegCaption(TFormRegImport& form, const TRegisterItem& item);
void ImportRegPrescReg(TFormRegImport& form, const TRegisterItem& item);

// "RegHealthIssuesReg": the register of the file's name, or a new one; its issues are matched by
// name regardless of case, those the file lacks are made inactive, the file's are active.
QString HealthIssuesRegCaption(TFormRegImport& form, const TRegisterItem& item);
void ImportRegHealthIssuesReg(TFormRegImport& form, const TRegisterItem& item);

// "RegAidProv": the register of the file's name and type, or a new one; its articles are matched
// by article number regardless of case and take the file's values, those the file lacks are
// deleted.
QString AidProvCaption(TFormRegImport& form, const TRegisterItem& item);
void ImportRegAidProv(TFormRegImport& form, const TRegisterItem& item);

// "RegOccasionTemplate": the case template of the file's name in the dialog's casebook type is
// replaced by the file's.
QString OccasionTemplateCaption(TFormRegImport& form, const TRegisterItem& item);
void ImportRegOccasionTemplate(TFormRegImport& form, const TRegisterItem& item);

// "RegCPSInfo" and "RegOrvexServer": the one settings record, edited or made.
void ImportRegCPSInfo(TFormRegImport& form, const TRegisterItem& item);
void ImportRegOrvexServer(TFormRegImport& form, const TRegisterItem& item);

// "RegRadiologyCatalog": the catalogue of the file's name is emptied, or made, and filled from the
// file, all in one call: a file the server refuses leaves the catalogue as it was.
QString RadiologyCatalogCaption(TFormRegImport& form, const TRegisterItem& item);
void ImportRegRadiologyCatalog(TFormRegImport& form, const TRegisterItem& item);

// "RegLabCatalog": the analysis register of the file's name is emptied, or made, and filled from
// the file in one call, so that a file that fails writes nothing of it; its analyses' category
// terms are imported first.
QString LabCatalogCaption(TFormRegImport& form, const TRegisterItem& item);
void ImportRegLabCatalog(TFormRegImport& form, const TRegisterItem& item);

} // namespace qor
