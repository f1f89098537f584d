#pragma once

#include "StatusCheckFacade.h"
#include "Status_customEditors.h"
#include "ZVNoteEditFrame.h"

#include <memory>

class QComboBox;
class QPlainTextEdit;
class QTableWidget;
class QToolButton;

namespace qor {

class DataSet;
class TfrmNotatInfo;
class TZVEditLinkDelegate;
class TZVStatusData;

// The editor of a status check: vsNew fills a new check in from a template the user picks (or
// the command's "TermName" or "Templateid" names), vsEdit changes the newest version of one
// check, whose template stays. The grid has an item per row: its name, the value (edited by the
// item term's input kind), a comment and the remark mark, which follows the value: checked when
// the value is the item's remark value, cleared when it is another. "S&et default values" enters
// the single-choice items' default values. "Si&gn" saves and signs on the server as the session's
// user, or signs the loaded version unchanged.
class TfrmStatusEdit1 : public TZVNoteEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 20002;
    enum Column { colName = 0, colValue, colComment, colRemark, kColumnCount };

    explicit TfrmStatusEdit1(QWidget* owner = nullptr);
    ~TfrmStatusEdit1() override;

    void InitializeFrame() override;
    bool Save() override;

    QTableWidget* Grid() const { return m_grid; }

protected:
    std::optional<NoteStripInput> NoteStrip() const override;
    void showEvent(QShowEvent* event) override;

private:
    TZVStatusData& Module() const;
    void LoadRow(int dataRowID);
    void FillTemplateList();
    void SelectTemplate(int index);
    // Drops the template list down under its combo box once the frame shows and is laid out.
    void DropTemplateList();
    void DropTemplateListWhenLaidOut();
    void LoadTemplate();
    void LayOutGrid(int itemCount);
    void FillGridFromItems();
    void SetDefaultValues();
    // The remark mark of the row after its value: only for an item with a remark value.
    void ApplyRemarkRule(int row);
    // The template item of a grid row (1-based record n for row n - 1 of the items).
    bool GoToTemplateItem(int row);
    QString TermName(const QVariant& termID) const;
    void StoreItems();
    void MarkModifiedWhenIdle();
    TZVEditLink* EditLinkOf(const QModelIndex& index);
    void FillTermInfo(int termID, QStringList& values, TTermRecord& term) const;

    void btnSaveClick();
    void btnSignClick();
    void btnDefaultClick();

    std::unique_ptr<DataSet> m_rowData;
    std::unique_ptr<DataSet> m_itemData;
    std::unique_ptr<DataSet> m_templateItems;
    std::unique_ptr<DataSet> m_templates;
    StatusEditors::TZVTermEditor m_termEditor;
    StatusEditors::TZVBlobEdit m_commentLink;
    int m_dataRowID = -1;
    int m_version = 0;
    bool m_signing = false;
    bool m_dropListWhenShown = false;
    int m_templateParam = 0;
    QString m_termNameParam;
    QToolButton* m_btnAvbryt;
    QToolButton* m_btnSave;
    QToolButton* m_btnSign;
    QToolButton* m_btnDefault;
    TfrmNotatInfo* m_strip;
    QComboBox* m_cmbTemplateList;
    QPlainTextEdit* m_memComment;
    QTableWidget* m_grid;
    TZVEditLinkDelegate* m_delegate;
};

// Installs the editor as the status module's new and edit frame; true once done.
bool RegisterStatusEditFrames();

} // namespace qor
