#pragma once

#include "ZVToolFrame.h"

#include <memory>

class QToolButton;

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;
class TfrmNotatInfo;

// One journal row of a module read-only (vsView): its newest version or the one picked in the
// note strip as the module's preview; "Si&gn" (tag 4) signs the version shown and closes the
// frame, "&Edit" (tag 2) replaces the frame by the module's editor of the row; both follow the
// party's note tool-bar rule. The module's part: filling the preview, signing, printing.
class TZVRowViewFrame : public TZVToolFrame {
    Q_OBJECT

public:
    // The caption and the module whose row is shown.
    TZVRowViewFrame(QWidget* owner, TModuleID moduleId, const QString& caption, TZVBusDispatcher& bus);
    ~TZVRowViewFrame() override;

    TfrmDataRowPreViewRich& Preview() const { return *m_preview; }
    int DataRowID() const { return m_dataRowId; }
    int Version() const { return m_version; }

    // The row's newest version for vsView. Facade errors pass.
    void InitializeFrame() override;
    // The version shown.
    void Print() override;
    // One link: the row and casebook type the strip shows.
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;
    void DoWorkForChanged(const TZVParty* party) override;
    // The version shown is written again in the new styles.
    void DoStyleChanged(TModuleID moduleID) override;

protected:
    // Fills the preview with the version (-1 the newest) and answers its row; empty for none.
    virtual std::unique_ptr<DataSet> FillPreview(TfrmDataRowPreViewRich& preview, int dataRowID, int version) = 0;
    // Signs that version as the session's user.
    virtual void SignVersion(int dataRowID, int version) = 0;
    virtual void PrintVersion(int dataRowID, int version) = 0;

private:
    void ShowVersion(int version);
    void UpdateToolBar();
    void Sign();

    QToolButton* m_btnClose;
    QToolButton* m_btnSign;
    QToolButton* m_btnEdit;
    TfrmNotatInfo* m_strip;
    TfrmDataRowPreViewRich* m_preview;
    int m_dataRowId = -1;
    int m_version = 0;
};

} // namespace qor
