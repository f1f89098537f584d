#pragma once

#include "RegImport.h"

namespace qor {

class DataSet;

// A recordset for a new row put into edit state: an empty one gets its row appended, a
// prepared row is edited.
void EditOrAppend(DataSet& rows);

// The Danish billing catalogue's registers on import. Articles: the server's price list reset,
// the file's articles appended, a local article (4000 to 4999) replacing the stored one of its
// key; article codes: the codes of the articles that are not local replaced by the file's, a
// local one by its key. Code registers: a new code inserted, a stored one's description (and
// sort order) updated, an article group left as it is. Referral types: inserted unless one of
// the same number and description is stored. Referral type lists: every stored list removed,
// the file's lists made anew with the stored referral types and specialities they name.
void ImportRegEDkArticles(TFormRegImport& form, const TRegisterItem& item);
void ImportRegEDkArticleCodes(TFormRegImport& form, const TRegisterItem& item);
void ImportRegEDkArticleGroups(TFormRegImport& form, const TRegisterItem& item);
void ImportRegEDkPatientGroups(TFormRegImport& form, const TRegisterItem& item);
void ImportRegEDkHealthInsuranceGroups(TFormRegImport& form, const TRegisterItem& item);
void ImportRegEDkInvoiceTypes(TFormRegImport& form, const TRegisterItem& item);
void ImportRegEDkOrganizationTypes(TFormRegImport& form, const TRegisterItem& item);
void ImportRegEDkReferralTypes(TFormRegImport& form, const TRegisterItem& item);
void ImportRegEDkListReferralTypes(TFormRegImport& form, const TRegisterItem& item);

} // namespace qor
