#include "CardReadFacadeOperations.h"

#include "CallContext.h"
#include "CardReadLog.h"
#include "DataSet.h"
#include "Dispatcher.h"

#include "CardReaderLoggDkFacade.h"

namespace qor {

void RegisterCardReadFacade(Dispatcher& dispatcher)
{
    namespace facade = CardReaderLoggDkFacade;
    dispatcher.Register(facade::NewCardRead, FacadeCaller::UnitData, NewCardReadResult);
    dispatcher.Register(facade::GetCardRead, FacadeCaller::UnitData, CardReadResult);
    dispatcher.Register(facade::GetCardReads, FacadeCaller::UnitData, UnitCardReadsResult);
    dispatcher.Register(facade::SaveCardReads, FacadeCaller::UnitData,
                        [](CallContext& context, const std::unique_ptr<DataSet>& delta) {
                            return SaveCardReads(context, *delta);
                        });
}

} // namespace qor
