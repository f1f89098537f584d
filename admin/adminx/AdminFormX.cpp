#include "AdminFormX.h"

#include "QorAdminUtils.h"

namespace qor {

TZVAdminFormX::TZVAdminFormX(QWidget* parent) : QFrame(parent)
{
    SetAxBorderStyle(0);
}

void TZVAdminFormX::SetAxBorderStyle(int style)
{
    m_borderStyle = style;
    switch (style) {
    case 1:
        setFrameStyle(QFrame::Box | QFrame::Plain);
        break;
    case 2:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case 3:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    default:
        setFrameStyle(QFrame::NoFrame);
        break;
    }
}

void TZVAdminFormX::InitForm(const QString& ticket, const QString& facadeServer)
{
    m_ticket = ticket;
    if (m_started && facadeServer == m_facadeServer)
        return;
    m_started = true;
    m_facadeServer = facadeServer;
    StartOnServer();
}

void TZVAdminFormX::RunCommand(const std::function<void()>& command)
{
    try {
        command();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

} // namespace qor
