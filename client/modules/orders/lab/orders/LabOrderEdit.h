#pragma once

#include "AddInfoItems.h"
#include "FacadeSession.h"
#include "LabEditFrame.h"

#include <QDateTime>
#include <QTimer>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class TCatalogInfoPanel;
class TLabCopyToPanel;
class TLabMedicationGrid;
class TZVDropDownMonthCalendar;
class TZVPreViewSlide;
class TZVLabData;

// One analysis line of an order.
struct TLabOrderLine {
    QString analysis;
    QString specimen;
    QString specimenCode;
    QString location;
    QString locationCode;
    double cost = 0;
    QString externalCode;
    QDateTime sampleTime;
    // Added while its analysis asks for additional information; loaded lines carry no mark.
    bool addInfoMarked = false;
};

// "New lab order" / "Edit lab order": the receiving laboratory and its catalogue, the analyses
// with their sampling locations and cost, priority, comment, the users "Referred by" and "Reply
// to", the requested sample time, referral comment, anamnesis, medication, the additional
// information the analyses require and the copy-to receivers. Saves the order through the Lab
// facade, signs it, and asks the lab module to send it when "Send" is ticked.
class TfrmLabOrderEdit : public TLabEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 4002;

    explicit TfrmLabOrderEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmLabOrderEdit() override;

    void InitializeFrame() override;
    // The checks, then the order set from the screen, stored; false when a check refuses.
    bool Save() override;
    bool MarkModified() override;
    // The order on the screen as the order card, checked but not stored; an unchanged order
    // prints as stored.
    void Print() override;
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;

    int DataRowID() const { return m_dataRowId; }
    const QList<TLabOrderLine>& Lines() const { return m_lines; }
    double CostTotal() const { return m_costTotal; }
    TAddInfoItems& AddInfo() { return m_addInfo; }
    // Adds the analysis at the position of the catalogue's Analyses as a line.
    void AddAnalysis(int position);
    void RemoveLine(int row);
    // The info panel from the focused analysis or group node of the active catalogue page;
    // runs once the focus has rested kInfoDelayMs.
    void RefreshInfo();
    static constexpr int kInfoDelayMs = 500;
    const QTimer& InfoTimer() const { return m_infoTimer; }
    const TCatalogInfoPanel& InfoPanel() const { return *m_infoPanel; }
    bool InfoSlideExpanded() const { return m_infoSlideExpanded; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Return in the group tree adds the selected node; true when handled.
    bool CatalogKey(QObject* watched, const class QKeyEvent& key);
    void BuildHead();
    void BuildCatalogPages();
    void BuildOrderPages();
    void BuildInfoPanel();
    TZVPreViewSlide* ActiveInfoSlide() const;
    void CatalogPageChanged();
    void StartInfoTimer();
    void ShowGroupNodeInfo(const QTreeWidgetItem& node);
    void Start();
    void FillUsers();
    void LabChanged();
    void LoadCatalog(int catId) override;
    // The catalogue search, list and groups, while no catalogue is offered.
    void DisableCatalog();
    void SetSendAvailable(bool available);
    void LoadOrder();
    void ShowSentState();
    void AddSelected();
    void ShowLines();
    void ShowAddInfo();
    void ShowAddInfoPage(bool shown, bool marked);
    // Name, code, unit and range of the current item of additional information; empty outside.
    void ShowAddInfoDetails();
    void ShowCost();
    bool Checked();
    void FillOrderSet(LabFacade::OrderSet& set);
    void SaveAndClose();
    void Sign();
    void PrintStored();

    QCheckBox* m_cbSend;
    QCheckBox* m_cbPrint;
    QComboBox* m_cmbPriority;
    QPlainTextEdit* m_memComment;
    QComboBox* m_cmbReferredBy;
    QComboBox* m_cmbReplyTo;
    QToolButton* m_sbAttention;
    QLabel* m_lblSentstatus;
    QLabel* m_lblSentDate;
    QLabel* m_lblOrderId;
    QTabWidget* m_pgcAnaCat;
    QTreeWidget* m_twAnaGroups;
    TZVPreViewSlide* m_slideList;
    TZVPreViewSlide* m_slideGroups;
    TCatalogInfoPanel* m_infoPanel;
    QTimer m_infoTimer;
    QToolButton* m_btnAddAna;
    QToolButton* m_btnRemoveAna;
    QTabWidget* m_pgcAna;
    QTableWidget* m_cxTlOrderItem;
    QLabel* m_cxCurrencyCost;
    QLabel* m_cxCurrencyTotal;
    TZVDropDownMonthCalendar* m_ddcWantedDate;
    QLineEdit* m_tpWantedTime;
    QPlainTextEdit* m_memObsComment;
    QPlainTextEdit* m_memAnamnes;
    TLabMedicationGrid* m_advGrMedi;
    QWidget* m_tbsAddi;
    QTableWidget* m_strGrAddInfo;
    QList<QLabel*> m_addInfoDetails; // Name, Code, Unit, Range
    TLabCopyToPanel* m_copyTo;

    LabFacade::OrderSet m_order;
    QList<TLabOrderLine> m_lines;
    TAddInfoItems m_addInfo;
    QStringList m_groupDescriptions; // by the group index each group node holds
    double m_costTotal = 0;
    int m_dataRowId = -1;
    int m_version = -1;
    int m_sentState = 0;
    bool m_sendOnly = true;
    bool m_printing = false;
    bool m_savePrint = false;
    bool m_saveSend = false;
    bool m_startInGroups = false;
    bool m_infoSlideExpanded = true;
};

// Installs the order editor as the lab module's order frame; true once installed.
bool RegisterLabOrderFrames();

} // namespace qor
