/*
 * Lets the user pick the session's work date in a modal dialog; an accepted day is stored as its
 * start, and the strip is refreshed even after a cancel.
 */
#include "EcCashRegisterView.h"

#include "Clock.h"
#include "EcVisitDateDialog.h"
#include "EcVisitDateStrip.h"
#include "ThisEcSession.h"

namespace qor {

void TfrmeconomyOverView::ShowVisitDate()
{
    m_visitDateStrip->Show(m_session->GetWorkDate(), CurrentClock().Now().date());
}

void TfrmeconomyOverView::ChooseVisitDate()
{
    TFormVisitdate dialog(m_session->GetWorkDate(), this);
    if (dialog.exec() == QDialog::Accepted)
        m_session->WorkDate = dialog.Date().startOfDay();
    ShowVisitDate();
}

} // namespace qor
