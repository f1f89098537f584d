/*
 * Turns three text fields and a grid of check boxes into one made-up patient document and hands it
 * to the patient picker, the registration command or the update command. SampleDocument is the
 * source for all three and reads the widgets afresh on each call, so an edit or a tick counts from
 * the next button press. The check boxes are found again by their visible caption, which makes the
 * captions in the option table lookup keys as well as labels.
 */
#include "MSGTest_PatientGroup.h"

#include "Clock.h"
#include "Error.h"
#include "MSGTest_Controls.h"
#include "MessageDialogs.h"
#include "PatientCardCommands.h"
#include "PatientFinder.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>

namespace qor {

using namespace PatientAttributes;

namespace {

// The option check boxes: caption and whether ticked at start.
const std::pair<const char*, bool> kOptions[] = {
    {"PatientListVisible", true},
    {"JournalSelectVisible", true},
    {"RegNewPatVisible", true},
    {"UseDefaultJournaltypeID", true},
    {"UseXML", true},
    {"Add Relatives", true},
    {"Add Codes", true},
    {"Deceased", false},
};

// The patient whose id the update button takes.
constexpr int kUpdatedPatientID = 1;

// The address comes by value and nothing is returned, so the setters rely on it being a handle
// into the caller's document. The patient and the relatives share this helper, which is why the
// country is fixed here while street, zip code and city are passed in.
void FillSampleAddress(TXMLAddressType address, const QString& street, const QString& zipCode, const QString& city)
{
    address.SetAddress1(street);
    address.SetZipCode(zipCode);
    address.SetCity(city);
    address.SetCountry(QStringLiteral("Sverige"));
}

// Each Add() appends one row and returns it, and the setters then fill that row in place, so
// nothing has to be put back. A relative's birth date is a QDate, while the patient's own is
// handed on as the text of its field.
void AddSampleRelatives(TXMLPatient& patient)
{
    const struct {
        const char* name;
        const char* type;
        QDate birthDate;
        const char* phone;
        const char* street;
    } relatives[] = {
        {"Testsson Karin", "Mother", QDate(1895, 3, 2), "011-123456", "Storgatan 1"},
        {"Testsson Olof", "Father", QDate(1890, 7, 14), "011-654321", "Storgatan 1"},
        {"Testsson Greta", "Sister", QDate(1921, 11, 30), "013-111222", "Lillgatan 9"},
    };
    for (const auto& relative : relatives) {
        TXMLRelative row = patient.Relative().Add();
        row.SetName(QString::fromUtf8(relative.name));
        row.SetRelativeType(QString::fromUtf8(relative.type));
        row.SetBirthDate(relative.birthDate);
        row.SetPhoneNumber(QString::fromUtf8(relative.phone));
        FillSampleAddress(row.Address(), QString::fromUtf8(relative.street), QStringLiteral("602 20"),
                          QStringLiteral("Norrköping"));
    }
}

// Every value goes in as text, the number 4711 included.
void AddSampleCodes(TXMLPatient& patient)
{
    const std::pair<const char*, const char*> codes[] = {
        {"Allergy", "Penicillin"}, {"BloodGroup", "A+"}, {"Insurance", "4711"}, {"Reserved", "Yes"}, {"Registry", "TB-1"},
    };
    for (const auto& [name, value] : codes) {
        TXMLCode code = patient.Code().Add();
        code.SetName(QString::fromUtf8(name));
        code.SetValue(QString::fromUtf8(value));
    }
}

} // namespace

TMSGTestPatientGroup::TMSGTestPatientGroup(QWidget* owner) : QGroupBox(QStringLiteral("Patient"), owner)
{
    setObjectName(QStringLiteral("grpPatient"));
    m_edtCodeNumber = Named(new QLineEdit(QStringLiteral("191812259876"), this), QStringLiteral("edtCodeNumber"));
    m_edtBirthDate = Named(new QLineEdit(QStringLiteral("1918-12-25"), this), QStringLiteral("edtPatientBithdate"));
    m_edtName = Named(new QLineEdit(QStringLiteral("Testsson Tore"), this), QStringLiteral("edtPatinetName"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("CodeNumber:"), m_edtCodeNumber);
    form->addRow(QStringLiteral("Birthdate:"), m_edtBirthDate);
    form->addRow(QStringLiteral("Name:"), m_edtName);
    auto* options = new QGridLayout;
    for (const auto& [caption, ticked] : kOptions) {
        auto* box = new QCheckBox(QString::fromLatin1(caption), this);
        // Only the object name loses its blanks: "Add Relatives" becomes "chkAddRelatives". The
        // caption on the box keeps them, and that is what Option() compares.
        box->setObjectName(QStringLiteral("chk") + QString::fromLatin1(caption).remove(u' '));
        box->setChecked(ticked);
        // The place comes from the number of boxes already stored, so the box must be appended
        // after this line. The third box sees a size of 2 and lands in row 1, column 0; the eight
        // options fill four rows of two.
        options->addWidget(box, int(m_options.size()) / 2, int(m_options.size()) % 2);
        m_options << box;
    }
    QPushButton* get = BenchButton(this, "btnGetPatient", "Open Get Patient with xml");
    QPushButton* regNew = BenchButton(this, "btnRegNew", "RegNew");
    QPushButton* update = BenchButton(this, "btnUpdatePatient", "UpdatePatient");
    OnClicked(get, this, [this] { GetPatient(); });
    OnClicked(regNew, this, [this] { RegisterNew(); });
    OnClicked(update, this, [this] { UpdatePatient(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(options);
    for (QPushButton* button : {get, regNew, update})
        layout->addWidget(button);
}

// The caption must match exactly, case and blanks included. An unknown caption throws instead of
// counting as unticked, so a caption changed in kOptions must also be changed in the calls of
// SampleDocument() and GetPatient().
QCheckBox& TMSGTestPatientGroup::Option(const QString& caption) const
{
    for (QCheckBox* box : m_options)
        if (box->text() == caption)
            return *box;
    throw Exception(QStringLiteral("No patient option ") + caption);
}

TXMLPatientAttributes TMSGTestPatientGroup::SampleDocument() const
{
    TXMLPatientAttributes document = NewPatientAttributes();
    // The patient is filled through this handle while the document itself is returned, so both
    // must refer to the same data.
    TXMLPatient patient = document.Patient();
    patient.SetName(m_edtName->text());
    // The birth date is passed on as typed, with no parsing or check here.
    patient.SetBirthDate(m_edtBirthDate->text());
    patient.SetCodeNumber(m_edtCodeNumber->text());
    patient.SetPhoneNumber(QStringLiteral("011-100200"));
    patient.SetMobilePhone(QStringLiteral("070-1234567"));
    patient.SetEmail(QStringLiteral("tore.testsson@example.org"));
    patient.SetWorkPhone(QStringLiteral("011-300400"));
    patient.SetNationality(QStringLiteral("SE"));
    patient.SetLanguage(QStringLiteral("sv"));
    patient.SetFamilyDoctorCodeSystem(QStringLiteral("HSA"));
    patient.SetFamilyDoctorCode(QStringLiteral("SE1234-D1"));
    patient.SetFamilyDoctorUnitCodeSystem(QStringLiteral("HSA"));
    patient.SetFamilyDoctorUnitCode(QStringLiteral("SE1234-U1"));
    patient.SetMartialStatus(QStringLiteral("G"));
    patient.SetInterpreterNeeded(true);
    patient.SetComment(QStringLiteral("Sample patient of the test bench"));
    patient.SetBirthPlace(QStringLiteral("Norrköping"));
    FillSampleAddress(patient.Address(), QStringLiteral("Testvägen 12"), QStringLiteral("602 21"), QStringLiteral("Norrköping"));
    // Unticked leaves both the flag and the date unset, rather than writing false. The two are set
    // together, so the sample has no date of death without the flag.
    if (Option(QStringLiteral("Deceased")).isChecked()) {
        patient.SetDeceased(true);
        patient.SetDeceasedDate(Now().date());
    }
    if (Option(QStringLiteral("Add Relatives")).isChecked())
        AddSampleRelatives(patient);
    if (Option(QStringLiteral("Add Codes")).isChecked())
        AddSampleCodes(patient);
    return document;
}

void TMSGTestPatientGroup::GetPatient()
{
    PatientFinderOptions options{
        .patientListVisible = Option(QStringLiteral("PatientListVisible")).isChecked(),
        .journalSelectVisible = Option(QStringLiteral("JournalSelectVisible")).isChecked(),
        .offerNewPatient = Option(QStringLiteral("RegNewPatVisible")).isChecked(),
        .useDefaultJournalTypeId = Option(QStringLiteral("UseDefaultJournaltypeID")).isChecked(),
    };
    // Without the tick the picker gets no sample patient and opens with the four switches alone.
    if (Option(QStringLiteral("UseXML")).isChecked())
        options.patient = SampleDocument();
    ShowMessageDlg(RequirePatientFinder().ChoosePatientsWith(options) ? QStringLiteral("Selected")
                                                                      : QStringLiteral("Not.. Selected"),
                   MsgDlgType::mtInformation, mbOK);
}

void TMSGTestPatientGroup::RegisterNew()
{
    TRegNewPatient registration;
    registration.SetPatientAttributes(SampleDocument());
    registration.Execute();
}

void TMSGTestPatientGroup::UpdatePatient()
{
    TUpdatePatient update;
    // The id is fixed, whatever code number stands in the field, so changing the fields alters the
    // data sent but not the patient it is sent for.
    update.PatientID = kUpdatedPatientID;
    update.SetPatientAttributes(SampleDocument());
    update.Execute();
}

} // namespace qor
