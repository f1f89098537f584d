#pragma once

#include "ZVToolFrame.h"

#include <QList>
#include <QString>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QTabBar;
class QToolButton;
class QVBoxLayout;

namespace qor {

class TfrmCommunication_ActionBase;
class TfrmCommunication_Envelope;
class TfrmCommunication_XML;
class TfrmCommunicationLogg;
class TZVPanelHead;
class TZVSlidePanel;

// "View inbox message" (vsView, one id) / "Process inbox message" (vsNew, the ids to file):
// the received messages of the command's ROWID, one action frame each, with the envelope, the
// XML text and the log of the selected one. Import files the checked messages whose frames can
// accept; Reject rejects the selected one. Posts 1038 with the message id after each import
// and 1039 after a reject.
class TfrmCommunicationEdit : public TZVToolFrame {
    Q_OBJECT

public:
    explicit TfrmCommunicationEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmCommunicationEdit() override;

    // Adapts the frame to the view state and loads the messages of ROWID.
    void InitializeFrame() override;
    // Import.
    bool Save() override;
    bool MarkModified() override;
    void ClearModified() override;
    void Print() override;
    void ToggleSlide() override;
    QString GetSettingsPrefix() const override { return QStringLiteral("Action"); }

    void SelectMessage(int msgInId);
    void Reject();
    // vsView: opens the processing of the shown message and closes this frame.
    void Process();

    QListWidget* MessageList() const { return m_list; }
    QTabBar* Tabs() const { return m_tabs; }
    const QList<TfrmCommunication_ActionBase*>& ActionFrames() const { return m_actions; }
    TfrmCommunication_ActionBase* SelectedFrame() const { return m_selected; }
    int SelectedId() const { return m_selectedId; }
    QLabel* StatusText() const { return m_statusText; }
    TfrmCommunication_Envelope* EnvelopeView() const { return m_envelope; }
    TfrmCommunication_XML* XmlView() const { return m_xml; }
    TfrmCommunicationLogg* LogView() const { return m_log; }
    // The read-only text of a message that could not be read in vsView; nullptr otherwise.
    QWidget* UnreadableView() const;

protected:
    void LoadLocalSettings(TRegItem& item) override;
    void SaveLocalSettings(TRegItem& item) override;

private:
    struct Row;

    void LoadMessages(const QList<int>& ids);
    // False when loading must stop (an unreadable message in vsView).
    bool LoadMessage(const Row& row);
    TfrmCommunication_ActionBase* CreateActionFrame(int msgInId, const QString& type, const QString& xml);
    void ShowUnreadable(const QString& text, const QString& created);
    void ShowStatus();
    // Shows the current tab's view; the frame's help context follows it.
    void ShowTab();
    // The view or action frame shown for the tab; nullptr for none.
    QWidget* ShowTabView(const QString& tab);
    void UpdateItem(QListWidgetItem& item);
    void CanAcceptChanged(TfrmCommunication_ActionBase* frame);
    QListWidgetItem* ItemOf(int msgInId) const;
    TfrmCommunication_ActionBase* FrameOf(int msgInId) const;
    QString CurrentTab() const;
    void RemoveTab(const QString& name);

    QToolButton* m_btnClose;
    QToolButton* m_btnSave;
    QToolButton* m_btnProcess;
    QToolButton* m_btnReject;
    QLabel* m_statusText;
    QLabel* m_statusPicture;
    TZVPanelHead* m_head;
    QTabBar* m_tabs;
    QWidget* m_work;
    QVBoxLayout* m_workLayout;
    TZVSlidePanel* m_slide;
    QListWidget* m_list;
    TfrmCommunication_Envelope* m_envelope;
    TfrmCommunication_XML* m_xml;
    TfrmCommunicationLogg* m_log;
    QWidget* m_unreadable = nullptr;
    QList<TfrmCommunication_ActionBase*> m_actions;
    TfrmCommunication_ActionBase* m_selected = nullptr;
    int m_selectedId = -1;
    QString m_rowIdText;
};

} // namespace qor
