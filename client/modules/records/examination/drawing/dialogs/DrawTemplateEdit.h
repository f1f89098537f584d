#pragma once

#include "ZVStoredPosForm.h"

#include <functional>
#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace qor {

class DataSet;
class TZVParty;

// "Edit templates": the drawing templates of the casebook's journal type. "Add" and "Rename"
// open the name and comment fields; their "OK" hands the new name to the editor's callbacks,
// which store the template; "Delete" deletes the focused template through the drawing facade
// after asking.
class TDrawTemplateEdit : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 17015;
    enum class TMode { None, Rename, Add };
    enum TColumn { colName, colInit, colDate, colTemplateID, colComment, kColumnCount };
    using TAddTemplate = std::function<void(const QString& name, const QString& comment)>;
    using TRenameTemplate = std::function<void(const QString& name, const QString& comment, int templateID)>;

    explicit TDrawTemplateEdit(QWidget* owner = nullptr);
    ~TDrawTemplateEdit() override;

    void SetOnAddTemplate(TAddTemplate add) { m_onAdd = std::move(add); }
    void SetOnRenameTemplate(TRenameTemplate rename) { m_onRename = std::move(rename); }
    // The templates of the party's journal type; facade errors pass out.
    void LoadTemplates(const TZVParty& party);

    QTreeWidget& Templates() const { return *m_list; }
    TMode Mode() const { return m_mode; }
    QLineEdit& NameEdit() const { return *m_name; }
    QPlainTextEdit& CommentEdit() const { return *m_comment; }

    void lvTemplatesClick();
    void btnAddClick();
    void btnRenameClick();
    void btnDeleteClick();
    void btnSaveClick();
    void btnCancelClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Whether the name was handed over; a name in use is refused with a message.
    bool Commit();
    void ShowEditFields(const QString& name, const QString& comment, TMode mode);
    void HideEditFields();
    void EnableListControls(bool enabled);
    void KeepOnScreen();

    const TZVParty* m_party = nullptr;
    std::unique_ptr<DataSet> m_templates;
    TMode m_mode = TMode::None;
    TAddTemplate m_onAdd;
    TRenameTemplate m_onRename;
    QTreeWidget* m_list;
    QPushButton* m_btnAdd;
    QPushButton* m_btnDelete;
    QPushButton* m_btnRename;
    QPushButton* m_btnClose;
    QWidget* m_nameComment;
    QLineEdit* m_name;
    QPlainTextEdit* m_comment;
};

} // namespace qor
