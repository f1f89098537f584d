/*
 * Paints the inbox with messages spread over three days and checks the picture by counting pixels
 * that differ from the list's background. Group rows and message rows must hold ink, and the strip
 * below the last row must hold none. No reference image is compared, so fonts and styles may
 * differ between machines.
 */
#include "InboxFixture.h"

#include "Clock.h"
#include "PreViewSlide.h"
#include "ScreenshotInk.h"
#include "frmCommunicationInbox.h"

#include <QCheckBox>
#include <QImage>
#include <QPixmap>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <memory>

namespace qor {
namespace {

class InboxScreenshotTest : public test::InboxTest {};

using test::InkPixels;

TEST_F(InboxScreenshotTest, TheInboxPaintsItsDayGroupsRowsAndPreview)
{
    const QDate today = Now().date();
    Receive(QStringLiteral("QorLabResult"), QDateTime(today, QTime(0, 40)), QStringLiteral("U"),
            QStringLiteral("Klinisk kemi, Universitetslaboratoriet"));
    Receive(QStringLiteral("QorDocument"), QDateTime(today, QTime(0, 20)), QStringLiteral("U"), kSoderby,
            QStringLiteral("Epikris"));
    Receive(QStringLiteral("QorGeneralReferral"), QDateTime(today.addDays(-1), QTime(14, 5)), QStringLiteral("P"),
            QStringLiteral("Medicinkliniken, Centralsjukhuset"));
    Receive(QStringLiteral("QorCasebook"), QDateTime(today.addDays(-1), QTime(9, 30)), QStringLiteral("R"), kSoderby,
            QStringLiteral("Sent to the wrong unit"));
    // An unknown kind shows together with the rejected ones, so this message alone makes up the
    // third day group.
    Receive(QStringLiteral("QorSickLeaveSv"), QDateTime(today.addDays(-2), QTime(11, 0)));

    std::unique_ptr<TfrmCommunicationInbox> inbox = MakeInbox();
    ASSERT_NE(inbox, nullptr);
    inbox->resize(1100, 640);
    // The boxes are set before InitializeFrame, so its first filling of the list already includes
    // the processed and rejected messages.
    inbox->ShowProcessed()->setChecked(true);
    inbox->ShowRejected()->setChecked(true);
    inbox->PreViewSlide()->Button()->SetMiniMized(false);
    inbox->show();
    inbox->InitializeFrame();
    inbox->UpdatePreview();
    const QImage shot = inbox->grab().toImage();
    // The picture is written to disk just when this variable names a path.
    if (const QByteArray path = qgetenv("QOR_INBOX_SCREENSHOT"); !path.isEmpty())
        shot.save(QString::fromLocal8Bit(path));

    QTreeWidget& list = *inbox->List();
    ASSERT_EQ(list.topLevelItemCount(), 3);
    const QColor background = list.viewport()->palette().color(QPalette::Base);
    // Item rectangles are relative to the list's viewport while the picture covers the whole
    // frame, so they are shifted by this offset.
    const QPoint origin = list.viewport()->mapTo(inbox.get(), QPoint(0, 0));
    for (int group = 0; group < 3; ++group) {
        QTreeWidgetItem* item = list.topLevelItem(group);
        for (QTreeWidgetItem* row : {item, item->child(0)}) {
            const QRect rect = list.visualItemRect(row).translated(origin).intersected(shot.rect());
            // An empty rectangle would mean a row outside the picture, where counting ink proves
            // nothing.
            ASSERT_FALSE(rect.isEmpty());
            EXPECT_GT(InkPixels(shot, rect, background), 40) << row->text(TfrmCommunicationInbox::TimeColumn).toStdString();
        }
    }
    // The third group has one child, so that is the last row. The strip starts 4 pixels below it
    // and is 30 high.
    const QRect below = QRect(list.viewport()->rect().left(), list.visualItemRect(list.topLevelItem(2)->child(0)).bottom() + 4,
                              list.viewport()->width(), 30)
                            .translated(origin)
                            .intersected(shot.rect());
    EXPECT_EQ(InkPixels(shot, below, background), 0) << "nothing is painted below the last row";
}

} // namespace
} // namespace qor
