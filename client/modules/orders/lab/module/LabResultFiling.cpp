/*
 * Creates, looks up and saves lab records through the Lab facade behind the ILabResultStore
 * interface. A filing starts with the recordsets of NewResult, which go back through SaveResult
 * once filled, and GetOrder finds the order a result may answer. Each call takes the current
 * session anew, so the store keeps no state between calls.
 */
#include "LabResultFiling.h"

#include "BusMessages.h"
#include "DataSet.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "FacadeSession.h"
#include "LabFacade.h"
#include "ModuleIds.h"
#include "ZVBusDispatcher.h"
#include "ZVFrameData.h"

namespace qor {

namespace {

FacadeSession CurrentSession()
{
    const TZVFrameData& frameData = SessionFrameData();
    return frameData.Facade();
}

int IntegerOf(const DataSet& row, const char* name)
{
    return row.FieldByName(QLatin1String(name)).AsInteger();
}

constexpr int kNoReadAccessCode = 15;

class TLabModuleResultStore final : public ILabResultStore {
public:
    TLabResultRecordsets NewResult() override
    {
        auto [result, groups, lines, address, medication, copyTo] = FacadeProxy::Call(CurrentSession(), LabFacade::NewResult);
        // The members are filled by position, so this order has to match that of
        // TLabResultRecordsets.
        return {std::move(result),  std::move(groups),     std::move(lines),
                std::move(address), std::move(medication), std::move(copyTo)};
    }

    // A refused read and an empty recordset both give nullopt, so the caller cannot tell them
    // apart.
    std::optional<TLabOrder> GetOrder(int dataRowId) override
    {
        FacadeDataSet order;
        try {
            order = std::get<0>(FacadeProxy::Call(CurrentSession(), LabFacade::GetOrder, dataRowId));
        } catch (const EOleException& error) {
            // Only the refusal to read the order means no order here; any other failure is reported.
            if (FacadeErrorCode(error.ErrorCode()) != kNoReadAccessCode)
                throw;
            return std::nullopt;
        }
        if (order->IsEmpty())
            return std::nullopt;
        order->First();
        return TLabOrder{.deleted = order->FieldByName(QStringLiteral("Deleted")).AsBoolean(),
                         .patientId = IntegerOf(*order, "PatientID"),
                         .journalTypeId = IntegerOf(*order, "JournalTypeID"),
                         .replyTo = IntegerOf(*order, "ReplyTo"),
                         .referredBy = IntegerOf(*order, "ReferredBy")};
    }

    int SaveResult(TLabResultRecordsets& sets) override
    {
        const int dataRowId = FacadeProxy::Call(CurrentSession(), LabFacade::SaveResult, *sets.result, *sets.groups,
                                                *sets.analyses, *sets.address, *sets.medications, *sets.copyTo);
        // Posted after the save because the message carries the row ID it returned; a save that
        // throws announces nothing.
        ApplicationBus().Post(WM_DATAROW_ADDED, static_cast<int>(TModuleID::miLab), dataRowId);
        return dataRowId;
    }
};

} // namespace

ILabResultStore& LabModuleResultStore()
{
    // Built on the first call and kept until the process ends, so a stored pointer to it stays
    // valid.
    static TLabModuleResultStore store;
    return store;
}

} // namespace qor
