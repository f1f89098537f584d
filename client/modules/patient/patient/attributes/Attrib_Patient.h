#pragma once

#include "PatientAttributesXML.h"
#include "ZVEditPropertyFrame.h"

#include <QLatin1StringView>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace qor {

class DataSet;
class Field;
class TPatCodeNumber;
class TZVDropDownMonthCalendar;
class TZVFrameData;
class TZVPatientattributes2Data;
class TzvCanvasEdit;

// The code number stored for a patient known by the birth date only.
inline constexpr QLatin1StringView kPlaceholderCodeNumber{"xxxxxxxxxxxxxxxx"};

// The messages of the personal data page.
extern const char kInvalidBirthDateMessage[];   // "Invalide birthdate"
extern const char kEarlyDateMessage[];          // "I´s not allow to save dates erlier then %s."
extern const char kEmptyPatientNameMessage[];   // "Patient name may not be empty."
extern const char kPatientIdRequiredMessage[];  // "Birthdate or patient id is required."
extern const char kInvalidPatientIdMessage[];   // "Invalid patient ID"
extern const char kDuplicatePatientIdMessage[]; // "There is already a patient named %s registered with ..."
extern const char kBirthDateDiffersQuestion[];  // "Registred birth date is different from code number. ..."

// A stored patient "Name" is the family name, ", " and the given names. The family name is the
// text before the first comma (trimmed), or the whole text when the comma is missing or first;
// the given names are the text after it (at most 250 characters, trimmed).
QString PatientFamilyName(const QString& name);
QString PatientGivenNames(const QString& name);
// family + ", " + given when both are filled, else the one filled.
QString JoinPatientName(const QString& family, const QString& given);

// The first page of the patient card: the patient's identity, domicile address, family doctor,
// phones, status, deceased state, comment and the casebooks' private default. Saved first, so
// registering a new patient creates the patient here. The page keeps the patient row and the
// address rows as local datasets, checks the patient id with the module's code-number classifier
// and stores on SavePage only. Needs its data module (TZVPatientattributes2Data) and a session.
class TAttrib_Patient : public TZVEditPropertyFrame {
    Q_OBJECT

public:
    using TAddressChangedHandler = std::function<void(TAttrib_Patient& page)>;
    // Sets result when an address other than the domicile address is active.
    using TQueryOtherActiveAddressHandler = std::function<void(TAttrib_Patient& page, bool& result)>;

    static constexpr int kHelpContext = 104007;

    // Caption "Patient".
    explicit TAttrib_Patient(QWidget* owner = nullptr);
    ~TAttrib_Patient() override;

    // -1 when none; 0 before the patient was shown.
    int FamilyDoctorUserID() const { return m_familyDoctorUserId; }
    int FamilyDoctorUnitID() const { return m_familyDoctorUnitId; }
    // The patient row and the address rows as the page holds them.
    DataSet& PatientData() const { return *m_patientData; }
    DataSet& AddressData() const { return *m_addressData; }
    // Cleared only at creation.
    bool AddressModified() const { return m_addressModified; }
    bool FamilyDoctorChanged() const { return m_familyDoctorChanged; }
    bool CommentChanged() const { return m_commentChanged; }
    bool DoubleRegistered() const { return m_doubleRegistered; }
    bool DoubleRegistrationSet() const { return m_doubleRegistrationSet; }

    // Bound by the owning frame: the domicile address took or lost the active mark; whether
    // another address is active (false while unbound).
    void SetOnAddressChanged(TAddressChangedHandler handler) { m_onAddressChanged = std::move(handler); }
    void SetOnQueryOtherActiveAddress(TQueryOtherActiveAddressHandler handler)
    {
        m_onQueryOtherActiveAddress = std::move(handler);
    }
    // Another address became active: a checked "Active address" is unchecked and stored.
    void ClearActiveAddress();
    // The double-registration page's value, stored with the patient.
    void SetDoubleRegistered(QObject* sender, bool value);

    // Loads from the server on the first activation.
    void ActivatePage() override;
    // Loads from the server again, dropping the edits.
    void RefreshPage() override;
    // With a document: loads from the server, then takes the document's values as changes.
    void LoadPage() override;
    // Stores the controls into the patient row and checks it; tells the first failure.
    bool ValidatePage() override;
    // Saves the patient row (creating a new patient) and the address rows, then posts the
    // module notifications of an existing patient.
    void SavePage() override;
    void CancelPage() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct LookupList {
        QComboBox* combo;
        std::function<std::unique_ptr<DataSet>()> read;
        QString idField;
    };

    void BuildControls();
    QWidget* BuildCodeNumberGroup();
    QWidget* BuildAddressGroup();
    QWidget* BuildFamilyDoctorGroup();
    QWidget* BuildPhoneGroup();
    QWidget* BuildStatusGroup();
    QWidget* BuildDeceasedGroup();
    QWidget* BuildCommentGroup();
    QWidget* BuildCasebookGroup();
    void ConnectHandlers();
    QList<LookupList> LookupLists();
    QList<QLineEdit*> AddressEdits() const;

    TZVPatientattributes2Data& Module() const;
    TPatCodeNumber& CodeNumbers() const;

    // Loading and showing.
    void LoadFromServer();
    void FillLookupLists();
    void ShowPatient();
    void ShowNames(const QString& name, const QString& nameMark);
    void ShowListEntry(const LookupList& list, const Field& termId);
    void ShowFamilyDoctorName();
    void ShowDomicileAddress();
    void ApplyDocument(const PatientAttributes::TXMLPatientAttributes& document);
    void ApplyFamilyDoctor(const PatientAttributes::TXMLPatient& patient);

    // Storing and checking.
    void StoreControls();
    void StoreNewCodeNumber();
    void StoreChangedCodeNumber();
    void StoreBirthDateText();
    bool CheckRow(bool codeNumberChanged);
    bool IsDuplicateCodeNumber(const QString& codeNumber, QString& holder) const;
    bool CheckBirthDate();
    void SetPanelValid(QFrame* panel, bool valid);
    QString ShownCodeNumber() const;
    QString MarkText() const;
    void ApplyPrivateDefault();
    void PostNotifications();

    // Change handlers.
    void CodeNumberKeyUp(int key);
    void BirthDateKeyUp(int key);
    void GivenNameChanged();
    void SexToggled(QCheckBox* box, bool checked);
    void DeceasedToggled(bool checked);
    void AddressFieldChanged();
    void ActiveAddressClicked();
    void LookUpZipCode(bool onlyWhenChanged);
    void SelectFamilyDoctor();
    void FamilyDoctorEdited();
    void CommentEdited();
    void ChangeMade();

    // The domicile address row.
    bool LocateDomicile() const;
    bool DomicileHasContent() const;
    bool OtherAddressActive();
    void StoreDomicileAddress(bool withFields, bool active);

    std::unique_ptr<DataSet> m_patientData;
    std::unique_ptr<DataSet> m_addressData;
    int m_familyDoctorUserId = 0;
    int m_familyDoctorUnitId = 0;
    bool m_addressModified = false;
    QString m_textOnEnter;
    TAddressChangedHandler m_onAddressChanged;
    bool m_familyDoctorChanged = false;
    bool m_commentChanged = false;
    bool m_doubleRegistered = false;
    bool m_doubleRegistrationSet = false;
    TQueryOtherActiveAddressHandler m_onQueryOtherActiveAddress;
    bool m_privateAtLoad = false;

    QLineEdit* m_edtCodeNumber = nullptr;
    QLineEdit* m_edtBirthDate = nullptr;
    QLineEdit* m_edtPatLastName = nullptr;
    TzvCanvasEdit* m_edtPatFirstName = nullptr;
    QLineEdit* m_edPatNmark = nullptr;
    QComboBox* m_cmbTitle = nullptr;
    QCheckBox* m_chkMale = nullptr;
    QCheckBox* m_chkFemale = nullptr;
    QFrame* m_pnlIdCode = nullptr;
    QFrame* m_pnlBirthDate = nullptr;
    QLineEdit* m_edtCareOf = nullptr;
    QLineEdit* m_edtAddress1 = nullptr;
    QLineEdit* m_edtAddress2 = nullptr;
    QLineEdit* m_edtZipCode = nullptr;
    QLineEdit* m_edtCity = nullptr;
    QLineEdit* m_edtState = nullptr;
    QLineEdit* m_edtCountry = nullptr;
    QLineEdit* m_edtDistrict = nullptr;
    QLineEdit* m_edtCityCode = nullptr;
    QLineEdit* m_edtStateCode = nullptr;
    QLineEdit* m_edtDistrictCode = nullptr;
    QCheckBox* m_chkActiveAddress = nullptr;
    QLineEdit* m_edtFamilyDoctor = nullptr;
    QComboBox* m_cmbDocStatus = nullptr;
    QLabel* m_lblDocTheDate = nullptr;
    QLineEdit* m_edtPhoneNumber = nullptr;
    QLineEdit* m_edtMobilePhone = nullptr;
    QLineEdit* m_edtEmail = nullptr;
    QLineEdit* m_edtWorkPhone = nullptr;
    QComboBox* m_cmbMaritalStatus = nullptr;
    QComboBox* m_cmbNationality = nullptr;
    QComboBox* m_cmbLanguage = nullptr;
    QLineEdit* m_edtBirthPlace = nullptr;
    QCheckBox* m_chkInterPreter = nullptr;
    QCheckBox* m_chkDeceased = nullptr;
    TZVDropDownMonthCalendar* m_pkDeceasedDate = nullptr;
    QPlainTextEdit* m_memComment = nullptr;
    QCheckBox* m_chkPrivate = nullptr;
};

} // namespace qor
