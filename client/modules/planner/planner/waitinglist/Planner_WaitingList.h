#pragma once

#include "ZVSlideFrame.h"

#include <QMap>
#include <memory>

class QCheckBox;
class QComboBox;
class QToolButton;

class QMimeData;

namespace qor {

class DataSet;
class IWaitingListHost;
class TfrmPreViewRich;
class TZVSortList;
class TZVTreeList;
class TZVTreeListRow;

// "Waiting list": the entries of one waiting list of the unit under "Current - ready to be
// called/booked" and "Future", filtered by category and priority, with or without the called
// ones, sorted by the fields of the sort list; New, Edit, View, Book, Call, Delete, Open casebook,
// Print and Copy act on the focused (or checked) entries.
class TfrmplannerWaitingList : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 116008;
    static constexpr int kCurrentGroup = 10001;
    static constexpr int kFutureGroup = 10002;
    enum TColumn {
        colDescription,
        colAttachment,
        colCategory,
        colPriority,
        colWaited,
        colBookFrom,
        colCalled,
        colBookBefore,
        colLeft,
        colVersion,
        colEntryID,
        colPatientCount,
        kColumnCount
    };

    explicit TfrmplannerWaitingList(IWaitingListHost& host, QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmplannerWaitingList() override;

    void InitializeFrame() override;
    void Print() override;
    void RefreshData() override;
    QString GetSettingsPrefix() const override { return QStringLiteral("UsWait_Ov"); }
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;
    void LoadLocalSettings(TRegItem& item) override;
    void SaveLocalSettings(TRegItem& item) override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;
    QString FillModuleMessage(ModuleDataExchange::TXMLQorModuleDataExchange& document) override;
    void CopyRows() override;
    // What dragging the focused entry onto a planner grid carries: its id, the shown list, the
    // planner as the source module and the entry's exchange document; nullptr without an entry.
    QMimeData* EntryDragData();
    bool CanCopy(bool& decided) override;
    bool CanPaste(bool& decided) override;
    int PasteDataRows(const ModuleDataExchange::TXMLQorDataRowTypeList& rows) override;
    void TogglePreview() override;
    bool IsSameCommand(const QString& paramCommand) const override;
    void CreateEvents() override;

    TZVTreeList* List() const { return m_list; }
    TZVSortList* SortList() const { return m_sortList; }
    int ShownListID() const { return m_shownListId; }
    // The entry id of the focused row; empty for none or a group row.
    QString SelectedEntryID() const;
    // Hands a posted bus string to the list; acted on when it is about the shown list.
    void HandleWaitingBusString(const QString& text);
    // Every action that changes the list runs this: now when idle.
    void ReloadWhenIdle();

    void NewEntry();
    void EditEntry();
    void ViewEntry();
    void BookEntry();
    void CallEntry();
    void DeleteEntries();
    void OpenCasebook();

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoModuleNotify(int value) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleId) override;

private:
    QWidget* BuildOptions();
    void SetupColumns();
    int SelectWaitingList(int listId);
    void FillCategoryChoice(int listId);
    void ChooseWaitingList(int index);
    bool LoadEntries();
    void AddEntryRow(TZVTreeListRow& group);
    void RememberGroupStates();
    void RestoreGroupStates();
    void UpdateButtons();
    void ShowEntryPreview();
    void FocusEntry(const QString& entryId);
    void RunDoubleClickAction();
    void RunWaitingCommand(TModuleCommand kind, TViewState viewState, const QString& entryId);
    QList<const TZVTreeListRow*> CheckedEntryRows() const;
    QString Cell(const TZVTreeListRow* row, int column) const;
    const TZVTreeListRow* FocusedEntryRow() const;
    ModuleDataExchange::TXMLQorModuleDataExchange EntryExchangeDocument();
    void ForgetCachedEntries();
    void RemoveCachedEntry(const QString& entryId, bool& found);
    int CommandListId(const QString& paramText) const;

    IWaitingListHost& m_host;
    TZVTreeList* m_list;
    TfrmPreViewRich* m_preview;
    TZVSortList* m_sortList;
    QComboBox* m_cmbWaitinglist;
    QCheckBox* m_chCalled;
    QComboBox* m_cmbCategory;
    QComboBox* m_cmbPriority;
    QToolButton* m_btnNew;
    QToolButton* m_btnEdit;
    QToolButton* m_btnView;
    QToolButton* m_btnBook;
    QToolButton* m_btnCall;
    QToolButton* m_btnDelete;
    QToolButton* m_btnOpenJournal;
    int m_shownListId = 0;
    int m_startListId = 0;
    int m_defaultListId = 0;
    std::optional<int> m_savedCategory;
    std::unique_ptr<DataSet> m_entries;
    QString m_previewEntryId;
    QMap<QString, int> m_groupStates;
};

} // namespace qor
