#pragma once

#include "ZVEditPropertyFrame.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace qor {

class DataSet;
class Timer;
class TZVDropDownMonthCalendar;
class TZVPatientattributes2Data;

// The messages of the relatives page.
extern const char kRelativeNameMissingMessage[]; // "Relative name missing"
extern const char kInvalidRelativeIdMessage[];   // "Invalid relative ID"
extern const char kFutureBirthDateMessage[];     // "Cant add a future date as birthdate."

// Whether text is an identity code the definitions accept; formatted becomes the code number the
// last accepting definition gives. A definition deriving a birth date after now refuses it; one
// that derives none ends the check with its answer.
bool CheckIdentityCode(TZVPatientattributes2Data& module, const QString& text, QString& formatted);

// The patient card's page of the patient's relatives: type, custody, identity code, name, birth
// data, address, phones, profession, language and deceased state of each. A relative is added
// empty, taken over from a patient found with the find-patient dialog, or merged from the card's
// patient document. Stores on SavePage only. Needs its data module (TZVPatientattributes2Data)
// and a session.
class TAttrib_Relatives : public TZVEditPropertyFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 104009;
    // The image of a custodian in the list.
    static constexpr int kCustodianImage = 3;
    // A type chosen with the keyboard is taken this long after the last key.
    static constexpr int kTypeCommitDelay = 500;
    static constexpr int kMaxZipCodeLength = 6;

    // Caption "Relatives".
    explicit TAttrib_Relatives(QWidget* owner = nullptr);
    ~TAttrib_Relatives() override;

    // One row per relative.
    DataSet& RelativeRows() const { return *m_rows; }

    // Stores the id; a new id of a loaded page is written into every row.
    void SetPatientID(int patientId) override;
    // Saves the changed rows, then tells the relatives panel of an existing patient.
    void SavePage() override;
    // Every relative has a name and the shown identity code is valid; tells the first failure.
    bool ValidatePage() override;
    void CancelPage() override;
    // Reads the rows again, dropping the edits.
    void RefreshPage() override;
    // Reads the rows on the first activation.
    void ActivatePage() override;
    // With a document: reads the rows, then merges the document's relatives into them as changes.
    void LoadPage() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    QWidget* BuildListGroup();
    QWidget* BuildDetailGroup();
    void ConnectHandlers();
    // The edits of string fields, named "edt" (or "Edt") + their field.
    QList<QLineEdit*> TextEdits() const;
    TZVPatientattributes2Data& Module() const;

    // Loading and showing.
    void LoadRelatives();
    void FillList();
    void SelectItem(int index);
    int ItemIndex() const;
    bool GotoSelectedRow();
    void ShowRelative();
    void UpdateControls();
    void SetCodePanelValid(bool valid);

    // Storing.
    void WriteRelative();
    void SetRowsPatientID();
    bool IsLastRowEmpty() const;
    void MergeDocument();

    // Change handlers.
    void ItemSelected();
    void NameChanged();
    void AttributeChanged();
    void CustodianClicked();
    // Writes the relative, lists the relatives again with it selected and focuses the control.
    void WriteListedRelative(QWidget& focus);
    void BirthDateChanged();
    void BirthDateClosedUp();
    void RelativeTypeChanged();
    void RelativeTypeDroppedDown(bool dropped);
    void CommitRelativeType();
    void CodeNumberKeyUp(int key);
    void LookupZip();
    void AddRelative();
    void FindRelative();
    void DeleteRelative();
    // A birth date after now: tells the user and answers true; the caller empties the entry.
    bool IsBirthDateInFuture(const QDate& date) const;

    std::unique_ptr<DataSet> m_rows;
    std::unique_ptr<DataSet> m_relativeTypeTerms;
    std::unique_ptr<DataSet> m_languageTerms;
    bool m_typeListDropped = false;
    // The identity code as it was when the last key went down; keys that do not change it are no edit.
    QString m_codeOnKeyDown;
    bool m_idCodeValid = true;

    QTreeWidget* m_listView1 = nullptr;
    QPushButton* m_btnAdd = nullptr;
    QPushButton* m_btnFind = nullptr;
    QPushButton* m_btnDelete = nullptr;
    QWidget* m_detailGroup = nullptr;
    QComboBox* m_cmbRelativeTypes = nullptr;
    QCheckBox* m_chkCustodian = nullptr;
    QFrame* m_pnlIdCode = nullptr;
    QLineEdit* m_edtCodenumber = nullptr;
    QLineEdit* m_edtName = nullptr;
    TZVDropDownMonthCalendar* m_dropBirthDate = nullptr;
    QLineEdit* m_edtBirthPlace = nullptr;
    QLineEdit* m_edtCareOf = nullptr;
    QLineEdit* m_edtAddress1 = nullptr;
    QLineEdit* m_edtAddress2 = nullptr;
    QLineEdit* m_edtZipCode = nullptr;
    QLineEdit* m_edtCity = nullptr;
    QLineEdit* m_EdtState = nullptr;
    QLineEdit* m_edtCountry = nullptr;
    QLineEdit* m_edtPhoneNumber = nullptr;
    QLineEdit* m_edtMobilePhone = nullptr;
    QLineEdit* m_edtEmail = nullptr;
    QLineEdit* m_edtWorkPhone = nullptr;
    QLineEdit* m_edtProfession = nullptr;
    QComboBox* m_cmbLanguage = nullptr;
    QCheckBox* m_chkDeceased = nullptr;
    TZVDropDownMonthCalendar* m_pkDeceasedDate = nullptr;
    Timer* m_timer1 = nullptr;
};

} // namespace qor
