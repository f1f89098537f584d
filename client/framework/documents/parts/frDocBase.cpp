/*
 * Gives a document part its neutral defaults and carries its traffic with the host. Values of the
 * document are read from and written to the host found at construction, while events go out
 * through handlers that the host binds. Without a host the getters answer fixed values and the
 * setters do nothing, so a part also works in a plain view. Key presses of watched controls pass
 * through eventFilter, which turns Escape into a close request for the nearest enclosing tool
 * frame.
 */
#include "frDocBase.h"

#include "ComponentNames.h"
#include "DocumentCodes.h"
#include "DocumentEditorHost.h"
#include "ZVAutoCorrection.h"
#include "ZVFrame.h"

#include <QKeyEvent>

namespace qor {

namespace {

// Answered by GetImageScale when the part has no host.
constexpr double kDefaultImageScale = 150;

// The component name: "Doc" and a GUID with "_" for "-".
QString DocFrameName()
{
    return MakeUniqueComponentName(QStringLiteral("Doc"));
}

} // namespace

// The host is found once, by a cross-cast from the owner, so it is null for an owner that does not
// implement IDocumentEditorHost. m_host is a plain pointer and, unlike the QPointer m_owner, is
// not reset when the owner is destroyed: the owner must outlive the calls that go through it.
TDocFrame::TDocFrame(QWidget* owner) : QFrame(owner), m_owner(owner), m_host(dynamic_cast<IDocumentEditorHost*>(owner))
{
    setObjectName(DocFrameName());
    setFocusPolicy(Qt::TabFocus);
}

TDocFrame::~TDocFrame() = default;

bool TDocFrame::FillsClientArea()
{
    return false;
}

void TDocFrame::Print() {}

bool TDocFrame::HasOwnPrint() const
{
    return false;
}

QString TDocFrame::GetFileExtension() const
{
    return QString();
}

bool TDocFrame::IsModified() const
{
    return false;
}

void TDocFrame::SaveToStream(QIODevice&) {}

void TDocFrame::SaveToStreamNamed(QIODevice& stream, QString& data)
{
    // Text left in data by an earlier call must not be stored as this part's companion text.
    data.clear();
    SaveToStream(stream);
}

void TDocFrame::LoadFromStream(QIODevice&) {}

void TDocFrame::LoadFromStreamNamed(QIODevice& stream, const QString&)
{
    LoadFromStream(stream);
}

bool TDocFrame::IsStoredContentChanged() const
{
    return true;
}

int TDocFrame::GetDocFormID() const
{
    return 0;
}

bool TDocFrame::DropPendingSelection()
{
    return false;
}

DataSet* TDocFrame::GetDataSet()
{
    return nullptr;
}

QColor TDocFrame::GetBackgroundColor() const
{
    return QColor();
}

bool TDocFrame::CanSend()
{
    return true;
}

void TDocFrame::ContentChanged() {}

void TDocFrame::FramePlaced() {}

void TDocFrame::ReceiverChanged(int, DataSet*, DataSet*) {}

bool TDocFrame::CanChangeReceiver()
{
    return true;
}

int TDocFrame::GetAllowedAttachmentKinds()
{
    return kAllAttachmentKinds;
}

bool TDocFrame::ConfirmSave(QString&, bool&)
{
    return true;
}

void TDocFrame::SetTitleSuffix(const QString&) {}

QList<int> TDocFrame::GetReceiverAddressFilter()
{
    return {};
}

bool TDocFrame::SetReceiverEditable(bool)
{
    return true;
}

void TDocFrame::NotifyNameChanged(const QString& name)
{
    if (m_onNameChanged)
        m_onNameChanged(name);
}

void TDocFrame::NotifyModified(int flag)
{
    if (m_onModified)
        m_onModified(flag);
}

void TDocFrame::NotifySendStateChanged()
{
    if (m_onSendStateChanged)
        m_onSendStateChanged();
}

void TDocFrame::NotifyReceiverNodeChanged(int node)
{
    // The part passes itself along, so one handler can serve several parts.
    if (m_onReceiverNodeChanged)
        m_onReceiverNodeChanged(*this, node);
}

void TDocFrame::NotifyLayoutChanged()
{
    if (m_onLayoutChanged)
        m_onLayoutChanged();
}

void TDocFrame::NotifyInfoChanged()
{
    if (m_onInfoChanged)
        m_onInfoChanged();
}

QString TDocFrame::GetInfoText() const
{
    return QString();
}

TViewState TDocFrame::GetViewState() const
{
    return m_host ? m_host->DocumentViewState() : TViewState::vsView;
}

int TDocFrame::GetReceiverAddressID() const
{
    return m_host ? m_host->ReceiverAddressID() : -1;
}

int TDocFrame::GetReceiverPersonID() const
{
    return m_host ? m_host->ReceiverPersonID() : -1;
}

void TDocFrame::SetReceiverPersonID(int personId)
{
    if (m_host)
        m_host->SetReceiverPersonID(personId);
}

void TDocFrame::SetReceiverAddress(int addressId)
{
    if (m_host)
        m_host->TakeReceiverAddress(addressId);
}

bool TDocFrame::IsSendChecked() const
{
    return m_host && m_host->IsSendChecked();
}

double TDocFrame::GetImageScale() const
{
    return m_host ? m_host->ImageScale() : kDefaultImageScale;
}

void TDocFrame::SetImageScale(double scale)
{
    if (m_host)
        m_host->SetImageScale(scale);
}

QString TDocFrame::GetImageFolder() const
{
    return m_host ? m_host->ImageFolder() : QString();
}

void TDocFrame::SetImageFolder(const QString& folder)
{
    if (m_host)
        m_host->SetImageFolder(folder);
}

void TDocFrame::RequestReceiver()
{
    if (m_host)
        m_host->RequestReceiver();
}

void TDocFrame::OpenLink(const QString& url, const QString& caption)
{
    if (m_host)
        m_host->OpenLink(url, caption);
}

void TDocFrame::CloseOwnerFrame()
{
    // The walk starts at the owner itself, not at the part's Qt parent, so it still finds the
    // frame after the part was moved to another parent. Without a tool frame on the way nothing
    // happens.
    for (QWidget* widget = m_owner; widget; widget = widget->parentWidget()) {
        if (auto* frame = qobject_cast<TZVFrame*>(widget)) {
            frame->CloseFrame();
            // Only the nearest frame is closed, and widget is not touched again after the close.
            return;
        }
    }
}

QWidget* TDocFrame::MainControl() const
{
    return nullptr;
}

void TDocFrame::WatchEditKeys(QWidget* control)
{
    control->installEventFilter(this);
}

void TDocFrame::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    if (m_focusDone)
        return;
    // Set before the control is examined, so a disabled or unfocusable main control uses up the
    // one chance too. Later showings leave the focus where the user put it.
    m_focusDone = true;
    if (QWidget* control = MainControl(); control && control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
        control->setFocus();
}

bool TDocFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The widget test is what makes the cast of watched below valid.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (keyEvent->key() == Qt::Key_Escape) {
            CloseOwnerFrame();
            // Escape is swallowed here and does not reach the control.
            return true;
        }
        int key = keyEvent->key();
        AutoCorrection().ControlKeyDown(static_cast<QWidget*>(watched), key, keyEvent->modifiers());
    }
    // The inherited filter answers false, so the other keys still reach the control after the
    // auto-correction has seen them.
    return QFrame::eventFilter(watched, event);
}

} // namespace qor
