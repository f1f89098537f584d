/*
 * Tests the check-up page on its own, without the editor around it. Pages come from
 * NewCheckupPage, default values go through a settings tree held in memory, and documents are
 * built in the test or taken from SaveToDocument. The tests set controls by name, then compare the
 * page's state, its change signals or the document with expected values. Later tests cover the
 * comment box's drop-down memo and the page as drawn. Several expected lists depend on the row
 * order of the layout.
 */
#include "FrameChildDevelopBase.h"

#include "CheckupComment.h"
#include "ChildControls.h"
#include "ScreenshotInk.h"
#include "ChildDevelopmentSettings.h"
#include "XmlError.h"
#include "ZVMemo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace qor {
namespace {

// Each test gets a new fixture and so an empty settings tree; defaults stored by one test do not
// reach the next.
class CheckupPageTest : public ::testing::Test {
protected:
    std::unique_ptr<TZVChildDevelopBase> Page(int examType)
    {
        return std::unique_ptr<TZVChildDevelopBase>(NewCheckupPage(examType, nullptr));
    }
    // A new settings object on each call, all over the same tree, so what one writes the next one
    // reads.
    TZVChildDevelopmentSettings Settings() { return TZVChildDevelopmentSettings(GetChildDevelopSettingsRoot(m_tree)); }
    static QComboBox& Result(const TZVChildDevelopBase& page, const char* name) { return *test::Control<QComboBox>(page, name); }
    static QStringList Results(const TZVChildDevelopBase& page)
    {
        // Writes "none" for index -1, so that no choice can be told from the blank choice, whose
        // text is empty.
        QStringList texts;
        for (const auto& controls : page.Rows())
            texts << (controls.result->currentIndex() < 0 ? QStringLiteral("none") : controls.result->currentText());
        return texts;
    }

    TRegItem m_tree{QStringLiteral("settings")};
};

TEST_F(CheckupPageTest, ThereIsAPageForEachExaminationTypeOnly)
{
    for (int examType = 1; examType <= 9; ++examType) {
        const auto page = Page(examType);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Exam().examType, examType);
        EXPECT_EQ(page->Rows().size(), FindCheckupExam(examType)->rows.size());
    }
    // Calls the factory directly, since the result is expected to be null and there is no page to
    // own.
    EXPECT_EQ(NewCheckupPage(0, nullptr), nullptr);
    EXPECT_EQ(NewCheckupPage(10, nullptr), nullptr);
}

TEST_F(CheckupPageTest, ANewPageHasNoResultsAndTheChoicesOfEachKind)
{
    const auto page = Page(6);
    for (const auto& controls : page->Rows()) {
        EXPECT_EQ(controls.result->currentIndex(), -1) << controls.row.ComboName().toStdString();
        EXPECT_TRUE(controls.comment->Comment().isEmpty());
        EXPECT_FALSE(controls.remark->isChecked());
    }
    // The choices depend on the row's kind: index 3 is "M" for a development row, a hearing row
    // ends at index 2 after its three items, and index 2 of the R/U row is "U".
    EXPECT_EQ(Result(*page, "cmbKogHam").itemText(3), QStringLiteral("M"));
    EXPECT_EQ(Result(*page, "cmbHorsVa").count(), 3);
    EXPECT_EQ(Result(*page, "cmbRu").itemText(2), QStringLiteral("U"));
}

TEST_F(CheckupPageTest, WithoutStoredDefaultsEveryResultButRuTakesPlusOrZero)
{
    const auto page = Page(7);
    auto& ru = *page->Rows().last().comment;
    ru.SetComment(QStringLiteral("ring"));
    page->Rows()[2].remark->setChecked(true);
    Result(*page, "cmbRu").setCurrentIndex(2);
    // The spy is attached after the setup above, whose changes would otherwise be counted. The
    // combos do change in ApplyDefaults, so a count of 0 shows that the page held its signal back.
    QSignalSpy changes(page.get(), &TZVChildDevelopBase::OnChange);
    page->ApplyDefaults(Settings());
    // Type 7 has 13 rows: seven development rows take "+", the five language, hearing and vision
    // rows take "0", and R/U keeps the "U" set before.
    EXPECT_EQ(Results(*page), (QStringList{"+", "+", "+", "+", "+", "+", "+", "0", "0", "0", "0", "0", "U"}));
    EXPECT_EQ(ru.Comment(), QStringLiteral("ring"));
    EXPECT_TRUE(page->Rows()[2].remark->isChecked());
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(CheckupPageTest, StoredDefaultsSelectTheirEntriesFromTheTop)
{
    // In the second case the first row is a language row with indexes 0 to 2, so entry 3 is
    // outside and selects nothing, as does -1, while 0 selects the blank choice. In the last case
    // the list ends after "-" and "M", and the remaining rows up to R/U take item 1.
    const struct {
        int examType;
        TChildDevSettingValuesArray values;
        QStringList shown;
    } cases[] = {
        {4, {2, 1, 1, 1, 1}, {"X", "0", "0", "0", "0", "none"}},
        {4, {3, 0, -1, 2, 1}, {"none", "", "none", "X", "0", "none"}},
        {9,
         {0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 0},
         {"", "", "", "", "", "", "M", "", "", "", "X", "", "", "", "", "none"}},
        {1, {2, 3}, {"-", "M", "+", "0", "0", "0", "0", "0", "none"}},
    };
    for (const auto& c : cases) {
        Settings().SetValues(c.examType, c.values);
        const auto page = Page(c.examType);
        page->ApplyDefaults(Settings());
        EXPECT_EQ(Results(*page), c.shown) << c.examType;
    }
    // The list for type 9 is still in the tree although the last case wrote type 1, since each
    // type has its own key. Entry 6 reaches "cmbKomLek" and entry 10 "cmbSpr", which ties list
    // places to named controls.
    const auto fiveSix = Page(9);
    fiveSix->ApplyDefaults(Settings());
    EXPECT_EQ(Result(*fiveSix, "cmbKomLek").currentText(), QStringLiteral("M"));
    EXPECT_EQ(Result(*fiveSix, "cmbSpr").currentText(), QStringLiteral("X"));
}

TEST_F(CheckupPageTest, EveryResultCommentAndRemarkTellsAChange)
{
    const auto page = Page(2);
    page->SetExamType(2);
    EXPECT_EQ(page->ExamType(), 2);
    QSignalSpy changes(page.get(), &TZVChildDevelopBase::OnChange);
    Result(*page, "cmbGrovOpp").setCurrentIndex(1);
    test::Control<TZVCheckupComment>(*page, "memKomLju")->SetComment(QStringLiteral("ok"));
    // click() is needed here: setChecked would alter the box without emitting the clicked signal
    // that the page listens to.
    test::Control<QCheckBox>(*page, "chkGrovHallRemark")->click();
    ASSERT_EQ(changes.count(), 3);
    EXPECT_EQ(changes[0][0].value<QObject*>(), page.get());
}

TEST_F(CheckupPageTest, AFreshPageSavesEveryItemOnceInWritingOrder)
{
    for (int examType = 1; examType <= 9; ++examType) {
        const auto page = Page(examType);
        const QByteArray saved = page->SaveToDocument().ToBytes();
        // A combo at -1 is saved as an empty value, so an untouched page gives the same bytes as a
        // new examination document of its type.
        EXPECT_EQ(saved, NewExaminationDocument(examType).ToBytes()) << examType;
        // Guards against appending to the document of the save before: type 9 would then hold 32
        // items in place of 16.
        EXPECT_EQ(page->SaveToDocument().ToBytes(), saved) << "saving again writes the same items, " << examType;
        EXPECT_EQ(page->SaveToDocument().ItemCount(), ChildDevelop::ExamItemCount(examType));
    }
}

TEST_F(CheckupPageTest, SavingWritesResultsCommentsAndRemarksOfEachRow)
{
    const auto page = Page(7);
    Result(*page, "cmbGrovSpa").setCurrentIndex(3);
    Result(*page, "cmbHorsVa").setCurrentIndex(2);
    Result(*page, "cmbRu").setCurrentIndex(1);
    test::Control<TZVCheckupComment>(*page, "memKomEnk")->SetComment(QStringLiteral("leker\nmed dockor"));
    // setChecked is enough in this test, because saving reads the state of the box and no change
    // signal is awaited.
    test::Control<QCheckBox>(*page, "chkKogRemarkBen")->setChecked(true);
    TXMLChildDevelopmentXSD& document = page->SaveToDocument();
    EXPECT_EQ(document.ThickMovement().Count(), 2);
    EXPECT_EQ(document.ThickMovement().Items(1).Name(), QStringLiteral("Sparkar boll"));
    EXPECT_EQ(document.ThickMovement().Items(1).Value(), QStringLiteral("M"));
    EXPECT_EQ(document.CommunicationAndPlay().Items(2).Comment(), QStringLiteral("leker\nmed dockor"));
    // Row 6 of the page is the first item of its own group, so the remark turns up at index 0
    // there. Items are addressed by group and place, not by page row.
    EXPECT_TRUE(document.SenceDevelopment().Items(0).Remark());
    EXPECT_FALSE(document.ThickMovement().Items(0).Remark());
    EXPECT_EQ(document.Audio().Items(1).Name(), QStringLiteral("Vänster"));
    EXPECT_EQ(document.Audio().Items(1).Value(), QStringLiteral("X"));
    EXPECT_EQ(document.Language().Items(0).Name(), QStringLiteral(" "));
    EXPECT_EQ(document.RU().Items(0).Value(), QStringLiteral("R"));
    EXPECT_TRUE(document.Vision().Items(0).Value().isEmpty());
}

TEST_F(CheckupPageTest, AStoredDocumentIsShownByPlaceAndSavedBackUnchanged)
{
    // The stored items carry a foreign name and values in odd spellings, each aimed at one rule of
    // loading. The name must not matter, the letter O counts as zero just where zero is a choice,
    // and case has to match.
    TXMLChildDevelopmentXSD stored = NewExaminationDocument(9);
    TXMLCheckupItem play = stored.CommunicationAndPlay().Items(2);
    play.SetName(QStringLiteral("another name"));
    play.SetValue(QStringLiteral("-"));
    play.SetComment(QStringLiteral("med syskon"));
    play.SetRemark(true);
    stored.Audio().Items(0).SetValue(QStringLiteral("O"));
    stored.ThickMovement().Items(0).SetValue(QStringLiteral("O"));
    stored.Vision().Items(1).SetValue(QStringLiteral("x"));
    stored.RU().Items(0).SetValue(QStringLiteral("U"));
    const auto page = Page(9);
    page->LoadFromDocument(stored);
    EXPECT_EQ(Result(*page, "cmbKomLek").currentText(), QStringLiteral("-"));
    EXPECT_EQ(test::Control<TZVCheckupComment>(*page, "memKomLek")->Comment(), QStringLiteral("med syskon"));
    EXPECT_TRUE(test::Control<QCheckBox>(*page, "chkKomRemarkLek")->isChecked());
    EXPECT_EQ(Result(*page, "cmbHorsHo").currentText(), QStringLiteral("0")) << "the letter O reads as zero";
    EXPECT_EQ(Result(*page, "cmbGrovSta").currentIndex(), -1) << "no O among the development choices";
    EXPECT_EQ(Result(*page, "cmbSynVa").currentIndex(), -1) << "values match with case";
    EXPECT_EQ(Result(*page, "cmbRu").currentText(), QStringLiteral("U"));

    TXMLChildDevelopmentXSD& saved = page->SaveToDocument();
    // Saving takes the name from the layout, so the foreign name is gone. The value is taken from
    // the combo: hearing gives "0" where "O" was stored, and the row without a choice gives an
    // empty value.
    EXPECT_EQ(saved.CommunicationAndPlay().Items(2).Name(), QStringLiteral("Leker med jämnåriga"));
    EXPECT_EQ(saved.CommunicationAndPlay().Items(2).Comment(), QStringLiteral("med syskon"));
    EXPECT_TRUE(saved.CommunicationAndPlay().Items(2).Remark());
    EXPECT_EQ(saved.Audio().Items(0).Value(), QStringLiteral("0"));
    EXPECT_TRUE(saved.ThickMovement().Items(0).Value().isEmpty());
    EXPECT_EQ(saved.ItemCount(), 16);
}

TEST_F(CheckupPageTest, AValueNoneOfTheChoicesKeepsTheRowsResult)
{
    TXMLChildDevelopmentXSD stored = NewExaminationDocument(4);
    stored.Language().Items(0).SetValue(QStringLiteral("?"));
    const auto page = Page(4);
    // Sets a result before loading, to tell a row that was left alone from one that was cleared:
    // "?" matches no choice, so index 2 with "X" remains.
    Result(*page, "cmbSpr").setCurrentIndex(2);
    page->LoadFromDocument(stored);
    EXPECT_EQ(Result(*page, "cmbSpr").currentText(), QStringLiteral("X"));
    EXPECT_EQ(Result(*page, "cmbHorsHo").currentIndex(), 0) << "an empty value is the blank choice";
}

TEST_F(CheckupPageTest, AShortOrUnreadableDocumentStopsTheLoadWithAnError)
{
    // Type 4 begins with the language row, so this single item is enough for row 0. Its remark is
    // written as well, so that the row loads completely and the error comes from the next row,
    // whose hearing item is missing.
    TXMLChildDevelopmentXSD shortOne = NewChildDevelopmentXSD();
    TXMLCheckupItem language = shortOne.Language().Add();
    language.SetValue(QStringLiteral("X"));
    language.SetRemark(false);
    const auto page = Page(4);
    EXPECT_THROW(page->LoadFromDocument(shortOne), XmlError) << "no hearing items";
    EXPECT_EQ(Result(*page, "cmbSpr").currentText(), QStringLiteral("X")) << "rows before keep what they got";

    TXMLChildDevelopmentXSD unreadable = NewExaminationDocument(4);
    // Here all items exist and just the text of one remark cannot be read as a yes or no.
    unreadable.Audio().Items(1).Node().FirstChildElement(QStringLiteral("Remark")).SetText(QStringLiteral("maybe"));
    EXPECT_THROW(Page(4)->LoadFromDocument(unreadable), XmlError);
}

TEST_F(CheckupPageTest, TheCommentBoxShowsOneLineAndEditsInItsMemo)
{
    TZVCheckupComment box;
    // A line break of either kind becomes one space in the visible line, "\r\n" included, while
    // Comment() returns the text with its breaks as given.
    box.SetComment(QStringLiteral("first\r\nsecond\nthird"));
    EXPECT_EQ(box.text(), QStringLiteral("first second third"));
    EXPECT_EQ(box.Comment(), QStringLiteral("first\r\nsecond\nthird"));
    box.SetComment(QStringLiteral("two\nlines"));
    box.DropDown();
    EXPECT_EQ(box.DropDownMemo().Text(), QStringLiteral("two\nlines"));
    // The memo's text becomes the comment when the memo is closed; CloseUp has to run before
    // Comment() is read.
    box.DropDownMemo().SetText(QStringLiteral("new\ntext"));
    box.CloseUp();
    EXPECT_EQ(box.Comment(), QStringLiteral("new\ntext"));
    EXPECT_EQ(box.text(), QStringLiteral("new text"));
}

} // namespace
} // namespace qor

namespace qor {
namespace {

QLabel* LabelWithText(const QWidget& parent, const QString& text)
{
    for (QLabel* label : parent.findChildren<QLabel*>())
        if (label->text() == text)
            return label;
    ADD_FAILURE() << "no label " << text.toStdString();
    // ADD_FAILURE alone would let the function run on without a label to return. The exception
    // ends the test, so callers can use the pointer without a null check.
    throw std::runtime_error("no label");
}

TEST_F(CheckupPageTest, Screenshot)
{
    const auto page = Page(9);
    page->ApplyDefaults(Settings());
    page->Rows()[4].comment->SetComment(QStringLiteral("Lyssnar gärna"));
    page->resize(760, 700);
    page->show();
    const QImage shot = page->grab().toImage();
    // Leaves the picture in the current working directory. The checks below use the image in
    // memory and do not depend on the file being written.
    shot.save("childdevelop-checkup-page.png");
    const QColor background = page->palette().color(QPalette::Window);
    for (const char* text : {"Kognitiv utveckling:", "Avvikelse:", "Väntar på sin tur", "R/U"}) {
        const QLabel* label = LabelWithText(*page, QString::fromUtf8(text));
        // A label's geometry is relative to its parent, so it fits the page's picture as long as
        // the labels are direct children of the page.
        EXPECT_GT(test::InkPixels(shot, label->geometry(), background), 10) << text;
    }
    const QLabel* caption = LabelWithText(*page, QStringLiteral("Hoppar på ett ben"));
    const QWidget* combo = page->Rows()[1].result;
    // Compares edges, not fixed coordinates, so fonts and styles may differ: the combo ends before
    // its caption begins, and the group heading ends above the combo.
    EXPECT_LT(combo->geometry().right(), caption->geometry().left()) << "the result stands left of its caption";
    EXPECT_LT(LabelWithText(*page, QStringLiteral("Grovmotorik:"))->geometry().bottom(), combo->geometry().top());
}

} // namespace
} // namespace qor
