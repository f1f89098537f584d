#include "WidgetDialogService.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace qor;

namespace {

// Runs the action on the modal dialog once it is up.
void WhenModalShown(std::function<void(QWidget*)> action)
{
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        action(modal);
    });
}

QStringList ButtonTexts(QMessageBox* box)
{
    QStringList texts;
    for (QAbstractButton* button : box->buttons())
        texts << button->text().remove(QLatin1Char('&'));
    texts.sort();
    return texts;
}

QAbstractButton* ButtonWithText(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* button : box->buttons())
        if (button->text().remove(QLatin1Char('&')) == text)
            return button;
    return nullptr;
}

} // namespace

TEST(WidgetDialogService, OffersExactlyTheAskedButtonsAndReturnsTheClickedOnesResult)
{
    struct Case {
        MsgDlgButtons buttons;
        QString click;
        QStringList expectedButtons;
        ModalResult expected;
    };
    const Case cases[] = {
        {mbYesNo, "No", {"No", "Yes"}, mrNo},
        {mbYesNoCancel, "Yes", {"Cancel", "No", "Yes"}, mrYes},
        {mbOKCancel, "Cancel", {"Cancel", "OK"}, mrCancel},
        {mbOK | mbAll, "All", {"All", "OK"}, mrAll},
        {mbAbortRetryIgnore, "Retry", {"Abort", "Ignore", "Retry"}, mrRetry},
    };
    WidgetDialogService service;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.click.toStdString());
        QStringList shown;
        WhenModalShown([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            shown = ButtonTexts(box);
            QAbstractButton* button = ButtonWithText(box, c.click);
            ASSERT_NE(button, nullptr);
            button->click();
        });
        const ModalResult result = service.ShowMessage({"Caption", "Text", MsgDlgType::mtConfirmation, c.buttons, 0});
        EXPECT_EQ(shown, c.expectedButtons);
        EXPECT_EQ(result, c.expected);
    }
}

TEST(WidgetDialogService, ShowsTextCaptionIconAndDefaultButton)
{
    WidgetDialogService service;
    WhenModalShown([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Data has changed.");
        EXPECT_EQ(box->windowTitle(), "Qor");
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(box->defaultButton()->text().remove(QLatin1Char('&')), "No");
        box->defaultButton()->click();
    });
    EXPECT_EQ(service.ShowMessage({"Qor", "Data has changed.", MsgDlgType::mtWarning, mbYesNo, mbNo}), mrNo);
}

TEST(WidgetDialogService, AskTextGivesTheTypedTextOrNothingWhenCancelled)
{
    WidgetDialogService service;
    WhenModalShown([](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->labelText(), "Name");
        EXPECT_EQ(dialog->textValue(), "draft");
        dialog->setTextValue("final");
        dialog->accept();
    });
    EXPECT_EQ(service.AskText({"Caption", "Name", "draft", false}), std::optional<QString>("final"));

    WhenModalShown([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(service.AskText({"Caption", "Name", "draft", false}), std::nullopt);
}

TEST(WidgetDialogService, PasswordInputIsNotShown)
{
    WidgetDialogService service;
    WhenModalShown([](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->textEchoMode(), QLineEdit::Password);
        dialog->reject();
    });
    service.AskText({"Caption", "Password", "", true});
}
