#pragma once

#include "InstalledService.h"

namespace qor {

// Whether the client is linked to the integration server; the shell installs it with the link.
class IntegrationLinkState {
public:
    virtual ~IntegrationLinkState() = default;
    virtual bool IsConnected() const = 0;
};

// False while no link is installed.
inline bool IntegrationLinkConnected()
{
    const IntegrationLinkState* state = InstalledService<IntegrationLinkState>::Get();
    return state && state->IsConnected();
}

// Returns the state it replaces; the caller keeps ownership.
inline IntegrationLinkState* InstallIntegrationLinkState(IntegrationLinkState* state)
{
    return InstalledService<IntegrationLinkState>::Install(state);
}

} // namespace qor
