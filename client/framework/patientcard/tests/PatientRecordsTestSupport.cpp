#include "PatientRecordsTestSupport.h"

#include "DataSet.h"
#include "EditPatientFacade.h"
#include "Error.h"
#include "FacadeProxy.h"

#include <QCoreApplication>
#include <QEvent>

namespace qor::test {

QString NewCodeNumber(const QDate& birthDate, bool male)
{
    static int issued = 0;
    const int serial = 2 * (++issued % 500) + (male ? 1 : 0);
    const QString digits = birthDate.toString(QStringLiteral("yyMMdd")) +
                           QStringLiteral("%1").arg(serial, 3, 10, QLatin1Char('0'));
    int sum = 0;
    for (int index = 0; index < digits.size(); ++index) {
        const int product = digits.at(index).digitValue() * (index % 2 == 0 ? 2 : 1);
        sum += product / 10 + product % 10;
    }
    return birthDate.toString(QStringLiteral("yyyy")).left(2) + digits + QString::number((10 - sum % 10) % 10);
}

void PatientRecordsTest::SetUp()
{
    FrameDataServerTest::SetUp();
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    StartSessionAs(QStringLiteral("anna"));
}

void PatientRecordsTest::TearDown()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QLocale::setDefault(m_locale);
}

int PatientRecordsTest::StorePatient(const std::function<void(DataSet& row)>& fill) const
{
    const std::unique_ptr<DataSet> row = FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::GetPatientData, 0);
    row->Append();
    fill(*row);
    row->Post();
    return FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::SavePatientData, *row);
}

int PatientRecordsTest::StorePatient(const QString& codeNumber, const QString& name, const QDate& birthDate,
                                     const std::function<void(DataSet& row)>& more) const
{
    return StorePatient([&](DataSet& row) {
        row.FieldByName(QStringLiteral("CodeNumberType")).SetAsString(QStringLiteral("C"));
        row.FieldByName(QStringLiteral("CodeNumber")).SetAsString(codeNumber);
        row.FieldByName(QStringLiteral("Name")).SetAsString(name);
        row.FieldByName(QStringLiteral("BirthDate")).SetAsDateTime(birthDate.startOfDay());
        if (more)
            more(row);
    });
}

std::unique_ptr<DataSet> PatientRecordsTest::StoredPatient(int patientId) const
{
    std::unique_ptr<DataSet> row = FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::GetPatientData, patientId);
    row->First();
    return row;
}

void PatientRecordsTest::ChangePatient(int patientId, const std::function<void(DataSet& row)>& change) const
{
    const std::unique_ptr<DataSet> row = StoredPatient(patientId);
    row->Edit();
    change(*row);
    row->Post();
    FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::SavePatientData, *row);
}

int PatientRecordsTest::TermID(DataSet& terms, const QString& name)
{
    if (!terms.Locate(QStringLiteral("TermName"), name))
        throw Exception(QStringLiteral("No term %1").arg(name));
    return terms.FieldByName(QStringLiteral("TermID")).AsInteger();
}

} // namespace qor::test
