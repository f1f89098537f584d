#pragma once

#include "ViewStates.h"

#include <QFrame>
#include <QPointer>
#include <QString>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qor {

class DataSet;
class TZVAttatchmentTree;
class TZVDataRowLinkList;
class TZVFrame;

// The links of one data row to other rows of the same patient, grouped by casebook, with Open,
// Paste and Delete. The owning edit frame sets the patient, mode and handlers, adds the row's
// stored links to the tree and walks them back with NextLink when it saves.
class TfrmAttatchments : public QFrame {
    Q_OBJECT

public:
    using TExecuteCommandHandler = std::function<void(QObject* sender, const QString& commandText)>;
    using TNotifyHandler = std::function<void(TfrmAttatchments& sender)>;

    // Casebook nodes show image 4 and row nodes image 5 of the common 16-pixel images.
    static constexpr int kCaseBookImage = 4;
    static constexpr int kRowImage = 5;

    explicit TfrmAttatchments(QWidget* owner = nullptr);
    ~TfrmAttatchments() override;

    // -1 until the first paste or until the owner sets it.
    int PatientID() const { return m_patientId; }
    void SetPatientID(int patientId) { m_patientId = patientId; }
    // Runs the opened rows' commands as the sender, and hears whether links can be pasted.
    TZVFrame* OwnerFrame() const;
    void SetOwnerFrame(TZVFrame* frame);
    // vsView allows neither pasting nor deleting.
    TViewState ViewState() const { return m_viewState; }
    void SetViewState(TViewState viewState) { m_viewState = viewState; }
    // No pasting; clicks tell the owner that links cannot be pasted.
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool value) { m_readOnly = value; }
    TZVAttatchmentTree& Tree() const { return *m_tree; }
    QPushButton* PasteButton() const { return m_btnPaste; }
    // The row preview shown in the tree's pop-up; nullptr while none is shown.
    QWidget* PreviewControl() const { return m_preview; }

    void SetOnExecuteCommand(TExecuteCommandHandler handler) { m_onExecuteCommand = std::move(handler); }
    // After links were pasted.
    void SetOnChange(TNotifyHandler handler) { m_onChange = std::move(handler); }
    // After a link was deleted.
    void SetOnDelete(TNotifyHandler handler) { m_onDelete = std::move(handler); }

    // Adds the links of the link clipboard or, when it is empty, the data rows of the exchange
    // document on the clipboard, of the frame's patient only. Without a patient the links give
    // it, the user choosing when they name several. Nothing while read-only or viewing.
    // Facade and clipboard errors pass out.
    void PasteLinks();
    // PasteLinks; an empty subject and text then take the clipboard's subject (cut to subjectSize)
    // and text.
    void PasteLinksWithText(QLineEdit& subject, int subjectSize, QPlainTextEdit& text);
    // A link to the whole casebook of the journal type, of the patient.
    void AddCasebookLink(int journalTypeId, int patientId);
    // The patient's own link (journal type 0), then one per link of the tree, of the patient; a
    // row's link with its module's name as caption.
    void AddPatientLinks(TZVDataRowLinkList& links, int patientId) const;
    // Replaces the rows of a stored link list with one per link of the tree: JournalTypeID and
    // DataRowID (null for a whole casebook); fillRow adds to each row before it is posted.
    void WriteLinkRows(DataSet& rows, const std::function<void(DataSet& row)>& fillRow = {}) const;
    void btnPasteClick() { PasteLinks(); }
    // Opens the selected link's row (a casebook node: the casebook) when its casebook may be read.
    void btnOpenClick();
    // Deletes the selected node and selects the node now at its index, or the last one.
    void btnDeleteClick();
    void UpdateButtons();
    // Forgets the patient and empties the tree.
    void Clear();
    void BeginUpdate();
    void EndUpdate();
    // Steps index (start at -1) to the next node standing for a link: a row node, or a casebook
    // node without rows. False past the last node.
    bool NextLink(int& index) const;

private:
    void BuildControls();
    QPushButton* AddButton(const QString& name, const QString& caption, int top);
    void AddLinks(const TZVDataRowLinkList& links);
    int ChoosePatient(const TZVDataRowLinkList& links) const;
    bool CanPaste() const;
    bool CanDelete() const;
    void TreeClick();
    void ShowPreview(int index);
    void FreePreview();

    int m_patientId = -1;
    QPointer<TZVFrame> m_ownerFrame;
    TViewState m_viewState = TViewState::vsNone;
    bool m_readOnly = false;
    TZVAttatchmentTree* m_tree = nullptr;
    QPushButton* m_btnOpen = nullptr;
    QPushButton* m_btnPaste = nullptr;
    QPushButton* m_btnDelete = nullptr;
    QPointer<QWidget> m_preview;
    TExecuteCommandHandler m_onExecuteCommand;
    TNotifyHandler m_onChange;
    TNotifyHandler m_onDelete;
};

// Brackets additions to the frame's tree; the update ends on every way out, a throw included.
class TAttatchmentsUpdate {
public:
    explicit TAttatchmentsUpdate(TfrmAttatchments& frame) : m_frame(frame) { m_frame.BeginUpdate(); }
    ~TAttatchmentsUpdate() { m_frame.EndUpdate(); }
    TAttatchmentsUpdate(const TAttatchmentsUpdate&) = delete;
    TAttatchmentsUpdate& operator=(const TAttatchmentsUpdate&) = delete;

private:
    TfrmAttatchments& m_frame;
};

} // namespace qor
