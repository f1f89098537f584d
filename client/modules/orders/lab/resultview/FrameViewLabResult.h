#pragma once

#include "FacadeOp.h"
#include "LabResultAttachments.h"

#include <QDateTime>
#include <QFrame>

class QScrollArea;
class QUrl;

namespace qor {

class TfrmDataRowPreViewRich;
class TZVParty;

// One lab result, or one stored version of it, as a read-only document: the laboratory,
// priority and status, each sample with its analyses, the text and picture attachments the user
// expands and collapses in place, the comments, medication, referrer and copy-to receivers. The
// owner sets the party, row and version, parents it into a scroll area and calls Load(true); it
// stays hidden until a result has been rendered.
class TViewResult : public QFrame {
    Q_OBJECT

public:
    static constexpr int kPreviewWidth = 600;
    static constexpr int kMinimumWidth = 350;
    static constexpr int kScrollStep = 15;

    explicit TViewResult(QWidget* owner = nullptr);
    ~TViewResult() override;

    void SetParty(TZVParty* party) { m_party = party; }
    void SetDataRowID(int dataRowId) { m_dataRowId = dataRowId; }
    // -1: the current version.
    void SetVersion(int version) { m_version = version; }

    // With reload the result is read again and every attachment expanded; without, the held
    // result is rendered again. Facade errors pass.
    void Load(bool reload);
    // Prints the rendered document with the printout "Lab_ResultCard1".
    void Print(bool directPrint);
    // Turns the attachment of the link's tag and renders again where the scroll area stood.
    void ToggleAttachment(int attaId);

    int ShownVersion() const { return m_shownVersion; }
    QDateTime DataDate() const { return m_dataDate; }
    // 0 without an order; -1 before the first load.
    int OrderDataRowId() const { return m_orderDataRowId; }
    TfrmDataRowPreViewRich& Preview() const { return *m_preview; }
    const TLabResultAttachments& Attachments() const { return m_attachments; }
    // The result row as last loaded; nullptr before the first load.
    const DataSet* ResultRow() const { return m_result.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Render();
    void RenderRows();
    void RenderGroup(DataSet& group, DataSet& lines);
    QScrollArea* ScrollBox() const;
    void ScrollBy(int dx, int dy);
    void OnAnchor(const QUrl& url);

    TZVParty* m_party = nullptr;
    int m_dataRowId = -1;
    int m_version = -1;
    int m_shownVersion = -1;
    QDateTime m_dataDate;
    int m_orderDataRowId = -1;
    TfrmDataRowPreViewRich* m_preview;
    FacadeDataSet m_result;
    FacadeDataSet m_groups;
    FacadeDataSet m_lines;
    FacadeDataSet m_labAddress;
    FacadeDataSet m_medication;
    FacadeDataSet m_copyTo;
    TLabResultAttachments m_attachments;
    QPoint m_dragStart;
    bool m_dragging = false;
};

} // namespace qor
