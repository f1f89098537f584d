#pragma once

#include "DataSet.h"
#include "SilDB2.h"
#include "SilStandIn.h"

#include <QStringList>

#include <memory>

namespace qor::test {

// A data set of these fields without rows.
std::unique_ptr<DataSet> RowsWithFields(const QList<FieldDef>& fields);

// A drug service proxy over a stand-in of the drug database on loopback.
class DrugServiceFixture {
public:
    explicit DrugServiceFixture(sil::SilCatalogue catalogue);

    std::shared_ptr<SilDB2> Proxy() const;
    const sil::SilStandInServer& Server() const { return m_server; }

private:
    sil::SilStandInServer m_server;
};

} // namespace qor::test
