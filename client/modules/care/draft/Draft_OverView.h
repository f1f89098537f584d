#pragma once

#include "EntryWorklist.h"

namespace qor {

// "Draft": the unit's journal entries of other modules that are still drafts of the user, to
// find, view and finish them in their casebooks. The casebook types and their numbers are
// counted once, at the first load.
class TfrmDraftOverView : public TEntryWorklistFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 129001;

    explicit TfrmDraftOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

protected:
    std::unique_ptr<DataSet> FetchAccess() override;
    std::unique_ptr<DataSet> FetchEntries() override;
    bool BeginsRebuild() override;

    // Changed and deleted rows reload only when listed; any other message reloads.
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;
};

} // namespace qor
