#pragma once

#include "ZVToolFrame.h"

class QToolButton;

namespace qor {

class TfrmDataRowPreViewRich;
class TfrmNotatInfo;
class TZVPrescData;

// "View prescription": one international prescription row, read-only in the version the note
// strip shows. Sign signs the version shown and closes; Edit closes the view and opens the
// editor; Print prints the card of the newest version.
class TfrmPrescView : public TZVToolFrame {
    Q_OBJECT

public:
    explicit TfrmPrescView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmPrescView() override;

    TfrmDataRowPreViewRich& Preview() const { return *m_preview; }
    TfrmNotatInfo& NoteStrip() const { return *m_noteStrip; }
    int DataRowID() const { return m_dataRowId; }
    int Version() const { return m_version; }

    // Shows the version (-1 the newest) of the frame's row. Facade errors pass out.
    void ShowRow(int version);
    void Sign();
    void Edit();

    void InitializeFrame() override;
    void Print() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

protected:
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleID) override;

private:
    TZVPrescData& Module() const;
    void UpdateToolBar();

    TfrmDataRowPreViewRich* m_preview;
    TfrmNotatInfo* m_noteStrip;
    QToolButton* m_btnSign;
    QToolButton* m_btnEdit;
    int m_dataRowId = 0;
    int m_version = -1;
};

// Installs the view as the international prescription module's view frame; true once done.
bool RegisterPrescViewFrames();

} // namespace qor
