/*
 * Checks when a TZVEditDropDown opens its pop-up form, how large the form becomes and which result
 * is known when it closes. Its options are bits in one int: one lets the plain Down key open the
 * pop-up, the other fits the form to its content. Content may be set beforehand or in the
 * OnDropDown handler, which runs before the form is shown to the user.
 */
#include "ZVEditDropDown.h"

#include "ZVfrmPopUp.h"

#include "DropDownTestContent.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

class EditDropDownTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(300, 100);
        edit = new TZVEditDropDown(&window);
        edit->setGeometry(10, 10, 150, 24);
        window.show();
    }

    QWidget window;
    TZVEditDropDown* edit = nullptr;
};

// The option bits and modifier keys for one press of Down, and whether the pop-up is to open.
struct KeyCase {
    const char* name;
    int options;
    Qt::KeyboardModifiers modifiers;
    bool opens;
};

class EditDropDownKeyTest : public EditDropDownTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(EditDropDownKeyTest, DownKeyOpensAfterTheOptions)
{
    const KeyCase& c = GetParam();
    QSignalSpy dropDown(edit, &TZVEditDropDown::OnDropDown);
    edit->SetOptions(c.options);
    QTest::keyClick(edit, Qt::Key_Down, c.modifiers);
    EXPECT_EQ(edit->IsDroppedDown(), c.opens);
    // OnDropDown belongs to the opening: a key press that does not open sends no signal.
    EXPECT_EQ(dropDown.count(), c.opens ? 1 : 0);
}

// The option covers only the bare Down key: with Shift it stays closed, while Alt+Down needs no
// option. The auto-size bit alone must not open anything, so the bits have to be tested
// separately.
INSTANTIATE_TEST_SUITE_P(Options, EditDropDownKeyTest,
                         ::testing::Values(KeyCase{"DownWithoutOption", 0, Qt::NoModifier, false},
                                           KeyCase{"DownWithOption", kEditDropDownDownKeyOpens, Qt::NoModifier, true},
                                           KeyCase{"DownWithAutoSizeOnly", kEditDropDownAutoSize, Qt::NoModifier, false},
                                           KeyCase{"ShiftDownWithOption", kEditDropDownDownKeyOpens, Qt::ShiftModifier, false},
                                           KeyCase{"AltDownAlways", 0, Qt::AltModifier, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditDropDownTest, AutoSizeOptionSizesThePopUpToItsForm)
{
    edit->PopUpForm()->SetContent(new test::HintedContent(QSize(220, 130)));

    edit->SetOptions(kEditDropDownDownKeyOpens);
    EXPECT_FALSE(edit->PopUpForm()->AutoSize());
    edit->DropDown();
    // Without the auto-size option the content's hint of 220 x 130 is ignored and the form keeps
    // its default size.
    EXPECT_EQ(edit->PopUpForm()->size(), QSize(100, 100));
    edit->CloseUp();

    edit->SetOptions(kEditDropDownDownKeyOpens | kEditDropDownAutoSize);
    // The option reaches the form as soon as it is set, before the next opening.
    EXPECT_TRUE(edit->PopUpForm()->AutoSize());
    edit->DropDown();
    const int border = edit->PopUpForm()->frameWidth();
    // The border is added on both sides, so a border of 1 makes the form 222 x 132.
    EXPECT_EQ(edit->PopUpForm()->size(), QSize(220 + 2 * border, 130 + 2 * border));
}

TEST_F(EditDropDownTest, CloseUpReportsTheFormsModalResult)
{
    QPushButton* ok = nullptr;
    // Runs at each opening, so the second DropDown replaces the content with a new button and ok
    // points to the latest one.
    QObject::connect(edit, &TZVEditDropDown::OnDropDown, [&] {
        ok = new QPushButton("OK");
        QObject::connect(ok, &QPushButton::clicked, edit->PopUpForm(),
                         [this] { edit->PopUpForm()->CloseWithResult(kPopUpResultOk); });
        edit->PopUpForm()->SetContent(ok);
    });
    int resultAtCloseUp = -1;
    // The result is read inside the handler, so the form has to set it before OnCloseUp is sent.
    QObject::connect(edit, &TZVEditDropDown::OnCloseUp, [&] { resultAtCloseUp = edit->PopUpForm()->ModalResult(); });

    edit->DropDown();
    ASSERT_TRUE(edit->IsDroppedDown());
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(edit->IsDroppedDown());
    EXPECT_EQ(resultAtCloseUp, kPopUpResultOk);

    edit->DropDown();
    QTest::keyClick(edit->PopUpForm()->Content(), Qt::Key_Escape);
    // Escape in the second round gives Cancel, so the OK of the first round does not linger.
    EXPECT_EQ(resultAtCloseUp, kPopUpResultCancel);
}

TEST_F(EditDropDownTest, PopUpOpensBelowTheEdit)
{
    edit->DropDown();
    EXPECT_EQ(edit->PopUpForm()->geometry().topLeft(), edit->mapToGlobal(QPoint(0, edit->height())));
}

} // namespace
} // namespace qor
