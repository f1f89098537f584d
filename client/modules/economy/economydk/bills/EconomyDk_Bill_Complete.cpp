/*
 * Asks for a completion date, which may be left empty, and refuses one before a minimum set by the
 * caller. OK validates the typed text in edtDatePropertiesValidate() and accepts the dialog when
 * that passes; a refusal goes through Refuse(), which leaves the dialog open.
 */
#include "EconomyDk_Bill_Complete.h"

#include "ControlHelpers.h"
#include "DateUtils.h"
#include "DialogButtons.h"
#include "MessageDialogs.h"
#include "ZVDropDownMonthCalendar.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor::economydk {

TfrmEconomyDk_Bill_Complete::TfrmEconomyDk_Bill_Complete(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmEconomyDk_Bill_Complete")),
      edtDate(Named(new TZVDropDownMonthCalendar(this), QStringLiteral("edtDate")))
{
    setWindowTitle(tr("Complete Bill"));
    edtDate->SetAllowEmpty(true);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    AddLabelledRow(*form, tr("Date of completion"), edtDate);
    layout->addLayout(form);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    connect(buttons.ok, &QPushButton::clicked, this, &TfrmEconomyDk_Bill_Complete::btnOKClick);
    layout->addWidget(buttons.box);
}

void TfrmEconomyDk_Bill_Complete::SetCompletionDate(const QDate& date)
{
    if (date.isValid())
        edtDate->SetDate(date);
    else
        edtDate->Clear();
}

QDate TfrmEconomyDk_Bill_Complete::GetCompletionDate() const
{
    return edtDate->IsDateEmpty() ? QDate() : edtDate->GetDate();
}

void TfrmEconomyDk_Bill_Complete::Refuse(const QString& message)
{
    // The text is replaced before the message appears, so the minimum date already stands in the
    // field when the user returns to it.
    edtDate->SetDate(m_minDate);
    ShowMessageDlg(message, MsgDlgType::mtError, mbOK);
    edtDate->setFocus();
}

bool TfrmEconomyDk_Bill_Complete::edtDatePropertiesValidate()
{
    // Checks the text as typed, so that a half-written date is refused and not taken for an empty
    // one.
    const QString text = edtDate->text().trimmed();
    if (text.isEmpty())
        return true;
    const QDate date = StrToDateFlexible(text);
    if (!date.isValid()) {
        Refuse(tr("Not a valid date"));
        return false;
    }
    // A null minimum switches this check off. With a minimum of 10 May, 9 May is refused and 10
    // May passes.
    if (m_minDate.isValid() && date < m_minDate) {
        Refuse(tr("Date of completion may not be before latest date of patientarticle (%1)").arg(DateToShortStr(m_minDate)));
        return false;
    }
    return true;
}

void TfrmEconomyDk_Bill_Complete::btnOKClick()
{
    if (edtDatePropertiesValidate())
        accept();
}

} // namespace qor::economydk
