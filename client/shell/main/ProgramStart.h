#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace qor {

class TfrmMain;

// What a second start of the client shows before it ends.
inline constexpr auto kAlreadyRunningMessage = "Application already running.";

// The face every font starts from that names none: a font present on every Debian desktop
// standing in for the one the client was laid out for.
inline constexpr auto kDefaultFontFamily = "DejaVu Sans";

// One running client per user and user data folder ($QOR_HOME): the key of its guard.
QString SingleInstanceKey();

// The error message of a second start, through the dialog service.
void ShowAlreadyRunning();

// Makes every font created without a face name use kDefaultFontFamily; the size stays.
void ApplyDefaultFont();

// The user's language as a language id: primary language in the low ten bits, the default
// sub-language above; 0 for a language the reports do not know.
int UserDefaultLangID();

// The demo users' password of an embedded server created on this workstation: the environment
// variable QOR_DEMO_PASSWORD. Empty when it is not set (RegisterEmbeddedServer then makes one).
QString EmbeddedDemoPassword();

inline constexpr auto kDemoPasswordMessage =
    "The demo data was created. The demo users anna, mads and admin log in with the password: %1";

// Makes "embedded" and "embedded:PATH" reach the in-process server with the SQLite file at PATH
// (the default file for plain "embedded"). A server file that has no users yet gets the demo
// data: with the given password, or, without one, with a new random password that is shown once
// (kDemoPasswordMessage) and kept nowhere. On a workstation set up for a server
// (WorkstationServer.h) the embedded server refuses to start, naming that server: no demo data
// is made there.
void RegisterEmbeddedServer(const QString& demoPassword);

// HTTPS channels made from now on trust the CA file of the workstation's server, when one is set.
void TrustWorkstationCaFile();

// The file of "--screenshot=FILE" among the program's arguments; empty without one.
QString ScreenshotPathOf(const QStringList& arguments);

// After the first login, the window's picture is saved as PNG to path and the window closes;
// the program ends with status 1 when the file could not be written.
void SaveScreenshotAfterLogin(TfrmMain& window, const QString& path);

// Restores a minimized window, else brings it to the front.
void BringToFront(QWidget& window);

} // namespace qor
