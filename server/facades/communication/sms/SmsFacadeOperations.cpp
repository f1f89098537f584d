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
    dispatcher.Register(facade::NewSMS, FacadeCaller::UnitData, NewSmsResult);
    dispatcher.Register(facade::GetSMS, FacadeCaller::UnitData, SmsResult);
    dispatcher.Register(facade::GetSMSList, FacadeCaller::UnitData, UnitSmsResult);
    dispatcher.Register(facade::GetPatientSMS, FacadeCaller::UnitData, PatientSmsResult);
    dispatcher.Register(facade::SaveSMS, FacadeCaller::UnitData,
                        [](CallContext& context, const std::unique_ptr<DataSet>& delta, bool send) {
                            SaveSms(context, *delta, send);
                        });
    dispatcher.Register(facade::GetRelatives, FacadeCaller::UnitData, RelativesResult);
    dispatcher.Register(facade::GetAddressPerson, FacadeCaller::UnitData, AddressPersonResult);
    dispatcher.Register(facade::GetSMSByDate, FacadeCaller::UnitData, SmsByDateResult);
    dispatcher.Register(facade::GetLatestSMS, FacadeCaller::UnitData,
                        [](CallContext& context, int count) { return LatestSmsResult(context, 0, count); });
    dispatcher.Register(facade::GetLatestPatientSMS, FacadeCaller::UnitData, LatestSmsResult);
}

} // namespace qor
