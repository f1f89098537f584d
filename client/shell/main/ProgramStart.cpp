/*
 * Gathers the steps around the client's start: the key and message for a single running client,
 * the default font, the report language, the way to the embedded server and the screenshot run.
 * The functions call each other little and keep no state here; what they set belongs to the whole
 * process, such as the application font, the endpoint factory and the channel options. Opening the
 * embedded server and making its demo data is left to the factory that is registered.
 */
#include "ProgramStart.h"

#include "AppFolders.h"
#include "DialogService.h"
#include "Error.h"
#include "FacadeConnections.h"
#include "MainWindow.h"
#include "ServerAssembly.h"
#include "WorkstationServer.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFont>
#include <QLocale>
#include <QPixmap>
#include <QRandomGenerator>
#include <QWidget>

namespace qor {

namespace {

// 12 letters and digits from the system's random source.
QString NewDemoPassword()
{
    // The characters l, I, O, 0 and 1 are left out because they are easily confused when the
    // password is copied from the message by hand.
    static constexpr char kAlphabet[] = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString password;
    // bounded excludes its upper limit, and the 1 taken off the size is the closing null
    // character, so neither can reach the password.
    for (int i = 0; i < 12; ++i)
        password += QLatin1Char(kAlphabet[QRandomGenerator::system()->bounded(int(sizeof(kAlphabet) - 1))]);
    return password;
}

constexpr int kSubLanguageDefault = 1;
constexpr int kSubLanguageShift = 10;

struct PrimaryLanguage {
    QLocale::Language language;
    int primaryId;
};

// The primary language ids of the languages the reports are written in.
constexpr PrimaryLanguage kPrimaryLanguages[] = {
    {QLocale::Danish, 0x06},     {QLocale::German, 0x07},  {QLocale::English, 0x09}, {QLocale::Spanish, 0x0A},
    {QLocale::French, 0x0C},     {QLocale::Italian, 0x10}, {QLocale::Dutch, 0x13},   {QLocale::NorwegianBokmal, 0x14},
    {QLocale::Portuguese, 0x16}, {QLocale::Swedish, 0x1D},
};

const QString kScreenshotOption = QStringLiteral("--screenshot=");

} // namespace

QString SingleInstanceKey()
{
    // 16 hex digits of the hash stand for the folder, so the key has a fixed length and no path
    // characters, and another folder gives another key.
    const QByteArray folderHash =
        QCryptographicHash::hash(GetUserAppDataDir().toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("Qor-") + QString::fromLatin1(folderHash);
}

void ShowAlreadyRunning()
{
    MessageRequest request;
    request.text = QString::fromLatin1(kAlreadyRunningMessage);
    request.type = MsgDlgType::mtError;
    request.buttons = mbOK;
    request.defaultButton = mbOK;
    Dialogs().ShowMessage(request);
}

void ApplyDefaultFont()
{
    QFont font = QApplication::font();
    font.setFamily(QString::fromLatin1(kDefaultFontFamily));
    QApplication::setFont(font);
}

int UserDefaultLangID()
{
    const QLocale::Language language = QLocale::system().language();
    for (const PrimaryLanguage& entry : kPrimaryLanguages) {
        // Only the language is compared, not the country: any English locale gives (1 << 10) |
        // 0x09 = 1033, any German one 1024 + 7 = 1031.
        if (entry.language == language)
            return (kSubLanguageDefault << kSubLanguageShift) | entry.primaryId;
    }
    return 0;
}

QString EmbeddedDemoPassword()
{
    return qEnvironmentVariable("QOR_DEMO_PASSWORD");
}

void RegisterEmbeddedServer(const QString& demoPassword)
{
    const WorkstationServer workstation = ConfiguredWorkstationServer();
    if (workstation.Configured()) {
        // The refusal is thrown when an embedded endpoint is asked for, not at registration, so
        // the client itself can still start and reach its server.
        SetEmbeddedEndpointFactory([server = workstation.server](const QString&) -> std::shared_ptr<FacadeEndpoint> {
            throw Exception(QStringLiteral("This workstation is set up for the server %1.").arg(server));
        });
        return;
    }
    SetEmbeddedEndpointFactory([demoPassword](const QString& path) {
        // The password is made before it is known whether it is needed. When the file already has
        // its users, demoCreated stays false and the new password is dropped unseen.
        const QString password = demoPassword.isEmpty() ? NewDemoPassword() : demoPassword;
        bool demoCreated = false;
        std::shared_ptr<FacadeEndpoint> server = OpenEmbeddedServer(path, password, &demoCreated);
        if (demoCreated && demoPassword.isEmpty())
            Dialogs().ShowMessage(
                {QString(), QString::fromLatin1(kDemoPasswordMessage).arg(password), MsgDlgType::mtInformation, mbOK});
        return server;
    });
}

void TrustWorkstationCaFile()
{
    const QString caFile = ConfiguredWorkstationServer().caFile;
    if (caFile.isEmpty())
        return;
    HttpChannelOptions options;
    options.caFile = caFile;
    SetHttpChannelOptions(options);
}

QString ScreenshotPathOf(const QStringList& arguments)
{
    // The first match wins. The option without a file name gives an empty path, the same answer as
    // no option at all.
    for (const QString& argument : arguments) {
        if (argument.startsWith(kScreenshotOption))
            return argument.mid(kScreenshotOption.size());
    }
    return QString();
}

void SaveScreenshotAfterLogin(TfrmMain& window, const QString& path)
{
    // The queued connection lets the code that emits the signal finish before the picture is taken
    // and the window closed. The explicit exit is what carries the status; closing the window
    // could not.
    QObject::connect(
        &window, &TfrmMain::SessionStarted, &window,
        [&window, path] {
            const bool saved = window.grab().save(path, "PNG");
            if (!saved)
                qWarning().noquote() << "The picture of the main window could not be written to" << path;
            window.close();
            QCoreApplication::exit(saved ? 0 : 1);
        },
        Qt::QueuedConnection);
}

void BringToFront(QWidget& window)
{
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
}

} // namespace qor
