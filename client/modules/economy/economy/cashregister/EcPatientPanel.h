#pragma once

#include "EcModuleSettingsXML.h"
#include "EcPatientStatusRows.h"
#include "ShowTransaction.h"

#include <QDate>
#include <QTabWidget>

class QFormLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace qor {

class DataSet;
class TThisEcSession;
class TZVParty;

// One row of the patient's previous registrations.
struct TPreviousRegistration {
    int TrMainID = 0;
    QDate VisitDate;
    qint64 SubFee = 0;
    qint64 SubComp = 0;
    qint64 SubTax = 0;
    qint64 Claim = 0;    // SubComp less SubFee
    QString PaymentType; // "Cash", "Inv", "Card" or "InvB"
    QString Status;      // "C", "CT", "R", "RT" or empty
    int EcPaymentType = 0;
    QString PayingParty; // "C" when a company pays
    int EcCashRegID = 0;
    QString ArticleName;
    bool HighLiteDate = false;
    bool HighLiteArticle = false;
    int AddressID = 0;
    // One of its refund and cancellation links is set.
    bool HasUndoLink = false;
};

// The rows of the patient's transactions (GetPatientTransactions) and their lines
// (GetPatientTransactionArticles): a row per transaction but the cancellations of company-paid
// ones, then a row per company-paid transaction of its company lines; newest visit first.
QList<TPreviousRegistration> PreviousRegistrations(DataSet& transactions, DataSet& articles);

// The patient pages of the cash register view: "Patient" with the session's patient and paying
// company, and "Previ&ous registrations" with the patient's earlier payments in the module,
// filled while the page is shown; "View payment" shows the current one.
class TEcPatientPanel final : public QTabWidget {
    Q_OBJECT

public:
    enum { pgPatient, pgPreviousRegistrations };
    // The columns of the previous registrations; "Reimb." is shown for "SWEPRIVATE" modules.
    enum RegistrationColumn { rcStatus, rcDate, rcFee, rcReimb, rcType, rcCompany, rcArticle };

    explicit TEcPatientPanel(TThisEcSession& session, QWidget* parent = nullptr);

    // The view's party and module settings, and what a shown payment offers.
    const TZVParty* Party = nullptr;
    IXMLEcModuleCommonSettings Settings;
    TReceiptHooks Hooks;

    // The labels of the session's patient (or "Patient not selected"), its company and the
    // active page filled again.
    void ShowPatient();
    void ClearPatientLabels();
    void ShowCompanyName();
    // The previous registrations, only while their page is active.
    void FillPreviousRegistrations();
    const QList<TPreviousRegistration>& Registrations() const { return m_registrations; }
    QTreeWidget& RegistrationGrid() const { return *m_registrationGrid; }
    // The transaction of the current registration row.
    void ViewPayment();
    // The registration of the current row; none without one.
    const TPreviousRegistration* CurrentRegistration() const;
    // A double click on a registration and "View payment"; unset, the payment is shown.
    std::function<void()> OnOpenRegistration;
    // "Print list": the payments ticked in "Print previous payments" printed as
    // "Economy_PatientPaymentList".
    void PrintPayments();
    QPushButton& PrintListButton() const { return *m_printList; }
    // "Refund" and "Cancellation", kept hidden: enabled while the current registration is of the
    // session's cash register and neither refunds, cancels nor is refunded or cancelled.
    QPushButton& RefundButton() const { return *m_refund; }
    QPushButton& CancellationButton() const { return *m_cancellation; }

    // "Clear" of the patient.
    std::function<void()> OnClearPatient;
    // "Group": the new payment registered for a group of patients.
    std::function<void()> OnGroupRegistration;
    QPushButton& GroupButton() const { return *m_group; }
    // "Company" and "Clear" of the company, and a click on the company's name.
    std::function<void()> OnChooseCompany;
    std::function<void()> OnClearCompany;
    std::function<void()> OnCompanyNameClicked;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    // The "Patient status" box with these rows, hidden without rows; its grid is 18 pixels a row.
    void ShowStatusRows(const QList<TPatientStatusRow>& rows);
    QGroupBox& StatusBox() const { return *m_statusBox; }
    QTreeWidget& StatusGrid() const { return *m_statusGrid; }
    // A double click on the status grid.
    std::function<void()> OnStatusDoubleClick;
    // "Edit" of the patient status, enabled while a rebate is listed.
    std::function<void()> OnEditRebates;
    QPushButton& EditRebatesButton() const { return *m_editRebates; }
    // "&Patient" and a double click on the patient's picture: another patient picked; a click on
    // the patient's name.
    std::function<void()> OnPickPatient;
    std::function<void()> OnPatientNameClicked;

private:
    QLabel* AddLabel(QFormLayout& rows, const QString& prompt, const QString& name);
    QWidget* BuildPatientPage();
    QWidget* BuildRegistrationsPage();
    void UpdateUndoButtons();

    TThisEcSession& m_session;
    QList<TPreviousRegistration> m_registrations;
    QLabel* m_picture = nullptr;
    // A double click chooses the company from the address list, as "Company" does.
    QLabel* m_companyPicture = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_personalId = nullptr;
    QLabel* m_careOfPrompt = nullptr;
    QLabel* m_careOf = nullptr;
    QLabel* m_address = nullptr;
    QLabel* m_zip = nullptr;
    QLabel* m_city = nullptr;
    QLabel* m_phone = nullptr;
    QLabel* m_company = nullptr;
    QGroupBox* m_statusBox = nullptr;
    QTreeWidget* m_statusGrid = nullptr;
    QTreeWidget* m_registrationGrid = nullptr;
    QPushButton* m_viewPayment = nullptr;
    QPushButton* m_printList = nullptr;
    QPushButton* m_refund = nullptr;
    QPushButton* m_cancellation = nullptr;
    QPushButton* m_editRebates = nullptr;
    QPushButton* m_group = nullptr;
};

} // namespace qor
