#pragma once

#include <QCborArray>
#include <QSet>

namespace qor {

class CallContext;
class DataSet;
class Dispatcher;

// The links of diagnoses to folders and to other diagnoses of their register, by id and by the
// names and codes of the register exchange.
namespace AdminDiaListLinks {

void Register(Dispatcher& dispatcher);
// The link name's size, as the register exchange carries it.
inline constexpr int kLinkNameSize = 500;
// The rules of a register file by names and codes (new rows of GetDiaListFolderLinks and
// GetDiaListLinks), as SaveDiaListFolderLinks and SaveDiaListLinks write them.
void SaveRules(CallContext& context, int listId, const DataSet& folderLinks, const DataSet& links);
// Removes every link from, to or into the given diagnoses and folders, before they go.
void ReleaseItems(CallContext& context, const QSet<qint64>& itemIds);
void ReleaseFolders(CallContext& context, const QSet<qint64>& folderIds);

} // namespace AdminDiaListLinks

} // namespace qor
