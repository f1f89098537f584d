#include "ZVBaseFormLoader.h"

#include "DataSet.h"
#include "DataSetField.h"

namespace qor {

namespace {

constexpr int kMaxTitleChars = 256;

} // namespace

QString LibraryWindowTitle(const QWidget* window)
{
    return window ? window->windowTitle().left(kMaxTitleChars) : QString();
}

TZVBaseFormLoader::TZVBaseFormLoader(QWidget* panel, QString suffix, PluginTextWidth width)
    : m_panel(panel), m_suffix(std::move(suffix)), m_width(width)
{
}

TZVBaseFormLoader::~TZVBaseFormLoader() = default;

void TZVBaseFormLoader::LoadLibrary(SignedLibrary library)
{
    m_library.emplace(std::move(library));
}

void TZVBaseFormLoader::Unload()
{
    if (HasWindow())
        CloseForm();
    m_library.reset();
    m_formIndex = -1;
}

void TZVBaseFormLoader::SetButtonStateTarget(void* context, QorButtonStateCallback callback)
{
    m_buttonContext = context;
    m_buttonCallback = callback;
}

void TZVBaseFormLoader::SetTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit TitleChanged();
}

void TZVBaseFormLoader::ReadTitle()
{
    SetTitle(LibraryWindowTitle(m_libraryWindow));
}

const void* TZVBaseFormLoader::CodeAddress() const
{
    for (const char* name : {"Version", "GetWinHandle", "GetWinHandle_2", "GetWinHandle_3"}) {
        if (const void* address = Symbol(QByteArray(name)))
            return address;
    }
    return nullptr;
}

void* TZVBaseFormLoader::Symbol(const QByteArray& name) const
{
    return m_library ? m_library->Symbol(name.constData()) : nullptr;
}

template <typename Call>
QString TZVBaseFormLoader::ByWidth(Call call) const
{
    return m_width == PluginTextWidth::Utf16 ? call(static_cast<char16_t*>(nullptr)) : call(static_cast<char*>(nullptr));
}

QString TZVBaseFormLoader::IndexTextAt(const char* baseName, std::int32_t index, std::int32_t capacity, bool retry,
                                       BufferRead read) const
{
    const QByteArray exportName = QByteArray(baseName) + m_suffix.toLatin1();
    return ByWidth([&]<typename Char>(Char*) -> QString {
        using Function = QorBool (*)(std::int32_t, Char*, std::int32_t*);
        const auto function = reinterpret_cast<Function>(Symbol(exportName));
        if (!function)
            return {};
        return ReadTextBuffer<Char>(
            capacity, retry, [&](Char* buffer, std::int32_t* size) { return function(index, buffer, size); }, read);
    });
}

QString TZVBaseFormLoader::FormText(const char* baseName, std::int32_t capacity, bool retry, BufferRead read) const
{
    return IndexTextAt(baseName, m_formIndex, capacity, retry, read);
}

QString TZVBaseFormLoader::IndexText(const char* baseName, std::int32_t index, std::int32_t capacity) const
{
    return IndexTextAt(baseName, index, capacity, true, BufferRead::ToZero);
}

QString TZVBaseFormLoader::NamedFormText(const char* baseName, const QString& name, std::int32_t capacity) const
{
    const QByteArray exportName = QByteArray(baseName) + m_suffix.toLatin1();
    return ByWidth([&]<typename Char>(Char*) -> QString {
        using Function = QorBool (*)(std::int32_t, const Char*, Char*, std::int32_t*);
        const auto function = reinterpret_cast<Function>(Symbol(exportName));
        if (!function)
            return {};
        const std::basic_string<Char> encoded = ToPluginText<Char>(name);
        return ReadTextBuffer<Char>(capacity, true, [&](Char* buffer, std::int32_t* size) {
            return function(m_formIndex, encoded.c_str(), buffer, size);
        });
    });
}

QString TZVBaseFormLoader::GetGUID()
{
    return FormText("GetGUID", m_width == PluginTextWidth::Utf16 ? 100 : 50, false);
}

QString TZVBaseFormLoader::GetRunParamInfo()
{
    const QByteArray exportName = QByteArray("GetRunParamInfo") + m_suffix.toLatin1();
    return ByWidth([&]<typename Char>(Char*) -> QString {
        using Function = QorBool (*)(Char*, std::int32_t*);
        const auto function = reinterpret_cast<Function>(Symbol(exportName));
        return function ? ReadTextBuffer<Char>(200, true, function) : QString();
    });
}

QString TZVBaseFormLoader::GetSelectionList()
{
    return FormText("GetSelectionList", 200);
}

QString TZVBaseFormLoader::GetParamList(const QString& name)
{
    return NamedFormText("GetParamList", name, 200);
}

QString TZVBaseFormLoader::GetXRecordList()
{
    return FormText("GetXRecordList", 200);
}

QString TZVBaseFormLoader::GetFormInfo(int index)
{
    return IndexText("GetFormInfo", index, 200);
}

QString TZVBaseFormLoader::GetTemplateName()
{
    return FormText("GetTemplateName", 200);
}

QString TZVBaseFormLoader::GetButtons(int)
{
    return {};
}

void TZVBaseFormLoader::ExecuteButton(const QString&) {}

std::unique_ptr<DataSet> TZVBaseFormLoader::GetSelection()
{
    const auto lines = NameValueLines(GetSelectionList());
    if (lines.isEmpty())
        return nullptr;
    auto selection = std::make_unique<DataSet>();
    for (const auto& [name, value] : lines) {
        if (!selection->FindField(name))
            selection->AddFieldDef({name, FieldType::Memo});
    }
    selection->Append();
    for (const auto& [name, value] : lines)
        selection->FieldByName(name).SetAsString(value);
    selection->Post();
    return selection;
}

QSize TZVBaseFormLoader::FittedFormSize(QWidget& window)
{
    window.resize(window.size().expandedTo(window.sizeHint()));
    return window.frameGeometry().size();
}

} // namespace qor
