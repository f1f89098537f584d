#pragma once

#include "ZVdaModule.h"

class QAction;
class QWidget;

namespace qor {

class TfrmPreViewRich;
class TZVOpenModuleCommand;

// The draft module: the user's journal entries of other modules that are still drafts, in
// "My work". It keeps no records: the frames read the Draft facade. One action, act0BViewDraft
// (the overview), in the tracking category and navigator group.
class TZVDraftData : public TZVdaModuleOf<TZVDraftData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miDraft;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextMyWork;
    static constexpr int kDraftImageIndex = 22;

    explicit TZVDraftData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    // The preview of the draft the command names: its header only (module image, "Draft", the
    // data date and the owner's initials); no frame when the draft is not among the user's.
    QWidget* CreateDraftPreview(QWidget* owner, const TZVOpenModuleCommand& command);
    // False when the draft is not listed for the user.
    bool ShowDraftPreview(TfrmPreViewRich& preview, int dataRowId);

private:
    QAction* m_viewDraft;
};

bool RegisterDraftModule();

} // namespace qor
