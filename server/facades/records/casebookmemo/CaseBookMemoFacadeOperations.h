#pragma once

namespace qor {

class Dispatcher;

// The operations of CaseBookMemo (CaseBookMemoFacade.h, docs/protocol.md).
void RegisterCaseBookMemoFacade(Dispatcher& dispatcher);

} // namespace qor
