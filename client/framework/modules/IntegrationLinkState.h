#pragma once

#include "InstalledService.h"

#include <QString>

namespace qor {

// Whether the client is linked to the integration server; the shell installs it with the link.
class IntegrationLinkState {
public:
    virtual ~IntegrationLinkState() = default;
    virtual bool IsConnected() const = 0;
    // Hands a bus message with its text (1058) of the module to the integration server; a state
    // without a link forwards nothing.
    virtual void ForwardDataMessage(unsigned msg, int moduleId, const QString& data)
    {
        static_cast<void>(msg);
        static_cast<void>(moduleId);
        static_cast<void>(data);
    }
};

// False while no link is installed.
inline bool IntegrationLinkConnected()
{
    const IntegrationLinkState* state = InstalledService<IntegrationLinkState>::Get();
    return state && state->IsConnected();
}

// Forwards through the installed link while it is connected; nothing otherwise.
inline void ForwardToIntegrationServer(unsigned msg, int moduleId, const QString& data)
{
    IntegrationLinkState* state = InstalledService<IntegrationLinkState>::Get();
    if (state && state->IsConnected())
        state->ForwardDataMessage(msg, moduleId, data);
}

// Returns the state it replaces; the caller keeps ownership.
inline IntegrationLinkState* InstallIntegrationLinkState(IntegrationLinkState* state)
{
    return InstalledService<IntegrationLinkState>::Install(state);
}

} // namespace qor
