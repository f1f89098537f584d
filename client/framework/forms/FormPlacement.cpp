/*
 * Keeps window geometry as text in the session's settings and offers ways to place a window by the
 * main window or the screen. Position is taken with the frame and size without it, just as
 * QWidget's move and resize expect them, so saving and restoring do not make a window creep or
 * grow. Restoring does not look at the screens; EnsureFormOnScreen is the separate step for that.
 */
#include "FormPlacement.h"

#include "SettingsPaths.h"
#include "ZVCustomSettings.h"
#include "ZVFrameData.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace qor {

namespace {

// The settings of the session's tree; none without frame data, tree or window name.
std::optional<TZVCustomSettings> FormSettings(const QWidget* form)
{
    TZVFrameData* frameData = FrameData();
    if (!form || form->objectName().isEmpty() || !frameData || !frameData->Settings())
        return std::nullopt;
    return TZVCustomSettings(frameData->Settings());
}

QString PlacementText(const QWidget* form)
{
    return QStringLiteral("%1;%2;%3;%4").arg(form->x()).arg(form->y()).arg(form->width()).arg(form->height());
}

// "120;80;640;480" gives a rectangle; "120;80;640" and "120;80;0;480" give none. Negative
// positions are accepted, since a screen left of or above the primary one has such coordinates.
std::optional<QRect> ParsePlacement(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(';'));
    if (parts.size() != 4)
        return std::nullopt;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (values[2] <= 0 || values[3] <= 0)
        return std::nullopt;
    return QRect(values[0], values[1], values[2], values[3]);
}

QScreen* ScreenOf(const QWidget* form)
{
    QScreen* screen = form->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

// Moves the window no further than needed to bring its frame inside the screen's available area;
// one larger than the area keeps its top left corner inside.
void KeepInsideScreen(QWidget* form)
{
    const QScreen* screen = ScreenOf(form);
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect frame = form->frameGeometry();
    // QRect::right() is the last pixel inside, hence the + 1. In an area from 0 to 1919 a frame
    // 800 wide at 1500 moves to 1920 - 800 = 1120; for one 2000 wide the inner value is -80 and
    // the outer max returns 0.
    const int left = std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int top = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    form->move(left, top);
}

} // namespace

bool RestoreFormPlacement(QWidget* form, bool keepSize)
{
    const std::optional<TZVCustomSettings> settings = FormSettings(form);
    if (!settings)
        return false;
    const std::optional<QRect> placement = ParsePlacement(settings->ReadString(FormSettingsPath(form->objectName()), QString()));
    if (!placement)
        return false;
    if (!keepSize)
        form->resize(placement->size());
    form->move(placement->topLeft());
    return true;
}

void SaveFormPlacement(const QWidget* form)
{
    std::optional<TZVCustomSettings> settings = FormSettings(form);
    if (settings)
        settings->WriteString(FormSettingsPath(form->objectName()), PlacementText(form));
}

void CentreOnMainWindow(QWidget* form)
{
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<const QMainWindow*>(window) && window->isVisible()) {
            // Half the form's size is taken off the centre: around (960, 540) a form of 400 by 300
            // goes to (761, 391).
            form->move(window->frameGeometry().center() - form->rect().center());
            return;
        }
    }
}

void CentreOnScreen(QWidget* form)
{
    form->move(ScreenOf(form)->availableGeometry().center() - form->rect().center());
}

void PlaceAsPageOverScreenHeight(QWidget* form, int widthParts, int heightParts)
{
    // A maximized window has to return to the normal state first, for the size set below to be its
    // real one.
    form->setWindowState(Qt::WindowNoState);
    const int height = ScreenOf(form)->availableGeometry().height() - 50;
    // Multiplying first keeps the integer division useful: a height of 1030 at 210 to 297 gives
    // 728, while 210 / 297 alone would be 0.
    form->resize(height * widthParts / heightParts, height);
    CentreOnMainWindow(form);
    KeepInsideScreen(form);
}

void EnsureFormOnScreen(QWidget* form)
{
    const QScreen* screen = ScreenOf(form);
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QRect frame = form->frameGeometry();
    // The whole frame must fit, so a window that only sticks out over one edge is centred too.
    if (available.contains(frame))
        return;
    frame.moveCenter(available.center());
    form->move(frame.topLeft());
}

} // namespace qor
