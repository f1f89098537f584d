#pragma once

#include "frmCommunicationList.h"

#include <QStringList>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class TfrmPreViewRich;

// "Outbox": the unit's sent messages of a period under the groups "Not sent", "Waiting for
// receipt", "Sent", "Error" and "Canceled", with the kind, creator and receiver choices of the
// slide panel and a preview. Cancel and Restore change a message not acknowledged yet; View
// opens the view of one message.
class TfrmCommunicationOutbox : public TfrmCommunicationList {
    Q_OBJECT

public:
    enum Column {
        CreatedColumn,
        CreatedByColumn,
        TypeColumn,
        AckColumn,
        AppAckColumn,
        AddressColumn,
        IdColumn,
        CanceledColumn,
        ColumnCount
    };

    explicit TfrmCommunicationOutbox(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmCommunicationOutbox() override;

    void InitializeFrame() override;
    void RefreshData() override;
    QString GetSettingsPrefix() const override { return QStringLiteral("Outbox"); }

    void FillList();
    void ViewMessage();
    void CancelMessage();
    void RestoreMessage();
    void UpdatePreview() override;

    QComboBox* KindFilter() const { return m_kinds; }
    QComboBox* CreatorFilter() const { return m_creators; }
    QComboBox* AddressFilter() const { return m_addresses; }
    QDateEdit* DateFrom() const { return m_dateFrom; }
    QDateEdit* DateTo() const { return m_dateTo; }
    // 0 "Date descending", 1 "Date ascending".
    int DateOrder() const;
    void SetDateOrder(int index);
    // The MsgOutID of the focused row; -1 for a group row or none.
    int SelectedId() const;

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void OnNotifyCode(TModuleID senderModuleID, int code) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;

private:
    void Refresh();
    void UpdateButtons();
    void SetCanceled(bool canceled);
    void NoteChoices(const QString& type, int createdBy, int addressId, const QString& addressName);
    QTreeWidgetItem* SelectedItem() const;
    // The message rows in list order, without the group rows.
    QList<QTreeWidgetItem*> ItemRows() const;

    QToolButton* m_btnView;
    QToolButton* m_btnCancel;
    QToolButton* m_btnRestore;
    QDateEdit* m_dateFrom;
    QDateEdit* m_dateTo;
    QComboBox* m_kinds;
    QStringList m_kindNames; // parallel to m_kinds, "<All>" first
    QComboBox* m_creators;
    QComboBox* m_addresses;
    QButtonGroup* m_order;
};

} // namespace qor
