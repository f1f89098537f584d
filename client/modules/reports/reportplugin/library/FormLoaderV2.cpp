#include "FormLoaderV2.h"

#include "DllFormHost.h"
#include "PluginMessage.h"
#include "PluginTempFiles.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>

namespace qor {

namespace {

constexpr std::int32_t kButtonChars = 200;

} // namespace

TFormLoader_v2::TFormLoader_v2(QWidget* panel) : TFormLoader_v2(panel, QStringLiteral("_2"), PluginTextWidth::Utf8, true) {}

TFormLoader_v2::TFormLoader_v2(QWidget* panel, QString suffix, PluginTextWidth width, bool traces)
    : TZVBaseFormLoader(panel, std::move(suffix), width), m_host(new TDllFormHost(panel)), m_traces(traces)
{
    connect(m_host, &TDllFormHost::ReadyToDoReport, this, &TFormLoader_v2::ReadyChanged);
    connect(m_host, &TDllFormHost::ActiveChanged, this, &TFormLoader_v2::ActiveChanged);
    connect(m_host, &TDllFormHost::CloseReport, this, [this] { emit CloseReport(); });
}

TFormLoader_v2::~TFormLoader_v2()
{
    Unload();
    delete m_host;
}

TFormLoader_v3::TFormLoader_v3(QWidget* panel) : TFormLoader_v2(panel, QStringLiteral("_3"), PluginTextWidth::Utf16, false) {}

void TFormLoader_v2::TraceStep(const QString& text)
{
    if (m_traces)
        emit Trace(text);
}

void TFormLoader_v2::AttachHost()
{
    QWidget* panel = Panel();
    m_host->setParent(panel);
    if (panel) {
        m_host->resize(panel->size());
        m_host->show();
    }
    SetPanel(m_host);
}

void TFormLoader_v2::LoadForm(int formIndex)
{
    SetFormIndex(formIndex);
    const auto getWinHandle = SuffixedExport<QorPluginGetWinHandle>("GetWinHandle");
    if (!getWinHandle)
        return;
    QWidget* window = getWinHandle(m_host, m_host->window(), formIndex);
    if (window) {
        SetLibraryWindow(window);
        m_host->SetLibraryWindow(window);
        const QSize size = FittedFormSize(*window);
        if (QWidget* shadow = m_host->parentWidget()) {
            shadow->resize(size);
            shadow->show();
        }
        m_host->resize(size);
        window->show();
        ReadTitle();
        window->update();
        QorPostMessage(window, RegisteredMessage(PluginMessages::kInit), 0, 0);
    }
    TraceStep(QStringLiteral("LoadForm:%1 ,%2").arg(formIndex).arg(Title()));
}

void TFormLoader_v2::CloseForm()
{
    if (HasWindow()) {
        if (const auto unload = PlainExport<QorPluginUnloadForm>("UnLoadForm_2"))
            unload(FormIndex());
        SetLibraryWindow(nullptr);
        m_host->SetLibraryWindow(nullptr);
    }
    TraceStep(QStringLiteral("CloseForm:%1").arg(FormIndex()));
}

bool TFormLoader_v2::CallGetRecord(const QString& fileName, QString& written)
{
    const QByteArray exportName = "GetRecord";
    const auto call = [&]<typename Char>(Char*) {
        using Function = QorBool (*)(std::int32_t, Char*, std::int32_t*);
        const auto function = SuffixedExport<Function>(exportName.constData());
        if (!function)
            return false;
        std::basic_string<Char> buffer = ToPluginText<Char>(fileName);
        auto size = std::int32_t(buffer.size());
        buffer.resize(std::max<std::size_t>(buffer.size(), 263) + 1, Char(0));
        if (!function(FormIndex(), buffer.data(), &size))
            return false;
        buffer.back() = Char(0);
        written = FromPluginText(buffer.c_str());
        return true;
    };
    return Width() == PluginTextWidth::Utf16 ? call(static_cast<char16_t*>(nullptr)) : call(static_cast<char*>(nullptr));
}

std::optional<QString> TFormLoader_v2::GetRecordName()
{
    const QString fileName = NewPluginTempFile(QStringLiteral("rep"));
    QString written;
    bool ok = false;
    try {
        ok = CallGetRecord(fileName, written) && IsInPluginSessionFolder(written);
    } catch (...) {
        QFile::remove(fileName);
        throw;
    }
    TraceStep(QStringLiteral("GetRecordName:%1 ,%2").arg(FormIndex()).arg(ok ? written : QString()));
    if (!ok) {
        QFile::remove(fileName);
        return std::nullopt;
    }
    if (written != fileName)
        QFile::remove(fileName);
    return written;
}

std::unique_ptr<DataSet> TFormLoader_v2::GetXRecord(const QString& name)
{
    const auto function = SuffixedExport<QorPluginWriteRecord>("GetXRecord");
    if (!function)
        return nullptr;
    const QString fileName = NewPluginTempFile(QStringLiteral("rep"));
    TraceStep(QStringLiteral("GetXRecord:%1 ,%2 ,%3").arg(FormIndex()).arg(name, fileName));
    const std::u16string wideName = name.toStdU16String();
    const std::u16string wideFile = fileName.toStdU16String();
    if (!function(FormIndex(), wideName.c_str(), wideFile.c_str())) {
        QFile::remove(fileName);
        return nullptr;
    }
    return TakeRecordFile(fileName);
}

QString TFormLoader_v2::GetButtons(int formIndex)
{
    if (MinorVersion() == 0)
        return {};
    const int shown = FormIndex();
    SetFormIndex(formIndex);
    const QString buttons = FormText("GetButtons", kButtonChars);
    SetFormIndex(shown);
    ConnectButtonStates(formIndex);
    return buttons;
}

void TFormLoader_v2::ConnectButtonStates(int formIndex)
{
    if (const auto connectStates = SuffixedExport<QorPluginConnectButtonState>("ConnectCallBackButtonState"))
        connectStates(formIndex, ButtonStateContext(), ButtonStateCallback());
}

void TFormLoader_v2::ExecuteButton(const QString& name)
{
    if (Width() == PluginTextWidth::Utf16) {
        if (const auto execute = SuffixedExport<QorPluginExecuteButton16>("ExecuteButton"))
            execute(FormIndex(), name.toStdU16String().c_str());
    } else if (const auto execute = SuffixedExport<QorPluginExecuteButton8>("ExecuteButton")) {
        execute(FormIndex(), name.toUtf8().constData());
    }
}

bool TFormLoader_v2::HandleMessage(QObject* target, QEvent* event)
{
    if (const WinMessageEvent* message = AsWinMessage(event)) {
        if (message->Msg() == RegisteredMessage(PluginMessages::kInit) && target == LibraryWindow())
            ReadTitle();
        return false;
    }
    // A key travels from the focus widget up its parents; it is offered once, at the start.
    if (event->type() == QEvent::KeyPress && target == QApplication::focusWidget())
        return OfferKey(event);
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        m_host->ActivateByClick(qobject_cast<QWidget*>(target)))
        emit ActiveChanged(m_host->IsActive());
    return false;
}

// Alt with a character goes as the dialog-character message, any other key as a key-down.
bool TFormLoader_v2::OfferKey(QEvent* event)
{
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto modifiers = QorMessageParam(key->modifiers().toInt());
    if (key->modifiers().testFlag(Qt::AltModifier) && !key->text().isEmpty())
        return m_host->ForwardKey(PluginMessages::kDialogChar, QorMessageParam(key->text().at(0).unicode()), modifiers);
    return m_host->ForwardKey(PluginMessages::kKeyDown, QorMessageParam(key->key()), modifiers);
}

} // namespace qor
