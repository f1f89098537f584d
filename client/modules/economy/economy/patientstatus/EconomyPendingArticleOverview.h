#pragma once

#include "ZVSlideFrame.h"

#include <memory>

class QMenu;
class QToolButton;

namespace qor {

class IFrameDataServices;
class TThisEcSession;
class TZVOpenModuleCommand;
class TZVTreeList;

// "Patients having pending articles": the patients of one economy module with article lines
// registered but not paid, opening the cash register view for the chosen one. Made for the
// economy module's frame name "PendingArticle" (parameters EcModuleID and EcModuleName, both
// optional: without them the user chooses the module).
class TfrmEconomyPendingArticleOverview final : public TZVSlideFrame {
    Q_OBJECT

public:
    enum TColumn { colCodeNumber, colName, colCount, colPatientID, colFiller, kColumnCount };

    TfrmEconomyPendingArticleOverview(IFrameDataServices& frameData, const TZVOpenModuleCommand& command,
                                      QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmEconomyPendingArticleOverview() override;

    // TZVFrame
    void InitializeFrame() override;
    void RefreshData() override;
    QMenu* GetModuleMenu(QMenu* popup) override;

    // Opens the cash register view for the focused patient; the cash register is chosen at the
    // first time and kept. Nothing on the heading row or when no cash register is chosen.
    void GotoCashRegister();

    TThisEcSession& Session() const { return *m_session; }
    TZVTreeList& TreeList() const { return *m_list; }
    QMenu& PopupMenu() const { return *m_popup; }

private:
    void SetupColumns();
    // The module's patients with pending lines under their heading; facade errors pass out.
    void LoadList();
    void UpdateCaption();

    std::unique_ptr<TThisEcSession> m_session;
    QString m_commandText;
    TZVTreeList* m_list;
    QMenu* m_popup;
};

bool RegisterEcPatientStatusViews();

} // namespace qor
