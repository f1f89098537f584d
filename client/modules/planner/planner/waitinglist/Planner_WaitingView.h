#pragma once

#include "ZVToolFrame.h"

#include <memory>

class QToolButton;

namespace qor {

class DataSet;
class IWaitingListHost;
class TfrmPreViewRich;
class TfrmVersionInfo;

// "View place on waitinglist": one waiting-list entry, named by the command's "TmWaitingID",
// read-only as the planner's previews render it, with its earlier versions; Edit, Book and Call
// act on the newest version of an entry that is not deleted.
class TfrmPlannerWaitingView : public TZVToolFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 116014;

    explicit TfrmPlannerWaitingView(IWaitingListHost& host, QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmPlannerWaitingView() override;

    void InitializeFrame() override;
    // The entry's card.
    void Print() override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleId) override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

    const QString& EntryID() const { return m_entryId; }
    TfrmPreViewRich& Preview() const { return *m_preview; }
    TfrmVersionInfo& VersionBar() const { return *m_versionBar; }
    void ShowVersion(int version);
    void EditEntry();
    void BookEntry();
    void CallEntry();

private:
    void Render(int version);
    void UpdateViewButtons();
    const DataSet* Versions();

    IWaitingListHost& m_host;
    TfrmPreViewRich* m_preview;
    TfrmVersionInfo* m_versionBar;
    QToolButton* m_btnEdit;
    QToolButton* m_btnBook;
    QToolButton* m_btnCall;
    QString m_entryId;
    QString m_listIdText;
    std::unique_ptr<DataSet> m_entry;
    std::unique_ptr<DataSet> m_versions;
    bool m_called = false;
};

} // namespace qor
