#include "AdminFormX.h"

#include "QorAdminUtils.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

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

QPushButton* TZVAdminFormX::AddCommandButton(QGridLayout& panel, int row, int column, const QString& caption,
                                             const char* name, std::function<void()> command)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    panel.addWidget(button, row, column);
    connect(button, &QPushButton::clicked, this, [command = std::move(command)] { RunCommand(command); });
    return button;
}

void TZVAdminFormX::PlaceAbovePanel(QWidget& list, QLayout& panel)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&list, 1);
    layout->addLayout(&panel);
}

} // namespace qor
