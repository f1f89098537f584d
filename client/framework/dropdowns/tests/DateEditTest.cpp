/*
 * Runs the date box and the list column delegate under several default locales and expects both to
 * write a date alike. The fixture switches the default locale for the length of a test, and the
 * parameter gives the expected text and the text to type. The delegate is driven as a view would
 * drive it: create the editor, load it, write it back to the model.
 */
#include "DateUtils.h"
#include "ZVDateEdit.h"
#include "ZVDateItemDelegate.h"

#include <QDateTime>
#include <QLineEdit>
#include <QLocale>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

#include <memory>

#include <gtest/gtest.h>

namespace qor {
namespace {

struct DateEditCase {
    const char* locale;
    // Day and month differ, so a swapped order would show.
    const char* shown; // 2024-03-05
    const char* typed; // the text typed for 1961-04-15
};

class DateEditTest : public ::testing::TestWithParam<DateEditCase> {
protected:
    DateEditTest() { QLocale::setDefault(QLocale(QString::fromLatin1(GetParam().locale))); }
    // m_previousLocale is initialised before the constructor's body runs, so it holds the default
    // from before the switch, and later tests get it back.
    ~DateEditTest() override { QLocale::setDefault(m_previousLocale); }

private:
    const QLocale m_previousLocale;
};

TEST_P(DateEditTest, ShowsAndReadsTheShortDateWithTheYearInFourDigits)
{
    TZVDateEdit edit(QDate(2024, 3, 5));
    EXPECT_EQ(edit.text(), QString::fromUtf8(GetParam().shown));

    edit.findChild<QLineEdit*>()->setText(QString::fromUtf8(GetParam().typed));
    // The text is put straight into the inner line edit; this makes the box read it as a date, as
    // happens when typing ends.
    edit.interpretText();
    EXPECT_EQ(edit.date(), QDate(1961, 4, 15)) << edit.text().toStdString();
}

// A list column of dates shows and edits them as the date box does, also where the locale's own
// short format writes two-digit years.
TEST_P(DateEditTest, ADateColumnShowsAndEditsItsDatesAsTheDateBox)
{
    const TZVDateItemDelegate delegate;
    EXPECT_EQ(delegate.displayText(QDate(2024, 3, 5), QLocale()), QString::fromUtf8(GetParam().shown));
    EXPECT_EQ(delegate.displayText(QDate(), QLocale()), QString()) << "no date, no text";
    const QDateTime stamp(QDate(2024, 3, 5), QTime(14, 30));
    // The type of the value picks the format: the same day as a QDateTime is shown with its time,
    // and a plain string passes through unchanged.
    EXPECT_EQ(delegate.displayText(stamp, QLocale()), DateTimeToStr(stamp));
    EXPECT_EQ(delegate.displayText(QStringLiteral("text"), QLocale()), QStringLiteral("text"));

    QStandardItemModel model(1, 2);
    model.setData(model.index(0, 0), QDate(2024, 3, 5), Qt::EditRole);
    model.setData(model.index(0, 1), QStringLiteral("text"), Qt::EditRole);
    QWidget parent;
    // Declared after parent, so the editor is destroyed first and detaches itself from parent,
    // which then does not delete it again.
    const std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
    auto* dateEdit = qobject_cast<TZVDateEdit*>(editor.get());
    ASSERT_NE(dateEdit, nullptr);
    delegate.setEditorData(dateEdit, model.index(0, 0));
    EXPECT_EQ(dateEdit->text(), QString::fromUtf8(GetParam().shown));
    dateEdit->setDate(QDate(1961, 4, 15));
    delegate.setModelData(dateEdit, &model, model.index(0, 0));
    EXPECT_EQ(model.data(model.index(0, 0), Qt::EditRole).toDate(), QDate(1961, 4, 15));
    // An empty date opened in the box and written back untouched must stay empty in the model,
    // although the box has a date of its own.
    model.setData(model.index(0, 0), QDate(), Qt::EditRole);
    delegate.setEditorData(dateEdit, model.index(0, 0));
    delegate.setModelData(dateEdit, &model, model.index(0, 0));
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::EditRole).toDate().isValid()) << "an empty date left as it opened";
    // One day on from whatever the box holds is sure to be a change, so this time the date must be
    // written.
    dateEdit->setDate(dateEdit->date().addDays(1));
    const QDate typed = dateEdit->date();
    delegate.setModelData(dateEdit, &model, model.index(0, 0));
    EXPECT_EQ(model.data(model.index(0, 0), Qt::EditRole).toDate(), typed) << "an empty date given a date";
    const std::unique_ptr<QWidget> textEditor(delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 1)));
    EXPECT_EQ(qobject_cast<TZVDateEdit*>(textEditor.get()), nullptr) << "other values keep their own editor";
}

// Covers year first, day first, month first and a month written by name. The locale's name becomes
// the test's suffix, so it has to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EditionLocales, DateEditTest,
                         ::testing::Values(DateEditCase{"sv_SE", "2024-03-05", "1961-04-15"},
                                           DateEditCase{"da_DK", "05.03.2024", "15.04.1961"},
                                           DateEditCase{"lv_LV", "05.03.2024", "15.04.1961"},
                                           DateEditCase{"en_US", "3/5/2024", "4/15/1961"},
                                           DateEditCase{"C", "5 Mar 2024", "15 Apr 1961"}),
                         [](const auto& info) { return std::string(info.param.locale); });

} // namespace
} // namespace qor
