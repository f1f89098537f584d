#pragma once

namespace qor {

class Dispatcher;

// The template operations of PrescSV (PrescSVTemplatesFacade.h, docs/protocol.md).
void RegisterPrescSVTemplatesFacade(Dispatcher& dispatcher);

} // namespace qor
