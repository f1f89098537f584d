/*
 * Builds the new-mail pop-up and decides where it appears. The two buttons end the dialog with
 * different results, so the caller learns from exec() whether to open the mail. Each change from
 * hidden to shown goes through setVisible, which settles the position before the base class shows
 * the window.
 */
#include "UfrmNotifyPopUp.h"

#include "ControlHelpers.h"
#include "ImageModules.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kMailImage = 35;
constexpr int kImageSize = 32;

} // namespace

TfrmNotifyPopUp::TfrmNotifyPopUp(QWidget* parent)
    : TZVStoredPosForm(parent, QStringLiteral("frmNotifyPopUp")), m_image1(Named(new QLabel(this), QStringLiteral("Image1"))),
      m_image2(Named(new QLabel(this), QStringLiteral("Image2"))),
      m_btnOK(Named(new QPushButton(tr("OK"), this), QStringLiteral("btnOK"))),
      m_btnOpen(Named(new QPushButton(tr("Open"), this), QStringLiteral("btnOpen")))
{
    // CustomizeWindowHint drops the default title-bar controls, and only the title is asked for
    // again, so there is no close button.
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(tr("Qor Message"));
    const QWidget* mainWindow = QApplication::activeWindow();
    if (mainWindow && mainWindow->isMinimized() && !QApplication::applicationDisplayName().isEmpty())
        setWindowTitle(QApplication::applicationDisplayName());
    auto* text = Named(new QLabel(tr("You have new message"), this), QStringLiteral("StaticText1"));
    text->setAlignment(Qt::AlignCenter);
    auto* top = new QHBoxLayout;
    top->addWidget(m_image1);
    top->addWidget(text, 1);
    top->addWidget(m_image2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnOK);
    buttons->addWidget(m_btnOpen);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // Ties the window to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_btnOK->setDefault(true);
    connect(m_btnOK, &QPushButton::clicked, this, &QDialog::accept);
    // 6 differs from QDialog's Accepted (1) and Rejected (0), so "Open" cannot be mistaken for
    // "OK" or Escape.
    connect(m_btnOpen, &QPushButton::clicked, this, [this] { done(kOpenResult); });
}

void TfrmNotifyPopUp::setVisible(bool visible)
{
    // Skipped when the window is already visible, so a repeated show does not move it.
    // PositionRestored is asked after AfterConstruction, and centring is the fallback.
    if (visible && !isVisible()) {
        AfterConstruction();
        if (!PositionRestored())
            CentreOnDesktop();
    }
    TZVStoredPosForm::setVisible(visible);
}

// Centred by its laid-out size, which the images of the level change after construction.
void TfrmNotifyPopUp::CentreOnDesktop()
{
    const QScreen* screen = QApplication::primaryScreen();
    if (!screen)
        return;
    adjustSize();
    // move() takes the top-left corner, hence the subtraction: a 300x100 dialog on a free area of
    // 1920x1040 at the origin goes to (959-149, 519-49) = (810, 470).
    move(screen->availableGeometry().center() - rect().center());
}

void TfrmNotifyPopUp::SetLevel(int level)
{
    // Anything but 1 or 2 becomes 0, so 3 and -1 are both kept as 0.
    m_level = level == 2 || level == 1 ? level : 0;
    const QPixmap picture = ImageModule2().cxModules_32().Icons().value(kMailImage).pixmap(kImageSize, kImageSize);
    for (QLabel* image : {m_image1, m_image2}) {
        image->setPixmap(picture);
        image->setProperty("imageIndex", kMailImage);
    }
}

} // namespace qor
