#pragma once

#include "ZVStoredPosForm.h"

#include "FacadeSession.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace qor {

class TRegItem;

// The template chosen last in a journal type: "TemplateDialogDefault_" + the journal type id
// below "dbUser\Module\miBookMemo" of the settings tree, read and written at each access.
class TemplateDialogDefault {
public:
    // The tree is kept, not owned.
    TemplateDialogDefault(TRegItem* settingsRoot, int journalTypeId);

    QString Read() const;
    void Write(const QString& templateName) const;

private:
    TRegItem* m_settingsRoot;
    QString m_path;
};

// Picks the template to insert into a note from the templates of a journal type, preselecting
// the one chosen last; OK remembers the choice. The note editor may also use it unshown, for
// the remembered template itself.
class TfrmBookMemo_SelectTemplate : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 5008;

    // Lists the journal type's templates (facade errors pass out) and preselects the remembered
    // one; shows nothing.
    TfrmBookMemo_SelectTemplate(QWidget* owner, const FacadeSession& session, int journalTypeId,
                                TemplateDialogDefault lastChoice);

    // Empty and -1 while none is chosen.
    const QString& TemplateName() const { return m_templateName; }
    int TemplateID() const { return m_templateId; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void FillList(const FacadeSession& session, int journalTypeId);
    void Preselect();
    void ListBox1Click();
    void ListBox1DblClick();
    void btn_OKClick();

    TemplateDialogDefault m_lastChoice;
    QListWidget* m_list = nullptr;
    QPushButton* m_btnOk = nullptr;
    QString m_templateName;
    int m_templateId = -1;
};

} // namespace qor
