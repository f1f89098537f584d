/*
 * Puts up a patient card over a records session and drives it as a user would, by key presses and
 * mouse clicks. SetUp has to run first, then one of the OpenCard methods, because Page, Type and
 * PressOk work on the open card.
 */
#include "PatientCardTestSupport.h"

#include "Attrib_Patient.h"
#include "BusMessages.h"
#include "Error.h"
#include "frmPatientPropertyTab.h"
#include "ufrmSelectPatient.h"
#include "Patientattributes2_PatientAttributes.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace qor::test {

void PatientCardTest::SetUp()
{
    PatientRecordsTest::SetUp();
    RegisterPatientFinder();
    modules.AddOwn(modules.myWork, module);
    modules.AddOwn(modules.casebook, module);
}

void PatientCardTest::TearDown()
{
    // The card was built on the session's bus, so it goes before the base class takes the session
    // down.
    card.reset();
    PatientRecordsTest::TearDown();
}

TfrmPatSetContainer_EditModal& PatientCardTest::OpenCard(int patientId, const PatientAttributes::TXMLPatientAttributes& document)
{
    card = std::make_unique<TfrmPatSetContainer_EditModal>(document, nullptr, bus);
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
    OpenCard(0);
    Control<QLineEdit>("edtPatLastName").setText(QStringLiteral("Qvist"));
    Type("edtBirthDate", QStringLiteral("1948-03-12"));
    return *card;
}

QStringList PatientCardTest::ModuleNotifications()
{
    // The text for a last value of 0 loses its final character, so the prefix fits messages with
    // other last values too.
    const QString prefix = BusText(WM_MODULE_NOTIFY, TModuleID::miPatAttributes, 0).chopped(1);
    QStringList notifications;
    for (const QString& message : recorder.Drain())
        if (message.startsWith(prefix))
            notifications.append(message);
    return notifications;
}

TAttrib_Patient& PatientCardTest::Page() const
{
    auto* frame = qobject_cast<TfrmPatientattributes2PatientAttributes*>(card->PropertyTab().TabFrame(0));
    if (!frame)
        throw Exception(QStringLiteral("The card does not show the patient attributes first"));
    return frame->PatientPage();
}

void PatientCardTest::Type(const char* editName, const QString& text)
{
    auto& edit = Control<QLineEdit>(editName);
    edit.setFocus();
    edit.setText(text.chopped(1));
    // A key press makes the edit report user input, which setText does not. "1948-03-12" is set as
    // "1948-03-1" and then gets its "2"; the text must not be empty.
    QTest::keyClick(&edit, text.back().toLatin1());
}

bool PatientCardTest::PressOk()
{
    QTest::mouseClick(&Control<QPushButton>("btnOk"), Qt::LeftButton);
    return card->isHidden() && card->result() == mrOk;
}

} // namespace qor::test
