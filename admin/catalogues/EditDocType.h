#pragma once

#include "ZVAddItems.h"
#include "ZVStoredPosForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace qor {

// What the template dialog edits, in the template's encoding: the direction "I", "O" or "N", the
// answer kind " ", "C", "P" or "F", the three list choices as their ids (0 for none).
struct TDocTypeValues {
    QString name;
    QString description;
    QString type = QStringLiteral(" ");
    QString direction = QStringLiteral("N");
    bool signWanted = false;
    bool docWatch = false;
    bool tbValidated = false;
    bool tbConfirmed = false;
    bool tbAnswered = false;
    bool tbAddressed = false;
    bool showAddressDlg = false;
    QString docName;
    int headingId = 0;
    int doneBefore = 0;
    int docFormId = 0;
    int inputType = 0;
};

// "Document template": a template's fields, with the rules that tie them (an answer kind leaves
// no direction, follow-up or headline; only a form attachment keeps a form; an outgoing template
// is never to be evaluated).
class TfrmDocType : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TfrmDocType(QWidget* owner = nullptr);

    // The form and headline lists, each after a blank entry.
    void SetForms(const TNamedIds& forms);
    void SetHeadings(const TNamedIds& headings);
    void SetValues(const TDocTypeValues& values);
    TDocTypeValues Values() const;

    // The rules as the dialog applies them on show and on each change.
    void ApplyAttachmentRule();
    void ApplyAnswerKindRule();
    void ApplyDirectionRule(QCheckBox* clicked);

    QLineEdit* EditName;
    QPlainTextEdit* MemoDesc;
    QComboBox* cmbTypes;
    QCheckBox* cbIn;
    QCheckBox* cbOut;
    QCheckBox* cbSignWanted;
    QCheckBox* cbDocWatch;
    QCheckBox* cbTBValidated;
    QCheckBox* cbTBConfirmed;
    QCheckBox* cbTBAnswered;
    QCheckBox* cbTBAddressed;
    QCheckBox* cbShowAddrDlg;
    QLineEdit* EditDocName;
    QComboBox* cmbHeading;
    QSpinBox* cxSpinEditDoneBefore;
    QLabel* LabelDays;
    QComboBox* cmbForm;
    QComboBox* cmbAttachmentType;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<QWidget*> AnswerKindControls() const;
};

} // namespace qor
