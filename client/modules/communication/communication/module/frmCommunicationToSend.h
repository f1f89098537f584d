#pragma once

#include "ToSendRows.h"
#include "ZVSlideFrame.h"

#include <QHash>
#include <QList>

class QButtonGroup;
class QComboBox;
class QLabel;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class TZVdaModule;

// "To send": the data rows the server queued because only their owner may send them, either the
// user's own ("Send my own") or those of other owners of the unit ("Contrasend for"), grouped by
// patient or by date. Send hands the checked rows, or the focused one, to the module that owns
// each row; a row leaves the list once its module sent it or the server no longer queues it.
// Only rows of casebooks the user has full access to (3) are shown.
class TfrmCommunicationToSend : public TZVSlideFrame {
    Q_OBJECT

public:
    enum Column {
        DateColumn,
        TypeColumn,
        CasebookColumn,
        SignColumn,
        CreatedColumn,
        CreatedByColumn,
        DataRowIdColumn,
        VersionColumn,
        ModuleIdColumn,
        PatientIdColumn,
        JournalTypeIdColumn,
        DescriptionColumn,
        ColumnCount
    };
    enum SendFor { SendMyOwn, ContrasendFor };

    explicit TfrmCommunicationToSend(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmCommunicationToSend() override;

    void InitializeFrame() override;
    void RefreshData() override;
    QString GetSettingsPrefix() const override { return QStringLiteral("ToSend"); }
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

    void Send();
    void ViewRow();
    void OpenCasebook();

    QTreeWidget* List() const { return m_list; }
    QComboBox* SendForChoice() const { return m_sendFor; }
    QComboBox* SendForNameChoice() const { return m_sendForName; }
    QComboBox* CasebookChoice() const { return m_journalSelect; }
    QComboBox* PatientChoice() const { return m_patientSelect; }
    QComboBox* CreatedByChoice() const { return m_createdBy; }
    TToSendOrder Order() const;
    void SetOrder(TToSendOrder order);
    // The preview frame the owning module made for the focused row; nullptr for none.
    QWidget* PreviewFrame() const { return m_previewFrame; }

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowDeleted(TModuleID senderModuleID, int dataRowID) override;
    void DoPartyActivated(const TZVParty* party) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;
    // Enter in the list views the focused row while the list has more than one row.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill();
    void Refresh();
    void ResetChoices();
    void SetColumnsForOrder();
    void AddRows(const QList<TToSendRow>& rows, bool rebuildChoices);
    QTreeWidgetItem* AddDataRow(QTreeWidgetItem& parent, const TToSendRow& row, const QString& firstText,
                                const QString& secondText, const QString& thirdText);
    void NoteChoices(const TToSendRow& row);
    TToSendFilter Filter() const;
    void RebuildPatientChoice();
    bool LoadCasebookAccess();
    void RefreshFromSender(TModuleID senderModuleID);

    TZVdaModule* ModuleOf(int moduleId) const;
    QString ModuleCaption(int moduleId) const;
    // Whether the row is gone from the list after its module was asked to send it.
    bool SendRow(const QTreeWidgetItem& item);
    // Deletes the row and every group above it that it leaves empty; the item that now stands
    // where the topmost deleted one stood is not chosen here.
    void DeleteWithEmptiedGroups(QTreeWidgetItem* item);
    QTreeWidgetItem* NeighbourAfterRemoving(QTreeWidgetItem* item) const;
    QList<QTreeWidgetItem*> CheckedRows() const;
    void FocusRow(QTreeWidgetItem* item);
    void UpdateToolBar();
    void UpdatePreview();
    void UpdateCaption();
    void UpdateSendForControls();
    QString CommandForRow(const QTreeWidgetItem& item, bool openCasebookOnly) const;
    static bool IsDataRow(const QTreeWidgetItem* item);
    int RowCount() const;
    static int Number(const QTreeWidgetItem& item, Column column);

    QToolButton* m_btnView;
    QToolButton* m_btnSend;
    QToolButton* m_btnOpenJournal;
    QComboBox* m_sendFor;
    QLabel* m_sendForNameLabel;
    QComboBox* m_sendForName;
    QComboBox* m_journalSelect;
    QLabel* m_patientLabel;
    QComboBox* m_patientSelect;
    QLabel* m_createdByLabel;
    QComboBox* m_createdBy;
    QButtonGroup* m_order;
    QTreeWidget* m_list;
    QWidget* m_previewHolder;
    QWidget* m_previewFrame = nullptr;

    int m_shownSendFor = -1;
    QList<TModuleID> m_sendingModules;
    QHash<int, int> m_casebookAccess;   // JournalTypeID -> AccessType
    QHash<int, QString> m_patientNames; // of the rows seen, for the patient choice
    QHash<int, int> m_casebookCounts;   // JournalTypeID -> rows shown
    int m_casebookTotal = 0;
};

} // namespace qor
