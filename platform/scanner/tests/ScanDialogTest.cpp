#include "ScanDialog.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Presses the named button of the next modal dialog and keeps the device label's text.
void PressOnNextDialog(const char* buttonName, QString* deviceText)
{
    QMetaObject::invokeMethod(
        qApp,
        [buttonName, deviceText] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            *deviceText = dialog->findChild<QLabel*>(QStringLiteral("lblDevice"))->text();
            QTest::mouseClick(dialog->findChild<QPushButton*>(QLatin1String(buttonName)), Qt::LeftButton);
        },
        Qt::QueuedConnection);
}

struct ChoiceCase {
    const char* button;
    bool scans;
};

class ScanDialogTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ScanDialogTest, ShowsTheDeviceAndAnswersTheChoice)
{
    QString deviceText;
    PressOnNextDialog(GetParam().button, &deviceText);
    EXPECT_EQ(AskToScan(QStringLiteral("Noname frontend-tester")), GetParam().scans);
    EXPECT_EQ(deviceText, QStringLiteral("Noname frontend-tester"));
}

INSTANTIATE_TEST_SUITE_P(Choices, ScanDialogTest,
                         testing::Values(ChoiceCase{"btnScan", true}, ChoiceCase{"btnCancel", false}));

struct SourceChoiceCase {
    int row;  // the row picked before pressing, -1 to keep the current one
    const char* button;
    int chosen;
};

class ChooseScanSourceTest : public testing::TestWithParam<SourceChoiceCase> {};

TEST_P(ChooseScanSourceTest, AnswersTheIndexOfThePickedSourceOrNone)
{
    const SourceChoiceCase c = GetParam();
    QStringList shown;
    QMetaObject::invokeMethod(
        qApp,
        [&shown, c] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            auto* list = dialog->findChild<QListWidget*>(QStringLiteral("lstSources"));
            for (int row = 0; row < list->count(); ++row)
                shown.append(list->item(row)->text());
            if (c.row >= 0)
                list->setCurrentRow(c.row);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QLatin1String(c.button)), Qt::LeftButton);
        },
        Qt::QueuedConnection);
    const QList<ScanSource> sources{{4, QStringLiteral("flatbed")}, {7, QStringLiteral("feeder")}};
    EXPECT_EQ(ChooseScanSource(sources, 1), c.chosen);
    EXPECT_EQ(shown, QStringList({QStringLiteral("flatbed"), QStringLiteral("feeder")}));
}

INSTANTIATE_TEST_SUITE_P(Choices, ChooseScanSourceTest,
                         testing::Values(SourceChoiceCase{-1, "btnOK", 7}, SourceChoiceCase{0, "btnOK", 4},
                                         SourceChoiceCase{0, "btnCancel", -1}));

} // namespace
} // namespace qor
