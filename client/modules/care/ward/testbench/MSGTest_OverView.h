#pragma once

#include "ZVSlideFrame.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class TMSGTestActionsPage;
class TMSGTestCommandPage;
class TMSGTestImagesPage;
class TMSGTestDefinedCommandsPage;
class TMSGTestPatientGroup;
class TMSGTestQueuePage;
class TZVTreeList;

// The bench's object message: asked a question, it shows "Va bra" for a true answer, else
// "Varför".
class TEventObject : public QObject {
    Q_OBJECT

public:
    bool Answer = false;
    QString Question;
    void Callback() const;
};

// The bench frame of the test bench: logs every bus message it hears as the module it listens
// for, with the listening options of its slide panel, sends every kind of bus message by hand and
// lists the bus's stored payloads. Further pages build and run command strings, show the open
// frames as a macro and the parameters the frame was opened with, pick a casebook type, list the
// module table and write a settings path.
class TfrmMSGTestOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    enum Column { colRow, colModule, colParameter, colText, colCaption, colTime, colEmpty, kColumnCount };
    enum ModuleColumn { colModuleNumber, colFunkTest, colModuleText, colModuleCaption, colModuleType };

    explicit TfrmMSGTestOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmMSGTestOverView() override;

    TZVTreeList& Log() const { return *m_log; }
    // The log's rows as "module|parameter|text".
    QStringList LogLines() const;
    QCheckBox& Option(const QString& name) const;
    QComboBox& ListenModule() const { return *m_cmbListen; }
    QLineEdit& DataRowField() const { return *m_edtDataRow; }
    QTreeWidget& ModuleTable() const { return *m_treeModules; }
    QLabel& CasebookIdLabel() const { return *m_lblCaseBookID; }
    QLabel& CasebookNameLabel() const { return *m_lblCaseBookName; }
    QTabWidget& Pages() const { return *m_pages; }
    TMSGTestQueuePage& QueuePage() const { return *m_queuePage; }
    TMSGTestCommandPage& CommandPage() const { return *m_commandPage; }
    TMSGTestDefinedCommandsPage& DefinedCommandsPage() const { return *m_definedCommandsPage; }
    QPlainTextEdit& RunListMemo() const { return *m_memRunList; }
    QPlainTextEdit& ReceivedMemo() const { return *m_memReceive; }
    TMSGTestPatientGroup& PatientGroup() const { return *m_patientGroup; }
    TMSGTestActionsPage& ActionsPage() const { return *m_actionsPage; }
    TMSGTestImagesPage& ImagesPage() const { return *m_imagesPage; }
    QLabel& FocusClassLabel() const { return *m_lblFocusClass; }
    QLabel& FocusNameLabel() const { return *m_lblFocusName; }

    // Sets the message flags from the check boxes and the module listened to.
    void ApplyListeningOptions();
    // The buttons of the page "Send message".
    void SendUpdate();
    void SendNew();
    void SendDelete();
    void SendSign();
    void SendPrivate();
    void SendPrivateToAllParty();
    void SendQorMsg();
    void SendString();
    void SendNewWithData();
    void SendObject();
    void SendObject2();
    void SendChangeDate();
    void SendChangeWorkFor();
    void SendUpdateAllDataRows();
    void SendXml();
    void KillIntServer();
    // "Execute" of the page "RunList": the active container's command that reopens its frames.
    void MakeRunList();
    void ClearLog();
    void SelectCaseBook();
    void LoadModuleTable();
    // "Export Module List..": the table's rows as "ID;ModuleID;Caption;Moduletype" lines.
    void ExportModuleList();
    void CreateRegistPath();

    // TZVFrame
    void CreateEvents() override;
    void InitializeFrame() override;
    void Print() override;
    void RefreshData() override;
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;
    bool IsSameCommand(const QString& paramCommand) const override;
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowDeleted(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoModuleNotify(int value) override;
    void DoModuleNotifyAll(int value) override;
    void DoStyleChanged(TModuleID moduleID) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoPartyActivated(const TZVParty* party) override;
    void DoPartyClosed() override;
    void DoFramesetShown() override;
    void DoPartyFilterChanged() override;
    void DoLinkClipboardChanged() override;
    void DoDataDateChanged(const TZVParty* party) override;
    void OnNotifyCode(TModuleID senderModuleID, int code) override;
    void OnIntSrvPartyChanged(int journalTypeID) override;

private:
    void BuildControls();
    void PlaceOptionsPanel();
    QWidget* BuildOptionsPanel();
    QWidget* BuildSendPage();
    QWidget* BuildRunListPage();
    QWidget* BuildDivPage();
    QWidget* BuildModulesPage();
    QWidget* BuildSettingsPage();
    void AddLogRow(TModuleID module, qint64 parameter, const QString& text);
    // Posts to the application window as the shell does.
    void PostToApplication(uint msg, quintptr wParam, qintptr lParam);
    void ApplyTextSubscriptions();
    // The slide panel shows on the pages "Messages" and "Message Queue", not on "Actions" and "Images".
    void PageChanged(int index);
    bool QueueShown() const;
    void ShowReceivedParams();
    void LoadWorkForUsers();
    // The module table takes the colour schema's banded rows.
    void ApplyBandedRows();
    void ShowFocusedControl(QWidget* now);
    // The journal module name beside the caption, ":disabled" where the casebook type forbids it.
    void MarkJournalModule(QTreeWidgetItem& item, TModuleID id) const;
    // The listing of a button of the page "Actions".
    void ListActions(const QString& button);

    TZVTreeList* m_log;
    QTabWidget* m_pages;
    QWidget* m_messagesPage;
    TMSGTestQueuePage* m_queuePage;
    TMSGTestActionsPage* m_actionsPage;
    TMSGTestImagesPage* m_imagesPage;
    TMSGTestCommandPage* m_commandPage;
    TMSGTestDefinedCommandsPage* m_definedCommandsPage;
    QPlainTextEdit* m_memRunList;
    QToolButton* m_btnJobList;
    QToolButton* m_btnAll;
    QPlainTextEdit* m_memReceive;
    TMSGTestPatientGroup* m_patientGroup;
    QLabel* m_lblFocusClass;
    QLabel* m_lblFocusName;
    QList<QCheckBox*> m_options;
    QComboBox* m_cmbListen;
    QCheckBox* m_chkChangeParty;
    QRadioButton* m_rdoMayChange;
    QRadioButton* m_rdoMayClose;
    QCheckBox* m_chkReceiveString;
    QCheckBox* m_chkReceiveNewWithData;
    QCheckBox* m_chkReceiveObject;
    QLineEdit* m_edtDataRow;
    QLineEdit* m_edtText;
    QLineEdit* m_edtQuestion;
    QLabel* m_lblCaseBookID;
    QLabel* m_lblCaseBookName;
    QTreeWidget* m_treeModules;
    QLineEdit* m_edtRegistPath;
    QLineEdit* m_edtRegistData;
};

} // namespace qor
