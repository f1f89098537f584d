#pragma once

#include "FacadeSession.h"
#include "PrescDrugLine.h"
#include "ZVToolFrame.h"

#include <QList>

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QStackedLayout;
class QTreeWidget;

namespace qor {

class DataSet;
class TfrmNotatInfo;
class TZVPrescData;
class TZVPrescSearch;
class TZVPrescSettings;

// "New prescription" / "Edit prescription": any number of drug lines, each saved as one
// international prescription row; new lines from the register search, a drug template or as free
// text; a stored row edited or stored rows renewed. Saving can sign the rows, send those not
// external to the chosen pharmacy and print them as "Presc_Drug".
class TfrmPrescEdit : public TZVToolFrame {
    Q_OBJECT

public:
    explicit TfrmPrescEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmPrescEdit() override;

    void InitializeFrame() override;
    bool Save() override;
    void Print() override;
    bool MarkModified() override;
    void ClearModified() override;
    bool IsSameCommand(const QString& paramCommand) const override;
    bool TakeSameCommand(const QString& paramCommand) override;
    // The last printer, "Remember printer", the receiver and "Send" into the module's settings.
    void SaveUserSettings(TRegItem& item) override;
    // The search summaries' slide state ("SearchPreview").
    void LoadLocalSettings(TRegItem& item) override;
    void SaveLocalSettings(TRegItem& item) override;
    // The module's settings were saved: the diagnosis and iteration settings reach every line.
    void DoModuleNotify(int value) override;

    // Adds a line of the register item, -1 a free line.
    void AddItemLine(int prescItemId);
    // Adds a line of the drug template; a template missing from the registers asks first.
    void AddTemplateLine(int itemId);
    // Adds lines for the search frame's selection.
    void Prescribe();
    // Adds the rows of the module's renewal list, which is emptied; false when any was declined.
    bool RenewSelected();
    void DeleteFocusedLine();
    void ShowSearchPage();
    void Sign();

    int LineCount() const { return static_cast<int>(m_lines.size()); }
    TZVPrescDrug& Line(int index) const { return *m_lines.at(index); }
    TZVPrescSearch& Search() const { return *m_search; }
    bool SearchShown() const;
    int SentState() const { return m_sentState; }
    double TotalCost() const;

protected:
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;

private:
    // A new command while this editor writes a new prescription: it renews the chosen ones.
    bool RenewsOnCommand(const QString& paramCommand) const;
    TZVPrescData& Module() const;
    FacadeSession Session() const;
    void BuildControls();
    void ConnectControls();
    void ApplySettings();
    // The iteration limits and diagnosis choices, also for the lines already written.
    void ApplyLineSettings(const TZVPrescSettings& settings);
    void FillReceivers();
    void RebuildDiagnoses();
    void LoadForEdit();
    TZVPrescDrug& AddLine(TPrescLineMode mode, int sourceDataRowId, const IZVPrescTemplateInt& prescTemplate, bool isFreeLine);
    void AddRegisterLine(int prescItemId, TPrescLineMode mode, int sourceDataRowId, const IZVPrescTemplateInt& prescTemplate);
    void AddRowLine(TPrescLineMode mode, int sourceDataRowId);
    bool LoadRowAsLine(int dataRowId, TPrescLineMode mode);
    void FinishAddedLine();
    void ShowLine(int index);
    void UpdateCost();
    void UpdateSendPrint();
    void UpdateToolBar();
    bool CheckSignals(std::unique_ptr<DataSet>& signalRows, bool warnings, const QString& atc);
    void ShowModuleOverview(TModuleID moduleId);
    void ManageTemplates();
    void ManageLineTemplate(TZVPrescDrug& line, int itemId);
    QList<int> SaveNewRows();
    QList<int> SaveEditedRow();
    void StampRow(DataSet& row) const;
    bool AskSending() const;
    int LineIndexOf(const TZVPrescDrug* line) const;
    int GetSentState(int dataRowId, int version) const;

    std::unique_ptr<DataSet> m_dosageCodes;
    std::unique_ptr<DataSet> m_forms;
    std::unique_ptr<DataSet> m_row;
    std::unique_ptr<DataSet> m_warnings;
    std::unique_ptr<DataSet> m_attentions;
    QList<TPrescDiagnosisEntry> m_diagnoses;
    QList<TZVPrescDrug*> m_lines;
    int m_dataRowId = -1;
    int m_version = 0;
    int m_sentState = 0;
    bool m_signing = false;
    int m_receiverId = 0;
    int m_rememberedReceiver = 0;
    bool m_useSearchFrame = true;
    bool m_searchPreviewMinimized = true;
    bool m_remindNoDiagnosis = true;
    bool m_selTodayDiagnose = true;
    int m_maxIterations = 6;
    int m_defaultIterations = 1;

    QPushButton* m_btnSave;
    QPushButton* m_btnSign;
    QPushButton* m_btnNew;
    QPushButton* m_btnSearch;
    QPushButton* m_btnPrescribe;
    QPushButton* m_btnDelete;
    QPushButton* m_btnTemplates;
    QCheckBox* m_cbPrint;
    QCheckBox* m_cbSend;
    QLineEdit* m_cxCurrencyAmount;
    QComboBox* m_comboAddress;
    QTreeWidget* m_treeListDrugArt;
    QCheckBox* m_checkRememberPrinter;
    QWidget* m_costRow;
    QWidget* m_pnlContainer;
    QStackedLayout* m_pages;
    TZVPrescSearch* m_search = nullptr;
    TfrmNotatInfo* m_noteStrip;
};

// Installs the edit frame as the international prescription module's editor; true once done.
bool RegisterPrescEditFrames();

} // namespace qor
