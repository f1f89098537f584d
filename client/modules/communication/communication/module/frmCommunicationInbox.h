#pragma once

#include "frmCommunicationList.h"

#include <QDate>
#include <QStringList>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class TfrmPreViewRich;
class Timer;

// "Inbox": the unit's received messages of a period, one group row per day, with the kind,
// sender, status and sort choices of the slide panel and a preview of the selected message.
// View opens the processing frame on the selected message, Process/Import on the checked ones;
// Comment and Reject change the selected one.
class TfrmCommunicationInbox : public TfrmCommunicationList {
    Q_OBJECT

public:
    enum Column {
        TimeColumn,
        StatusColumn,
        LetterColumn,
        TypeColumn,
        FromColumn,
        ReceiverColumn,
        CommentColumn,
        IdColumn,
        TypeNameColumn,
        ColumnCount
    };
    // More checked rows than this are confirmed before processing.
    static constexpr int kMaxQuietProcessCount = 30;
    static constexpr int kSelectionDelayMs = 200;

    explicit TfrmCommunicationInbox(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmCommunicationInbox() override;

    void InitializeFrame() override;
    // Fills the list again, forgets the shown preview and shows it again.
    void RefreshData() override;
    QString GetSettingsPrefix() const override { return QStringLiteral("Inbox"); }

    // Fills the list with the filters and sort choices as they are.
    void FillList();
    void ViewMessage();
    void ProcessMessages();
    void CommentMessage();
    void RejectMessage();
    void UpdatePreview() override;

    QComboBox* KindFilter() const { return m_kinds; }
    QComboBox* SenderFilter() const { return m_senders; }
    QDateEdit* DateFrom() const { return m_dateFrom; }
    QDateEdit* DateTo() const { return m_dateTo; }
    QCheckBox* ShowProcessed() const { return m_showProcessed; }
    QCheckBox* ShowRejected() const { return m_showRejected; }
    // 0 "Descending", 1 "Ascending".
    int DateOrder() const;
    int TimeOrder() const;
    void SetDateOrder(int index);
    void SetTimeOrder(int index);
    // The id of the selected message row; -1 for a group row or none.
    int SelectedId() const;

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoModuleNotify(int value) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;

private:
    struct Row;

    QList<Row> FetchRows() const;
    QTreeWidgetItem* DayGroup(const QDate& day) const;
    QTreeWidgetItem* MessageItem(const Row& row) const;
    void NoteKind(const QString& type);
    void NoteSender(const QString& sender);
    bool PassesFilters(const Row& row) const;
    void Reselect(int msgInId, int rowIndex);
    void UpdateButtons();
    void ReloadAndPreview();
    void SelectionChanged();
    void OpenProcessing(TViewState viewState, const QList<int>& ids);
    QTreeWidgetItem* SelectedItem() const;
    QList<QTreeWidgetItem*> MessageItems() const;

    QToolButton* m_btnView;
    QToolButton* m_btnEdit;
    QToolButton* m_btnComment;
    QToolButton* m_btnReject;
    QComboBox* m_kinds;
    QStringList m_kindNames; // parallel to m_kinds, "<All>" first
    QDateEdit* m_dateFrom;
    QDateEdit* m_dateTo;
    QComboBox* m_senders;
    QButtonGroup* m_dateOrder;
    QButtonGroup* m_timeOrder;
    QCheckBox* m_showProcessed;
    QCheckBox* m_showRejected;
    Timer* m_selectionDelay;
};

} // namespace qor
