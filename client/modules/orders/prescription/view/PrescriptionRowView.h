#pragma once

#include "ZVToolFrame.h"

#include <memory>

class QToolButton;

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;
class TfrmNotatInfo;

// What the prescription views of the editions share: a read-only rich preview of one data row
// of the module, with the note strip below it showing the version; "Close", "Si&gn" (signs the
// version shown and closes) and "&Edit" (closes the view and opens the editor in its place).
class TfrmPrescriptionRowView : public TZVToolFrame {
    Q_OBJECT

public:
    TfrmPrescriptionRowView(QWidget* owner, TZVBusDispatcher& bus, TModuleID moduleId, int helpContext, const QString& stripName);
    ~TfrmPrescriptionRowView() override;

    TfrmDataRowPreViewRich& Preview() const { return *m_preview; }
    TfrmNotatInfo& NoteStrip() const { return *m_noteStrip; }
    int DataRowID() const { return m_dataRowId; }
    int Version() const { return m_version; }

    // Shows the version (-1 the newest) of the frame's row. Facade errors pass out.
    void ShowRow(int version);
    void Sign();
    void Edit();

    // Reads the row from the command; shows it for vsView only.
    void InitializeFrame() override;
    void Print() override {}
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

protected:
    // The preview's rows of the version (between its BeginLoad and EndLoad); the row shown.
    virtual std::unique_ptr<DataSet> RenderRow(int version) = 0;
    virtual void SignVersion(int dataRowId, int version) = 0;
    // Runs once the frame has its party, before the first row shows.
    virtual void PrepareFirstRow() {}
    // Runs after a row is shown, before the tool bar follows it.
    virtual void RowShown() {}

    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleID) override;

private:
    void UpdateToolBar();

    TModuleID m_moduleId;
    TfrmDataRowPreViewRich* m_preview;
    TfrmNotatInfo* m_noteStrip;
    QToolButton* m_btnSign;
    QToolButton* m_btnEdit;
    int m_dataRowId = 0;
    int m_version = -1;
};

} // namespace qor
