#include "uCancelDiagnose.h"

#include "ControlHelpers.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace qor {

namespace {

constexpr int kNameWidth = 270;

// The code and name labels side by side, the name at most kNameWidth wide.
QWidget* CodeAndName(QWidget* parent, QLabel* code, QLabel* name)
{
    auto* pair = new QWidget(parent);
    auto* layout = new QHBoxLayout(pair);
    layout->setContentsMargins(0, 0, 0, 0);
    name->setMaximumWidth(kNameWidth);
    name->setWordWrap(true);
    for (QLabel* label : {code, name})
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(code);
    layout->addWidget(name, 1);
    return pair;
}

} // namespace

TfrmCancelDia::TfrmCancelDia(QWidget* owner)
    : TZVDiscontinueCommentForm(owner, QStringLiteral("frmCancelDia"), QStringLiteral("memCancelComm")),
      m_lblCode(Named(new QLabel(this), QStringLiteral("lblCode"))),
      m_lblDiagnos(Named(new QLabel(this), QStringLiteral("lblDiagnos"))),
      m_lblSince(Named(new QLabel(this), QStringLiteral("lblSince"))),
      m_lblLincHead(Named(new QLabel(tr("Complements:"), this), QStringLiteral("lblLincHead"))),
      m_lblLCode(Named(new QLabel(this), QStringLiteral("lblLCode"))),
      m_lblLDiagnos(Named(new QLabel(this), QStringLiteral("lblLDiagnos"))),
      m_complements(CodeAndName(this, m_lblLCode, m_lblLDiagnos))
{
    setWindowTitle(tr("Discontinue diagnosis"));
    SetHelpContext(kHelpContext);
    setFixedSize(kWidth, kHeight);
    Fields().addRow(tr("Diagnosis:"), CodeAndName(this, m_lblCode, m_lblDiagnos));
    Fields().addRow(tr("Chronic since:"), m_lblSince);
    Fields().addRow(m_lblLincHead, m_complements);
    for (QWidget* hidden : {static_cast<QWidget*>(m_lblLincHead), m_complements})
        hidden->hide();
}

void TfrmCancelDia::SetCode(const QString& text)
{
    m_code = text;
    m_lblCode->setText(text);
}

void TfrmCancelDia::SetDiagnosis(const QString& text)
{
    m_diagnosis = text;
    m_lblDiagnos->setText(text);
}

void TfrmCancelDia::SetSince(const QString& text)
{
    m_since = text;
    m_lblSince->setText(text);
}

void TfrmCancelDia::AddComplement(const QString& code, const QString& name)
{
    if (m_lblLCode->text().isEmpty() && m_lblLDiagnos->text().isEmpty()) {
        setFixedHeight(height() + kFirstComplementGrowth);
        m_lblLCode->setText(code);
        m_lblLDiagnos->setText(name);
        m_lblLincHead->show();
        m_complements->show();
        return;
    }
    setFixedHeight(height() + kComplementLineGrowth);
    m_lblLCode->setText(m_lblLCode->text() + u'\n' + code);
    m_lblLDiagnos->setText(m_lblLDiagnos->text() + u'\n' + name);
}

} // namespace qor
