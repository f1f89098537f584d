#pragma once

#include "FacadeSession.h"
#include "ZVStoredPosForm.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

// "Select document template": the template of a new document, from the document groups of a
// casebook type (cxTLDoc: a node per group with its templates of no reply kind). OK ends with
// the focused template's id and group; "None" (or Escape) ends without a template. The caller
// sets and reads lblDocName and cbxLinc "&Link new document to:".
class TDocChoose : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 8008;

    explicit TDocChoose(QWidget* owner = nullptr);

    void SetJournalTypeID(int journalTypeId) { m_journalTypeId = journalTypeId; }
    void SetSession(const FacadeSession& session) { m_session = session; }
    // The group to focus and expand when shown; 0 or less for none.
    void SetGroupID(int groupId) { m_groupId = groupId; }

    // 0 for none.
    int ChosenTemplateID() const { return m_chosenTemplateId; }
    // After OK the chosen template's group.
    int GroupID() const { return m_groupId; }
    QLabel& DocNameLabel() const { return *m_lblDocName; }
    QCheckBox& LinkBox() const { return *m_cbxLinc; }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void Load();
    void FillGroup(QTreeWidgetItem& group);
    void FocusedNodeChanged(QTreeWidgetItem* node);
    void OKClick();

    QTreeWidget* m_cxTLDoc = nullptr;
    QPlainTextEdit* m_memDescr = nullptr;
    QLabel* m_lblDocName = nullptr;
    QCheckBox* m_cbxLinc = nullptr;
    QPushButton* m_btnOK = nullptr;
    FacadeSession m_session;
    int m_journalTypeId = 0;
    int m_groupId = 0;
    int m_chosenTemplateId = 0;
    bool m_loaded = false;
};

} // namespace qor
