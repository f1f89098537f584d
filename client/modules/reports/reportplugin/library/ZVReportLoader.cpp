/*
 * Takes one report plug-in library at a time from file to form and back. LoadPluginDll verifies
 * the file, reads the library's interface version, picks the matching loader and joins it to this
 * object's signals; ShowForm, the reading methods and the event filter then hand their calls to
 * that loader. The shared state is m_loader: while it is null those methods do nothing or give an
 * empty result, so a successful load has to come first. UnloadPluginDll takes the steps back, and
 * also runs before a new load and on destruction.
 */
#include "ZVReportLoader.h"

#include "DataSet.h"
#include "DllCleanUp.h"
#include "Error.h"
#include "FormLoaderV1.h"
#include "FormLoaderV2.h"
#include "MessageDialogs.h"
#include "Registry.h"
#include "SignedLibrary.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QToolBar>
#include <QToolButton>

namespace qor {

namespace {

Q_LOGGING_CATEGORY(lcReportPlugin, "qor.reportplugin")

const auto kSignatureRefused = QStringLiteral("The report library's signature could not be verified. It is not loaded.");
const auto kCannotLoad = QStringLiteral("Can´t load the DLL.");

// The size is tested before reading, so an oversized file is not pulled into memory; a file of
// exactly maxBytes is accepted. An empty file gives an empty array, which is not the same as the
// nullopt of a missing or oversized one.
std::optional<QByteArray> ReadLimited(const QString& fileName, qint64 maxBytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxBytes)
        return std::nullopt;
    return file.readAll();
}

// Any error a library's call raises, as a text for the log.
template <typename Call>
bool Guarded(Call call, const char* what)
{
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        qCWarning(lcReportPlugin).noquote() << what << error.what();
    } catch (...) {
        qCWarning(lcReportPlugin).noquote() << what << "raised an unknown error";
    }
    return false;
}

} // namespace

QByteArray ConfiguredReportPluginKey(const Registry& machine)
{
    return machine.ReadBinary(QString::fromLatin1(kReportPluginKey), QString::fromLatin1(kReportPluginPublicKey))
        .value_or(QByteArray());
}

TZVReportLoader::TZVReportLoader(QWidget* panel, QByteArray publicKey, QObject* parent)
    : QObject(parent), m_panel(panel), m_publicKey(std::move(publicKey)), m_cleanUp(std::make_unique<TDllCleanUp>())
{
}

TZVReportLoader::~TZVReportLoader()
{
    // Unloading here, in the body, matters: it needs both m_loader and m_cleanUp, and m_cleanUp is
    // declared later and so would be destroyed first.
    UnloadPluginDll();
}

void TZVReportLoader::SetToolBar(QToolBar* toolBar)
{
    m_toolBar = toolBar;
}

void TZVReportLoader::SetOwnerWindow(QWidget* owner)
{
    // Kept as well as passed on, because BindLoader gives it to a loader made later.
    m_ownerWindow = owner;
    if (m_loader)
        m_loader->SetOwnerWindow(owner);
}

void TZVReportLoader::SetDebugLog(bool on)
{
    m_debugLog = on;
}

void TZVReportLoader::ShowError(const QString& text)
{
    MessageDlgDefault(text, MsgDlgType::mtError, mbOK, mbOK, 0);
}

bool TZVReportLoader::Verified(const QString& fileName)
{
    const std::optional<QByteArray> content = ReadLimited(fileName, kPluginMaxBytes);
    const std::optional<QByteArray> signature = ReadLimited(fileName + QStringLiteral(".sig"), kPluginSignatureBytes);
    bool verified = false;
    if (content && signature) {
        // Stays false unless the check runs to its end, so a missing file, a missing signature and
        // an error raised by the check count as not verified.
        Guarded([&] { verified = VerifyDetachedSignature(PluginRole::ReportPlugin, *content, *signature, m_publicKey); },
                "Checking a report plug-in's signature");
    }
    return verified;
}

bool TZVReportLoader::LoadPluginDll(const QString& fileName)
{
    // Must precede the next assignment, since unloading clears m_fileName.
    UnloadPluginDll();
    m_fileName = fileName;
    if (!QFileInfo(fileName).isFile()) {
        ShowError(kCannotLoad);
        return false;
    }
    if (!Verified(fileName)) {
        qCWarning(lcReportPlugin).noquote() << "Refused the report plug-in" << fileName << ": its signature does not verify";
        ShowError(kSignatureRefused);
        return false;
    }
    std::optional<SignedLibrary> library;
    try {
        library.emplace(SignedLibrary::Load(fileName, m_publicKey, PluginRole::ReportPlugin));
    } catch (const PluginError& error) {
        qCWarning(lcReportPlugin).noquote() << error.Message();
        ShowError(kCannotLoad);
        return false;
    }
    // A library without a "Version" export counts as version 1.0.
    std::int32_t major = 1;
    std::int32_t minor = 0;
    if (const auto version = reinterpret_cast<QorPluginVersion>(library->Symbol("Version")))
        version(&major, &minor);
    m_majorVersion = major;
    m_minorVersion = minor;
    emit Trace(QStringLiteral("Load:%1   Ver:%2,%3").arg(fileName).arg(major).arg(minor));
    m_loader = MakeLoader(major);
    if (!m_loader)
        return false;
    // The loader is bound before it gets the library, so signals sent while loading are already
    // forwarded and the owner window, minor version and button callback are in place.
    BindLoader();
    m_loader->AttachHost();
    m_loader->LoadLibrary(std::move(*library));
    if (m_debugLog)
        CheckFormInfo();
    // Installed last, once the loader holds its library. The failing paths above return without a
    // filter, which fits UnloadPluginDll removing it only when there is a loader.
    qApp->installEventFilter(this);
    return true;
}

// A nullptr makes LoadPluginDll return false; the library it still holds is then released with its
// local variable.
std::unique_ptr<TZVBaseFormLoader> TZVReportLoader::MakeLoader(int majorVersion)
{
    switch (majorVersion) {
    case 0:
        ShowError(kCannotLoad);
        return nullptr;
    case 1:
        return std::make_unique<TFormLoader_v1>(m_panel);
    case 2:
        return std::make_unique<TFormLoader_v2>(m_panel);
    case 3:
        return std::make_unique<TFormLoader_v3>(m_panel);
    default:
        return nullptr;
    }
}

void TZVReportLoader::BindLoader()
{
    TZVBaseFormLoader* loader = m_loader.get();
    connect(loader, &TZVBaseFormLoader::FocusInside, this, &TZVReportLoader::FocusInside);
    connect(loader, &TZVBaseFormLoader::ReadyChanged, this, &TZVReportLoader::ReadyChanged);
    connect(loader, &TZVBaseFormLoader::ActiveChanged, this, &TZVReportLoader::ActiveChanged);
    connect(loader, &TZVBaseFormLoader::CloseReport, this, &TZVReportLoader::CloseReport);
    connect(loader, &TZVBaseFormLoader::TitleChanged, this, &TZVReportLoader::TitleChanged);
    connect(loader, &TZVBaseFormLoader::Trace, this, &TZVReportLoader::Trace);
    loader->SetOwnerWindow(m_ownerWindow);
    loader->SetMinorVersion(m_minorVersion);
    // The context is this object as a plain pointer, which ButtonStateCallback casts back; it must
    // outlive the library's use of it, and the destructor unloads first.
    loader->SetButtonStateTarget(this, &TZVReportLoader::ButtonStateCallback);
}

void TZVReportLoader::CheckFormInfo()
{
    bool hasGuid = false;
    Guarded(
        [&] {
            for (const auto& [name, value] : NameValueLines(m_loader->GetFormInfo(0)))
                hasGuid = hasGuid || name.compare(QLatin1StringView("GUID"), Qt::CaseInsensitive) == 0;
        },
        "Reading a report plug-in's form information");
    // Also reached when reading the information raised an error, since hasGuid is then still
    // false. A library answering just "Name=Faulty" gets this message too, but stays loaded.
    if (!hasGuid)
        ShowMessageDlg(QStringLiteral("Check string format. Ansi or Unicode comiled DLL"), MsgDlgType::mtCustom, mbOK);
}

void TZVReportLoader::ShowForm(int formIndex)
{
    if (!m_loader)
        return;
    m_loader->LoadForm(formIndex);
    if (m_toolBar)
        AddToolButtons(formIndex);
}

void TZVReportLoader::AddToolButtons(int formIndex)
{
    for (const auto& [name, caption] : NameValueLines(m_loader->GetButtons(formIndex))) {
        // Showing a form again, or another form with the same button, does not add the button
        // twice.
        if (m_toolBar->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly))
            continue;
        auto* button = new QToolButton(m_toolBar);
        button->setObjectName(name);
        button->setText(caption);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Unloading leaves the buttons on the tool bar, so a click may come when there is no
        // loader, or when another library's loader has taken its place. The name is copied because
        // the loop's pair is gone by then.
        connect(button, &QToolButton::clicked, this, [this, name = name] {
            if (m_loader)
                m_loader->ExecuteButton(name);
        });
        m_toolBar->addWidget(button);
    }
}

// Called by the library through a plain function pointer, hence static with the object passed as
// context. A null context or text is ignored and still answered with 1.
std::int32_t TZVReportLoader::ButtonStateCallback(void* context, const char16_t* states)
{
    if (context && states)
        static_cast<TZVReportLoader*>(context)->SetButtonStates(QString::fromUtf16(states));
    return 1;
}

void TZVReportLoader::SetButtonStates(const QString& states)
{
    if (!m_toolBar)
        return;
    const auto buttons = m_toolBar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    for (const auto& [name, value] : NameValueLines(states)) {
        for (QToolButton* button : buttons) {
            // Names match without regard to case. The pair "print" and "1" enables a button named
            // "Print", while "0" or another value disables it; buttons the text does not name keep
            // their state.
            if (button->objectName().compare(name, Qt::CaseInsensitive) == 0)
                button->setEnabled(value == QLatin1StringView("1"));
        }
    }
}

bool TZVReportLoader::HasWindow() const
{
    return m_loader && m_loader->HasWindow();
}

QWidget* TZVReportLoader::FormWindow() const
{
    return m_loader ? m_loader->LibraryWindow() : nullptr;
}

QString TZVReportLoader::Title() const
{
    return m_loader ? m_loader->Title() : QString();
}

QString TZVReportLoader::QueryName() const
{
    return m_loader ? m_loader->QueryName() : QString();
}

QString TZVReportLoader::GetParamList(const QString& name)
{
    QString parameters;
    // The result is cleared on failure so that the caller gets an empty text and not a partial
    // one. Without a loader the text is empty too, but no message is shown.
    if (m_loader && !Guarded([&] { parameters = m_loader->GetParamList(name); }, "Reading report parameters")) {
        ShowError(QStringLiteral("Can´t load report parameters."));
        parameters.clear();
    }
    return parameters;
}

std::optional<QString> TZVReportLoader::GetRecordName()
{
    std::optional<QString> fileName;
    if (m_loader && !Guarded([&] { fileName = m_loader->GetRecordName(); }, "Reading the report record's name")) {
        ShowError(QStringLiteral("Can´t load report recordname."));
        fileName.reset();
    }
    return fileName;
}

// Unlike the two methods above, this one and those below do not use Guarded, so an error raised by
// the loader goes on to the caller.
std::unique_ptr<DataSet> TZVReportLoader::GetSelection()
{
    return m_loader ? m_loader->GetSelection() : nullptr;
}

QString TZVReportLoader::GetXRecordList()
{
    return m_loader ? m_loader->GetXRecordList() : QString();
}

std::unique_ptr<DataSet> TZVReportLoader::GetXRecord(const QString& name)
{
    return m_loader ? m_loader->GetXRecord(name) : nullptr;
}

QString TZVReportLoader::GetTemplateName()
{
    return m_loader ? m_loader->GetTemplateName() : QString();
}

QString TZVReportLoader::GetRunParamInfo()
{
    return m_loader ? m_loader->GetRunParamInfo() : QString();
}

QUuid TZVReportLoader::GetGUID()
{
    const QString text = m_loader ? m_loader->GetGUID() : QString();
    if (text.isEmpty())
        return {};
    const QUuid guid(text);
    // QUuid turns a text it cannot parse into the null GUID, so "not a GUID" ends here as an
    // exception, while an empty text has already returned the null GUID.
    if (guid.isNull())
        throw Exception(QStringLiteral("'%1' is not a valid GUID value").arg(text));
    return guid;
}

QString TZVReportLoader::GetFormInfo(int index)
{
    return m_loader ? m_loader->GetFormInfo(index) : QString();
}

void TZVReportLoader::CloseForm()
{
    if (m_loader && m_loader->HasWindow())
        m_loader->CloseForm();
}

void TZVReportLoader::UnloadPluginDll()
{
    if (m_loader) {
        // The order matters. The filter goes first so that events sent while closing no longer
        // reach the loader. The snapshot needs an address inside the library, and leftover windows
        // may run its code, so both steps come before the reset that unloads it.
        qApp->removeEventFilter(this);
        CloseForm();
        m_cleanUp->Snapshot(m_loader->CodeAddress());
        m_cleanUp->CloseWindows();
        m_loader.reset();
    }
    m_majorVersion = 0;
    m_minorVersion = 0;
    m_fileName.clear();
}

bool TZVReportLoader::eventFilter(QObject* watched, QEvent* event)
{
    // Installed on the application, the filter sees events of other objects too, not just the
    // form's; returning true stops the event before its target gets it.
    if (m_loader && m_loader->HandleMessage(watched, event))
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace qor
