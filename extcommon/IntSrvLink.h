#pragma once

#include "FacadeOp.h"

#include <QString>
#include <QStringList>
#include <QUuid>

namespace qor {

// What external modules reach of the integration server: filling templates from the client's
// state, sending commands to the client and running report queries. Failures throw.
class IIntSrvLink {
public:
    virtual ~IIntSrvLink() = default;
    virtual QString Parse(const QString& templateText) = 0;
    virtual int Execute(const QString& command) = 0;
    // A client is subscribed at the integration server.
    virtual bool QorConnected() = 0;
    // The rows of the report query, through a report plug-in object of its own; none when the
    // client's state names no server.
    virtual FacadeDataSet ExecuteQuery(const QUuid& queryId, const QString& queryName, const QString& paramList) = 0;
    // The programs the client's server lets external modules start, each an absolute path.
    virtual QStringList AllowedPrograms() = 0;
};

} // namespace qor
