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
// Removes every link from, to or into the given diagnoses and folders, before they go.
void ReleaseItems(CallContext& context, const QSet<qint64>& itemIds);
void ReleaseFolders(CallContext& context, const QSet<qint64>& folderIds);

} // namespace AdminDiaListLinks

} // namespace qor
