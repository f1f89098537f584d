/*
 * Gives each container test a signed-in session on the demo server, and clears the person register
 * address afterwards so that a test which set one does not affect the next.
 */
#include "PatientContainerFixture.h"

#include "Database.h"
#include "PersonRegister.h"
#include "ServerSettings.h"

namespace qor::test {

void PatientContainerTest::SetUp()
{
    FrameDataServerTest::SetUp();
    StartSessionAs(QStringLiteral("mads"));
}

void PatientContainerTest::TearDown()
{
    ConfigureRegister(QString());
}

void PatientContainerTest::ConfigureRegister(const QString& url)
{
    // Takes all that follows the first colon of the server name: "x:C:/db" gives "C:/db".
    Database database(QStringLiteral("sqlite:") + ServerName().section(QLatin1Char(':'), 1));
    SetServerSetting(database, QString(kPersonRegisterUrlSetting), url);
}

PatientAttributes::TXMLPatientAttributes PatientContainerTest::DocumentOf(const QString& name)
{
    PatientAttributes::TXMLPatientAttributes document = PatientAttributes::NewPatientAttributes();
    document.Patient().SetName(name);
    return document;
}

} // namespace qor::test
