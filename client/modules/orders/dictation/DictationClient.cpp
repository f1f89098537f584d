/*
 * Runs a dictation plug-in and lends it one tape at a time. Connect chooses and initialises the
 * plug-in, has it open without a file once, and sizes the panel to the window found there;
 * OpenTape goes through Connect first, then passes on the tape's file and position. CloseTape
 * copies position and length back before it releases the file. The tape list remembers when the
 * held tape was removed, so the plug-in's file still gets closed.
 */
#include "DictationClient.h"

#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QSysInfo>

#include <algorithm>

namespace qor {

namespace {

Q_LOGGING_CATEGORY(lcDictationClient, "qor.dictation.client")

// WriteUser too: Qt sets the owner's write bit for it.
constexpr QFileDevice::Permissions kWritePermissions = QFileDevice::WriteOwner | QFileDevice::WriteUser |
                                                       QFileDevice::WriteGroup | QFileDevice::WriteOther;

// The hourglass over a call, restored also when it throws.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    // Qt stacks override cursors, so a copy would restore once more than was set.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

TZVDictationFile::~TZVDictationFile()
{
    // Must happen here: once the base destructor runs, virtual calls no longer reach this class's
    // overrides.
    ApplyReadOnly(false);
}

void TZVDictationFile::WriteFromStream(QIODevice& Stream)
{
    ApplyReadOnly(false);
    TZVTempFile::WriteFromStream(Stream);
    // Uses the remembered wish, which the clearing above left untouched. This is also how a
    // SetReadOnly made before the file existed takes effect.
    ApplyReadOnly(m_readOnly);
}

bool TZVDictationFile::DeleteFile()
{
    ApplyReadOnly(false);
    return TZVTempFile::DeleteFile();
}

void TZVDictationFile::SetReadOnly(bool Value)
{
    m_readOnly = Value;
    ApplyReadOnly(Value);
}

void TZVDictationFile::ApplyReadOnly(bool Value)
{
    if (!QFile::exists(FileName()))
        return;
    const QFileDevice::Permissions permissions = QFile::permissions(FileName());
    // Not symmetrical: setting strips every write bit, clearing gives back only the owner's. On
    // Unix, mode 0664 becomes 0444 and then 0644.
    QFile::setPermissions(FileName(), Value ? permissions & ~kWritePermissions : permissions | QFileDevice::WriteOwner);
}

void TzvDictationTape::SetReadOnly(bool Value)
{
    m_readOnly = Value;
    m_file.SetReadOnly(Value);
}

bool TzvDictationTape::LoadFromStream(QIODevice& Stream)
{
    m_state = TapeState::Empty;
    // Measured before the write, which may consume the stream. A random-access stream already at
    // its end has no bytes available but still has a size, hence both tests.
    const bool holdsBytes = Stream.size() > 0 || Stream.bytesAvailable() > 0;
    if (holdsBytes)
        m_state = TapeState::Loaded;
    m_file.WriteFromStream(Stream);
    m_position = 0;
    return holdsBytes;
}

// The list keeps ownership. The returned pointer survives later additions, because growing the
// vector moves the owning pointers and not the tapes; it ends with Remove.
TzvDictationTape* TzvDictationTapes::Add()
{
    m_tapes.push_back(std::make_unique<TzvDictationTape>());
    return m_tapes.back().get();
}

bool TzvDictationTapes::Remove(TzvDictationTape* Tape)
{
    const int index = IndexOf(Tape);
    if (index < 0)
        return false;
    if (m_current == Tape) {
        m_current = nullptr;
        // The plug-in still has the file open, so HoldsTape must stay true for CloseTape to reach
        // CloseFile.
        m_currentRemoved = true;
    }
    m_tapes.erase(m_tapes.begin() + index);
    return true;
}

void TzvDictationTapes::SetCurrent(TzvDictationTape* Tape)
{
    m_current = Tape;
    m_currentRemoved = false;
}

int TzvDictationTapes::IndexOf(const TzvDictationTape* Tape) const
{
    // Compares addresses without dereferencing Tape, so nullptr simply gives -1.
    const auto found = std::find_if(m_tapes.begin(), m_tapes.end(), [Tape](const auto& tape) { return tape.get() == Tape; });
    return found == m_tapes.end() ? -1 : int(found - m_tapes.begin());
}

TzvDictationTape* TzvDictationTapes::GetItem(int Index) const
{
    return Index >= 0 && Index < Count() ? m_tapes[size_t(Index)].get() : nullptr;
}

bool TzvDictationTapes::IsBusy() const
{
    return std::any_of(m_tapes.begin(), m_tapes.end(), [](const auto& tape) { return tape->IsBusy(); });
}

TzvDictationClient::TzvDictationClient(std::unique_ptr<IDictationServerCategory> Category,
                                       std::unique_ptr<IDictationSession> Session)
    : m_category(std::move(Category)), m_session(std::move(Session))
{
}

TzvDictationClient::~TzvDictationClient()
{
    if (m_server) {
        // An exception leaving a destructor would end the program.
        try {
            m_server->CloseFile();
        } catch (const std::exception& error) {
            qCWarning(lcDictationClient) << "The dictation plug-in did not release its file:" << error.what();
        }
    }
    // The plug-in goes before the panel it draws in, and while the tapes and the session it can
    // ask for still exist.
    m_server.reset();
    // The QPointer is null if a parent widget has already destroyed the panel, and deleting null
    // does nothing.
    delete m_panel.data();
}

int TzvDictationClient::GetServerNames(QStringList& List)
{
    const QList<DictationServerClass> classes = ClassesOfCategory(*m_category);
    // Creates a short-lived plug-in object per class just to ask its name. List is not cleared
    // first, and equal names are all appended.
    for (const DictationServerClass& serverClass : classes)
        List.append(serverClass()->GetServerName());
    return int(classes.size());
}

QWidget* TzvDictationClient::GetPanel()
{
    if (!m_panel) {
        auto* panel = new QFrame();
        panel->setObjectName(QStringLiteral("pnlDictation"));
        panel->setFrameShape(QFrame::NoFrame);
        panel->setAutoFillBackground(true);
        m_panel = panel;
    }
    return m_panel;
}

bool TzvDictationClient::ChooseServer(QString ServerName)
{
    if (ServerName.isEmpty())
        ServerName = m_session->StoredServerName();
    if (ServerName.isEmpty())
        return false;
    bool chosen = false;
    for (const DictationServerClass& serverClass : ClassesOfCategory(*m_category)) {
        // The loop runs on after a match, so a later plug-in of the same name replaces and
        // destroys the earlier one. Without a match, m_server stays as it was.
        std::unique_ptr<IQorDictationServer> server = serverClass();
        if (server->GetServerName() != ServerName)
            continue;
        server->SetClient(this);
        m_server = std::move(server);
        chosen = true;
    }
    return chosen;
}

bool TzvDictationClient::Connect(const QString& ServerName)
{
    // ServerName counts only while no plug-in is held; a later call with another name keeps the
    // present one.
    if (!m_server && ChooseServer(ServerName)) {
        const BusyCursor busy;
        m_server->Initialize();
    }
    if (!m_server)
        return false;
    if (!m_initialized)
        ShowPluginWindow();
    FitPanel();
    return true;
}

void TzvDictationClient::ShowPluginWindow()
{
    m_server->OpenFile(QString(), true);
    // Set only after OpenFile returns, so if that throws, the next Connect tries again.
    m_initialized = true;
    QWidget* panel = GetPanel();
    panel->update();
    const QList<QWidget*> windows = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (!windows.isEmpty())
        m_windowRect = windows.first()->rect();
}

void TzvDictationClient::FitPanel()
{
    QWidget* panel = GetPanel();
    // Equal minimum and maximum fix the height: a window 80 high gives 85, and no window found
    // gives 5.
    const int height = m_windowRect.height() + 5;
    panel->setMinimumHeight(height);
    panel->setMaximumHeight(height);
    if (panel->parentWidget())
        panel->resize(m_windowRect.width(), height);
    panel->update();
}

bool TzvDictationClient::OpenTape(TzvDictationTape* Tape)
{
    if (!Connect(QString()) || m_tapes.IndexOf(Tape) < 0)
        return false;
    QWidget* panel = GetPanel();
    if (QWidget* parent = panel->parentWidget()) {
        if (parent->testAttribute(Qt::WA_WState_Created))
            parent->show();
        // Connect has just fixed the panel's height through FitPanel, so the parent takes the same
        // one.
        parent->setMinimumHeight(panel->maximumHeight());
        parent->setMaximumHeight(panel->maximumHeight());
    }
    panel->update();
    // Comes before the Changed test, so a changed tape becomes current although the call returns
    // false and its file is not opened again.
    m_tapes.SetCurrent(Tape);
    if (Tape->State() == TapeState::Changed)
        return false;
    const bool allowRecord = m_server->GetCanRecord() && !Tape->ReadOnly();
    m_server->OpenFile(Tape->GetFileName(), allowRecord);
    // Follows OpenFile because the position applies to the file just opened.
    m_server->SetPosition(Tape->Position());
    return true;
}

void TzvDictationClient::CloseTape()
{
    if (!m_tapes.HoldsTape() || !m_server)
        return;
    // Position and length are read while the file is still open. If the tape was removed
    // meanwhile, Current is nullptr and the values are dropped, but the file is still closed.
    const int position = m_server->GetPosition();
    if (TzvDictationTape* current = m_tapes.Current()) {
        current->SetPosition(position);
        current->SetDuration(m_server->GetLength());
    }
    m_server->CloseFile();
    // Also clears the removed mark, so a second CloseTape returns at once.
    m_tapes.SetCurrent(nullptr);
    GetPanel()->update();
}

void TzvDictationClient::Changed(bool Value)
{
    // A report of false is ignored, and the handler is tested because calling an empty
    // std::function throws. The tape's state is not altered here.
    if (Value && m_onChange)
        m_onChange(this);
}

QWidget* TzvDictationClient::GetParentWindow()
{
    // Gives the panel only once it sits in a parent, and never creates it, unlike GetPanel.
    return m_panel && m_panel->parentWidget() ? m_panel.data() : nullptr;
}

QString TzvDictationClient::GetUserName()
{
    return m_session->UserName();
}

QString TzvDictationClient::GetStationName()
{
    // Unit "Ward3" on host "pc12" gives "Ward3_pc12".
    return m_session->UnitName() + u'_' + QSysInfo::machineHostName();
}

} // namespace qor
