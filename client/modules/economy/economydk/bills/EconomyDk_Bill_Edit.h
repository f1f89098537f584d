#pragma once

#include "EDkBillArticleGrid.h"
#include "EDkBillGridDelegate.h"
#include "EDkTypedDataSets.h"
#include "ZVPerson.h"
#include "ZVToolFrame.h"

#include <QDateTime>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;
class QTableWidget;
class QToolButton;

namespace qor {
class TZVAddressCard;
class TZVDropDownMonthCalendar;
class TZVEconomyDkData;
class TZVEditLinkDelegate;
class TZVPatientAddressCard;
class TZVTimePicker;
} // namespace qor

namespace qor::economydk {

class TDataSetCombo;
class TEconomyDk;
class TInvoiceBills;
class TZVCalenderEditLink;
class TZVEditLink;
class TZVTimeEditLink;

// One Danish bill of one patient under one agreement: its header (date and time of the visit,
// inconvenience code, agreement, speciality, responsible user, statistic value, patient card
// status, referral) and its article lines. New (vsNew), stored (vsEdit) or read only (vsView, in
// which only the card status may change, saved at once). A save checks the bill, has it
// validated, completes it when asked (or always under an agreement with AutoComplete) and
// stores it with its lines.
class TfrmEconomyDkEditBill : public TZVToolFrame {
    Q_OBJECT

public:
    static constexpr int kEditHelpContext = 125006;
    static constexpr int kNewHelpContext = 125007;
    static constexpr int kViewHelpContext = 125008;
    static constexpr int kCardReaderModule = 127;
    static constexpr int kBillsChangedNotify = 1;
    static constexpr int kStatusItem = 6;

    // agreementIdText: the agreement to propose for a new bill (none unless a number).
    TfrmEconomyDkEditBill(TZVEconomyDkData& module, const QString& agreementIdText, QWidget* owner = nullptr);
    ~TfrmEconomyDkEditBill() override;

    // TZVFrame
    void InitializeFrame() override;
    // Stores the bill (without completing it unless the agreement completes every bill).
    bool Save() override;
    void Print() override {}
    void DoWorkForChanged(const TZVParty*) override {}

    // Patient card status 0 to 7: 0 and 2 to 5 are the user's choice, the others the system's.
    static bool IsUserSelectableStatus(int status);
    int PatientCardStatus() const { return m_cardStatus; }
    void SetPatientCardStatus(int status);
    // A status chosen from the card status menu; in vsView the bill is stored at once.
    void ChoosePatientCardStatus(int status);
    // A new-with-data message: a card read of the bill's patient registers the card.
    void HandleCardRead(int senderModuleId, const QString& text);

    // The id of the stored bill; 0 or less when nothing was stored.
    int SaveBill(bool complete);
    // The checked bill, completed and stored as the send dialog stores its new invoice, sent on
    // it; the frame closes after OK.
    void SendInvoice();
    // The screen checked and validated, written into the bill and its lines.
    bool CheckBill();
    void UpdateButtons(bool loading);

    // The article search of an edited number (kind 0), code (1) or text (2) cell: true when one
    // article was found and became the row's line. With several candidates, or one found by a
    // wildcard, the candidates' menu is offered instead.
    bool SearchArticle(int kind, int row, QString& value);
    // The candidate at the menu's index becomes the current row's line.
    void ChooseFoundArticle(int index);
    // Validates an edited cell as the grid's editor ends it; false keeps the editor open.
    bool CellValidate(int row, int column, QString& value);
    // The user asked to delete the row; true when it went.
    bool DeleteRow(int row);
    void BenefitClicked(int row, bool checked);

    TBillArticleGrid& Grid() { return m_grid; }
    TBillSet* BillSet() const { return m_billSet.get(); }
    TPatientArticleSet* BillArticles() const { return m_billArticles.get(); }
    TPatientArticleSet* FoundArticles() const { return m_foundArticles.get(); }
    const QString& Speciality() const { return m_speciality; }
    int PatientID() const { return m_patientId; }

    QTableView& Articles() const { return *sgArticles; }
    QTableWidget& Total() const { return *sgTotal; }
    QMenu& ArticleMenu() const { return *ppmSearchPatientArticles; }
    QMenu& PatientCardMenu() const { return *ppmPatientCard; }
    TDataSetCombo& AgreementCombo() const { return *cbxAgreement; }
    TDataSetCombo& UserCombo() const { return *cbxUser; }
    QComboBox& InconvenienceCombo() const { return *cbxInconvienienceCode; }
    TZVDropDownMonthCalendar& DateEdit() const { return *edtDate; }
    TZVTimePicker& TimeEdit() const { return *edtTime; }
    QLineEdit& StatisticValueEdit() const { return *edtStatisticValue; }
    QLineEdit& SpecialityEdit() const { return *edtSpeciality; }
    TZVAddressCard& PatientDataCard() const { return *m_patientDataCard; }
    TZVAddressCard& ReferralCard() const { return *m_referralCard; }

private:
    // Before the send dialog stores its invoice: the bill completed and stored, then linked.
    void SaveAndLinkBill(TInvoiceBills& invoiceBills);
    void BuildControls();
    void BuildHeader(QWidget& parent);
    void BuildGrid(QWidget& parent);
    void ConnectGrid();
    economydk::TEconomyDk& GetEconomyDk() const;
    TZVPerson LoginUser() const;
    void CloseWithoutBill();

    void ApplyCommand(const QString& commandText);
    void LoadBill(int billId);
    void NewBill();
    void LoadPatientData();
    void SelectPatientAgreement();
    void AgreementChanged();
    void InconvenienceCodeChanged();
    bool ConfirmArticleReset(QComboBox& combo, int& tag);
    void ApplyAgreementColumns();
    void ShowColumn(int column, bool show);
    void AlignTotalGrid();
    void FillPatientDataCard(bool reload);
    void ShowReferral();
    void OpenReferral();
    void ChooseReferral();
    void EditPatientData();
    void WriteBill();
    void SetBillClosed(const QDateTime& date);
    void SetEditable(bool editable);
    void SwitchToEdit();
    void SetModeCaption(const QString& caption, int helpContext);

    void FillRow(int row, const TPatientArticleSet& lines);
    void AddFoundArticle();
    void ShowArticleMenu(int row);
    int AddEntryRowAndSelect();
    void RowsDeleted();
    QString InitialOf(int userDataId) const;
    // The row's user first, then the unit's other users in their order.
    QList<TSignEditLink::User> SignUsers(int row);
    QDateTime HeaderMoment() const;
    bool ColumnHidden(int column) const;
    void TotalsChanged();
    // The selected responsible's user data id; 0 without one.
    int SelectedUserDataID();
    int SelectedAgreementID();

    TZVEconomyDkData& m_module;
    TBillArticleGrid m_grid;

    QToolButton* btnAvbryt;
    QToolButton* btnEdit;
    QToolButton* btnSave;
    QToolButton* btnComplete;
    QToolButton* btnReferral;
    QToolButton* btnPatientData;
    QToolButton* btnSendInvoice = nullptr;
    QToolButton* btnPatientCard;
    QMenu* ppmPatientCard;
    TZVPatientAddressCard* m_patientAddressCard;
    TZVAddressCard* m_patientDataCard;
    TZVAddressCard* m_referralCard;
    TZVDropDownMonthCalendar* edtDate;
    TZVTimePicker* edtTime;
    QComboBox* cbxInconvienienceCode;
    TDataSetCombo* cbxAgreement;
    QLineEdit* edtSpeciality;
    TDataSetCombo* cbxUser;
    QLabel* lblStatisticValue;
    QLineEdit* edtStatisticValue;
    QTableView* sgArticles;
    QWidget* m_totalRow;
    QTableWidget* sgTotal;
    QMenu* ppmSearchPatientArticles;
    TZVEditLinkDelegate* m_delegate;
    std::unique_ptr<TZVCalenderEditLink> m_calendarLink;
    std::unique_ptr<TZVTimeEditLink> m_timeLink;
    std::unique_ptr<TZVEditLink> m_editLink;
    std::unique_ptr<TSignEditLink> m_signLink;

    std::unique_ptr<TBillSet> m_billSet;
    std::unique_ptr<TPatientArticleSet> m_billArticles;
    std::unique_ptr<TPatientArticleSet> m_foundArticles;
    std::unique_ptr<TPatientData> m_patientData;
    std::unique_ptr<TUserData> m_unitUsers;
    int m_billId = 0;
    int m_patientId = 0;
    int m_defaultAgreementId = 0;
    QString m_speciality;
    bool m_autoComplete = false;
    QList<int> m_savedColWidths;
    QString m_editedCellText;
    int m_searchRow = -1;
    bool m_fillingRow = false;
    int m_agreementTag = -1;
    int m_inconvenienceTag = -1;
    int m_cardStatus = -1;
    bool m_closing = false;
};

} // namespace qor::economydk
