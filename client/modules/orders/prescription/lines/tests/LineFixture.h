#pragma once

#include "DataSet.h"
#include "FramePrescriptionBase.h"
#include "SilDB2.h"
#include "SilStandIn.h"

#include <QDate>
#include <QStringList>

#include <memory>

namespace qor::test {

// The day the line tests prescribe on.
inline const QDate kToday(2026, 3, 10);

// A data set of these fields without rows.
std::unique_ptr<DataSet> RowsWithFields(const QList<FieldDef>& fields);

// An empty data set of the print row fields the line frames write.
std::unique_ptr<DataSet> PrintRows();

// The warnings Validate shows, each answered with OK, in order; passed is its result.
QStringList WarningsOfValidate(TZVPrescriptionBase& line, bool& passed);

// The rows a line writes as the only drug of a form.
struct TWrittenFormLine {
    std::unique_ptr<DataSet> drugs;
    std::unique_ptr<DataSet> articles;
};
TWrittenFormLine WriteAsFormLine(TZVPrescriptionBase& line);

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
