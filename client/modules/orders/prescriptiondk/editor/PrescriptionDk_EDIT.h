#pragma once

#include "DrugDbDenmark.h"
#include "FormPrescDkSend.h"
#include "ZVNoteEditFrame.h"

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace qor {

namespace vex {
class TZVPrescriptionDkInteraction;
}

class DataSet;
class TZVParty;
class TZVPrescriptionDkBase;
class TZVPrescriptionDkData;
class TZVPrescriptionDkFass;
class TZVPrescriptionDkSearch;
class TfrmNotatInfo;
class IDkInteractionList;

// Gives the drug source the editor works with, or nullptr when none answers (the source has
// told the user why).
using TDkDrugSourceConnector = std::function<vex::DrugDatabase()>;
// Prints a prescription form: the print rows, the head with PrescribersComment, whether to show
// the printer settings; false when nothing was printed.
using TDkFormPrinter = std::function<bool(DataSet& rows, DataSet& head, TZVParty& party, bool showDialog)>;

// What the receiver dialog of an e-prescription answers.
struct TDkSendChoice {
    int receiverAddressId = 0;
    QString comment;
};
// Sending an e-prescription form: the checks before it (the problems as text, empty when none),
// the receiver dialog (nothing when cancelled; its "Print reminder" runs the given reminder), the
// sending of the stored form (the problems as text) and the printing of the reminder rows (false
// when nothing was printed).
struct TDkFormSending {
    std::function<QString(TZVParty& party, bool narcotic)> check;
    std::function<std::optional<TDkSendChoice>(TZVParty& party, const QList<TPrescDkSendLine>& drugs, const QString& comment,
                                               const std::function<bool()>& printReminder)>
        chooseReceiver;
    std::function<QString(int formDataRowId)> send;
    std::function<bool(DataSet& rows, TZVParty& party)> printReminder;
};
// The prescriber check, the dialog "Send prescription forms" and the sending of the session.
TDkFormSending SessionFormSending();

// The journal fields of a new row: patient, casebook, the session's unit, the party's care
// provider as owner, its data date, use-time and private marks, and SignedBy when signing.
void FillDkJournalFields(DataSet& row, const TZVParty& party, bool sign);

// The process's drug source, chosen from the application server's address list.
vex::DrugDatabase ConnectDanishDrugSource();
// The print dialog of prescription forms on the print system's printers, printing through the
// report manager.
bool PrintFormWithDialog(DataSet& rows, DataSet& head, TZVParty& party, bool showDialog);

// The Danish prescription editor: a new prescription form with its drugs from the drug search
// or typed in, an edited prescription row or form, or a new form from the rows copied in the
// overview. Saving stores one prescription row per new drug and the form, and prints it.
class TfrmPrescriptionDkEdit : public TZVNoteEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 27002;

    explicit TfrmPrescriptionDkEdit(QWidget* owner = nullptr, TDkDrugSourceConnector connect = ConnectDanishDrugSource,
                                    TDkFormPrinter print = PrintFormWithDialog, TDkFormSending sending = SessionFormSending(),
                                    TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmPrescriptionDkEdit() override;

    // Closes at once without a drug source or when the row to edit does not load.
    void InitializeFrame() override;
    void LoadUserSettings(TRegItem& item) override;
    // False without drugs, with a line that is not valid or a print that failed.
    bool Save() override;
    void Print() override;
    // A new-form command reaching this new form reuses it: the copy list is added when the
    // container shows it again.
    bool IsSameCommand(const QString& paramCommand) const override;
    void SetInitialFocus() override;

    // A drug of the drug source with the package chosen in the search, or a typed one.
    void AddChosenDrug(const QString& drugId, const QString& articleNo);
    void AddFreeDrug();
    void DeleteFocusedDrug();
    // "Si&gn": saves a modified frame, signs an unmodified one, and closes.
    void Sign();

    // 69: the patient information changed; the comment and pharmacy are shown again.
    void DoModuleNotify(int value) override;
    // Changes of the warnings (module 3) and attention signals (module 9) are read again.
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowDeleted(TModuleID senderModuleID, int dataRowID) override;

    QList<TZVPrescriptionDkBase*> Lines() const;
    // The sum of the lines' prices in ten-thousandths.
    qint64 TotalPrice() const;

protected:
    bool NoteButtonsAllowed() const override { return !Lines().isEmpty(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Panel { Line, Search, ProductText, Interaction };

    TZVPrescriptionDkData& Module() const;
    void BuildForm();
    bool LoadStoredRow(int dataRowId, int sortOrder, const QString& statusLetter);
    bool TakeCopyList();
    void AddDrugLine(const QString& drugId, const QString& articleNo, quint8 mode, DataSet* drugs, DataSet* packages,
                     DataSet* prescriptions);
    void AddFreeLine(quint8 mode, DataSet* drugs, DataSet* packages, DataSet* prescriptions);
    void AddLineNode(TZVPrescriptionDkBase* line, const QString& caption);
    void ConnectLine(TZVPrescriptionDkBase& line);
    // The back panel stays 20 pixels inside the work area below the header strip in both
    // directions, never below its minimum size.
    void FitBackPanel();
    // Every line asks for its interactions again; a line with one shows the interaction picture.
    void RecheckInteractions();
    void ShowPanel(Panel panel);
    void ShowFocusedLine();
    // "&Interaction": the drug focused in the search, else the product text's, else the focused
    // line's, against every drug.
    void ShowInteractions();
    // "&FASS": the drug focused in the search, else the interaction page's, else the focused line's.
    void ShowProductText();
    // The drug of the visible search or of the other visible page, else of the focused line.
    QString PanelDrugId(Panel otherPage) const;
    void FillOutputCombo(bool noEPrescription);
    void OutputChanged();
    quint8 SelectedOutput() const;
    bool HasFreeLine() const;
    void UpdateCost();
    bool HasWarning(const QString& atcCode);
    bool HasAllergy(const QString& atcCode);
    void ShowModuleOverview(TModuleID moduleId);
    void ComputePregnancy();
    // The patient's standing note into the comment, the default pharmacy's name beside it.
    void ShowPatientInformation();
    // A change of the patient's warnings or attention signals: they are read again when asked.
    void SignalsChanged(TModuleID senderModuleID);
    bool PrintForm();
    // The reminder of the send dialog: a print row of every line on the form.
    bool PrintReminder();
    bool PrepareSending();
    bool AgreeToSendEditedForm();
    void SendForm(int formDataRowId);
    // AddressID of an e-prescription's receiver and the kept DeliveryLocation of the head.
    void WriteReceiver(DataSet& head) const;
    // The form's DataRowID, 0 when no line was on the form.
    int SaveNew();
    void SaveEditedPrescription();
    void SaveEditedForm();
    // The owner and date the header strip changed into the edited row.
    void WriteStripFields(DataSet& row) const;
    TZVPrescriptionDkBase* LineOf(const QTreeWidgetItem* node) const;

    TDkDrugSourceConnector m_connect;
    TDkFormPrinter m_print;
    TDkFormSending m_sending;
    vex::DrugDatabase m_drugDatabase;
    std::unique_ptr<DataSet> m_prescription;
    std::unique_ptr<DataSet> m_formHead;
    std::unique_ptr<DataSet> m_formDrugs;
    std::unique_ptr<DataSet> m_formPackages;
    std::unique_ptr<DataSet> m_warnings;
    std::unique_ptr<DataSet> m_attentionSignals;
    TRegItem* m_settingsRoot = nullptr;
    int m_dataRowId = -1;
    int m_version = 0;
    bool m_isForm = false;
    bool m_pregnant = false;
    bool m_breastFeeding = false;
    bool m_signOnSave = false;
    int m_receiverAddressId = 0;
    QString m_deliveryLocation;
    bool m_sendPrepared = false;

    QToolButton* btnSave;
    QToolButton* btnSign;
    QToolButton* btnSearch;
    QToolButton* btnPrescribe;
    QToolButton* btnFree;
    QToolButton* btnDelete;
    QToolButton* btnPatInfo;
    QToolButton* btnVEXVersion;
    QGroupBox* GroupBox1;
    QTreeWidget* TreeListDrugArt;
    QWidget* pnlContainer;
    QLineEdit* EditInfo;
    QLineEdit* cxCurrencyAmount;
    QLabel* lblPharmacy;
    QComboBox* cmbOutput;
    QCheckBox* cbShowPSettings;
    QToolButton* btnInter;
    QToolButton* btnFass;
    TZVPrescriptionDkSearch* m_search;
    vex::TZVPrescriptionDkInteraction* m_interaction;
    TZVPrescriptionDkFass* m_productText;
    std::unique_ptr<IDkInteractionList> m_interactionList;
    TfrmNotatInfo* frmNotatInfo1;
};

} // namespace qor
