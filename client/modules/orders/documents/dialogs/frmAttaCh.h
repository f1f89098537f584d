#pragma once

#include "ZVStoredPosForm.h"

#include <functional>
#include <memory>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class DataSet;

// "Select type of attachment": the attachment kinds that may be added to a document (bit k of
// the kind mask offers chooser kind k), the active document forms below "Forms". OK ends with
// the focused entry's kind, and its form for a form.
class TAttaCh : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 8007;
    static constexpr int kAllKinds = 2047;
    // The forms of the "Forms" group: rows FormName, DocFormId, Active.
    using TFormsReader = std::function<std::unique_ptr<DataSet>()>;

    explicit TAttaCh(QWidget* owner = nullptr);

    // The list caption of a kind ("Radiology order"); empty for an unknown kind.
    static QString KindCaption(int kind);

    void SetKinds(int kinds) { m_kinds = kinds & 0xFFFF; }
    // Leaves out the radiology and referral kinds.
    void SetHideOrderKinds(bool hide) { m_hideOrderKinds = hide; }
    // Without a reader "Forms" has no forms.
    void SetFormsReader(TFormsReader reader) { m_formsReader = std::move(reader); }

    // After OK: the chosen kind, and the form (DocFormId) when it is 0.
    int AttType() const { return m_attType; }
    int FormID() const { return m_formId; }
    QTreeWidget& List() const { return *m_list; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void BuildList();
    void FillForms(QTreeWidgetItem& group);
    void FocusedNodeChanged(QTreeWidgetItem* node);
    void OKClick();

    QTreeWidget* m_list = nullptr;
    QPushButton* m_btnOK = nullptr;
    TFormsReader m_formsReader;
    int m_kinds = kAllKinds;
    bool m_hideOrderKinds = false;
    bool m_built = false;
    int m_attType = -1;
    int m_formId = 0;
};

} // namespace qor
