#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QTextBrowser;

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TZVplannerData;
struct PlannerTriple;

// The planner's previews of appointments and waiting-list entries, and the jump links they carry:
// "ViewItem:" and "FocusPlannerItem:" followed by an appointment id, numbered per rich view.
class TPlannerPreviews : public QObject {
    Q_OBJECT
public:
    // The modes a preview is asked in: the planner overview, the appointment editor and reception.
    static constexpr int kOverviewMode = 1;
    static constexpr int kViewMode = 2;
    static constexpr int kEditorMode = 5;

    explicit TPlannerPreviews(TZVplannerData& module);
    ~TPlannerPreviews() override;

    // The appointment (version -1: the current one) in the preview; its Items rows, nullptr when it
    // could not be read (the preview is then untouched).
    std::unique_ptr<DataSet> RenderAppointment(TfrmPreViewRich& preview, const QString& appointmentId, int version, int mode);
    // The waiting-list entry; its Entry rows, nullptr when it has none.
    std::unique_ptr<DataSet> RenderWaitingEntry(TfrmPreViewRich& preview, const QString& entryId, int version, bool patientLinks);
    // The view's links, made on the first call; released when the view goes or by ReleasePreviewLinks.
    QStringList& PreviewLinks(QTextBrowser& view);
    void ReleasePreviewLinks(TfrmPreViewRich& preview);
    // A new link of the view: its anchor.
    QString AddLink(QTextBrowser& view, const QString& linkText);
    // A clicked planner link of the view: the appointment view or the overview's plan item.
    void FollowLink(QTextBrowser& view, int linkNumber);

    // What a followed link asks of the module; set by tests.
    std::function<void(const QString& appointmentId)> OnViewItem;
    std::function<void(const QString& appointmentId)> OnFocusItem;

private:
    // Cleared, loading, with the view's link handlers.
    void StartLoad(TfrmPreViewRich& preview);
    void BindView(TfrmPreViewRich& preview);
    void RenderHeader(TfrmPreViewRich& preview, const DataSet& items, const PlannerTriple& triple);
    void RenderParticipants(TfrmPreViewRich& preview, DataSet& items);
    void RenderPatients(TfrmPreViewRich& preview, PlannerTriple& triple, const QString& prefix);
    void RenderTime(TfrmPreViewRich& preview, DataSet& items, const QString& appointmentId, int mode);
    // An appointment of a repeat series as its table shows it; a substitute stands for a linked
    // booking none of whose members is in the shown appointment's planner column.
    struct TSeriesMember {
        QString id;
        bool substitute = false;
    };
    // The series row's appointment, or the members of its linked booking in the planner column of
    // the shown appointment.
    QList<TSeriesMember> SeriesMembers(const DataSet& series, const QString& appointmentId);
    // Patient and attachment rows open casebooks and rows from "My work".
    bool LinksOpenCasebooks() const;
    // The journal rows the item links to, rendered by the party's modules.
    void AddAttachments(TfrmPreViewRich& preview, PlannerTriple& triple, bool asLinks);
    // A casebook link of the view's appointment: with "PatArrivedOnOpenCaseBook" its patients
    // are marked arrived first.
    void OpenCasebookLink(QTextBrowser& view, const QString& commandText);

    TZVplannerData& m_module;
    QHash<QTextBrowser*, QStringList> m_links;
    // The appointment each view shows.
    QHash<QTextBrowser*, QString> m_shown;
    QList<QPointer<QTextBrowser>> m_bound;
};

} // namespace qor
