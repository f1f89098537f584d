/*
 * Adds four label rows, for text, type, ATC code and ATC description, to the inherited comment
 * form. The constructor creates the labels once and keeps them in an array indexed by Value; after
 * that each setter replaces the text of one label, so a caller may fill them in any order and more
 * than once.
 */
#include "uCancelAttention.h"

#include "ControlHelpers.h"

#include <QFormLayout>
#include <QLabel>

namespace qor {

namespace {

// Each value label is at most this wide.
constexpr int kValueWidth = 249;

} // namespace

TfrmCancelAttention::TfrmCancelAttention(QWidget* owner)
    : TZVDiscontinueCommentForm(owner, QStringLiteral("frmCancelAttention"), QStringLiteral("memComments"))
{
    setWindowTitle(tr("Discontinue attention"));
    SetHelpContext(kHelpContext);
    // Must stay in the order of Value, because i picks both the row here and the slot in m_values.
    const std::pair<const char*, QString> rows[kValueCount] = {
        {"lblText", tr("Text:")}, {"lblType", tr("Type:")}, {"lblATC", tr("ATC-code:")}, {"lblATCDesc", tr("ATC description:")}};
    for (int i = 0; i < kValueCount; ++i) {
        m_values[i] = Named(new QLabel(this), QString::fromLatin1(rows[i].first));
        m_values[i]->setWordWrap(true);
        m_values[i]->setMaximumWidth(kValueWidth);
        Fields().addRow(rows[i].second, m_values[i]);
    }
}

void TfrmCancelAttention::SetText(const QString& text)
{
    m_values[vText]->setText(text);
}

void TfrmCancelAttention::SetKindText(const QString& kind)
{
    m_values[vKind]->setText(kind);
}

void TfrmCancelAttention::SetATCCode(const QString& code)
{
    m_values[vAtcCode]->setText(code);
}

void TfrmCancelAttention::SetATCDesc(const QString& description)
{
    m_values[vAtcDesc]->setText(description);
}

} // namespace qor
