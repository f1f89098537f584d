#pragma once

#include <QString>

namespace qor {

// What external modules reach of the integration server: filling templates from the client's
// state and sending commands to the client. Failures throw.
class IIntSrvLink {
public:
    virtual ~IIntSrvLink() = default;
    virtual QString Parse(const QString& templateText) = 0;
    virtual int Execute(const QString& command) = 0;
    // A client is subscribed at the integration server.
    virtual bool QorConnected() = 0;
};

} // namespace qor
