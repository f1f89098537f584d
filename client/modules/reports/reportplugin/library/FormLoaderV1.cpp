#include "FormLoaderV1.h"

#include "PluginMessage.h"
#include "PluginTempFiles.h"
#include "TabOrderList.h"

#include <QScopedValueRollback>

namespace qor {

namespace {

constexpr std::int32_t kQueryNameChars = 100;
constexpr std::int32_t kFileNameChars = 263;

// A record file name from the library, kept only when it lies in the session folder.
std::optional<QString> AcceptedRecordFile(const QString& fileName)
{
    if (fileName.isEmpty() || !IsInPluginSessionFolder(fileName))
        return std::nullopt;
    return fileName;
}

} // namespace

TFormLoader_v1::TFormLoader_v1(QWidget* panel)
    : TZVBaseFormLoader(panel, QString(), PluginTextWidth::Utf8), m_tabOrder(new TTabOrderList(panel))
{
    connect(m_tabOrder, &TTabOrderList::Focus, this, [this](QWidget*, bool) { emit FocusInside(true); });
}

TFormLoader_v1::~TFormLoader_v1()
{
    Unload();
    delete m_tabOrder;
}

void TFormLoader_v1::AttachHost()
{
    emit ReadyChanged(true);
}

void TFormLoader_v1::LoadForm(int formIndex)
{
    SetFormIndex(formIndex);
    const auto getWinHandle = PlainExport<QorPluginGetWinHandle>("GetWinHandle");
    if (!getWinHandle || !Panel())
        return;
    QWidget* window = getWinHandle(OwnerWindow(), Panel()->window(), formIndex);
    if (!window)
        return;
    SetLibraryWindow(window);
    Panel()->resize(FittedFormSize(*window));
    m_previousParent = window->parentWidget();
    window->setParent(Panel(), Qt::Widget);
    window->move(0, 0);
    window->show();
    ReadTitle();
    Panel()->show();
    SetQueryName(FormText("GetQueryName", kQueryNameChars, false, BufferRead::BySize));
    const QScopedValueRollback sending(m_sendingInit, true);
    QorSendMessage(window, RegisteredMessage(PluginMessages::kDllInit), 0, 0);
}

void TFormLoader_v1::CloseForm()
{
    if (QWidget* window = LibraryWindow()) {
        window->close();
        // A form that was a window of its own stays hidden in the panel until it is deleted.
        if (m_previousParent)
            window->setParent(m_previousParent);
    }
    SetLibraryWindow(nullptr);
    if (m_tabOrder)
        m_tabOrder->Clear();
}

std::optional<QString> TFormLoader_v1::GetRecordName()
{
    return AcceptedRecordFile(FormText("GetRecord", kFileNameChars));
}

std::unique_ptr<DataSet> TFormLoader_v1::GetXRecord(const QString& name)
{
    const std::optional<QString> file = AcceptedRecordFile(NamedFormText("GetXRecord", name, kFileNameChars));
    return file ? TakeRecordFile(*file) : nullptr;
}

bool TFormLoader_v1::HandleMessage(QObject*, QEvent* event)
{
    const WinMessageEvent* message = AsWinMessage(event);
    if (!message)
        return false;
    if (message->Msg() == RegisteredMessage(PluginMessages::kDllFocus)) {
        TrackFocus(QorMessageParam(message->WParam()), message->LParam());
        return true;
    }
    if (message->Msg() == RegisteredMessage(PluginMessages::kDllInit) && !m_sendingInit) {
        InitTabOrder();
        return true;
    }
    return false;
}

void TFormLoader_v1::InitTabOrder()
{
    m_tabOrder->Collect(LibraryWindow());
}

// wParam names the window that got the focus, 1 (lParam -1) the library without a window,
// 0 or less that the focus left the library. The window is only compared, never used.
void TFormLoader_v1::TrackFocus(QorMessageParam wParam, QorMessageParam lParam)
{
    m_tabOrder->SetInside(wParam == 1 && lParam == -1);
    if (wParam > 0) {
        m_tabOrder->FocusChanged(reinterpret_cast<const QWidget*>(wParam));
        m_tabOrder->SetInside(true);
    }
    emit FocusInside(m_tabOrder->Inside());
}

} // namespace qor
