#include "SmsFacadeOperations.h"

#include "CallContext.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "SmsRecords.h"

#include "SMSFacade.h"

namespace qor {

void RegisterSmsFacade(Dispatcher& dispatcher)
{
    namespace facade = SMSFacade;
    dispatcher.Register(facade::NewSMS, NewSmsResult);
    dispatcher.Register(facade::GetSMS, SmsResult);
    dispatcher.Register(facade::GetSMSList, UnitSmsResult);
    dispatcher.Register(facade::GetPatientSMS, PatientSmsResult);
    dispatcher.Register(facade::SaveSMS, [](CallContext& context, const std::unique_ptr<DataSet>& delta, bool send) {
        SaveSms(context, *delta, send);
    });
    dispatcher.Register(facade::GetRelatives, RelativesResult);
    dispatcher.Register(facade::GetAddressPerson, AddressPersonResult);
    dispatcher.Register(facade::GetSMSByDate, SmsByDateResult);
    dispatcher.Register(facade::GetLatestSMS,
                        [](CallContext& context, int count) { return LatestSmsResult(context, 0, count); });
    dispatcher.Register(facade::GetLatestPatientSMS, LatestSmsResult);
}

} // namespace qor
