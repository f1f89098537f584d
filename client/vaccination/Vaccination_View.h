#pragma once

#include "ZVToolFrame.h"

class QToolButton;

namespace qor {

class TZVVaccinationData;
class TfrmDataRowPreViewRich;
class TfrmNotatInfo;

// The read-only view of one vaccination: its preview and the note strip, whose versions can be
// picked. Sign signs the version shown; Edit closes the view and opens the editor.
class TfrmVaccinationView : public TZVToolFrame {
    Q_OBJECT

public:
    explicit TfrmVaccinationView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // The newest version of the row the parameters name. Facade errors pass.
    void InitializeFrame() override;
    // The card of the version shown, through the print dialog.
    void Print() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;
    void DoWorkForChanged(const TZVParty* party) override;
    // The version shown is written again in the new styles.
    void DoStyleChanged(TModuleID moduleID) override;

private:
    TZVVaccinationData& Module() const;
    void ShowVersion(int version);
    void UpdateToolBar();
    void Sign();

    QToolButton* m_btnClose;
    QToolButton* m_btnSign;
    QToolButton* m_btnEdit;
    TfrmNotatInfo* m_strip;
    TfrmDataRowPreViewRich* m_preview;
    int m_dataRowId = -1;
    int m_version = -1;
};

} // namespace qor
