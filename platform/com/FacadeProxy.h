#pragma once

#include "FacadeChannel.h"

#include <QCborArray>
#include <QString>
#include <memory>

namespace qor {

// The remote object of one co-class on one server: what a typed proxy calls its operations
// through. The channel is looked up once, when the proxy is made (CreateFacadeChannel).
class FacadeProxy {
public:
    FacadeProxy(QString coClass, QString serverName);

    const QString& CoClass() const { return m_coClass; }
    const QString& ServerName() const { return m_serverName; }

    // The results of the operation (return value first, then the out parameters); throws
    // EOleException.
    QCborArray Invoke(const QString& operation, QCborArray args) const;

private:
    QString m_coClass;
    QString m_serverName;
    std::shared_ptr<FacadeChannel> m_channel;
};

} // namespace qor
