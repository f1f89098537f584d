#include "ZVBusClient.h"

namespace qor {

TZVBusClient::~TZVBusClient() = default;

} // namespace qor
