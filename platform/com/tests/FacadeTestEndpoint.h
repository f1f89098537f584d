#pragma once

#include "FacadeChannel.h"
#include "FacadeWire.h"

#include <QCborArray>
#include <QString>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace qor::test {

// An endpoint whose operations the test supplies; it records every request it decoded.
// An operation that throws answers with its error, as a server does. Thread-safe.
class ScriptedEndpoint final : public FacadeEndpoint {
public:
    using Operation = std::function<QCborArray(const QCborArray& args)>;

    ScriptedEndpoint& On(const QString& operation, Operation handler);
    QByteArray Handle(const QByteArray& request) override;
    std::vector<FacadeRequest> Requests() const;

private:
    mutable std::mutex m_mutex;
    std::map<QString, Operation> m_operations;
    std::vector<FacadeRequest> m_requests;
};

} // namespace qor::test
