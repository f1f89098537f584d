#pragma once

#include "DataSetTypes.h"
#include "FacadeTestEndpoint.h"
#include "ZVFrameData.h"

#include <QCborArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace qor {
class DataSet;
}

namespace qor::test {

// A dataset with one field per name (Integer for a name ending in "ID", Boolean for "SearchOnly",
// else String) and the rows in order, unchanged as if loaded, its cursor on the first row.
std::unique_ptr<DataSet> RowsOf(const QStringList& fields, const QList<QVariantList>& rows);
// The dataset as a facade result.
QCborArray DataSetResult(const QStringList& fields, const QList<QVariantList>& rows);

// A frame data in session with an in-process server whose operations the test scripts; the
// session's own start-up call is answered already. Only one may live at a time.
class ScriptedSession {
public:
    static constexpr auto kTicket = "scripted-ticket";

    ScriptedSession();
    ~ScriptedSession();
    ScriptedSession(const ScriptedSession&) = delete;
    ScriptedSession& operator=(const ScriptedSession&) = delete;

    ScriptedEndpoint& Server() { return *m_server; }
    TZVFrameData& FrameData() { return m_frameData; }
    // The operations the server was asked since the session started, in order.
    QStringList Operations() const;

private:
    std::shared_ptr<ScriptedEndpoint> m_server = std::make_shared<ScriptedEndpoint>();
    TZVFrameData m_frameData;
    qsizetype m_startUpCalls = 0;
};

} // namespace qor::test
