#pragma once

#include "ErrorReportContext.h"

namespace qor {

class TZVFrameData;

// What an error report tells of the session in the frame data; never the ticket.
class SessionReportContext final : public ErrorReportContext {
public:
    explicit SessionReportContext(const TZVFrameData& frameData) : m_frameData(frameData) {}

    QString CustomerInfo() const override;
    QString ClientVersion() const override;
    QString ServerName() const override;
    // The client asks the server for no versions at login: both are empty.
    QString FacadeVersion() const override { return QString(); }
    QString ServerVersion() const override { return QString(); }
    int UserDataID() const override;
    QString LoginName() const override;
    int UnitID() const override;
    int ActivePartyIndex() const override;
    QList<PartyIds> Parties() const override;

private:
    const TZVFrameData& m_frameData;
};

} // namespace qor
