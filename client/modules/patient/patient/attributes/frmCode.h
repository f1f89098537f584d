#pragma once

#include "PatientAttributesXML.h"
#include "ZVEditPropertyFrame.h"

#include <QStringList>

#include <memory>

class QModelIndex;
class QTableWidget;

namespace qor {

class DataSet;
class TZVEditLinkDelegate;
class TZVEditLink;
class TZVTermEditLink;
class TZVTermEditor;
struct TTermRecord;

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
    // The grid's cell editors; the value cells get the term editor's links.
    TZVEditLinkDelegate& CellEditors() const { return *m_cellEditors; }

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
    TZVEditLink* sgCodeGetEditorType(const QModelIndex& index) const;
    static void GetTermInfo(TZVTermEditLink* sender, int termId, QStringList& values, TTermRecord& term);
    QString HintOfCurrentTerm(const QString& cellText) const;
    void sgCodeClickCell(const QModelIndex& index);

    std::unique_ptr<DataSet> m_codeTerms;
    std::unique_ptr<DataSet> m_patientCodes;
    std::unique_ptr<TZVTermEditor> m_termEditor;
    QTableWidget* m_sgCode = nullptr;
    TZVEditLinkDelegate* m_cellEditors = nullptr;
};

} // namespace qor
