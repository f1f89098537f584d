#pragma once

#include "ZVToolFrame.h"

class QToolButton;

namespace qor {

class TZVMeasurementData;
class TfrmDataRowPreViewRich;
class TfrmNotatInfo;

// One measurement read-only (vsView only), any of its versions: "Si&gn" signs the version shown,
// "&Edit" replaces the view by the editor of the row, "T&imeserie" opens the time series of its
// item terms, Print prints the version shown as a card.
class TfrmMeasurementView : public TZVToolFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 13004;

    explicit TfrmMeasurementView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Facade errors pass.
    void InitializeFrame() override;
    void Print() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;
    void DoWorkForChanged(const TZVParty* party) override;
    // The version shown is written again in the new styles.
    void DoStyleChanged(TModuleID moduleID) override;

    TfrmDataRowPreViewRich& Preview() const { return *m_preview; }
    int VersionShown() const { return m_version; }

protected:
    // A click on the strip or the work space focuses the frame.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TZVMeasurementData& Module() const;
    // Only a vsView command shows its row, the newest version.
    void LoadFromParams(const QString& paramText);
    void ShowVersion(int version);
    void UpdateToolBar();
    void Sign();
    void OpenTimeSerie();

    QToolButton* m_btnClose;
    QToolButton* m_btnSign;
    QToolButton* m_btnEdit;
    QToolButton* m_btnTimeserie;
    TfrmNotatInfo* m_strip;
    TfrmDataRowPreViewRich* m_preview;
    TViewState m_viewState = TViewState::vsNone;
    int m_dataRowId = -1;
    int m_version = 0;
};

// Installs the view as the module's mcView frame; called at start.
bool RegisterMeasurementView();

} // namespace qor
