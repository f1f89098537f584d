#pragma once

#include "AidProvFacade.h"
#include "DataRowEngine.h"
#include "LayoutRows.h"

namespace qor {

class CallContext;
class DataRowTable;
class Database;

// The aid and provision forms on the data row engine (aid_provisions) with the articles of each
// version (aid_articles). The aids module that writes them is not part of this server yet: the
// prescription checks and the watch list read them.
const DataRowTable& AidProvisionTable();
const DataRowEngine& AidProvisionEngine();

namespace AidProvisions {

// The newest version and its articles; empty recordsets for a row that is no aid form. Read
// access as the engine's (15).
AidProvFacade::AidProvisionRecordsets Get(CallContext& context, int dataRowId);
// The articles of a stored version, by SortOrder (AidArticleFields without DataRowID and Version).
QList<LayoutValues> Articles(Database& database, int dataRowId, int version);
void StoreArticles(Database& database, int dataRowId, int version, const QList<LayoutValues>& articles);

} // namespace AidProvisions

} // namespace qor
