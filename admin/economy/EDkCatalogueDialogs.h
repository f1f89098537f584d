#pragma once

#include "ZVStoredPosForm.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace qor {

class DataSet;
class TZVCheckComboBox;

// A speciality's key in the catalogue's lists: "type-nr".
QString SpecialityKey(const QString& specialityType, const QString& specialityNr);
// The type before the first "-" and at most 4 characters of the number after it.
std::pair<QString, QString> SpecialityOfKey(const QString& key);

// count rows written by write(index) and posted: the first in edit state, the others appended.
void WriteRows(DataSet& rows, qsizetype count, const std::function<void(qsizetype index)>& write);
// Deletes the first row; an Exception when there is none.
void DeleteFirstRow(DataSet& rows);

// A code register's add dialog: a code of the register's length and a description, which a
// register without descriptions hides.
class TfrmArticleGroup : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TfrmArticleGroup(QWidget* owner = nullptr);
    // An empty description label hides the description.
    void Prepare(const QString& caption, int codeLength, const QString& descriptionLabel);

    QString Code() const;
    QString Description() const;

    QLineEdit* txtCode = nullptr;
    QLabel* lblDescription = nullptr;
    QLineEdit* txtDescription = nullptr;
};

// "Referral type": the number (at most 2 characters) and the description of a referral type.
class TfrmReferralType : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TfrmReferralType(QWidget* owner = nullptr);
    // Shows the stored referral type; without one (-1) the number 0 and no description.
    void LoadReferralType(const QString& ticket, const QString& server, int referralTypeId);
    // A whole number closes with OK, anything else as cancelled.
    void btnOkClick();

    int ReferralType() const { return m_referralType; }
    QString Description() const { return m_description; }

    QLineEdit* txtReferralID = nullptr;
    QLineEdit* txtDescription = nullptr;

private:
    int m_referralType = 0;
    QString m_description;
};

// "Lists": a referral type list's name with its specialities and referral types checked.
class TfrmList : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TfrmList(QWidget* owner = nullptr);
    // Shows the list (none for -1) with its members checked.
    void LoadList(const QString& ticket, const QString& server, int listId);
    void FillLists();

    QString ListName() const;
    // The checked entries' keys, in list order.
    QStringList CheckedSpecialities() const;
    QList<int> CheckedReferralTypes() const;

    QLineEdit* txtName = nullptr;
    TZVCheckComboBox* cxCheckSpecialities = nullptr;
    TZVCheckComboBox* cxCheckReferralType = nullptr;

private:
    QString m_ticket;
    QString m_server;
    QStringList m_specialityKeys; // by entry of cxCheckSpecialities
};

// The values "Ok" of the agreement dialog takes.
struct TAgreementValues {
    QString name, shortName, agreementNr, accountNr, paymentNr, creditorNr, organizationNumber;
    QString invoiceType, organizationType, speciality;
    int addressId = 0; // 0: no insurer chosen
    int unitId = 0;
    int respite = 0;
    bool vat = false, collectiveBillMonthly = false;
    bool showBenefit = false, showDate = false, showBillStatistics = false, showReferral = false;
    QList<int> users; // checked, in list order
};

// "Agreement": an agreement with its users, speciality, insurer, unit and types.
class TfrmAgreement : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TfrmAgreement(QWidget* owner = nullptr);
    // Fills the lists and, for an agreement id above 0, shows the stored agreement.
    void LoadAgreement(const QString& ticket, const QString& server, int agreementId);
    void FillLists();
    // Checks the values in order, shows the first failure and stays open; else closes with OK.
    void btnOkClick();

    const TAgreementValues& Values() const { return m_values; }

    QLineEdit *txtName = nullptr, *txtShortName = nullptr, *txtAgreementNr = nullptr, *txtPaymentNr = nullptr,
              *txtAccountNr = nullptr, *txtCreditorNr = nullptr, *txtRespite = nullptr, *txtOrganizationNumber = nullptr;
    QCheckBox *chkVat = nullptr, *chkCollectiveBillMonthly = nullptr;
    QComboBox* cboOrganizationType = nullptr;
    TZVCheckComboBox* cxCheckCareliable = nullptr;
    QComboBox *cboSpec = nullptr, *cboInsuranceCompany = nullptr, *cboSenderUnit = nullptr, *cboInvoiceType = nullptr;
    QCheckBox *chkShowBenefit = nullptr, *chkShowDate = nullptr, *chkStat = nullptr, *chkRef = nullptr;

private:
    void ShowAgreement(int agreementId);
    // The first failed check's message; empty when all pass.
    QString Failure() const;

    QString m_ticket;
    QString m_server;
    TAgreementValues m_values;
};

} // namespace qor
