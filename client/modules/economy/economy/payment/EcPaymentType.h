#pragma once

#include "EcModuleSettingsXML.h"
#include "ZVStoredPosForm.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTreeWidget;

namespace qor {

class DataSet;
class TArticleArray;
class TThisEcSession;

// The totals of the article a payment type adds (an invoice fee, for example).
struct TArticleTotals {
    qint64 Fee = 0;
    qint64 Compensation = 0;
    qint64 Tax = 0;
    QString Name;
    QString Code;
};

// "Payment type": the choice of payment type, paying party and way of registering for the lines of
// one paying part. It only collects the choice; the caller makes the receipt.
class TFormPaymentType final : public TZVStoredPosForm {
    Q_OBJECT

public:
    // What "&Register", "&Save only" and "Register &without printing" mean (their tags).
    enum TAction { actRegister = 1, actSaveOnly = 2, actRegisterWithoutPrinting = 3 };

    TFormPaymentType();
    ~TFormPaymentType() override;

    int Action = 0;
    int PatientID = 0;
    // Only invoice kinds and no saving only; set before Prepare.
    bool InvoiceOnly = false;
    QString PayerCaption;
    int LineCount = 0;
    qint64 FeeSum = 0;
    qint64 CompensationSum = 0;
    qint64 TaxSum = 0;
    int PayingKind = 0;
    bool DisableSaveOnly = false;
    bool CompanyInvoiceEnabled = false;
    bool NoPaymentTypes = false;

    // The host chooses the preset company (relative), keeps it in its session and gives its name;
    // empty when none was chosen.
    std::function<QString()> OnSelectCompany;
    std::function<QString()> OnSelectRelative;
    std::function<TArticleTotals(int ecArticleId)> OnGetArticleTotals;

    // Fills the dialog for the lines of paying part payingKind of the receipt, which must outlive
    // the dialog. paymentTypes carries EcPaymentTypeID, Name, Type, ReportDefID and EcArticleID.
    void Prepare(const TArticleArray& articles, int payingKind, const TThisEcSession& session, DataSet& paymentTypes,
                 const TXMLEcModuleCommonSettings& settings, const QString& editableFeeCaption, bool companyInvoiceEnabled,
                 bool noPrintDefault);

    // The payment types listed, on the chosen one.
    DataSet& Payment() const { return *m_payment; }
    // The adjusted fee typed (ten-thousandths), read exactly; 0 when none is typed.
    qint64 EditableFee() const;
    bool ShowPrinterSettings() const;
    // The picture beside the payer: 0 company, 1 patient, 2 relative.
    int PayerImage() const { return m_payerImage; }

    QRadioButton& PatientButton() const { return *m_patient; }
    QRadioButton& CompanyButton() const { return *m_company; }
    QRadioButton& RelativeButton() const { return *m_relative; }
    QGroupBox& PayingPartyGroup() const { return *m_payingPartyGroup; }
    QPushButton& SaveOnlyButton() const { return *m_saveOnly; }
    QTreeWidget& Grid() const { return *m_grid; }
    QTableWidget& Summary() const { return *m_summary; }

public slots:
    // "&Cancel", Escape and closing the window: mrCancel.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowSummary();
    void UpdateRegisterButtons();
    void UpdateSaveButton();
    void PatientChecked();
    void CompanyChecked();
    void RelativeChecked();
    // Shows the named payer chosen by the radio button: the name beside it when one is shown,
    // else the host's choice; a blank choice goes back to the patient.
    void ShowChosenPayer(QLabel& nameLabel, const std::function<QString()>& select, int image);
    void SetPayer(const QString& caption, int image);
    void SetCaptionSuffix(const QString& suffix);
    void SetDefaultButton(QPushButton* button);
    void ApplyInvoiceFilter(bool invoiceOnly);
    void FillGrid();
    void CloseWithDefaultAction();
    void Close(int action);

    std::unique_ptr<DataSet> m_payment;
    const TArticleArray* m_articles = nullptr;
    int m_payerImage = 1;
    bool m_filling = false;

    QLabel* m_payingParty2;
    QLabel* m_payerPicture;
    QTableWidget* m_summary;
    QGroupBox* m_paymentGroup;
    QTreeWidget* m_grid;
    QLabel* m_editableFeeLabel;
    QLineEdit* m_editableFee;
    QGroupBox* m_payingPartyGroup;
    QRadioButton* m_patient;
    QRadioButton* m_company;
    QRadioButton* m_relative;
    QLabel* m_companyName;
    QLabel* m_relativeName;
    QPushButton* m_register;
    QPushButton* m_registerWithoutPrinting;
    QPushButton* m_saveOnly;
    QCheckBox* m_showPrinterSettings;
};

} // namespace qor
