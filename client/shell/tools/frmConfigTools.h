#pragma once

#include "ExternalTools.h"
#include "ZVStoredPosForm.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace qor {

// "Config Tools": the user's tools as "caption=link" entries; a selected entry is edited in
// "Caption:" and "Link:" (an edit made empty leaves the entry as it was), "Add tool" picks a file
// and asks for its caption, "Delete" removes the selected entry. OK writes the whole list to the
// file, also unchanged (a file that cannot be written is reported and the dialog stays open);
// ListChanged tells whether the user changed it.
class TfrmConfigTools : public TZVStoredPosForm {
    Q_OBJECT

public:
    // toolsPath: the tool list file; its folder is created (one level) when missing.
    explicit TfrmConfigTools(QString toolsPath, QWidget* owner = nullptr);

    bool ListChanged() const { return m_listChanged; }
    QList<TExternalTool> Tools() const { return m_tools; }

    void accept() override;

private:
    void LoadTools();
    bool SaveTools();
    void UpdateEdits();
    void lstToolsClick();
    void EditChanged(QLineEdit* edit);
    void btnAddClick();
    void btnDeleteClick();
    void ShowEntry(int row);

    QString m_toolsPath;
    QList<TExternalTool> m_tools;
    bool m_listChanged = false;
    bool m_filling = false;

    QListWidget* m_list;
    QLineEdit* m_caption;
    QLineEdit* m_link;
};

} // namespace qor
