/*
 * Keeps at most one splash screen, held in a static pointer that showing, closing and querying
 * share. Showing it twice leaves the first one up, and closing it when none is shown does nothing.
 */
#include "SplashScreen.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSplashScreen>

namespace qor {
namespace {

QPointer<QSplashScreen>& Current()
{
    // A QPointer turns null by itself when the widget is deleted elsewhere, so Current() does not
    // dangle.
    static QPointer<QSplashScreen> splash;
    return splash;
}

QPixmap SplashPicture()
{
    QPixmap picture(360, 200);
    picture.fill(QColor(0x1f, 0x4e, 0x79));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    QFont title = painter.font();
    title.setPointSize(36);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Qor"));
    return picture;
}

} // namespace

void ShowSplashScreen()
{
    if (Current())
        return;
    auto* splash = new QSplashScreen(SplashPicture());
    splash->setObjectName(QStringLiteral("frmSplash"));
    splash->showMessage(QStringLiteral("Logging in..."), Qt::AlignBottom | Qt::AlignHCenter, Qt::white);
    splash->show();
    // The caller goes straight on to a server call without returning to the event loop; without
    // this the splash screen might not be painted before it.
    QApplication::processEvents();
    Current() = splash;
}

void CloseSplashScreen()
{
    if (QSplashScreen* splash = Current()) {
        Current() = nullptr;
        delete splash;
    }
}

QSplashScreen* SplashScreen()
{
    return Current();
}

} // namespace qor
