#pragma once

#include "FormPrescPrint.h"
#include "FramePrescriptionSearch.h"
#include "PrescriptionLineList.h"
#include "SilClassTexts.h"
#include "ZVToolFrame.h"

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QTreeWidget;

namespace qor {

class DataSet;
class PrinterCatalog;
class SilDB2;
class TfrmNotatInfo;
class TZVPrescriptionData;
class TZVPrescriptionFass;
class TZVPrescriptionInteraction;
class TZVPrescSvSend;

// Gives the drug-database proxy, or nullptr when no service answers.
using TDrugServiceConnector = std::function<std::shared_ptr<SilDB2>()>;

// The pages of the work area beside the line frames.
enum TPrescEditPage : int {
    epSearch = 5,
    epDrugInfo = 6,
    epInteraction = 7,
};

// The frame in which a prescriber writes a new prescription or edits a stored medication row or
// prescription: its lines (at most 99, one line frame each) listed beside the work area, the
// output, information, cost and pharmacy of the form, and the drug search, drug information and
// interaction pages. A drug is checked against the patient's warnings and current drugs before
// it is added. Saving stores the medication rows and the form, printed first or confirmed for
// sending; a form for e-prescription is sent once stored and only when its checks pass.
class TfrmPrescriptionEdit : public TZVToolFrame, private TZVSearchHost {
    Q_OBJECT

public:
    explicit TfrmPrescriptionEdit(QWidget* owner = nullptr, TDrugServiceConnector connect = {},
                                  TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmPrescriptionEdit() override;

    // The printers of the forms and how one form is printed; the print system and the report
    // manager unless set.
    void SetPrinting(const PrinterCatalog* printers, TPrescFormPrinter printForm);

    void InitializeFrame() override;
    bool Save() override;
    void Print() override;
    bool MarkModified() override;
    void ClearModified() override;
    bool IsSameCommand(const QString& paramCommand) const override;
    bool TakeSameCommand(const QString& paramCommand) override;

    // "Prescribe" of the search: the drug's line, unless the list is full or a check declines it.
    void PrescribeDrug(const QString& drugId, const QString& nplId, const QString& nplPackId);
    void PrescribeTemplate(int itemId);
    // "Prescribe": the search's focused drug, or the chosen templates on the templates tab.
    void PrescribeChosen();
    // "New other": a free-text (4), extempore (9) or licence (10) line.
    void AddOtherLine(quint8 kind);
    // "Delete": the focused line.
    void DeleteFocusedLine();
    // "Si&gn": saves signed, or signs the shown version of an unchanged stored row.
    void Sign();
    void ShowPage(int page);

    int SelectedOutputType() const;
    int LineCount() const { return m_lines.Count(); }
    TZVPrescriptionBase& LineFrame(int index) const { return m_lines.Line(index); }
    int FocusedLine() const;
    void FocusLine(int index);
    DataSet* DosageCodes() const { return m_dosageCodes.get(); }

    TZVPrescriptionSearch* SearchFrame() const { return m_search; }
    TZVPrescriptionInteraction* InteractionFrame() const { return m_interaction; }

protected:
    void LoadUserSettings(TRegItem& item) override;
    void LoadLocalSettings(TRegItem& item) override;
    // The settings items are dropped after this: the pages and lines let go of them.
    void SaveUserSettings(TRegItem& item) override;
    void DoModuleNotify(int value) override;
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString LactationGroupText(const QString& group) const override { return m_classTexts.LactationGroupText(group); }
    QString PregnancyCategoryText(const QString& category) const override { return m_classTexts.PregnancyCategoryText(category); }

    TZVPrescriptionData& Module() const;
    void BuildToolBar();
    void BuildSidePanel();
    void BuildPages();

    bool OpenCommand(const QString& params);
    void LoadCurrentDrugs();
    bool LoadPrescription(int dataRowId, int sortOrder, const QString& copyTag);
    void LoadFormFields();
    bool LoadLines(quint8 state);
    bool CopyFromList();
    void ApplyFormLayout(quint8 state);
    void AddDrugLine(const QString& drugId, const QString& nplId, IZVPrescTemplate prescTemplate, quint8 state,
                     const QString& nplPackId);
    void AddFreeLine(quint8 state, IZVPrescTemplate prescTemplate, quint8 kind);
    TZVPrescriptionBase& NewLineFrame(quint8 kind, quint8 state, IZVPrescTemplate prescTemplate);
    void AddLineNode(TZVPrescriptionBase& line, const QString& text);
    // After a line was added by the prescriber: modified, focused and shown, reporting changes.
    void LineAdded();
    bool CheckAtcCodes(const QString& drugId);
    bool CheckWarningConflict(const QString& atcCodeList);
    bool CheckAttentionConflict(const QString& atcCodeList);
    DataSet& Warnings();
    DataSet& Attentions();
    void UpdatePregnancyFlags();
    void LoadPatientDefaults();
    void ShowPharmacy(int addressId);
    // e-Prescription leaves the output list while a free-text line is there.
    void RefillOutputTypes(int kind);
    void OutputTypeChanged();
    void RecalculateCost();
    void RefreshLineCaption();
    void UpdateLineImages();
    void ShowFocusedLinePage();
    // The drug of the search page when it is shown, else of the other page shown, else of the
    // focused line; the page is shown when there is one.
    void ShowDrugInfo();
    void ShowInteractions();
    QString FocusedLineDrugID() const;
    void ShowLineInteractions(const QString& drugId);
    void ShowModuleOverview(TModuleID moduleId);
    void UpdateTemplate(int templateId);
    void ManageTemplates();
    void UpdateToolBar();
    bool IsNewPrescription() const;

    // Saving, printing and sending.
    bool ValidateLines();
    bool ConfirmOutputBeforeSave(bool& sendConfirmed);
    int SaveNewPrescription();
    int SaveEditedRow();
    void FillPrescriptionRow(DataSet& row, bool newRow) const;
    void SetSignAndOwner(DataSet& row) const;
    QVariant SignedByValue() const;
    void SendSaved(int prescriptionId);
    bool PrintPrescription();
    bool PrintReminder();
    bool SendDialog();
    void TakeSendChoices(const TZVPrescSvSend& dialog);
    QString CheckBeforeSend(int receiverId);
    std::unique_ptr<DataSet> PrintData() const;
    std::unique_ptr<DataSet> PrintInfo() const;
    void SaveLastPatient();
    void SaveAndClose();
    bool HasFormLines() const;

    TDrugServiceConnector m_connect;
    std::shared_ptr<SilDB2> m_drugService;
    TSilClassTexts m_classTexts;
    const PrinterCatalog* m_printers = nullptr;
    std::unique_ptr<PrinterCatalog> m_systemPrinters;
    TPrescFormPrinter m_printForm;

    TPrescriptionLineList m_lines;
    int m_dataRowId = -1;
    bool m_editing = false;
    bool m_signOnSave = false;
    int m_shownVersion = 0;
    int m_pharmacyAddressId = 0;
    int m_receiverAddressId = 0;
    int m_fee = 0;
    int m_sentState = 0;
    bool m_checkCurrentPrescriptions = false;
    QString m_labelLanguage;
    std::optional<QString> m_deliveryLocation;
    bool m_loading = false;
    TRegItem* m_settingsRoot = nullptr;
    TRegItem* m_localSettings = nullptr;

    std::unique_ptr<DataSet> m_medicationData;
    std::unique_ptr<DataSet> m_prescriptionData;
    std::unique_ptr<DataSet> m_drugsData;
    std::unique_ptr<DataSet> m_articlesData;
    std::unique_ptr<DataSet> m_warnings;
    std::unique_ptr<DataSet> m_attentions;
    std::unique_ptr<DataSet> m_dosageCodes;
    bool m_patientPregnant = false;
    bool m_patientBreastfeeding = false;

    QToolButton* m_btnSave;
    QToolButton* m_btnSign;
    QToolButton* m_btnSearch;
    QToolButton* m_btnPrescribe;
    QToolButton* m_btnFree;
    QToolButton* m_btnFass;
    QToolButton* m_btnInter;
    QToolButton* m_btnDelete;
    QToolButton* m_btnSilVersion;
    QLabel* m_apoDos;
    QToolButton* m_btnPatInfo;
    QToolButton* m_btnTemplates;
    TfrmNotatInfo* m_noteStrip;
    QWidget* m_container;
    QWidget* m_drugsPanel;
    QTreeWidget* m_lineList;
    QComboBox* m_cmbOutput;
    QLineEdit* m_editInfo;
    QCheckBox* m_cbShowPSettings;
    QLabel* m_lblCostCaption;
    QLineEdit* m_cost;
    QLabel* m_lblPharmacy;
    TZVPrescriptionSearch* m_search = nullptr;
    TZVPrescriptionFass* m_drugInfo = nullptr;
    TZVPrescriptionInteraction* m_interaction = nullptr;
};

} // namespace qor
