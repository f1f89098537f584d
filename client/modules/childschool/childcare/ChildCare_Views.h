#pragma once

#include "ChildCareKinds.h"
#include "ZVToolFrame.h"

#include <memory>

class QToolButton;

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TfrmVersionInfo;

// A child care record shown read-only as its preview, any of its versions picked in the version
// strip; "&Edit" (the newest version of a row not deleted) closes the view and opens the editor.
class TfrmChildCareViewBase : public TZVToolFrame {
    Q_OBJECT

public:
    TfrmChildCareViewBase(TChildCareKind kind, const QString& caption, QWidget* owner, TZVBusDispatcher& bus);
    ~TfrmChildCareViewBase() override;

    const QString& ItemGUID() const { return m_itemGuid; }
    TfrmPreViewRich& Preview() const { return *m_preview; }
    TfrmVersionInfo& VersionPicker() const { return *m_versionInfo; }
    QToolButton& EditButton() const { return *m_btnEdit; }

    // Renders that version (-1 the newest) and hands its row to the version strip.
    void ShowVersion(int version);
    void OpenEditor();

    // TZVFrame
    void InitializeFrame() override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleID) override;

protected:
    TChildCareKind Kind() const { return m_kind; }
    int ShownVersion() const;

private:
    void UpdateToolBar();

    TChildCareKind m_kind;
    QString m_itemGuid;
    int m_pickedVersion = -1;
    std::unique_ptr<DataSet> m_versions;
    QToolButton* m_btnEdit;
    TfrmPreViewRich* m_preview;
    TfrmVersionInfo* m_versionInfo;
};

// The view of a centre registration; printing gives its card.
class TfrmChildCareView : public TfrmChildCareViewBase {
    Q_OBJECT

public:
    explicit TfrmChildCareView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    void Print() override;
};

class TfrmChildCareAdmitView : public TfrmChildCareViewBase {
    Q_OBJECT

public:
    explicit TfrmChildCareAdmitView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    void Print() override {}
};

class TfrmChildCareCareView : public TfrmChildCareViewBase {
    Q_OBJECT

public:
    explicit TfrmChildCareCareView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    void Print() override {}
};

} // namespace qor
