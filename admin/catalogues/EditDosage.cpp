/*
 * Builds the dosage dialog: the short dosage and its text above, and a test area below that tries
 * them out. The test hands the current field contents to a TZVDosCode and shows the text it
 * returns, so it works on unsaved input and changes neither edited field. OK accepts without a
 * check, and the caller reads the result from the public fields.
 */
#include "EditDosage.h"

#include "AdminDrugDosageFacade.h"
#include "DialogButtons.h"
#include "ZVDosCode.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

QLineEdit* NewEdit(QWidget* parent, const char* name, const QString& text = {})
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

QPlainTextEdit* NewMemo(QWidget* parent, const char* name)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return memo;
}

} // namespace

TZVEditDosage::TZVEditDosage(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVEditDosage"))
{
    setWindowTitle(tr("Edit dosage"));
    edtShortDosage = NewEdit(this, "edtShortDosage");
    // Keeps the input within the size the facade gives for a short dosage; the test code further
    // down has no such limit.
    edtShortDosage->setMaxLength(AdminDrugDosageFacade::kShortDosageSize);
    memDosageText = NewMemo(this, "memDosageText");
    auto* fields = new QFormLayout();
    fields->addRow(tr("Short dosage:"), edtShortDosage);
    fields->addRow(tr("Dosage text:"), memDosageText);

    auto* test = new QGroupBox(tr("Test"), this);
    edtSingular = NewEdit(test, "edtSingular", tr("tablet"));
    edtPlural = NewEdit(test, "edtPlural", tr("tablets"));
    edtTestShortDosage = NewEdit(test, "edtTestShortDosage");
    btnTest = new QPushButton(tr("Test"), test);
    btnTest->setObjectName(QStringLiteral("btnTest"));
    // Push buttons in a dialog are auto-default unless told otherwise, so without this Enter in a
    // field could run the test instead of pressing OK.
    btnTest->setAutoDefault(false);
    memTestDosageText = NewMemo(test, "memTestDosageText");
    memTestDosageText->setReadOnly(true);
    auto* testFields = new QFormLayout(test);
    testFields->addRow(tr("Singular:"), edtSingular);
    testFields->addRow(tr("Plural:"), edtPlural);
    testFields->addRow(tr("Short dosage:"), edtTestShortDosage);
    testFields->addRow(QString(), btnTest);
    testFields->addRow(tr("Dosage text:"), memTestDosageText);
    connect(btnTest, &QPushButton::clicked, this, &TZVEditDosage::btnTestClick);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(test);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
}

// The edited pair goes in last, after the singular, the plural and the code to test. The result
// memo is cleared first, because appendPlainText would otherwise add each result below the
// previous one.
void TZVEditDosage::btnTestClick()
{
    memTestDosageText->clear();
    const TZVDosCode code(edtSingular->text(), edtPlural->text(), edtTestShortDosage->text(), edtShortDosage->text(),
                          memDosageText->toPlainText());
    memTestDosageText->appendPlainText(code.GetDosageText());
}

} // namespace qor
