/*
 * Helpers for tests that read answers as text, insert a register address by direct SQL and fill
 * the test database with demo data. The demo has to be set up before IdOf can find any of its
 * rows.
 */
#include "PrescriptionTestSupport.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "FoundationDemoData.h"
#include "SqlQuery.h"
#include "SqlValues.h"

namespace qor::test {

// Moves the data set's own cursor and leaves it past the last row, so a caller that wants a
// current row must position it again.
QStringList AnswerColumns::Column(DataSet& rows, const QString& field)
{
    QStringList values;
    for (rows.First(); !rows.Eof(); rows.Next())
        values << rows.FieldByName(field).AsString();
    return values;
}

int AddTestPharmacy(Database& database, const TestPharmacy& pharmacy, const QString& messageType)
{
    const QVariant phone = pharmacy.phone.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(pharmacy.phone);
    const int id = SqlQuery(database, QStringLiteral("INSERT INTO addresses (name, eid, phone_number, active) "
                                                     "VALUES (:name, :eid, :phone, :active) RETURNING address_id"))
                       .Bind(QStringLiteral("name"), pharmacy.name)
                       .Bind(QStringLiteral("eid"), pharmacy.eid)
                       .Bind(QStringLiteral("phone"), SqlParameter(phone))
                       .Bind(QStringLiteral("active"), pharmacy.active)
                       .ExecScalar()
                       .toInt();
    SqlQuery(database, QStringLiteral("INSERT INTO address_message_types (address_id, msg_type) VALUES (:id, :type)"))
        .Bind(QStringLiteral("id"), id)
        .Bind(QStringLiteral("type"), messageType)
        .Exec();
    return id;
}

bool PrescriptionDemoTest::SetUpFoundationDemo()
{
    EmbeddedFacadeTest::SetUp();
    // A skip inside the base SetUp ends only that call, so it is asked for here before Db() is
    // used.
    if (IsSkipped())
        return false;
    InitDemo(Db(), DemoOptions{"pw"});
    AddFoundationDemoData(Db());
    return true;
}

int PrescriptionDemoTest::IdOf(const char* select)
{
    return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt();
}

} // namespace qor::test
