/*
 * Supplies tests with empty data sets and with drug service proxies that talk to the fixture's own
 * server.
 */
#include "LineFixture.h"

#include "SilWire.h"
#include "SoapClient.h"

namespace qor::test {

std::unique_ptr<DataSet> RowsWithFields(const QList<FieldDef>& fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& field : fields)
        rows->AddFieldDef(field);
    return rows;
}

DrugServiceFixture::DrugServiceFixture(sil::SilCatalogue catalogue) : m_server(std::move(catalogue)) {}

// Each call makes a new client on the server's address, so the fixture must outlive the proxies.
std::shared_ptr<SilDB2> DrugServiceFixture::Proxy() const
{
    return std::make_shared<SilDB2>(std::make_unique<SoapClient>(m_server.EndpointUrl(), sil::kSilNamespace));
}

} // namespace qor::test
