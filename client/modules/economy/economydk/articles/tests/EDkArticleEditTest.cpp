/*
 * Checks the article rules, the percentage texts and the article editor. The plain tests call the
 * rule functions directly, while the fixture tests run a real editor on a seeded database. There a
 * test opens the editor with a key, puts values into its fields and code grid, and saves. It then
 * reads the result back from the database rather than from the editor. Answers to message boxes
 * are handed to m_dialogs before the step that asks.
 */
#include "DataSet.h"
#include "EDkArticleRules.h"
#include "EDkCasebookTest.h"
#include "EDkDataSetCombo.h"
#include "EconomyDk.h"
#include "EconomyDk_Article_Edit.h"
#include "EconomyDk_Data.h"
#include "EDkPercentDisplay.h"
#include "ScopedDefaultLocale.h"
#include "SqlQuery.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace economydk;
using Editor = TfrmEconomyDkEditArticle;

TEST(EDkArticleRulesTest, TheClassFollowsLocalTheNumberAndTheFee)
{
    struct Case {
        bool local;
        const char* nr;
        bool fee;
        int articleClass;
    };
    // The numbers sit on both sides of each limit. Local numbers 4000 to 4999 give class 0; 10000
    // to 49999 and 51000 to 99999 give class 1; the rest, including text that is no number, gives
    // 3. The fee plays no part for local 4999, but it splits the non-local articles into class 2
    // with a fee and 4 without.
    const Case cases[] = {
        {true, "3999", false, 3},  {true, "4000", false, 0},  {true, "4999", true, 0},   {true, "5000", false, 3},
        {true, "9999", false, 3},  {true, "10000", false, 1}, {true, "49999", false, 1}, {true, "50000", false, 3},
        {true, "50999", false, 3}, {true, "51000", false, 1}, {true, "99999", false, 1}, {true, "100000", false, 3},
        {true, "12a", false, 3},   {true, "", false, 3},      {false, "4000", true, 2},  {false, "101", false, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArticleClassOf(c.local, QString::fromLatin1(c.nr), c.fee), c.articleClass) << c.nr << c.local;
}

TEST(EDkArticleRulesTest, CodesAreCheckedTrimmedAndWithoutRegardToCase)
{
    const QStringList codes{QStringLiteral("ab"), QStringLiteral("X1"), QString()};
    // The second argument is the index of the row being checked, and that row is left out of the
    // comparison. "AB " in row 1 clashes with "ab" in row 0, while "ab" checked as row 0 meets
    // only the other codes.
    EXPECT_EQ(CheckArticleCode(QStringLiteral("AB "), 1, codes), "All ArticleCodes for the same article must be unique!");
    EXPECT_EQ(CheckArticleCode(QStringLiteral("ab"), 0, codes), QString()) << "its own row";
    EXPECT_EQ(CheckArticleCode(QStringLiteral("  "), 2, codes), "Empty ArticleCode is not allowed!");
    EXPECT_TRUE(IsZeroFeeCode(QStringLiteral("010")));
    EXPECT_FALSE(IsZeroFeeCode(QStringLiteral("01")));
    EXPECT_FALSE(IsZeroFeeCode(QStringLiteral("000")));
    // A count of 1 brings a part for the article key, empty here, which explains the closing
    // colon. With a count of 2 the key is dropped even though one is given.
    EXPECT_EQ(ArticlesChangedText(QStringLiteral("New"), 1, QString()), "Module|EconomyDk:Part|Articles:Action|New:Count|1:");
    EXPECT_EQ(ArticlesChangedText(QStringLiteral("Delete"), 2, QStringLiteral("ignored")),
              "Module|EconomyDk:Part|Articles:Action|Delete:Count|2");
}

TEST(EDkPercentDisplayTest, APercentageShowsWithUpToTwoDecimalsAndItsSignAndReadsBackInEitherForm)
{
    // The expected texts use the Danish decimal comma and thousands dot, so the default locale is
    // fixed for the length of the test.
    const test::ScopedDefaultLocale danish("da_DK");
    struct Case {
        double value;
        const char* shown;
    };
    // Positive values drop trailing zeros, so 12.5 shows as "12,5 %", while negative ones keep two
    // decimals, so -3 shows as "-3,00 %".
    const Case cases[] = {{25, "25 %"},   {12.5, "12,5 %"}, {12.25, "12,25 %"}, {0, "0 %"},
                          {100, "100 %"}, {-3, "-3,00 %"},  {-0.5, "-0,50 %"},  {1234.5, "1.234,5 %"}};
    for (const Case& c : cases) {
        EXPECT_EQ(TPercentDisplay::DisplayText(c.value), QString::fromUtf8(c.shown)) << c.value;
        EXPECT_EQ(TPercentDisplay::Value(QString::fromUtf8(c.shown)), c.value) << c.shown;
    }
    EXPECT_EQ(TPercentDisplay::Value(QStringLiteral("12,50")), 12.5) << "the edited form";
    // A lone sign or an empty text gives no value at all, which callers can tell apart from 0.
    EXPECT_FALSE(TPercentDisplay::Value(QStringLiteral("%")).has_value());
    EXPECT_FALSE(TPercentDisplay::Value(QString()).has_value());
}

// Märta in Anna's casebook; the price list has the groups "1" and "P", the codes
// "000", "010" and "A", and the speciality SPC-80.
class EDkArticleEditTest : public test::EDkCasebookTest {
protected:
    void SetUp() override
    {
        EDkCasebookTest::SetUp();
        // A skip in the base SetUp only returns from that function. Without this check the inserts
        // below would still run for a skipped backend.
        if (IsSkipped())
            return;
        for (const char* code : {"000", "010", "A"})
            Insert(QStringLiteral("INSERT INTO edk_inconvenience_codes (inconveniencecode) VALUES (:v)"), code);
        for (const char* group : {"1", "P"})
            Insert(QStringLiteral("INSERT INTO edk_article_groups (articlegroup, description) VALUES (:v, 'G')"), group);
        Insert(QStringLiteral("INSERT INTO edk_specialities (specialitytype, specialitynr, name) VALUES ('SPC', :v, "
                              "'General')"),
               "80");
        AddArticleCode(102, QStringLiteral("SPC"), QStringLiteral("80"), QStringLiteral("0102"), QStringLiteral("Old"));
        // Without a patient fee the stored article falls into class 4, which the tests that open
        // article 102 build on.
        SqlQuery(Db(), QStringLiteral("UPDATE edk_articles SET patientfee = NULL, articlegroup = '1' WHERE "
                                      "articlenr = 102"))
            .Exec();
    }
    // The statement must have exactly the one parameter :v.
    void Insert(const QString& statement, const char* value)
    {
        SqlQuery(Db(), statement).Bind(QStringLiteral("v"), QString::fromLatin1(value)).Exec();
    }

    // Article number 0 stands for a new article and leaves the inconvenience code empty; any other
    // number is opened with code "A". The key is set before Start because the editor loads by it.
    // The caller owns the editor.
    std::unique_ptr<Editor> Open(TViewState viewState, int articleNr = 0)
    {
        auto editor = std::make_unique<Editor>(*m_module);
        editor->SetArticleNr(articleNr);
        editor->SetInconvenienceCode(articleNr ? QStringLiteral("A") : QString());
        editor->SetSpecialityType(QStringLiteral("SPC"));
        editor->SetSpecialityNr(QStringLiteral("80"));
        Start(*editor, viewState);
        return editor;
    }
    // setText alone emits textChanged but not textEdited, the signal that marks input by the user,
    // so it is emitted by hand.
    static void Type(QLineEdit& edit, const QString& text)
    {
        edit.setText(text);
        emit edit.textEdited(text);
    }
    // Adds rows until the wanted one exists and then replaces its two items, which the grid owns.
    // No cell editor is involved, so a test can also put in codes that typing would refuse.
    static void SetCodeRow(Editor& editor, int row, const QString& code, const QString& text)
    {
        QTableWidget& grid = editor.CodeGrid();
        while (grid.rowCount() <= row)
            grid.insertRow(grid.rowCount());
        grid.setItem(row, 0, new QTableWidgetItem(code));
        grid.setItem(row, 1, new QTableWidgetItem(text));
    }
    // Reads the codes from the database as "code=text", in the order the query returns them;
    // comparisons with a list depend on that order too.
    QStringList StoredCodes(int articleNr, const QString& inconvenienceCode)
    {
        auto codes = Anna().GetArticleCodes(articleNr, inconvenienceCode, QStringLiteral("SPC"), QStringLiteral("80"));
        QStringList texts;
        for (codes->Rows().First(); !codes->Rows().Eof(); codes->Rows().Next())
            texts << codes->Get(TArticleCodeSet::ArticleCode) + QLatin1Char('=') + codes->Get(TArticleCodeSet::ArticleText);
        return texts;
    }
};

TEST_P(EDkArticleEditTest, ANewLocalArticleInTheServiceRangeTakesTheLocalCodeAndGroupAndIsSaved)
{
    auto editor = Open(TViewState::vsNew);
    EXPECT_TRUE(editor->LocalBox().isChecked());
    EXPECT_EQ(editor->SpecialityCombo().currentText(), "80, General");
    // 12000 lies between 10000 and 49999, so the class becomes 1. The editor then picks code "000"
    // and group "P" itself and locks the code combo.
    Type(editor->ArticleNrEdit(), QStringLiteral("12000"));
    EXPECT_EQ(editor->ArticleClass(), 1);
    EXPECT_EQ(SelectedInconvenienceCode(editor->InconvenienceCombo()), "000");
    EXPECT_EQ(SelectedFirstChar(editor->ArticleGroupCombo()), "P");
    EXPECT_FALSE(editor->InconvenienceCombo().isEnabled());
    EXPECT_TRUE(editor->SaveButton().isEnabled());

    SetCodeRow(*editor, 0, QStringLiteral("L12"), QStringLiteral("Local service"));
    Type(editor->PatientFeeEdit(), QStringLiteral("75"));
    ASSERT_TRUE(editor->Save());
    auto stored = Anna().GetArticles(12000, QStringLiteral("000"), QStringLiteral("SPC"), QStringLiteral("80"));
    ASSERT_EQ(stored->Rows().RecordCount(), 1);
    stored->Rows().First();
    EXPECT_TRUE(stored->Get(TArticleSet::Local));
    // The fee is stored as a whole number with four implied decimals: 75 becomes 750000.
    EXPECT_EQ(stored->Get(TArticleSet::PatientFee), 75'0000);
    EXPECT_EQ(stored->Get(TArticleSet::ArticleGroup), QLatin1Char('P'));
    EXPECT_EQ(StoredCodes(12000, QStringLiteral("000")), QStringList{"L12=Local service"});
    EXPECT_FALSE(editor->SaveButton().isEnabled());
}

TEST_P(EDkArticleEditTest, ThePercentFieldsShowTheirSignUnlessEditedAndSaveTheValue)
{
    const test::ScopedDefaultLocale danish("da_DK");
    auto editor = Open(TViewState::vsNew);
    // Focus moves only in a shown and active window, and the percent field switches its text on
    // focus changes.
    editor->show();
    QApplication::setActiveWindow(editor.get());
    Type(editor->ArticleNrEdit(), QStringLiteral("12000"));
    SetCodeRow(*editor, 0, QStringLiteral("L12"), QStringLiteral("Local service"));
    Type(editor->PatientFeeEdit(), QStringLiteral("75"));
    QLineEdit& tax = editor->TaxPercentageEdit();
    EXPECT_EQ(tax.text(), "0 %");

    tax.setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(tax.hasFocus());
    EXPECT_EQ(tax.text(), "0,00") << "the plain value while it is edited";
    // The whole text is selected so that the typed keys replace "0,00" instead of being added to
    // it.
    tax.selectAll();
    QTest::keyClicks(&tax, QStringLiteral("12,5"));
    EXPECT_EQ(tax.text(), "12,5");
    // Leaving the field brings the sign back, and the save below must still store 12.5 from a text
    // that now ends in "%".
    editor->PatientFeeEdit().setFocus();
    QApplication::processEvents();
    EXPECT_EQ(tax.text(), "12,5 %");

    ASSERT_TRUE(editor->Save());
    auto stored = Anna().GetArticles(12000, QStringLiteral("000"), QStringLiteral("SPC"), QStringLiteral("80"));
    ASSERT_EQ(stored->Rows().RecordCount(), 1);
    stored->Rows().First();
    EXPECT_DOUBLE_EQ(stored->Get(TArticleSet::TaxPercentage), 12.5);
}

TEST_P(EDkArticleEditTest, AZeroFeeCodeEmptiesAndLocksTheFee)
{
    auto editor = Open(TViewState::vsNew);
    // 4100 gives class 0, where the fee starts out open; the test needs that to show that the code
    // is what locks it.
    Type(editor->ArticleNrEdit(), QStringLiteral("4100"));
    ASSERT_EQ(editor->ArticleClass(), 0);
    EXPECT_TRUE(editor->PatientFeeEdit().isEnabled());
    SelectInconvenienceCode(editor->InconvenienceCombo(), QStringLiteral("010"));
    // Selecting from code doesn't emit activated, so the signal a user's choice would send is sent
    // here.
    emit editor->InconvenienceCombo().activated(editor->InconvenienceCombo().currentIndex());
    EXPECT_FALSE(editor->PatientFeeEdit().isEnabled());
    EXPECT_FALSE(editor->TaxPercentageEdit().isEnabled());
    // No locale is fixed in this test, so the expected zero is formatted with the current default
    // one.
    EXPECT_EQ(editor->PatientFeeEdit().text(), QLocale().toString(0.0, 'f', 2));
}

TEST_P(EDkArticleEditTest, TheSaveChecksTheInputInItsOrder)
{
    struct Case {
        const char* nr;
        const char* code;
        const char* text;
        const char* message;
    };
    // Each case passes the checks before the one it is meant for. 5000 is a number but outside the
    // ranges; 4100 is in range but has no inconvenience code yet; 12000 gets "000" by itself and
    // so reaches the code rows. A row with only a text lacks its code, while a wholly empty row
    // doesn't count as a code row.
    const Case cases[] = {
        {"", "C1", "T", "A valid numeric ArticleNr must be specified!"},
        {"5000", "C1", "T", "Valid ArticleNr for local articles are 4000-4999, 10000-49999 and >= 51000!"},
        {"4100", "C1", "T", "A valid InconvenienceCode must be specified!"},
        {"12000", "C1", "", "A valid ArticleText must be specified!"},
        {"12000", "", "T", "A valid ArticleCode must be specified!"},
        {"12000", "", "", "A article must have at least one ArticleCode!"},
    };
    for (const Case& c : cases) {
        auto editor = Open(TViewState::vsNew);
        Type(editor->ArticleNrEdit(), QString::fromLatin1(c.nr));
        SetCodeRow(*editor, 0, QString::fromLatin1(c.code), QString::fromLatin1(c.text));
        // The answer has to be ready before Save, which shows the message while it runs.
        m_dialogs.AnswerMessage(mrOk);
        EXPECT_FALSE(editor->Save()) << c.message;
        EXPECT_EQ(m_dialogs.Texts().last(), QString::fromLatin1(c.message));
    }
    auto twice = Open(TViewState::vsNew);
    Type(twice->ArticleNrEdit(), QStringLiteral("12000"));
    SetCodeRow(*twice, 0, QStringLiteral("ab"), QStringLiteral("T"));
    // Differs from the first code only in case and a trailing blank, so it counts as the same
    // code.
    SetCodeRow(*twice, 1, QStringLiteral("AB "), QStringLiteral("T"));
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(twice->Save());
    EXPECT_EQ(m_dialogs.Texts().last(), "All ArticleCodes for the same article must be unique!");
    // None of the refused saves may have left article 12000 in the database.
    EXPECT_TRUE(Anna().GetArticles(12000, QString(), QString(), QString())->Rows().IsEmpty());
}

TEST_P(EDkArticleEditTest, AnArticleThatIsNotLocalWithoutFeeSavesOnlyItsCodes)
{
    auto editor = Open(TViewState::vsEdit, 102);
    ASSERT_EQ(editor->ArticleClass(), 4);
    EXPECT_EQ(editor->Caption(), "Edit Article (DK)");
    EXPECT_FALSE(editor->PatientFeeEdit().isEnabled());
    EXPECT_FALSE(editor->ArticleNrEdit().isEnabled());
    ASSERT_EQ(editor->CodeGrid().rowCount(), 2) << "the stored code and the empty row";
    EXPECT_EQ(editor->CodeGrid().item(0, 0)->text(), "0102");
    // Row 1 is the empty row the editor keeps at the end, so filling it adds a second code beside
    // the stored one.
    SetCodeRow(*editor, 1, QStringLiteral("0102B"), QStringLiteral("New"));
    ASSERT_TRUE(editor->Save());
    EXPECT_EQ(StoredCodes(102, QStringLiteral("A")), (QStringList{"0102=Old", "0102B=New"}));
}

TEST_P(EDkArticleEditTest, TheLastCodeRowIsEmptiedInsteadOfRemoved)
{
    auto editor = Open(TViewState::vsEdit, 102);
    QTableWidget& grid = editor->CodeGrid();
    // The grid starts with the stored code in row 0 and the empty row 1. Deleting the empty row
    // needs no answer and leaves both rows in place.
    EXPECT_TRUE(editor->DeleteCodeRow(1)) << "an empty last row is emptied without asking";
    EXPECT_EQ(grid.rowCount(), 2);
    m_dialogs.AnswerMessage(mrYes);
    EXPECT_TRUE(editor->DeleteCodeRow(0));
    EXPECT_EQ(m_dialogs.Texts().last(), "Delete row with code '0102'?");
    EXPECT_EQ(grid.rowCount(), 1);
    // Only one row is left now, and it is filled so that deleting it asks again. No returns false
    // and keeps the row; Yes returns true, but the row stays with its texts emptied.
    SetCodeRow(*editor, 0, QStringLiteral("Z9"), QStringLiteral("Last"));
    m_dialogs.AnswerMessage(mrNo);
    EXPECT_FALSE(editor->DeleteCodeRow(0));
    m_dialogs.AnswerMessage(mrYes);
    EXPECT_TRUE(editor->DeleteCodeRow(0));
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_TRUE(grid.item(0, 0)->text().isEmpty());
}

TEST_P(EDkArticleEditTest, TheSpecialitiesAndCodesAreListedInTheOrderOfTheirTexts)
{
    Insert(QStringLiteral("INSERT INTO edk_specialities (specialitytype, specialitynr, name) VALUES ('ABC', :v, "
                          "'Alpha')"),
           "5");
    // Inserted with "B" before "a1", so the expected order can't come from the order of insertion.
    // Comparing by character code would put "a1" after "B", as capitals come first there.
    for (const char* code : {"B", "a1"})
        Insert(QStringLiteral("INSERT INTO edk_inconvenience_codes (inconveniencecode) VALUES (:v)"), code);
    auto editor = Open(TViewState::vsNew);
    const QComboBox& specialities = editor->SpecialityCombo();
    ASSERT_EQ(specialities.count(), 2);
    // The SPC speciality shows its number alone, others have the type in front. Sorting by these
    // texts puts "80" before "ABC-5", although ABC comes before SPC.
    EXPECT_EQ(specialities.itemText(0), "80, General");
    EXPECT_EQ(specialities.itemText(1), "ABC-5, Alpha");
    QStringList codes;
    for (int index = 0; index < editor->InconvenienceCombo().count(); ++index)
        codes << InconvenienceCodeAt(editor->InconvenienceCombo(), index);
    EXPECT_EQ(codes, (QStringList{"000", "010", "A", "a1", "B"})) << "without regard to case";
}

TEST_P(EDkArticleEditTest, TheDeleteKeyInTheCodeGridDeletesTheCurrentRowAfterAsking)
{
    auto editor = Open(TViewState::vsEdit, 102);
    QTableWidget& grid = editor->CodeGrid();
    // The Delete key takes the row of the current cell, whichever column that is in.
    grid.setCurrentCell(0, 1);
    m_dialogs.AnswerMessage(mrNo);
    QTest::keyClick(&grid, Qt::Key_Delete);
    // Stops the test here if nothing was asked, since last() must not be called on an empty list.
    ASSERT_FALSE(m_dialogs.Texts().isEmpty()) << "the key asks first";
    EXPECT_EQ(m_dialogs.Texts().last(), "Delete row with code '0102'?");
    EXPECT_EQ(grid.rowCount(), 2) << "No keeps the row";
    m_dialogs.AnswerMessage(mrYes);
    QTest::keyClick(&grid, Qt::Key_Delete);
    ASSERT_EQ(grid.rowCount(), 1);
    EXPECT_TRUE(grid.item(0, 0)->text().isEmpty()) << "the empty row stays last";
    EXPECT_TRUE(editor->SaveButton().isEnabled());
}

TEST_P(EDkArticleEditTest, ATypedCodeIsRefusedWhenEmptyOrTakenAndKeepsAnEmptyRowLast)
{
    auto editor = Open(TViewState::vsEdit, 102);
    // Row 1 is checked against the stored "0102" in row 0. The blanks around the code don't make
    // it a different one.
    QString code = QStringLiteral(" 0102 ");
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(editor->CodeCellValidate(1, code));
    EXPECT_EQ(m_dialogs.Texts().last(), "All ArticleCodes for the same article must be unique!");
    // The code is passed by reference and comes back trimmed. Taking it in the last row adds a new
    // empty one, so the two rows become three.
    QString fresh = QStringLiteral(" N1 ");
    EXPECT_TRUE(editor->CodeCellValidate(1, fresh));
    EXPECT_EQ(fresh, "N1");
    EXPECT_EQ(editor->CodeGrid().rowCount(), 3) << "an empty row after the new code";
}

TEST_P(EDkArticleEditTest, EnteringTheCodeGridStartsOnItsFirstCellOrWithShiftOnItsLast)
{
    auto editor = Open(TViewState::vsEdit, 102);
    // Gives the focus a place outside the grid to come from, so that setFocus on the grid really
    // counts as entering it.
    QLineEdit outside(editor.get());
    outside.show();
    editor->show();
    QApplication::setActiveWindow(editor.get());
    QTableWidget& grid = editor->CodeGrid();
    ASSERT_EQ(grid.rowCount(), 2);

    outside.setFocus();
    // The current cell is first put at the opposite end, so that the jump to the first cell shows.
    grid.setCurrentCell(1, 1);
    grid.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(grid.currentRow(), 0);
    EXPECT_EQ(grid.currentColumn(), 0);

    grid.setCurrentCell(0, 0);
    outside.setFocus();
    // Shift stays down while the focus enters the grid. The release goes to the grid, which has
    // the focus by then.
    QTest::keyPress(&outside, Qt::Key_Shift, Qt::ShiftModifier);
    grid.setFocus(Qt::BacktabFocusReason);
    QTest::keyRelease(&grid, Qt::Key_Shift);
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.currentColumn(), 1);

    // Opening the cell editor moves the focus to a child of the grid, and Escape hands it back.
    // That return must not count as entering, or the user would be thrown to the first cell after
    // each edit.
    grid.setCurrentCell(0, 1);
    grid.edit(grid.currentIndex());
    QWidget* cellEditor = QApplication::focusWidget();
    ASSERT_TRUE(cellEditor && grid.isAncestorOf(cellEditor));
    QTest::keyClick(cellEditor, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), &grid);
    EXPECT_EQ(grid.currentRow(), 0) << "coming back from the cell editor keeps the cell";
    EXPECT_EQ(grid.currentColumn(), 1);
}

// Runs each fixture test once for every backend, with the backend in the test's name. The plain
// tests above need no database and run once.
INSTANTIATE_TEST_SUITE_P(Backends, EDkArticleEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
