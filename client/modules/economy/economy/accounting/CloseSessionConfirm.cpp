/*
 * Builds the dialog that asks which parts of the session report are wanted and returns the answer
 * as a plain struct. The constructor creates the boxes and the buttons, clicks on the show boxes
 * decide whether OK is enabled, and Options reads the boxes when called.
 */
#include "CloseSessionConfirm.h"

#include "DialogButtons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kCloseSessionConfirmHelp = 113039;

} // namespace

TFormCloseSessionConfirm::TFormCloseSessionConfirm(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormCloseSessionConfirm"))
{
    setWindowTitle(tr("Closing session"));
    SetHelpContext(kCloseSessionConfirmHelp);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(tr("Output options"), this);
    group->setObjectName(QStringLiteral("GroupBoxCloseSettings"));
    auto* boxes = new QVBoxLayout(group);
    layout->addWidget(group);
    m_print = AddBox(QStringLiteral("CheckBoxPrint"), tr("Print "), true);
    m_summary = AddBox(QStringLiteral("CheckBoxShowSummary"), tr("Show summary"), true);
    m_byArticle = AddBox(QStringLiteral("CheckBoxShowReportByArticle"), tr("Show statistics by article"), false);
    m_byItem = AddBox(QStringLiteral("CheckBoxShowReportByItem"), tr("Show statistics item"), false);
    m_events = AddBox(QStringLiteral("CheckBoxShowEvents"), tr("Show events"), false);
    for (QCheckBox* box : {m_print, m_summary, m_byArticle, m_byItem, m_events})
        boxes->addWidget(box);
    // The print box is left out, as printing alone gives the report no content. The signal is
    // clicked, which setChecked does not emit, so OK's first state relies on the summary box
    // starting checked.
    for (QCheckBox* show : {m_summary, m_byArticle, m_byItem, m_events})
        connect(show, &QCheckBox::clicked, this, &TFormCloseSessionConfirm::CheckBoxShowSummaryClick);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("ButtonOK"));
    m_ok = buttons.ok;
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(buttons.box);
    // Ties the dialog to the size its content needs, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QCheckBox* TFormCloseSessionConfirm::AddBox(const QString& name, const QString& caption, bool checked)
{
    // The dialog is the parent at first; adding the box to the group's layout makes the group its
    // parent.
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

void TFormCloseSessionConfirm::CheckBoxShowSummaryClick()
{
    m_ok->setEnabled(m_summary->isChecked() || m_byArticle->isChecked() || m_byItem->isChecked() || m_events->isChecked());
}

TSessionReportOptions TFormCloseSessionConfirm::Options() const
{
    // The values go by position in the struct's field order, which is not the order on screen. All
    // are bool, so a swap would still compile.
    return {m_print->isChecked(), m_summary->isChecked(), m_events->isChecked(), m_byItem->isChecked(), m_byArticle->isChecked()};
}

} // namespace qor
