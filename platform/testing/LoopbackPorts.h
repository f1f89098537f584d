#pragma once

namespace qor::test {

// A loopback port nothing listens on at the moment (taken and given back by the system).
int FreeLoopbackPort();

// Whether something on loopback accepts a TCP connection at the port.
bool AcceptsLoopbackConnections(int port);

} // namespace qor::test
