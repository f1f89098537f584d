#pragma once

#include "DataSetTypes.h"
#include "EmbeddedFacadeFixture.h"
#include "ServerTestData.h"
#include "ServerTestDatabase.h"

#include <QList>
#include <QString>
#include <QVariantHash>
#include <functional>
#include <memory>
#include <utility>

namespace qor {
class DataSet;
}

namespace qor::test {

// A server with every lookup facade on a fresh database, reached by the client proxies as the
// embedded server; on every backend.
class LookupFacadeTest : public EmbeddedFacadeTest {
protected:
    void RegisterFacades(Dispatcher& dispatcher) const override;
    QList<Migration> Migrations() const override;

    static QString ServerName() { return QString::fromLatin1(kEmbeddedServerName); }
    CoreRows Rows() const { return CoreRows(Db()); }
    // Runs a statement of test data outside any transaction; the value of the first column of its
    // first row, if any.
    QVariant Exec(const QString& statement, const QVariantHash& bindings = {});
    // A patient with the name and code number; the other columns keep their defaults.
    int AddPatient(const QString& name, const QString& codeNumber);
};

// The names and types of the dataset's fields.
using FieldShape = QList<std::pair<QString, FieldType>>;
FieldShape ShapeOf(const DataSet& dataSet);

// The HRESULT the call fails with; 0 when it succeeds.
quint32 FailureOf(const std::function<void()>& call);
// The HRESULT of a server code.
quint32 ServerCode(int code);

} // namespace qor::test
