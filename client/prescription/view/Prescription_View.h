#pragma once

#include "ZVToolFrame.h"

class QLabel;
class QToolButton;

namespace qor {

class TfrmDataRowPreViewRich;
class TfrmNotatInfo;
class TZVPrescriptionData;

// "View Prescription": one medication row with its dosage history and the prescription forms
// written for it, or one prescription form with its drug lines, read-only in the version the note
// strip shows. Sign signs the version shown and closes; Edit closes the view and opens the editor.
class TfrmPrescriptionView : public TZVToolFrame {
    Q_OBJECT

public:
    explicit TfrmPrescriptionView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmPrescriptionView() override;

    TfrmDataRowPreViewRich& Preview() const { return *m_preview; }
    TfrmNotatInfo& NoteStrip() const { return *m_noteStrip; }
    QLabel& ApoDosPanel() const { return *m_apoDos; }
    int DataRowID() const { return m_dataRowId; }
    int Version() const { return m_version; }

    // Shows the version (-1 the newest) of the frame's row. Facade errors pass out.
    void ShowRow(int version);
    void Sign();
    void Edit();

    void InitializeFrame() override;
    void Print() override {}
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

protected:
    void DoWorkForChanged(const TZVParty* party) override;
    void DoModuleNotify(int value) override;
    void DoStyleChanged(TModuleID moduleID) override;

private:
    TZVPrescriptionData& Module() const;
    void UpdateToolBar();

    TfrmDataRowPreViewRich* m_preview;
    TfrmNotatInfo* m_noteStrip;
    QLabel* m_apoDos;
    QToolButton* m_btnSign;
    QToolButton* m_btnEdit;
    int m_dataRowId = 0;
    int m_version = -1;
};

} // namespace qor
