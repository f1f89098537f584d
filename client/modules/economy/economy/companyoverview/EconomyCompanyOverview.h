#pragma once

#include "ThisEcSession.h"
#include "ZVSlideFrame.h"

#include <memory>

class QAction;
class QDateEdit;
class QMenu;
class QRadioButton;
class QToolButton;

namespace qor {

class TZVOpenModuleCommand;
class TZVTreeList;

// "Company list": the companies of an economy module with articles not invoiced up to a day, or
// with receipts or pending articles within a period, each opening its company invoice.
class TfrmEconomyCompanyOverview final : public TZVSlideFrame {
    Q_OBJECT

public:
    enum TColumn { colCompany, colAddressID, colCustNo, colHidden, colCount };

    TfrmEconomyCompanyOverview(IFrameDataServices& frameData, const TZVOpenModuleCommand& command, QWidget* owner = nullptr,
                               TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmEconomyCompanyOverview() override;

    // TZVFrame
    void InitializeFrame() override;
    void Print() override {}
    void RefreshData() override;
    QMenu* GetModuleMenu(QMenu*) override { return m_popup; }

    TZVTreeList& List() const { return *m_list; }
    QRadioButton& PeriodButton() const { return *m_period; }
    QDateEdit& UpToDate() const { return *m_upTo; }
    QDateEdit& FromDate() const { return *m_from; }
    QDateEdit& ToDate() const { return *m_to; }
    QToolButton& ViewButton() const { return *m_viewButton; }
    QAction& ViewAction() const { return *m_viewAction; }

    // The companies the radio buttons choose, under their group row.
    void LoadList();
    // Opens the company invoice of the focused company; false on the group row or without one.
    bool ViewCompanyInvoice();
    void UpdateButton();

protected:
    void DoDataRowChanged(TModuleID, int) override {}
    void DoDataRowSigned(TModuleID, int) override {}
    void DoDataRowAdded(TModuleID, int) override {}

private:
    bool Open();
    QWidget* BuildOptions();
    QString FocusedAddressID() const;

    QString m_openCommand;
    std::unique_ptr<TThisEcSession> m_session;
    TZVTreeList* m_list;
    QMenu* m_popup;
    QAction* m_viewAction = nullptr;
    QToolButton* m_viewButton = nullptr;
    QRadioButton* m_notInvoiced = nullptr;
    QRadioButton* m_period = nullptr;
    QDateEdit* m_upTo = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
};

bool RegisterEconomyCompanyOverview();

} // namespace qor
