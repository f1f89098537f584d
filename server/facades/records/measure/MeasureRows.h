#pragma once

#include "DataRowEngine.h"
#include "Migrations.h"

#include <QList>
#include <QString>
#include <memory>

namespace qor {

class CallContext;
class DataSet;
class Dispatcher;

// The procedures' data rows (MeasureFacade.h), listed with the server's data-row engines.
const DataRowEngine& MeasureEngine();

// The measure lists, the casebook types each is offered for and their folder trees.
QList<Migration> MeasureMigrations();

// The co-class's own operations (MeasureFacade.h, docs/protocol.md); its data-row operations
// come with the server's data-row engines.
void RegisterMeasureFacade(Dispatcher& dispatcher);

// The answers of GetMeasureLists, GetMeasureListItems and FindMeasures, for other areas that
// offer the measure lists.
std::unique_ptr<DataSet> MeasureListRows(CallContext& context, int journalTypeId);
std::unique_ptr<DataSet> MeasureItemRows(CallContext& context, int measureListId);
std::unique_ptr<DataSet> FindMeasureRows(CallContext& context, int measureListId, const QString& codeText,
                                         const QString& nameText, bool fullText);

} // namespace qor
