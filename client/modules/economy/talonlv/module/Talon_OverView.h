#pragma once

#include "ZVSlideFrame.h"

class QToolButton;

namespace qor {

class TfrmPreViewRich;
class TZVTreeList;
class TZVTreeListRow;

// "Talon": the patient's talons at the session's unit under "Open" (no end date), "Closed" and
// "Sent" (reported), with the selected talon's preview. New, Edit and View open the editor and the
// view; Delete removes the marked talons, else the selected one, after asking.
class TfrmTalonOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    enum TColumn {
        colDate,
        colInit,
        colVersion,
        colJournalTypeID,
        colTalonID,
        colOwnedBy,
        colStartDate,
        colEndDate,
        colDiagnosis,
        colComment,
        kColumnCount
    };
    // The group rows' ids.
    static constexpr int kOpenGroup = 10001;
    static constexpr int kClosedGroup = 10002;
    static constexpr int kSentGroup = 10003;

    explicit TfrmTalonOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmTalonOverView() override;

    void InitializeFrame() override;
    void RefreshData() override;

    TZVTreeList& List() const { return *m_list; }
    TfrmPreViewRich& Preview() const { return *m_preview; }
    // The selected talon; empty for none or a group row.
    QString SelectedTalonID() const;

    void NewTalon();
    void EditTalon();
    void ViewTalon();
    void DeleteTalons();

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleID) override;

private:
    void SetupColumns();
    void LoadTalons();
    void AddTalonRow(TZVTreeListRow& group, const class DataSet& rows);
    void Reload();
    void ShowPreview();
    void UpdateButtons();
    const TZVTreeListRow* SelectedRow() const;
    QStringList MarkedTalonIDs() const;
    void RunTalonCommand(TModuleCommand kind, TViewState viewState, const QList<std::pair<QString, QString>>& params);
    void RemoveTalons(const QStringList& talonIds);

    TZVTreeList* m_list;
    TfrmPreViewRich* m_preview;
};

} // namespace qor
