#include "ScanDialog.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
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

} // namespace
} // namespace qor
