#pragma once

#include "AccessLogKinds.h"
#include "ZVdaModule.h"

#include <QDate>
#include <memory>

class QAction;

namespace qor {

class DataSet;

// The access-log module, miJournalAccessLog: reads the logs the server keeps about the party's
// casebook and, in "My work", the printouts of the session's unit. It only reads. One frame:
// mcOverView, the log overview.
class TZVJournalAccessLogData : public TZVdaModuleOf<TZVJournalAccessLogData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miJournalAccessLog;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMyWork | kContextCasebook;

    explicit TZVJournalAccessLogData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    QAction& ViewAction() const { return *m_viewLog; }

    // The log of the kind for the party's patient and casebook; the unit's printouts from the
    // day from to the day to. Facade errors pass out.
    std::unique_ptr<DataSet> FetchLog(TAccessLogKind kind, const QDate& from = {}, const QDate& to = {}) const;

    // TZVdaModule. In a casebook the menu item "Logs" moves into the category "Other".
    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override;

private:
    void OpenOverview();

    QAction* m_viewLog;
};

bool RegisterJournalAccessLogModule();

} // namespace qor
