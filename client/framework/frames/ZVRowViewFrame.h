#pragma once

#include "ZVToolFrame.h"

#include <memory>

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;
class TfrmNotatInfo;

// The read-only view of one journal row: its preview on the paper and the note strip
// "frmNotatInfo1" below, whose versions the user picks; "Close", "Si&gn" (tag 4: signs the version
// shown, announces it and closes) and "&Edit" (tag 2: the editor of the row in the view's place),
// enabled by the party's note tool-bar rule. Copy Link offers the row while its newest version
// shows. A module's view says how its rows are previewed and signed.
class TZVRowViewFrame : public TZVToolFrame {
    Q_OBJECT

public:
    int DataRowID() const { return m_dataRowID; }
    // The version shown; 0 before a row is shown.
    int Version() const { return m_version; }
    TfrmNotatInfo& Strip() const { return *m_strip; }
    TfrmDataRowPreViewRich& Preview() const { return *m_preview; }

    // Binds the strip to the party; a frame that ShowsRowOfParams then shows the newest version of
    // the row its parameters name (vsView only). Facade errors pass.
    void InitializeFrame() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;
    void DoWorkForChanged(const TZVParty* party) override;
    // A frame that ShowsRowOfParams writes the version shown again in the new styles.
    void DoStyleChanged(TModuleID moduleID) override;

protected:
    TZVRowViewFrame(QWidget* owner, TZVBusDispatcher& bus, TModuleID moduleId, const QString& caption, int helpContext);

    // Fills the preview with that version of the row (-1 the newest); the row shown, empty when
    // there is none.
    virtual std::unique_ptr<DataSet> FillPreview(int dataRowID, int version) = 0;
    virtual void SignVersion(int dataRowID, int version) = 0;
    // The command that replaces the view by the row's editor.
    virtual QString EditCommand() const;
    // Whether the base shows the row of the parameters and redraws it on a style change; false
    // for views that show their rows themselves.
    virtual bool ShowsRowOfParams() const { return false; }

    // The newest version of the row with the strip in view mode.
    void ShowRow(int dataRowID);
    void LoadVersion(int dataRowID, int version);
    void UpdateToolBar();

private:
    void SignShownVersion();

    TfrmNotatInfo* m_strip;
    TfrmDataRowPreViewRich* m_preview;
    int m_dataRowID = 0;
    int m_version = 0;
};

} // namespace qor
