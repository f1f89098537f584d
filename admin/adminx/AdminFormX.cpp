/*
 * Gives every view its frame style, session start, command handling and form layout. InitForm
 * keeps the ticket and calls StartOnServer on the first call or for another server; argument views
 * take their arguments before that and reload after it. Button clicks, menu actions and double
 * clicks all pass through RunCommand, so an exception in a command ends in ShowFailure instead of
 * escaping into Qt's event loop.
 */
#include "AdminFormX.h"

#include "DataSetGridModel.h"
#include "MessageDialogs.h"
#include "QorAdminUtils.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

TZVAdminFormX::TZVAdminFormX(QWidget* parent) : QFrame(parent)
{
    SetAxBorderStyle(0);
}

void TZVAdminFormX::SetAxBorderStyle(int style)
{
    // The number is kept as given even when the switch does not know it: 7 draws no frame, yet
    // AxBorderStyle returns 7.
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
    // Stored before the early return, so a new ticket reaches a running view without restarting
    // it. m_started is tested as well because a first call with an empty server name would
    // otherwise equal the initial m_facadeServer and never start the view.
    m_ticket = ticket;
    if (m_started && facadeServer == m_facadeServer)
        return;
    m_started = true;
    m_facadeServer = facadeServer;
    StartOnServer();
}

TZVPanelSeparator::TZVPanelSeparator(QWidget& panel) : QFrame(&panel)
{
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
    panel.installEventFilter(this);
    Fit(panel.width());
}

QSize TZVPanelSeparator::sizeHint() const
{
    return {m_width, QFrame::sizeHint().height()};
}

QSize TZVPanelSeparator::minimumSizeHint() const
{
    // A minimum width of 0 lets the layout shrink the panel below the width the line has now.
    return {0, QFrame::minimumSizeHint().height()};
}

bool TZVPanelSeparator::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed and then passed on, so the panel still handles its own resize.
    if (watched == parent() && event->type() == QEvent::Resize)
        Fit(static_cast<const QWidget*>(watched)->width());
    return QFrame::eventFilter(watched, event);
}

void TZVPanelSeparator::Fit(int panelWidth)
{
    // A panel of 400 gives 368; one of 20 gives 0 instead of a negative width.
    m_width = std::max(0, panelWidth - 32);
    setMaximumWidth(m_width);
    updateGeometry();
}

void TZVArgumentFormX::InitForm(const QString& ticket, const QString& facadeServer, const QVariantList& arguments)
{
    // Must come first: the InitForm called next ends in DoRefresh, which reads the arguments.
    TakeArguments(arguments);
    InitForm(ticket, facadeServer);
}

void TZVArgumentFormX::InitForm(const QString& ticket, const QString& facadeServer)
{
    // The qualified call runs the base version; an unqualified one would call this override again
    // without end.
    TZVAdminFormX::InitForm(ticket, facadeServer);
    DoRefresh();
}

bool TZVArgumentFormX::Invoke(const QString& method)
{
    if (method != AddMethod())
        return false;
    RunAdd();
    return true;
}

void TZVAdminFormX::RunCommand(const std::function<void()>& command)
{
    try {
        command();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

QPushButton* TZVAdminFormX::AddCommandButton(QGridLayout& panel, int row, int column, const QString& caption, const char* name,
                                             std::function<void()> command)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    panel.addWidget(button, row, column);
    connect(button, &QPushButton::clicked, this, [command = std::move(command)] { RunCommand(command); });
    return button;
}

void TZVAdminFormX::PlaceRowGrid(QTableView& grid, TDataSetGridModel& model, QAbstractItemView::SelectionMode selection,
                                 std::function<void()> deleteRows, std::function<void()> editRow)
{
    // The model is set before SetUpGrid because the column widths need header sections, and those
    // exist only once the grid has a model.
    grid.setModel(&model);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setSelectionMode(selection);
    grid.verticalHeader()->hide();
    model.SetUpGrid(grid);
    grid.setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto addCommand = [&grid](const QString& caption, const char* name, std::function<void()> command) {
        auto* action = new QAction(caption, &grid);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, &grid, [command = std::move(command)] { RunCommand(command); });
        grid.addAction(action);
    };
    addCommand(tr("Delete"), "miDelete", std::move(deleteRows));
    // editRow is copied here and moved only in the double click connection below; the other order
    // would leave this action with an empty function.
    addCommand(tr("Properties"), "miProperties", editRow);
    connect(&grid, &QTableView::doubleClicked, &grid, [editRow = std::move(editRow)] { RunCommand(editRow); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&grid);
}

bool TZVAdminFormX::Confirmed(const QString& question)
{
    return ShowMessageDlg(question, MsgDlgType::mtConfirmation, mbYesNo) == mrYes;
}

void TZVAdminFormX::PlaceAbovePanel(QWidget& list, QLayout& panel)
{
    // A widget accepts one layout, so a form uses either this method or PlaceRowGrid.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&list, 1);
    layout->addLayout(&panel);
}

} // namespace qor
