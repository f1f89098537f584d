/*
 * Checks that a field's label leads the focus to the right widget, and that the helper finding
 * labels that lead nowhere reports just those. Each test adds its own rows to the fixture's form,
 * some through NewFieldLabel and some through the form layout's own labels, which serve as the
 * counterexample. One test sends a real key press; the others look at buddies and search results.
 */
#include "FieldLabel.h"

#include "MnemonicLabels.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

using namespace qor;

namespace {

// A form whose rows are a bare layout, a container widget and a widget that takes no focus.
class FieldLabelTest : public ::testing::Test {
protected:
    // Declared first because the members below are built with its address; as their parent it also
    // deletes them.
    QWidget m_form;
    QFormLayout* m_rows = new QFormLayout(&m_form);
    QLineEdit* m_first = new QLineEdit(&m_form);
    QSpinBox* m_second = new QSpinBox(&m_form);
};

TEST_F(FieldLabelTest, TheMnemonicOfALayoutRowGoesToItsFirstWidgetThatTakesTheFocus)
{
    auto* inner = new QHBoxLayout;
    inner->addWidget(new QLabel(QStringLiteral("Right eye:"), &m_form));
    inner->addWidget(m_first);
    auto* row = new QHBoxLayout;
    // The search has to step over a stretch, which holds no widget, then enter a nested layout and
    // pass its label.
    row->addStretch();
    row->addLayout(inner);
    row->addWidget(m_second);
    m_rows->addRow(NewFieldLabel(QStringLiteral("&Without glasses:"), *row), row);

    EXPECT_EQ(test::BuddyOfLabel(m_form, QStringLiteral("&Without glasses:")), m_first);
    EXPECT_TRUE(test::MnemonicLabelsWithoutFocus(m_form).isEmpty());

    // The focus starts on the other widget, so that the key press visibly moves it; the keyboard
    // focus needs an active window.
    m_second->setFocus();
    m_form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_form));
    ASSERT_EQ(QApplication::focusWidget(), m_second);
    QTest::keyClick(&m_form, Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), m_first);
}

TEST_F(FieldLabelTest, TheMnemonicOfAContainerRowGoesToTheFirstWidgetInsideIt)
{
    auto* box = new QWidget(&m_form);
    auto* boxLayout = new QHBoxLayout(box);
    // Created before the edit but laid out after it, so a search by creation order would find the
    // check box.
    auto* check = new QCheckBox(QStringLiteral("Default"), box);
    auto* edit = new QLineEdit(box);
    boxLayout->addWidget(edit);
    boxLayout->addWidget(check);
    m_rows->addRow(NewFieldLabel(QStringLiteral("&Value:"), *box), box);

    EXPECT_EQ(test::BuddyOfLabel(m_form, QStringLiteral("&Value:")), edit) << "layout order, not creation order";
}

TEST_F(FieldLabelTest, TheCheckFindsEveryShownMnemonicThatMovesTheFocusNowhere)
{
    auto* row = new QHBoxLayout;
    row->addWidget(m_first);
    // For a layout, addRow makes a label without a buddy; for the container below, the buddy is a
    // plain widget that takes no focus.
    m_rows->addRow(QStringLiteral("&Layout:"), row);
    auto* container = new QWidget(&m_form);
    (new QHBoxLayout(container))->addWidget(m_second);
    m_rows->addRow(QStringLiteral("&Container:"), container);
    // The remaining rows must not be reported: no mnemonic, an escaped ampersand, a hidden label,
    // and a buddy that takes the focus.
    m_rows->addRow(QStringLiteral("Plain:"), new QLineEdit(&m_form));
    m_rows->addRow(QStringLiteral("Salt && pepper:"), new QLabel(&m_form));
    auto* hidden = new QLabel(QStringLiteral("&Hidden:"), &m_form);
    hidden->hide();
    m_rows->addRow(QStringLiteral("&Edit:"), new QLineEdit(&m_form));

    EXPECT_EQ(test::MnemonicLabelsWithoutFocus(m_form), (QStringList{QStringLiteral("&Layout:"), QStringLiteral("&Container:")}));
}

TEST_F(FieldLabelTest, AFieldWithNothingThatTakesTheFocusGivesNoBuddy)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("0"), &m_form));
    row->addStretch();
    EXPECT_EQ(FirstFocusableWidget(*row), nullptr);
    auto* panel = new QWidget(&m_form);
    new QLabel(QStringLiteral("1"), panel);
    EXPECT_EQ(FirstFocusableWidget(*panel), nullptr);
    new QLineEdit(panel);
    EXPECT_NE(FirstFocusableWidget(*panel), nullptr) << "a container without a layout is searched through its children";
}

} // namespace
