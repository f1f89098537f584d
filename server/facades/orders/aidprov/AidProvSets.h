#pragma once

#include "AidProvFacade.h"
#include "LayoutRows.h"

namespace qor {

class CallContext;
class DataSet;
class Database;

// Server codes of the aid sets and registers (960-979).
inline constexpr int kAidSetRowsCode = 960;
inline constexpr int kAidNoArticleCode = 961;
inline constexpr int kAidArticleNameCode = 962;
inline constexpr int kAidSortOrderCode = 963;
inline constexpr int kAidRegTypeCode = 964;
inline constexpr int kAidRegisterCode = 965;
inline constexpr int kAidKindChangedCode = 966;

// The aid and provision sets of module 28: a header on the data row engine (aid_provisions, its
// rights) with the article rows of each version (aid_articles, AidItemFields).
namespace AidProvSets {

AidProvFacade::AidProvisionRecordsets New();
// Empty recordsets for a row that is no set.
AidProvFacade::AidProvisionRecordsets Get(CallContext& context, int dataRowId);
AidProvFacade::AidProvisionRecordsets GetVersion(CallContext& context, int dataRowId, int version);
// One transaction. The header (one row, 960 otherwise) is saved as SaveRecordset saves it and the
// article rows become those of the version the save made; a deleted set keeps those of its last
// version. Refused: a set without article rows (961), an article without a name (962), a
// SortOrder below 1 or used twice (963), a RegType other than "A" or "P" (964), an AidProvRegID
// that names no register of the set's RegType (965), and a changed RegType, AidProvRegID or
// SIL of a stored set (966). A header with SignedBy set is signed after the save.
int Save(CallContext& context, const DataSet& header, DataSet& items);
void Sign(CallContext& context, int dataRowId, int version);
// The article rows of the newest version of each set of the patient in every casebook the
// caller reads, the header's fields joined in (AidListFields), newest set first; read access to
// the journal type named (15).
FacadeDataSet List(CallContext& context, int patientId, int journalTypeId);
// The newest maxRows article rows of the casebook's sets (AidLatestFields), newest set first;
// FacadeProtocolError for a negative maxRows.
FacadeDataSet Latest(CallContext& context, int patientId, int journalTypeId, int maxRows);

// The article rows of a stored version (AidItemFields without DataRowID and Version).
QList<LayoutValues> Items(Database& database, int dataRowId, int version);
void StoreItems(Database& database, int dataRowId, int version, const QList<LayoutValues>& items);

} // namespace AidProvSets

} // namespace qor
