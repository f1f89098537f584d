#pragma once

#include "FacadeOp.h"
#include "ThisEcSession.h"
#include "ZVSlideFrame.h"

#include <memory>

class QDateEdit;
class QMenu;

namespace qor {

class TZVOpenModuleCommand;
class TZVTreeList;

// "Period summation overview": an economy module's summations of one type made since a day, those
// of a single cash register only when the register is at the user's unit; a summation opens in
// "PeriodSummationView".
class TfrmEcPeriodSummationOverView final : public TZVSlideFrame {
    Q_OBJECT

public:
    enum TColumn { pscID = 0, pscDate, pscCreatedBy, pscCashRegisters, pscComment, pscCount };

    TfrmEcPeriodSummationOverView(IFrameDataServices& frameData, const TZVOpenModuleCommand& command, QWidget* owner = nullptr,
                                  TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmEcPeriodSummationOverView() override;

    // TZVFrame
    void InitializeFrame() override;
    void Print() override {}
    void RefreshData() override;
    bool IsSameCommand(const QString&) const override { return false; }
    QMenu* GetModuleMenu(QMenu*) override { return m_popup; }
    void LoadLocalSettings(TRegItem&) override {}
    void SaveLocalSettings(TRegItem&) override {}

    TZVTreeList& List() const { return *m_list; }
    QDateEdit& FromDate() const { return *m_from; }
    const TEcSummationType& SummationType() const { return m_type; }

    void LoadSummationList();
    // Opens "PeriodSummationNew" for the module and type.
    void NewSummation();
    // Opens the focused summation; false without one.
    bool ViewSummation();

protected:
    void DoDataRowChanged(TModuleID, int) override { RefreshData(); }
    void DoDataRowSigned(TModuleID, int) override { RefreshData(); }
    void DoDataRowAdded(TModuleID, int) override { RefreshData(); }
    void DoWorkForChanged(const TZVParty*) override {}

private:
    void FillSummationRows();
    bool Open();
    QWidget* BuildPeriod();
    void SetUpColumns();
    QString CashRegisterText(int ecCashRegId) const;

    QString m_openCommand;
    std::unique_ptr<TThisEcSession> m_session;
    TEcSummationType m_type;
    FacadeDataSet m_cashRegisters;
    FacadeDataSet m_unitCashRegisters;
    TZVTreeList* m_list;
    QDateEdit* m_from = nullptr;
    QMenu* m_popup;
};

bool RegisterEcPeriodSummationOverView();

} // namespace qor
