/*
 * Hosts an external program in a tool frame: the parameters are checked, the user is asked, the
 * program starts, and its window is then looked for and taken into the back panel. InitializeFrame
 * leaves with a status text at each refusal; after that the starter's signals drive the rest.
 * Started begins the embed timer, TryEmbedding stops it when the program or the wait has ended,
 * and Embedded hands over to the watch timer, whose CheckWindow goes back to the embed timer once
 * or closes the frame. The embedder has to be set before Started runs, since that is where
 * m_embedder decides whether a window is looked for.
 */
#include "Webbrowser_Container.h"

#include "AssociatedProgram.h"
#include "ControlHelpers.h"
#include "ExeStarter.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "WebBrowser_Data.h"
#include "ZVShadowPanel.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace qor {

namespace {

constexpr int kEmbedIntervalMs = 200;
constexpr int kWatchIntervalMs = 1000;

} // namespace

TfrmWebbrowserContainer::TfrmWebbrowserContainer(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_lblStatus(new QLabel(BackPanel())),
      m_btnClose(AddTextToolButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Close"))), m_embedTimer(new QTimer(this)),
      m_watchTimer(new QTimer(this)), m_moduleMenu(new QMenu(this))
{
    QAction* close = m_moduleMenu->addAction(tr("Close"), this, [this] { CloseFrame(); });
    close->setObjectName(QStringLiteral("actClose"));
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TfrmWebbrowserContainer::FollowActivation);
    m_embedTimer->setInterval(kEmbedIntervalMs);
    connect(m_embedTimer, &QTimer::timeout, this, &TfrmWebbrowserContainer::TryEmbedding);
    m_watchTimer->setInterval(kWatchIntervalMs);
    connect(m_watchTimer, &QTimer::timeout, this, &TfrmWebbrowserContainer::CheckWindow);
    SetModuleId(TModuleID::miWebBrowser);
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    m_lblStatus->setWordWrap(true);
    auto* back = new QVBoxLayout(BackPanel());
    back->addWidget(m_lblStatus);
    back->addStretch();
    connect(m_btnClose, &QToolButton::clicked, this, [this] {
        // The starter is made in InitializeFrame, so a click before that only closes the frame.
        if (m_starter)
            m_starter->Terminate();
        CloseFrame();
    });
}

TfrmWebbrowserContainer::~TfrmWebbrowserContainer() = default;

void TfrmWebbrowserContainer::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    TZVModuleParamCommand params(Params());
    m_program = params.ParamList().GetParam(QStringLiteral("exe")).trimmed();
    m_caption = params.ParamList().GetParam(QStringLiteral("ca"));
    m_flags = ParseHostFlags(params.ParamList().GetParam(QStringLiteral("hp")));
    ToolBar()->setVisible(!m_flags.hideToolBar);
    SetCaption(m_caption.isEmpty() ? QFileInfo(m_program).fileName() : m_caption);
    // Made before the first refusal, so Starter() gives an object even in a frame that starts
    // nothing.
    m_starter = std::make_unique<TZVExeStarter>(WebBrowserModuleOf(*this).AllowedPrograms());
    if (m_program.isEmpty() || !QFileInfo::exists(m_program)) {
        ShowStatus(tr("Can´t find the exe file:") + u' ' + m_program);
        return;
    }
    const TStartRec start = PrepareStart(m_program,
                                         TZVExeStarter::SplitArguments(params.ParamList().GetParam(QStringLiteral("pa"))));
    // Only a document gets here: for a file that can run, PrepareStart returns the file itself.
    if (start.program.isEmpty()) {
        ShowStatus(tr("No program is set to open %1.").arg(m_program));
        return;
    }
    // The check is on the program that would run, so a text file is judged by its viewer. It comes
    // before the question, so nobody is asked about a program that may not start.
    if (!m_starter->IsAllowed(start.program)) {
        ShowStatus(tr("The program %1 is not among the programs the administrator allows.").arg(start.program));
        return;
    }
    const QString question = tr("Do you want to start the program %1 %2?").arg(start.program, start.arguments.join(u' '));
    if (ShowMessageDlg(question, MsgDlgType::mtConfirmation, mbYesNo) != mrYes) {
        ShowStatus(tr("The program was not started."));
        return;
    }
    // Connected before Start, so a signal sent while Start still runs is not lost.
    connect(m_starter.get(), &TZVExeStarter::OnStarted, this, &TfrmWebbrowserContainer::Started);
    connect(m_starter.get(), &TZVExeStarter::OnFinished, this,
            [this](int exitCode) { ShowStatus(tr("The program has ended (%1).").arg(exitCode)); });
    connect(m_starter.get(), &TZVExeStarter::OnFailed, this, [this](const QString& text) {
        ShowStatus(tr("The program could not be started: %1").arg(text));
        ShowMessageDlg(tr("WAIT UNDEFINED ERROR") + u'\n' + text, MsgDlgType::mtError, mbOK);
    });
    m_starter->Start(start.program, start.arguments);
}

TStartRec TfrmWebbrowserContainer::PrepareStart(const QString& file, const QStringList& parameters)
{
    const QFileInfo info(file);
    // isFile rules out folders, which usually carry the execute permission too.
    if (info.isFile() && info.isExecutable())
        return {file, parameters};
    // A document: its program, with the document as the only argument.
    return {AssociatedProgram(file), {file}};
}

void TfrmWebbrowserContainer::Started()
{
    ShowStatus(tr("%1 runs in its own window. Close ends it.").arg(QFileInfo(m_program).fileName()));
    if (m_embedder) {
        m_embedTries = 0;
        m_embedTimer->start();
    }
}

void TfrmWebbrowserContainer::TryEmbedding()
{
    if (!m_starter->IsRunning()) {
        m_embedTimer->stop();
        return;
    }
    // The try is counted before the comparison: a wait of 1 second allows tries 1 to 5 (200 to
    // 1000 ms), and the sixth tick (1200 > 1000) ends it.
    if (++m_embedTries * kEmbedIntervalMs > m_flags.timeOutSeconds * 1000) {
        // Stopped before the message box, whose event loop would otherwise go on delivering ticks.
        m_embedTimer->stop();
        // A window looked for by its title may belong to any program: no message, as the shell start gives none.
        if (m_flags.startMode != TContainerStartMode::TitledWindow)
            ShowMessageDlg(tr("WAIT TIMEOUT... "), MsgDlgType::mtError, mbOK);
        return;
    }
    const TEmbeddedWindow embedded = m_embedder->Embed(m_starter->ProcessId(), m_flags.windowTitle, *BackPanel());
    if (embedded.view)
        Embedded(embedded);
}

void TfrmWebbrowserContainer::Embedded(const TEmbeddedWindow& embedded)
{
    m_embedTimer->stop();
    m_embedded = embedded;
    m_lblStatus->hide();
    if (m_caption.isEmpty() && !embedded.title.isEmpty()) {
        ShowCaption(embedded.title);
    }
    m_watchTimer->start();
    emit OnEmbedded();
}

void TfrmWebbrowserContainer::CheckWindow()
{
    // A window inside a hidden frame is not viewable either and would count as gone.
    if (!isVisible() || m_embedder->IsShown(m_embedded))
        return;
    m_watchTimer->stop();
    delete m_embedded.view;
    // Cleared together with the view, so FollowActivation finds no window until the next one is
    // embedded.
    m_embedded = {};
    if (m_flags.startMode == TContainerStartMode::SecondWindow && !m_secondWindowTaken && m_starter->IsRunning()) {
        m_secondWindowTaken = true;
        m_embedTries = 0;
        m_embedTimer->start();
        return;
    }
    CloseFrame();
}

void TfrmWebbrowserContainer::FollowActivation(QWindow* active)
{
    // active is null when no window of the application has the focus; the test of the view keeps
    // that from matching an empty m_embedded.
    if (!m_flags.useHook || !m_embedded.view || active != m_embedded.window)
        return;
    if (QWidget* focus = QApplication::focusWidget(); focus && (focus == this || isAncestorOf(focus)))
        return;
    if (m_embedded.view->isEnabled() && m_embedded.view->focusPolicy() != Qt::NoFocus)
        m_embedded.view->setFocus(Qt::ActiveWindowFocusReason);
}

QMenu* TfrmWebbrowserContainer::GetModuleMenu(QMenu*)
{
    return m_flags.hideToolBar ? m_moduleMenu : nullptr;
}

void TfrmWebbrowserContainer::ShowStatus(const QString& text)
{
    m_lblStatus->setText(text);
    // Embedded hides the label, so a later text, such as the exit code, has to bring it back.
    m_lblStatus->show();
}

} // namespace qor
