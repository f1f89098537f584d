#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace qor::test {

class LoopbackHttpServer;

// A patient-overview portal of our own on loopback. GET /overview with UnitId, Info, Name,
// Client and DecryptMethod: 200 with the decrypted Info (zero bytes cut off) when the unit is the
// one it knows and the Info decrypts with that unit's ticket key, 403 otherwise.
class StandInPortal {
public:
    StandInPortal(const QString& eid, const QByteArray& key, const QByteArray& iv);
    ~StandInPortal();

    QString BaseUrl() const;

    struct Answer {
        int status = 0;
        QString body;
    };
    // Asks the portal for the page at address, as a browser would.
    Answer Get(const QString& address) const;

private:
    std::unique_ptr<LoopbackHttpServer> m_server;
};

} // namespace qor::test
