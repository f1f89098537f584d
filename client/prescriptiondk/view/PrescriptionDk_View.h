#pragma once

#include "ZVToolFrame.h"

class QToolButton;

namespace qor {

class TfrmDataRowPreViewRich;
class TfrmNotatInfo;
class TZVPrescriptionDkData;

// "View Prescription": one Danish prescription row with its dosage history and the forms made
// from it, or one prescription form with its drugs, read-only in the version the note strip shows.
// Sign signs the version shown and closes; Edit closes the view and opens the editor.
class TfrmPrescriptionDkView : public TZVToolFrame {
    Q_OBJECT

public:
    explicit TfrmPrescriptionDkView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmPrescriptionDkView() override;

    TfrmDataRowPreViewRich& Preview() const { return *m_preview; }
    TfrmNotatInfo& NoteStrip() const { return *m_noteStrip; }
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
    void DoStyleChanged(TModuleID moduleID) override;

private:
    TZVPrescriptionDkData& Module() const;
    // The rows of a prescription: its preview rows, an empty row, the dosage history and forms.
    std::unique_ptr<DataSet> ShowPrescription(int version);
    void UpdateToolBar();

    TfrmDataRowPreViewRich* m_preview;
    TfrmNotatInfo* m_noteStrip;
    QToolButton* m_btnSign;
    QToolButton* m_btnEdit;
    int m_dataRowId = 0;
    int m_version = -1;
};

// Installs the view as the module's mcView frame; true.
bool RegisterPrescriptionDkViewFrames();

} // namespace qor
