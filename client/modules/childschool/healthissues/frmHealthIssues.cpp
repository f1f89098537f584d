/*
 * Asks for the comment and end date with which a health issue is discontinued. The caller fills in
 * the texts before showing the dialog and reads the end date back from it afterwards; m_ended
 * follows the input field for this.
 */
#include "frmHealthIssues.h"

#include "ControlHelpers.h"
#include "HealthIssueFacade.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace qor {

TfrmDiscontinue::TfrmDiscontinue(QWidget* owner)
    : TZVDiscontinueCommentForm(owner, QStringLiteral("frmDiscontinue"), QStringLiteral("memComment")),
      m_endDate(Named(new QLineEdit(this), QStringLiteral("edtTo")))
{
    setWindowTitle(tr("Health issue discontinue form"));
    SetHelpContext(kHelpContext);
    ShowCommentAlone(tr("Comment:"));
    // The order must match the Value enum, because SetValue uses its values as indexes into
    // m_values.
    const std::pair<const char*, QString> rows[kValueCount] = {{"lblDataRegister", tr("Register:")},
                                                               {"lblDataIssue", tr("Health issue:")},
                                                               {"lblDataDebut", tr("Debut:")}};
    for (int i = 0; i < kValueCount; ++i) {
        m_values[i] = Named(new QLabel(this), QString::fromLatin1(rows[i].first));
        m_values[i]->setWordWrap(true);
        m_values[i]->hide();
        Fields().addRow(rows[i].second, m_values[i]);
    }
    m_endDate->setMaxLength(HealthIssueFacade::kDateTextSize);
    Fields().addRow(tr("Ended:"), m_endDate);
    // This signal comes only when the user types, not from setText, so SetEnded has to set m_ended
    // itself.
    connect(m_endDate, &QLineEdit::textEdited, this, [this](const QString& text) { m_ended = text; });
}

// An empty text hides the value again, just as it is before any text is set.
void TfrmDiscontinue::SetValue(Value value, const QString& text)
{
    m_values[value]->setText(text);
    m_values[value]->setVisible(!text.isEmpty());
}

void TfrmDiscontinue::SetRegisterText(const QString& text)
{
    SetValue(vRegister, text);
}

void TfrmDiscontinue::SetIssueText(const QString& text)
{
    SetValue(vIssue, text);
}

void TfrmDiscontinue::SetDebutText(const QString& text)
{
    SetValue(vDebut, text);
}

void TfrmDiscontinue::SetEnded(const QString& endDate)
{
    m_endDate->setText(endDate);
    m_ended = endDate;
}

} // namespace qor
