/*
 * Support for tests of the patient card: it stores patients through the facade, opens the card on
 * them and drives its controls as a user would. SetUp prepares the session and locale, and
 * TearDown destroys the card and puts the locale back. The open card is kept in the fixture, and
 * Page, Type and PressOk work on it, so one of the OpenCard functions must be called first.
 */
#include "PatientCardTestSupport.h"

#include "Attrib_Patient.h"
#include "BusMessages.h"
#include "DataSet.h"
#include "DataSetContent.h"
#include "EditPatientFacade.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "PatTypes.h"
#include "frmPatientPropertyTab.h"
#include "ufrmSelectPatient.h"
#include "Patientattributes2_PatientAttributes.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace qor::test {

QString NewCodeNumber(const QDate& birthDate, bool male)
{
    static int issued = 0;
    // Gives an odd serial for a male and an even one for a female, from 000 to 999, so three
    // digits are always enough. The counter is shared by all calls, and serials start to repeat
    // after 500 of them.
    const int serial = 2 * (++issued % 500) + (male ? 1 : 0);
    const QString digits = birthDate.toString(QStringLiteral("yyMMdd")) +
                           QStringLiteral("%1").arg(serial, 3, 10, QLatin1Char('0'));
    int sum = 0;
    for (int index = 0; index < digits.size(); ++index) {
        // The digits are weighted 2, 1, 2, 1 and so on, and a product of two digits counts as
        // their sum: 7 * 2 = 14 adds 1 + 4 = 5. For 480312003 the sum is 29, which gives the check
        // digit 1.
        const int product = digits.at(index).digitValue() * (index % 2 == 0 ? 2 : 1);
        sum += product / 10 + product % 10;
    }
    // The outer remainder turns 10 into 0 when the sum is a multiple of ten. The two century
    // digits are put in front and take no part in the sum.
    return birthDate.toString(QStringLiteral("yyyy")).left(2) + digits + QString::number((10 - sum % 10) % 10);
}

void PatientCardTest::SetUp()
{
    FrameDataServerTest::SetUp();
    RegisterPatientFinder();
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    StartSessionAs(QStringLiteral("anna"));
    modules.AddOwn(modules.myWork, module);
    modules.AddOwn(modules.casebook, module);
}

void PatientCardTest::TearDown()
{
    // The card goes first, while the session it uses is still there. Deferred deletions are then
    // asked for by type, because a plain sendPostedEvents can leave them queued when no event loop
    // runs.
    card.reset();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QLocale::setDefault(m_locale);
}

int PatientCardTest::StorePatient(const std::function<void(DataSet& row)>& fill) const
{
    DataSet row;
    // Asks for patient 0 to give the empty row its fields, which Append and the caller's fill
    // need.
    CallInto(row, m_frameData.Facade(), EditPatientFacade::GetPatientData, 0);
    row.Append();
    fill(row);
    row.Post();
    return FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::SavePatientData, row);
}

int PatientCardTest::StorePatient(const QString& codeNumber, const QString& name, const QDate& birthDate,
                                  const std::function<void(DataSet& row)>& more) const
{
    return StorePatient([&](DataSet& row) {
        row.FieldByName(QStringLiteral("CodeNumberType")).SetAsString(QStringLiteral("C"));
        row.FieldByName(QStringLiteral("CodeNumber")).SetAsString(codeNumber);
        row.FieldByName(QStringLiteral("Name")).SetAsString(name);
        row.FieldByName(QStringLiteral("BirthDate")).SetAsDateTime(birthDate.startOfDay());
        // Runs last, so a test can add fields or replace the ones set above.
        if (more)
            more(row);
    });
}

std::unique_ptr<DataSet> PatientCardTest::StoredPatient(int patientId) const
{
    std::unique_ptr<DataSet> row = FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::GetPatientData, patientId);
    row->First();
    return row;
}

void PatientCardTest::ChangePatient(int patientId, const std::function<void(DataSet& row)>& change) const
{
    const std::unique_ptr<DataSet> row = StoredPatient(patientId);
    // The whole stored row is read, changed and sent back, so fields that the change leaves alone
    // keep their values.
    row->Edit();
    change(*row);
    row->Post();
    FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::SavePatientData, *row);
}

int PatientCardTest::TermID(DataSet& terms, const QString& name)
{
    // Leaves the set standing on the term that was found. An unknown name throws, so a misspelt
    // term stops the test at once.
    if (!terms.Locate(QStringLiteral("TermName"), name))
        throw Exception(QStringLiteral("No term %1").arg(name));
    return terms.FieldByName(QStringLiteral("TermID")).AsInteger();
}

TfrmPatSetContainer_EditModal& PatientCardTest::OpenCard(int patientId, const PatientAttributes::TXMLPatientAttributes& document)
{
    card = std::make_unique<TfrmPatSetContainer_EditModal>(document, nullptr, bus);
    // The id is set before Prepare, and the card is shown rather than executed, so the call
    // returns and the test can go on working with the open card.
    card->SetPatientID(patientId);
    card->Prepare();
    card->show();
    card->activateWindow();
    QApplication::setActiveWindow(card.get());
    return *card;
}

TfrmPatSetContainer_EditModal& PatientCardTest::OpenCard(int patientId)
{
    return OpenCard(patientId, PatientAttributes::NewPatientAttributes());
}

TfrmPatSetContainer_EditModal& PatientCardTest::OpenCardForNewPatient()
{
    // Id 0 opens the card without a stored patient. The name is simply set, while the birth date
    // is typed so that the edit sees a key press.
    OpenCard(0);
    Control<QLineEdit>("edtPatLastName").setText(QStringLiteral("Qvist"));
    Type("edtBirthDate", QStringLiteral("1948-03-12"));
    return *card;
}

QStringList PatientCardTest::ModuleNotifications()
{
    // The text is built for notification 0 and loses its last character, which leaves a prefix
    // that fits other notification numbers too.
    const QString prefix = BusText(WM_MODULE_NOTIFY, TModuleID::miPatAttributes, 0).chopped(1);
    QStringList notifications;
    for (const QString& message : recorder.Drain())
        if (message.startsWith(prefix))
            notifications.append(message);
    return notifications;
}

TAttrib_Patient& PatientCardTest::Page() const
{
    // The cast gives nullptr when the first tab holds another kind of frame; the exception then
    // names the cause instead of letting the test crash.
    auto* frame = qobject_cast<TfrmPatientattributes2PatientAttributes*>(card->PropertyTab().TabFrame(0));
    if (!frame)
        throw Exception(QStringLiteral("The card does not show the patient attributes first"));
    return frame->PatientPage();
}

void PatientCardTest::Type(const char* editName, const QString& text)
{
    auto& edit = Control<QLineEdit>(editName);
    edit.setFocus();
    // setText alone does not emit textEdited, so the last character is sent as a real key press:
    // "1948-03-12" is set as "1948-03-1" and then "2" is typed. The text must not be empty, and
    // its last character must be a Latin-1 one.
    edit.setText(text.chopped(1));
    QTest::keyClick(&edit, text.back().toLatin1());
}

bool PatientCardTest::PressOk()
{
    QTest::mouseClick(&Control<QPushButton>("btnOk"), Qt::LeftButton);
    // Both conditions are needed: a card that refuses to close stays visible, and one closed in
    // another way has a different result.
    return card->isHidden() && card->result() == mrOk;
}

} // namespace qor::test
