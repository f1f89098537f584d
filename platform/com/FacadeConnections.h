#pragma once

#include "FacadeChannel.h"
#include "HttpFacadeChannel.h"

#include <QString>
#include <functional>
#include <memory>

namespace qor {

// Makes the endpoint of an embedded server; path is empty for plain "embedded".
using EmbeddedEndpointFactory = std::function<std::shared_ptr<FacadeEndpoint>(const QString& path)>;

// Registers the program's embedded server; nullptr removes it. Channels made by an earlier
// factory are no longer handed out. The factory must not call CreateFacadeChannel.
void SetEmbeddedEndpointFactory(EmbeddedEndpointFactory factory);

// Options of the HTTP(S) channels handed out from now on.
void SetHttpChannelOptions(HttpChannelOptions options);

// The channel of a server name, made on first use and then reused by every caller:
//   "embedded", "embedded:PATH"       the embedded server's endpoint for that path, in process
//   "host:port", "https://host:port"  HTTP or HTTPS
// Surrounding blanks are ignored, "embedded" and the scheme in any case. An unknown form, a
// missing factory or a factory that fails throws EOleException kServerUnavailable.
std::shared_ptr<FacadeChannel> CreateFacadeChannel(const QString& serverName);

// The endpoint behind the channel of an embedded server name, for a program that passes on
// requests it received as bytes; nullptr for a name that is not embedded. Throws as
// CreateFacadeChannel does when the server cannot be made.
std::shared_ptr<FacadeEndpoint> EmbeddedFacadeEndpoint(const QString& serverName);

} // namespace qor
