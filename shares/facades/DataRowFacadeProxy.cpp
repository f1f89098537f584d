#include "DataRowFacadeProxy.h"

#include "DataSet.h"
#include "FacadeProxy.h"
#include "FacadeWire.h"

namespace qor {

namespace {

class DataRowFacadeProxy final : public IDRFacade {
public:
    DataRowFacadeProxy(const QString& coClass, const QString& serverName) : m_proxy(coClass, serverName) {}

    std::unique_ptr<DataSet> NewRecordset(const QString& ticket) override
    {
        return DataSetCall(QStringLiteral("NewRecordset"), {ticket});
    }

    std::unique_ptr<DataSet> SaveRecordset(const QString& ticket, DataSet& rs) override
    {
        return DataSetCall(QStringLiteral("SaveRecordset"),
                           {ticket, FacadeValue::FromDataSet(rs, MarshalOptions::ModifiedOnly)});
    }

    std::unique_ptr<DataSet> GetDataRows(const QString& ticket, int patientId, int journalTypeId) override
    {
        return DataSetCall(QStringLiteral("GetDataRows"), {ticket, patientId, journalTypeId});
    }

    std::unique_ptr<DataSet> GetDataRow(const QString& ticket, int dataRowId) override
    {
        return DataSetCall(QStringLiteral("GetDataRow"), {ticket, dataRowId});
    }

    void SignDataRow(const QString& ticket, int dataRowId, int version) override
    {
        m_proxy.Invoke(QStringLiteral("SignDataRow"), {ticket, dataRowId, version});
    }

    std::unique_ptr<DataSet> GetDataRowVersion(const QString& ticket, int dataRowId, int version) override
    {
        return DataSetCall(QStringLiteral("GetDataRowVersion"), {ticket, dataRowId, version});
    }

    std::unique_ptr<DataSet> GetMiniDataRows(const QString& ticket, int patientId, int journalTypeId,
                                             int maxRows) override
    {
        return DataSetCall(QStringLiteral("GetMiniDataRows"), {ticket, patientId, journalTypeId, maxRows});
    }

private:
    std::unique_ptr<DataSet> DataSetCall(const QString& operation, QCborArray args) const
    {
        return ArgDataSet(m_proxy.Invoke(operation, std::move(args)), 0, FacadeItem::Result);
    }

    FacadeProxy m_proxy;
};

} // namespace

std::unique_ptr<IDRFacade> CreateDRFacade(const QString& coClass, const QString& serverName)
{
    return std::make_unique<DataRowFacadeProxy>(coClass, serverName);
}

} // namespace qor
