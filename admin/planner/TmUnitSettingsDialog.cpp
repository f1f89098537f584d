/*
 * Builds the form for one unit's web booking settings and moves the values between its controls
 * and a data set row. The caller runs LoadSettings before showing the form and StoreSettings after
 * OK; nothing here talks to the server. The check box and the combo box together stand for one
 * nullable field, the cancellation reason, and an empty memo likewise stands for null.
 */
#include "TmUnitSettingsDialog.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "FormPlacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qor {

namespace {

// One range serves hours and days alike. QSpinBox clamps what it is given, so 150 loads as 100 and
// -1 as 0.
QSpinBox* HoursOrDays(QWidget* owner, const QString& name)
{
    auto* spin = new QSpinBox(owner);
    spin->setObjectName(name);
    spin->setRange(0, 100);
    return spin;
}

QPlainTextEdit* Memo(QWidget* owner, const QString& name)
{
    auto* memo = new QPlainTextEdit(owner);
    memo->setObjectName(name);
    memo->setFixedHeight(60);
    return memo;
}

// A null field leaves the memo untouched, which in a newly built form means empty.
void LoadMemo(QPlainTextEdit& memo, const Field& field)
{
    if (!field.IsNull())
        memo.setPlainText(field.AsString());
}

// The reverse of LoadMemo: a null text loads as an empty memo and is stored as null again, not as
// an empty string.
void StoreMemo(const QPlainTextEdit& memo, Field& field)
{
    if (memo.toPlainText().isEmpty())
        field.Clear();
    else
        field.SetAsString(memo.toPlainText());
}

} // namespace

TFormTmUnitSettings::TFormTmUnitSettings(QWidget* owner) : TZVFixCaptionForm(owner)
{
    setObjectName(QStringLiteral("FormTmUnitSettings"));
    setWindowTitle(tr("eBooking unit settings"));
    seBookAfter = HoursOrDays(this, QStringLiteral("seBookAfter"));
    seBookBefore = HoursOrDays(this, QStringLiteral("seBookBefore"));
    seCancelBefore = HoursOrDays(this, QStringLiteral("seCancelBefore"));
    chkWebCancelation = new QCheckBox(tr("Web cancellation type"), this);
    chkWebCancelation->setObjectName(QStringLiteral("chkWebCancelation"));
    connect(chkWebCancelation, &QCheckBox::toggled, this, [this] { chkWebCancelationClick(); });
    cboWebCancelation = new QComboBox(this);
    cboWebCancelation->setObjectName(QStringLiteral("cboWebCancelation"));
    // Matches the check box, which starts unticked; toggled is sent only on a change and so would
    // not set this first state.
    cboWebCancelation->setEnabled(false);
    MemoInfoGeneral = Memo(this, QStringLiteral("MemoInfoGeneral"));
    MemoInfoConditions = Memo(this, QStringLiteral("MemoInfoConditions"));
    MemoSMSMessage = Memo(this, QStringLiteral("MemoSMSMessage"));

    auto* fields = new QFormLayout();
    fields->addRow(tr("Bookable after hours from now:"), seBookAfter);
    fields->addRow(tr("Bookable before days from now:"), seBookBefore);
    fields->addRow(tr("Cancel hours before appointment:"), seCancelBefore);
    fields->addRow(chkWebCancelation, cboWebCancelation);
    fields->addRow(tr("General information:"), MemoInfoGeneral);
    fields->addRow(tr("Conditions:"), MemoInfoConditions);
    fields->addRow(tr("SMS message:"), MemoSMSMessage);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("OKBtn"));
    layout->addWidget(buttons.box);
    // OK only closes the form as accepted. The values stay in the controls until the caller has
    // StoreSettings read them.
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    // Holds the form at its size hint, so the user cannot resize it. adjustSize comes before the
    // centring, which needs the final size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    CentreOnScreen(this);
}

// Unticking only disables the combo box. Its choice stays, so ticking again brings it back, but
// StoreSettings ignores it while the box is unticked.
void TFormTmUnitSettings::chkWebCancelationClick()
{
    cboWebCancelation->setEnabled(chkWebCancelation->isChecked());
}

void TFormTmUnitSettings::LoadSettings(DataSet& reasons, DataSet& settings)
{
    // The reasons have to be in the box before the current one is looked up below; clearing first
    // keeps a second load from doubling them.
    cboWebCancelation->clear();
    for (reasons.First(); !reasons.Eof(); reasons.Next())
        cboWebCancelation->addItem(reasons.FieldByName(QStringLiteral("TermName")).AsString(),
                                   reasons.FieldByName(QStringLiteral("TermID")).AsInteger());
    const Field& reason = settings.FieldByName(QStringLiteral("WebCancelationType"));
    chkWebCancelation->setChecked(!reason.IsNull());
    // Called directly as well, because setChecked sends no toggled signal when the state stays the
    // same.
    chkWebCancelationClick();
    // Filling an empty combo box selects its first item, so a null reason must set -1 explicitly.
    // With TermIDs 4 and 9 listed, a stored 9 gives index 1, while a stored 12 is not found and
    // findData gives -1, no choice.
    cboWebCancelation->setCurrentIndex(reason.IsNull() ? -1 : cboWebCancelation->findData(reason.AsInteger()));
    seBookAfter->setValue(settings.FieldByName(QStringLiteral("WebBookableAfter")).AsInteger());
    seBookBefore->setValue(settings.FieldByName(QStringLiteral("WebBookableBefore")).AsInteger());
    seCancelBefore->setValue(settings.FieldByName(QStringLiteral("WebCancelBefore")).AsInteger());
    LoadMemo(*MemoInfoGeneral, settings.FieldByName(QStringLiteral("WebInfoGeneral")));
    LoadMemo(*MemoInfoConditions, settings.FieldByName(QStringLiteral("WebInfoConditions")));
    LoadMemo(*MemoSMSMessage, settings.FieldByName(QStringLiteral("SMSMessage")));
}

void TFormTmUnitSettings::StoreSettings(DataSet& settings) const
{
    // The row must be in edit mode before its fields are set, and Post at the end completes the
    // change, so the caller can take the delta straight away.
    settings.Edit();
    settings.FieldByName(QStringLiteral("WebBookableAfter")).SetAsInteger(seBookAfter->value());
    settings.FieldByName(QStringLiteral("WebBookableBefore")).SetAsInteger(seBookBefore->value());
    settings.FieldByName(QStringLiteral("WebCancelBefore")).SetAsInteger(seCancelBefore->value());
    Field& reason = settings.FieldByName(QStringLiteral("WebCancelationType"));
    // A ticked box with nothing chosen has no TermID; without the index check the empty item data
    // would be stored as 0.
    if (chkWebCancelation->isChecked() && cboWebCancelation->currentIndex() >= 0)
        reason.SetAsInteger(cboWebCancelation->currentData().toInt());
    else
        reason.Clear();
    StoreMemo(*MemoInfoGeneral, settings.FieldByName(QStringLiteral("WebInfoGeneral")));
    StoreMemo(*MemoInfoConditions, settings.FieldByName(QStringLiteral("WebInfoConditions")));
    StoreMemo(*MemoSMSMessage, settings.FieldByName(QStringLiteral("SMSMessage")));
    settings.Post();
}

} // namespace qor
