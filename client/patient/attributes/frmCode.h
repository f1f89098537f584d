#pragma once

#include "PatientAttributesXML.h"
#include "ZVEditPropertyFrame.h"
#include "ZvTerm.h"

#include <QPointer>
#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>
#include <memory>

class QTableWidget;

namespace qor {

class DataSet;

// What an in-place term editor is told of its term.
struct TTermRecord {
    QString name;
    int termId = 0;
    QString regExp;
    TermInputKind kind = TermInputKind::None;
    QString unit;
    QString description;
};

// The in-place editors of term values in grid cells: a date edit, a single-choice list, a
// multiple-choice list and, for any other kind, a masked edit (at most kMaxLength characters; the
// term's regular expression for kind RegExp, digits for Number). The editors ask the term
// information handler for the term and its values ("name=id" lines) and call the change handler
// whenever the user changes a value. The cell text is the value as the editor writes it: the
// date in the short date form, the chosen names of a multiple choice joined by ", ".
class TZVTermEditor : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kMaxLength = 50;

    using TTermInfoHandler = std::function<void(int termId, QStringList& values, TTermRecord& term)>;
    using TChangeHandler = std::function<void()>;
    // The kind and term of a cell's editor; false for a cell that has none.
    using TEditorTypeHandler = std::function<bool(const QModelIndex& index, TermInputKind& kind, int& termId)>;

    explicit TZVTermEditor(QObject* owner = nullptr);

    void SetOnGetTermInfo(TTermInfoHandler handler) { m_onGetTermInfo = std::move(handler); }
    void SetOnChange(TChangeHandler handler) { m_onChange = std::move(handler); }
    void SetOnGetEditorType(TEditorTypeHandler handler) { m_onGetEditorType = std::move(handler); }

    // A new editor for the kind, bound to the term.
    QWidget* GetEditLink(TermInputKind kind, int termId, QWidget* parent) const;
    // Takes the open editor's value into its cell and closes it; nothing without one.
    void CloseOpenEditor();
    // The editor open in a cell; nullptr when none is.
    QWidget* OpenEditor() const { return m_openEditor; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TTermRecord TermInfo(int termId, QStringList& valueNames) const;
    void NotifyChange() const;

    TTermInfoHandler m_onGetTermInfo;
    TChangeHandler m_onChange;
    TEditorTypeHandler m_onGetEditorType;
    mutable QPointer<QWidget> m_openEditor;
};

// The codes page of the patient card: every patient-code term of the server as a row of the grid
// sgCode, the term's name and the patient's value, edited in place with the term editor of the
// term's input type. Values of the PatientAttributes document are merged in as changes. Saving
// sends the whole set and, for a stored patient, tells the mini panels (notification 3).
class TAttrib_Code : public TZVEditPropertyFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 104010;
    static constexpr int kNameColumnWidth = 150;
    static constexpr int kRowHeight = 21;

    // Caption "Code".
    explicit TAttrib_Code(QWidget* owner = nullptr);
    ~TAttrib_Code() override;

    // The term definitions (TermID, TermName, Description) and the patient's values (PatientID,
    // TermID, TermName, Code) as last loaded.
    DataSet& CodeTerms() const { return *m_codeTerms; }
    DataSet& PatientCodes() const { return *m_patientCodes; }
    TZVTermEditor& TermEditor() const { return *m_termEditor; }

    // Only when modified: takes the grid into the patient's values and sends them all.
    void SavePage() override;
    void CancelPage() override;
    // Loads from the server again, dropping the edits.
    void RefreshPage() override;
    // Loads from the server on the first activation.
    void ActivatePage() override;
    // With a document: loads from the server, then merges the document's codes as changes.
    void LoadPage() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void LoadCodes();
    void FillGrid();
    void GridToCodes();
    void MergeDocumentCodes(const PatientAttributes::TXMLCodeList& codes);
    void MergeDocumentCode(const QString& name, const QString& value);
    bool EditorTypeOf(const QModelIndex& index, TermInputKind& kind, int& termId) const;
    static void GetTermInfo(int termId, QStringList& values, TTermRecord& term);
    QString HintOfCurrentTerm(const QString& cellText) const;
    void sgCodeClickCell(const QModelIndex& index);

    std::unique_ptr<DataSet> m_codeTerms;
    std::unique_ptr<DataSet> m_patientCodes;
    TZVTermEditor* m_termEditor;
    QTableWidget* m_sgCode = nullptr;
};

} // namespace qor
