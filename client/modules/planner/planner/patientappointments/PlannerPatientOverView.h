#pragma once

#include "FacadeSession.h"

#include <QFrame>
#include <QString>
#include <functional>
#include <memory>

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TZVCustomTreeList;
class TZVDivWorkSpaceColor;
class TZVPreViewSlide;
class TZVTreeListRow;
class TzvUnitsCache;
struct TzvSlotCode;

// What the patient appointments overview asks of the planner module and the session.
class IPlannerPatientOverViewHost {
public:
    virtual ~IPlannerPatientOverViewHost() = default;

    virtual FacadeSession Session() const = 0;
    // Nullptr for an unknown code.
    virtual const TzvSlotCode* FindCode(int codeId) = 0;
    virtual TzvUnitsCache& UnitsCache() = 0;
    virtual QString UserName(int userId) = 0;
    virtual QString UnitName(int unitId) = 0;
    // The text of a term (a waiting-list category); empty for an unknown one.
    virtual QString TermText(int termId) = 0;
    virtual void RenderAppointmentPreview(TfrmPreViewRich& preview, const QString& itemId, int mode, int version) = 0;
    virtual void RenderWaitingPreview(TfrmPreViewRich& preview, const QString& entryId, bool linksEnabled) = 0;
};

// The row a caller asks about: its item id, kind ("apointment" or "Waiting") and whether it is
// cancelled.
struct TItemInfo {
    QString ItemID;
    QString ItemKind;
    bool Cancelled = false;
};

// One patient's appointments and waiting-list entries, current ones and, with history, previous
// and deleted ones (read when their group is first expanded), with a preview below. Frames embed
// it, set the host and the patient and call Load.
class TPlannerPatientOverViewFrame : public QFrame {
    Q_OBJECT
public:
    static constexpr auto kAppointmentKind = "apointment";
    static constexpr auto kWaitingKind = "Waiting";

    explicit TPlannerPatientOverViewFrame(QWidget* owner = nullptr);
    ~TPlannerPatientOverViewFrame() override;

    void SetHost(IPlannerPatientOverViewHost* host) { m_host = host; }
    // The list's colours from the colour schema.
    void ApplyColors(const TZVDivWorkSpaceColor& colors);
    int PatientID() const { return m_patientId; }
    // A new patient or history option empties the list until the next Load.
    void SetPatientID(int patientId);
    void SetShowHistory(bool show);

    bool SortAscending = true;
    bool ShowCurrentUnitOnly = false;

    void SetPreviewVisible(bool visible);
    bool IsPreviewOpen() const;
    void SetPreviewOpen(bool open);
    void TogglePreview();

    // Always true.
    bool Load();
    // Loads again, keeping the focused item and the expanded history groups.
    bool Reload();
    void Clear();
    void UpdatePreview();
    // The preview rendered again in the shared styles.
    void ReformatPreview();
    TfrmPreViewRich* Preview() const { return m_preview; }

    // False and empty texts without a focused item row.
    bool GetSelectedInfo(TItemInfo& info) const;
    bool FindRowByID(const QString& itemId) const;
    // A focused, enabled row outside the deleted groups.
    bool CanEditSelected() const;
    // Deletes the focused item after the confirmation, then reloads.
    void DeleteSelected();

    TZVCustomTreeList* TreeList() const { return m_tree; }

    std::function<void(TPlannerPatientOverViewFrame*)> OnClick;
    std::function<void(TPlannerPatientOverViewFrame*)> OnDblClick;
    std::function<void(TPlannerPatientOverViewFrame*)> OnBeforeLoad;
    std::function<void(TPlannerPatientOverViewFrame*)> OnAfterLoad;
    std::function<void(QObject* sender, const QString& target)> OnPreviewLink;

private:
    enum Group {
        Current,
        CurrentAppointments,
        CurrentWaiting,
        Previous,
        PreviousAppointments,
        PreviousWaiting,
        Deleted,
        DeletedAppointments,
        DeletedWaiting,
        GroupCount
    };
    static constexpr quint8 kLoadPrevious = 4;
    static constexpr quint8 kLoadDeleted = 2;

    void SetUpColumns();
    void BuildGroupRows();
    TZVTreeListRow* AddGroupRow(TZVTreeListRow* parent, const QString& text, bool expanded);
    // Fill the group's rows when it has none yet, or always.
    void LoadAppointments(bool past, bool deleted, bool always);
    void LoadWaiting(bool past, bool deleted, bool always);
    void AddAppointmentRow(TZVTreeListRow& target, const DataSet& row);
    void AddWaitingRow(TZVTreeListRow& target, const DataSet& row, bool booked);
    void DeleteChildren(TZVTreeListRow* row);
    void Expanding(TZVTreeListRow& row);
    TZVTreeListRow* FocusedRow() const;
    bool IsUnder(const TZVTreeListRow* row, Group group) const;

    TZVCustomTreeList* m_tree;
    TZVPreViewSlide* m_slide;
    TfrmPreViewRich* m_preview;
    IPlannerPatientOverViewHost* m_host = nullptr;
    int m_patientId = -1;
    bool m_showHistory = false;
    TZVTreeListRow* m_groups[GroupCount] = {};
    quint8 m_pendingHistory = 0;
    QColor m_highlightColor = Qt::red;
    QColor m_groupColor;
    QColor m_groupTextColor;
};

} // namespace qor
