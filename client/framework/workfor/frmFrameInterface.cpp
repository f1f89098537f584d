/*
 * Wraps the date and care-provider frame in a dialog with OK and Cancel, and lets the frame decide
 * whether cancelling is possible.
 */
#include "frmFrameInterface.h"

#include "frmGetDate_WokFor.h"

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TfrmFrameInterface::TfrmFrameInterface(QWidget* parent)
    : TOKBottomDlg(parent, QStringLiteral("frmFrameInterface")), m_frame(new TfrmGetDate_WokFor(Bevel()))
{
    setWindowTitle(QStringLiteral("Working date and care provider"));
    auto* area = new QVBoxLayout(Bevel());
    area->addWidget(m_frame);
    connect(m_frame, &TfrmGetDate_WokFor::CancelAllowedChanged, CancelBtn(), &QWidget::setVisible);
    // The signal comes only when the setting changes, so the starting state has to be applied
    // here.
    CancelBtn()->setVisible(m_frame->CancelAllowed());
}

void TfrmFrameInterface::accept()
{
    m_frame->SaveAlwaysShow();
    TOKBottomDlg::accept();
}

void TfrmFrameInterface::reject()
{
    if (m_frame->CancelAllowed())
        TOKBottomDlg::reject();
}

} // namespace qor
