#pragma once

#include "ZVToolFrame.h"

#include <memory>

class QToolButton;

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TfrmVersionInfo;
class TZVParamList;

// The read-only view of one record kept as whole versions under a GUID (the parameter "IPGUID"):
// the preview of the version picked in the version panel "frmVersionInfo1" below the paper,
// "Close" and "&Edit" (tag 2: closes the view and opens the record's editor in its place, the
// GUID in the edit parameter), enabled by the party's frame tool-bar rule while the newest version
// of a record that is not deleted is shown. A click on the paper, the work space or the version
// panel focuses the frame. A derived view says how a version is previewed and lists the versions.
class TZVVersionViewFrame : public TZVToolFrame {
    Q_OBJECT

public:
    ~TZVVersionViewFrame() override;

    TfrmPreViewRich& Preview() const { return *m_preview; }
    TfrmVersionInfo& VersionInfo() const { return *m_versionInfo; }
    QToolButton& EditButton() const { return *m_btnEdit; }
    const QString& RecordGuid() const { return m_guid; }
    // Shows that version (-1 the newest) and updates the tool bar.
    void ShowVersion(int version);

    // Binds the version panel to the party and reads the parameters; in vsView shows the newest
    // version. Facade errors pass.
    void InitializeFrame() override;
    void DoWorkForChanged(const TZVParty* party) override;

protected:
    TZVVersionViewFrame(QWidget* owner, TZVBusDispatcher& bus, TModuleID moduleId, const QString& caption, int helpContext,
                        const QString& editGuidParam);

    // Takes what else the view reads from its parameters; the GUID is read before.
    virtual void ReadParams(const TZVParamList& params);
    // Fills the preview with that version (-1 the newest); the version's main row.
    virtual std::unique_ptr<DataSet> FillPreview(int version) = 0;
    // The record's versions for the version panel.
    virtual std::unique_ptr<DataSet> FetchVersions() = 0;

private:
    void UpdateViewToolBar();
    void OpenEditor();

    QToolButton* m_btnEdit;
    TfrmPreViewRich* m_preview;
    TfrmVersionInfo* m_versionInfo;
    std::unique_ptr<DataSet> m_versions;
    QString m_editGuidParam;
    QString m_guid;
};

} // namespace qor
