#pragma once

#include "DataRowFacade.h"
#include "DataSet.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace qor {

class CallContext;
class SqlQuery;

// The newest versions of the journal entries of every data-row module, as the worklists list
// them: not deleted, of casebook types the caller may read at the session's unit, private ones of other units
// left out, with the patient, the casebook type's name and the module's id. The condition is
// written over the version (alias v), its owner's and writer's user data (ou, cu); bind sets its
// parameters besides :viewer (the session's unit).
class JournalEntryLists {
public:
    explicit JournalEntryLists(QList<DataRowModule> modules);

    // DataRowID ... FirstSignedVersion; withDraftFields adds UnitID, Draft and UseTime.
    std::unique_ptr<DataSet> Read(CallContext& context, const QString& condition, const std::function<void(SqlQuery&)>& bind,
                                  bool withDraftFields = false) const;

    // The module that keeps the data row; nullptr when none of these does.
    const DataRowModule* ModuleOfRow(CallContext& context, int dataRowId) const;

private:
    QList<DataRowModule> m_modules;
};

} // namespace qor
