#pragma once

#include "ThisEcSession.h"
#include "ZVSlideFrame.h"

#include <memory>

class QDateEdit;
class QMenu;

namespace qor {

class TZVOpenModuleCommand;
class TZVTreeList;

// "Claim basis overview": the economy module's claim bases created since a date, one row each,
// opened in the claim basis view; "New" opens a new basis there.
class TfrmEcClaimBasisOverView final : public TZVSlideFrame {
    Q_OBJECT

public:
    enum TColumn { colNumber = 0, colDate, colAgreement, colCreatedBy, colComment, colCount };

    TfrmEcClaimBasisOverView(IFrameDataServices& frameData, const TZVOpenModuleCommand& command, QWidget* owner = nullptr,
                             TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmEcClaimBasisOverView() override;

    // TZVFrame
    void InitializeFrame() override;
    void RefreshData() override;
    void Print() override {}
    bool IsSameCommand(const QString&) const override { return false; }
    QMenu* GetModuleMenu(QMenu* popup) override;
    void LoadLocalSettings(TRegItem&) override {}
    void SaveLocalSettings(TRegItem&) override {}

    TZVTreeList& List() const { return *m_list; }
    QDateEdit& FromDate() const { return *m_from; }

    // The list of the module's bases created on or after "From:".
    void LoadList();
    void NewClaimBasis();
    // Opens the focused basis; false without one.
    bool ViewClaimBasis();

protected:
    // TZVBusClient
    void DoDataRowChanged(TModuleID, int) override { LoadList(); }
    void DoDataRowSigned(TModuleID, int) override { LoadList(); }
    void DoDataRowAdded(TModuleID, int) override { LoadList(); }

private:
    QWidget* BuildOptions();
    QString Command(TModuleCommand kind, TViewState viewState, int trClaimBasisId) const;

    QString m_openCommand;
    std::unique_ptr<TThisEcSession> m_session;
    TZVTreeList* m_list;
    QDateEdit* m_from = nullptr;
    QMenu* m_popup;
};

bool RegisterEcClaimBasisOverView();

} // namespace qor
