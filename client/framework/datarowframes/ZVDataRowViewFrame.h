#pragma once

#include "ZVToolFrame.h"

class QToolButton;

namespace qor {

class DataSet;
class IDataRowFrameModule;
class TfrmDataRowPreViewRich;
class TfrmNotatInfo;

// One journal row of a module read-only: its preview and the note strip in view mode, its
// newest version or the one picked in the strip. "Si&gn" signs the version shown and closes,
// "&Edit" replaces the frame by the module's editor of the row, Print prints the version shown
// as the module's card; Copy Link is offered while the newest version is shown. The parameters
// are the view state and the DataRowID; only vsView shows a row. A click on the strip, the paper
// or the work space focuses the frame.
class TZVDataRowViewFrame : public TZVToolFrame {
    Q_OBJECT

public:
    TZVDataRowViewFrame(QWidget* owner, TModuleID moduleId, const QString& caption, TZVBusDispatcher& bus = ApplicationBus());

    void InitializeFrame() override;
    void Print() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

    TfrmDataRowPreViewRich* Preview() const { return m_preview; }
    TfrmNotatInfo* Strip() const { return m_strip; }
    int VersionShown() const { return m_version; }

protected:
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleID) override;
    // After a version was shown; nothing in the base.
    virtual void RowShown() {}
    // The rows only the view shows, written after the module's preview rows; none in the base.
    virtual void AddViewRows(TfrmDataRowPreViewRich&, const DataSet&) {}

private:
    IDataRowFrameModule& Module() const;
    void ShowVersion(int version);
    void UpdateButtons();
    void btnSignClick();
    void btnEditClick();

    int m_dataRowID = -1;
    int m_version = 0;
    TfrmDataRowPreViewRich* m_preview;
    TfrmNotatInfo* m_strip;
    QToolButton* m_btnSign;
    QToolButton* m_btnEdit;
};

} // namespace qor
