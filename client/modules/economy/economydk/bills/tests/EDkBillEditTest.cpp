/*
 * Drives the bill editor as a user would, over a casebook and a database, and checks both what it
 * shows and what it stores. The tests open an editor in a view state, add lines through
 * SearchArticle and then save, send or edit, reading the result back through the facade or with
 * SQL. Message boxes are modal, so an answer is queued in m_dialogs before the call that raises
 * one. Validation goes through a host maker held by TEconomyDk, which the fixture replaces and
 * puts back. Some tests compare pixels or column positions, and the whole suite runs once per
 * backend.
 */
#include "BillValidationResource.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EDkBillingReceivers.h"
#include "EDkCasebookTest.h"
#include "EDkDataSetCombo.h"
#include "EDkBillPreview.h"
#include "EDkPreviewImages.h"
#include "FacadeProxy.h"
#include "EconomyDk.h"
#include "EconomyDk_Bill_Edit.h"
#include "EconomyDk_Bill_Send_Invoice.h"
#include "EconomyDk_Data.h"
#include "EconomyDk_ValidationDll.h"
#include "BusMessages.h"
#include "SqlQuery.h"
#include "UZVAddressCard.h"
#include "ZVApplicationEvents.h"
#include "ZVDropDownMonthCalendar.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QToolButton>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionMenuItem>
#include <QPainter>
#include <QTableWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace economydk;
using Editor = TfrmEconomyDkEditBill;
using G = TBillArticleGrid;

// Gives the column its initial width, so that its cell can be opened for editing under an
// agreement that does not show the column.
void ShowColumnForTest(QTableView& view, int column)
{
    view.setColumnWidth(column, TBillArticleGrid::kInitialWidths[column]);
}

// Accepts every bill and counts the bills it saw.
class AcceptingValidation final : public TBillValidationHost {
public:
    // The count is kept by reference, since the maker builds a new host on each call and a count
    // held in the host would go with it. The counter must therefore outlive the host.
    explicit AcceptingValidation(int& validated) : m_validated(validated) {}
    bool Validate(TBillSet&, TPatientArticleSet&) override
    {
        ++m_validated;
        return true;
    }

private:
    int& m_validated;
};

// Märta in Anna's casebook. Anna bills under Region (speciality 80, AutoComplete, code "B"), and
// in some tests under Insurer (speciality ABC-12) and Plain (no speciality). The price list's
// articles have codes: 101 of 80 "0101" and "0101T", 102 of 80 "0102" (telephone), 101 of ABC-12.
class EDkBillEditTest : public test::EDkCasebookTest {
protected:
    // A skip in the base SetUp returns from that function alone, so it has to be asked for here
    // before the database is used.
    void SetUp() override
    {
        EDkCasebookTest::SetUp();
        if (IsSkipped())
            return;
        // "B" is the code Anna's agreement proposes on a new bill, and "A" is the one the tests
        // choose, so a stored "A" shows that the choice was taken and not the default.
        for (const char* code : {"A", "B"})
            SqlQuery(Db(), QStringLiteral("INSERT INTO edk_inconvenience_codes (inconveniencecode, inconveniencetext) "
                                          "VALUES (:code, 'Hours')"))
                .Bind(QStringLiteral("code"), QString::fromLatin1(code))
                .Exec();
        // The editor writes the first speciality as "80", without its type, and the second as
        // "ABC-12".
        AddSpeciality(m_region, QStringLiteral("SPC"), QStringLiteral("80"));
        AddSpeciality(m_insurer, QStringLiteral("ABC"), QStringLiteral("12"));
        // Article 101 gets two codes and 102 one. A search for the number 102 therefore finds its
        // line at once, while 101 leaves a choice between "0101" and "0101T".
        AddArticleCode(101, QStringLiteral("SPC"), QStringLiteral("80"), QStringLiteral("0101"), QStringLiteral("Visit"));
        AddArticleCode(101, QStringLiteral("SPC"), QStringLiteral("80"), QStringLiteral("0101T"), QStringLiteral("Call"));
        AddArticleCode(102, QStringLiteral("SPC"), QStringLiteral("80"), QStringLiteral("0102"), QStringLiteral("Phone"));
        // The category T makes 102 the telephone article, whose line sets the bill's card status
        // to 6.
        SqlQuery(Db(), QStringLiteral("UPDATE edk_articles SET patientcardcategory = 'T' WHERE articlenr = 102")).Exec();
        // Installing a maker hands back the one it replaces, which TearDown needs. The lambda
        // holds this fixture's address, so it must not stay installed after the test.
        m_previousMaker = TEconomyDk::InstallValidationHostMaker(
            [this](const TEconomyDk&) { return std::make_unique<AcceptingValidation>(m_validated); });
    }
    // The former maker goes back first, while the fixture that the installed lambda points to
    // still exists.
    void TearDown() override
    {
        TEconomyDk::InstallValidationHostMaker(m_previousMaker);
        EDkCasebookTest::TearDown();
    }

    void AddSpeciality(int agreementId, const QString& type, const QString& nr)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO edk_agreement_specialities (agreementid, specialitytype, "
                                      "specialitynr) VALUES (:agreement, :type, :nr)"))
            .Bind(QStringLiteral("agreement"), agreementId)
            .Bind(QStringLiteral("type"), type)
            .Bind(QStringLiteral("nr"), nr)
            .Exec();
    }

    // Start comes after construction and loads the editor for the view state; -1 stands for no
    // stored bill, as for a new one.
    std::unique_ptr<Editor> OpenEditor(TViewState viewState, int billId = -1)
    {
        auto editor = std::make_unique<Editor>(*m_module, QString());
        Start(*editor, viewState, billId);
        return editor;
    }

    // ASSERT needs a function returning void, and a failure leaves only this helper: the calling
    // test goes on.
    static void ChooseCode(Editor& editor, const QString& code)
    {
        SelectInconvenienceCode(editor.InconvenienceCombo(), code);
        ASSERT_GE(editor.InconvenienceCombo().currentIndex(), 0);
    }

    // A new bill with the line of article 102 typed in, under code "A".
    std::unique_ptr<Editor> NewBillWithPhoneLine()
    {
        auto editor = OpenEditor(TViewState::vsNew);
        ChooseCode(*editor, QStringLiteral("A"));
        QString typed = QStringLiteral("102");
        EXPECT_TRUE(editor->SearchArticle(G::colNo, 0, typed));
        return editor;
    }

    // The card reader's notice: the card holder in the first detail, the reader's own party
    // (here another patient) in Party.
    QString CardRead(int cardHolder) const
    {
        // For card holder 7 the Party holds 8 and the appointment detail 7. An editor that read
        // the patient from the wrong element would thus get somebody other than the holder.
        return QStringLiteral("<QorModuleDataExchange><Party><Patient><ID>%1</ID></Patient></Party>"
                              "<SourceModuleID>127</SourceModuleID><Appointment><AppointmentDetail>"
                              "<Patient><ID>%2</ID></Patient></AppointmentDetail></Appointment>"
                              "</QorModuleDataExchange>")
            .arg(cardHolder + 1)
            .arg(cardHolder);
    }

    // Counts the bills that reached the accepting host. A test that installs another maker leaves
    // it at 0.
    int m_validated = 0;
    TEconomyDk::ValidationHostMaker m_previousMaker;
};

TEST_P(EDkBillEditTest, ANewBillTakesTheUsersOnlyAgreementAndAnArticleNumberAddsItsLine)
{
    auto editor = OpenEditor(TViewState::vsNew);
    EXPECT_EQ(editor->AgreementCombo().currentText(), "Region");
    EXPECT_EQ(editor->SpecialityEdit().text(), "80");
    EXPECT_EQ(SelectedInconvenienceCode(editor->InconvenienceCombo()), "B");
    EXPECT_EQ(editor->PatientCardStatus(), 0);
    EXPECT_EQ(editor->PatientID(), m_marta);
    // A new bill without lines still has one data row, the entry row, so the counts in these tests
    // are one above the number of lines.
    EXPECT_EQ(editor->Grid().DataRowCount(), 1);

    ChooseCode(*editor, QStringLiteral("A"));
    QString typed = QStringLiteral("102");
    ASSERT_TRUE(editor->SearchArticle(G::colNo, 0, typed));
    TBillArticleGrid& grid = editor->Grid();
    EXPECT_EQ(grid.Code(0), "0102");
    EXPECT_EQ(grid.Text(0, G::colQuantity), "1");
    EXPECT_EQ(grid.Text(0, G::colUserDataId).toInt(), m_annaDataId);
    EXPECT_EQ(grid.DataRowCount(), 2) << "a new entry row";
    EXPECT_EQ(editor->PatientCardStatus(), 6) << "the telephone article";

    // Two codes of article 101: the candidates are offered instead.
    QString two = QStringLiteral("101");
    // False here means that no line was added yet, not that nothing was found: the two codes wait
    // in the menu. Choosing index 1, counted from 0, adds "0101T" and releases the candidates.
    EXPECT_FALSE(editor->SearchArticle(G::colNo, 1, two));
    EXPECT_EQ(editor->ArticleMenu().actions().size(), 2);
    editor->ChooseFoundArticle(1);
    EXPECT_EQ(grid.Code(1), "0101T");
    EXPECT_EQ(editor->FoundArticles(), nullptr);
}

TEST_P(EDkBillEditTest, AScreenshotShowsTheNewBillWithItsArticleLine)
{
    auto editor = NewBillWithPhoneLine();
    editor->resize(900, 640);
    const QImage shot = editor->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(900, 640));
    const QRgb background = shot.pixel(0, 0);
    int ink = 0;
    // Every second pixel in both directions is sampled, 450 x 320 = 144000 of them. The limit is
    // 900 x 640 / 200 = 2880, so about 2 percent of the samples must differ from the corner pixel,
    // which an empty window would not reach.
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2)
            ink += shot.pixel(x, y) != background;
    EXPECT_GT(ink, shot.width() * shot.height() / 200) << "the editor drew its fields and grid";
    EXPECT_TRUE(shot.save(QStringLiteral("edk-bill-editor.png")));
}

// The left edge of the grid's column in the editor's coordinates.
int ColumnLeft(const QTableView& grid, int column, const QWidget& editor)
{
    // columnViewportPosition already counts the horizontal scrolling. Mapping to the editor makes
    // columns of two different tables comparable.
    return grid.viewport()->mapTo(&editor, QPoint(grid.columnViewportPosition(column), 0)).x();
}

// Whether the text fits the cell of the grid's column on one line, inside the item's text margins.
bool FitsOnOneLine(const QTableView& grid, int column, const QString& text)
{
    // Qt's item delegate keeps the style's focus margin plus one pixel free on both sides of the
    // text. With a style margin of 2, a column of 80 leaves 80 - 2 x 3 = 74 for the text;
    // measuring against the full 80 would pass texts that wrap in the cell.
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    const QFontMetrics metrics = grid.fontMetrics();
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, grid.columnWidth(column) - 2 * margin, 1000), Qt::TextWordWrap, text);
    return !grid.wordWrap() || wrapped.height() <= metrics.height();
}

// The width the drop-down's closed box gives its text.
int ComboTextWidth(const QComboBox& combo)
{
    // QComboBox's own initStyleOption is protected, so the option is filled here by hand. The
    // style then gives the width left beside the arrow and the frame.
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.frame = true;
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width();
}

// Under an agreement with a long name that shows the line dates: the dates fit their cells, the
// agreement and the user their boxes, and the total lies under the quantity and money columns
// wherever the columns go.
TEST_P(EDkBillEditTest, TheFieldsShowTheirTextsAndTheTotalFollowsTheMoneyColumns)
{
    SqlQuery(Db(), QStringLiteral("UPDATE edk_agreements SET shortname = 'Region Hovedstaden Nord', showdate = TRUE "
                                  "WHERE agreementid = :agreement"))
        .Bind(QStringLiteral("agreement"), m_region)
        .Exec();
    auto editor = NewBillWithPhoneLine();
    editor->resize(900, 640);
    // The column widths and the place of the total are settled by the layout, so the editor is
    // shown and its pending events run before anything is measured.
    editor->show();
    QCoreApplication::processEvents();
    QTableView& grid = editor->Articles();
    ASSERT_GT(grid.columnWidth(G::colDate), 0);
    const TBillArticleGrid& lines = editor->Grid();
    EXPECT_TRUE(FitsOnOneLine(grid, G::colDate, lines.Text(0, G::colDate))) << lines.Text(0, G::colDate).toStdString();
    EXPECT_TRUE(FitsOnOneLine(grid, G::colTime, lines.Text(0, G::colTime))) << lines.Text(0, G::colTime).toStdString();
    // A single word that is too wide does not break under word wrap, so the one-line check would
    // let it pass. The time is therefore measured by its width as well.
    EXPECT_LE(grid.fontMetrics().horizontalAdvance(lines.Text(0, G::colTime)), grid.columnWidth(G::colTime));
    for (const QComboBox* combo :
         {static_cast<QComboBox*>(&editor->AgreementCombo()), static_cast<QComboBox*>(&editor->UserCombo())}) {
        ASSERT_FALSE(combo->currentText().isEmpty()) << combo->objectName().toStdString();
        EXPECT_GE(ComboTextWidth(*combo), combo->fontMetrics().horizontalAdvance(combo->currentText()))
            << combo->currentText().toStdString();
    }

    QTableWidget& total = editor->Total();
    // The total's first column must match Quantity, and its second spans Reimbursement, PatientFee
    // and AlternativeFee together. Pending events run first, so that an adjustment made after a
    // resize has taken place before the positions are compared.
    const auto expectUnderTheMoneyColumns = [&](const char* after) {
        SCOPED_TRACE(after);
        QCoreApplication::processEvents();
        EXPECT_EQ(ColumnLeft(total, 0, *editor), ColumnLeft(grid, G::colQuantity, *editor));
        EXPECT_EQ(total.columnWidth(0), grid.columnWidth(G::colQuantity));
        EXPECT_EQ(ColumnLeft(total, 1, *editor), ColumnLeft(grid, G::colReimbursement, *editor));
        EXPECT_EQ(total.columnWidth(1), grid.columnWidth(G::colReimbursement) + grid.columnWidth(G::colPatientFee) +
                                            grid.columnWidth(G::colAlternativeFee));
        EXPECT_TRUE(total.isVisibleTo(editor.get()));
        EXPECT_EQ(total.item(0, 0)->text(), "Total");
    };
    expectUnderTheMoneyColumns("opening");
    grid.horizontalHeader()->resizeSection(G::colText, grid.columnWidth(G::colText) + 50);
    expectUnderTheMoneyColumns("a wider text column");
    grid.horizontalHeader()->resizeSection(G::colPatientFee, grid.columnWidth(G::colPatientFee) + 30);
    expectUnderTheMoneyColumns("a wider money column");
    // Widening the text column by the width of the viewport pushes the columns beyond its edge.
    // The events must run before the scroll bar is read, or its maximum would still be the old
    // one; the ASSERT then makes sure that the grid really scrolled.
    grid.horizontalHeader()->resizeSection(G::colText, grid.columnWidth(G::colText) + grid.viewport()->width());
    QCoreApplication::processEvents();
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    ASSERT_GT(grid.horizontalScrollBar()->value(), 0);
    expectUnderTheMoneyColumns("scrolled");
}

// The money columns' captions are the longest of the shown ones.
TEST_P(EDkBillEditTest, EveryShownColumnIsAtLeastAsWideAsItsCaption)
{
    auto editor = OpenEditor(TViewState::vsNew);
    const QHeaderView& header = *editor->Articles().horizontalHeader();
    // A width of 0 means that the agreement does not show the column, and such columns are passed
    // over.
    for (int column = 0; column < G::kFirstHiddenColumn; ++column) {
        if (editor->Articles().columnWidth(column) == 0)
            continue;
        EXPECT_GE(editor->Articles().columnWidth(column), header.sectionSizeHint(column)) << G::Caption(column).toStdString();
    }
    // The loop would also pass if the money columns were closed, as it skips a width of 0. This
    // check makes sure that they were among those compared.
    for (const int money : {G::colReimbursement, G::colAlternativeFee, G::colIncludingTax})
        EXPECT_GT(editor->Articles().columnWidth(money), 0) << G::Caption(money).toStdString();
}

TEST_P(EDkBillEditTest, SavingValidatesCompletesUnderAutoCompleteAndStoresTheLines)
{
    auto editor = NewBillWithPhoneLine();
    // SaveBill returns the new bill's ID, or 0 when the bill was refused. On the way the host sees
    // the bill once, and one notice that bills have changed is posted.
    const int id = editor->SaveBill(false);
    ASSERT_GT(id, 0);
    EXPECT_EQ(m_validated, 1);
    EXPECT_EQ(Posted(WM_MODULE_NOTIFY), (QList<qintptr>{Editor::kBillsChangedNotify}));

    // The bill is fetched again, so the checks read what was stored and not what the editor still
    // holds. First puts the set on its record before the fields are read.
    auto bill = Anna().GetBill(id);
    bill->Rows().First();
    EXPECT_EQ(bill->Get(TBillSet::AgreementID), m_region);
    EXPECT_EQ(bill->Get(TBillSet::InconvenienceCode), "A");
    EXPECT_EQ(bill->SpecialityText(), "80");
    EXPECT_EQ(bill->Get(TBillSet::Closed), bill->Get(TBillSet::BillDate)) << "AutoComplete closes every bill";
    EXPECT_EQ(bill->PatientCardStatus(), 6);
    EXPECT_EQ(bill->Get(TBillSet::Responsible), m_annaDataId);
    auto lines = Anna().GetPatientArticles(id);
    ASSERT_EQ(lines->Rows().RecordCount(), 1);
    lines->Rows().First();
    EXPECT_EQ(lines->Get(TPatientArticleSet::ArticleCode), "0102");
    EXPECT_EQ(lines->Rows().FieldByName(QStringLiteral("SortOrder")).AsInteger(), 0);
}

TEST_P(EDkBillEditTest, WithoutTheValidationLibraryNothingIsSaved)
{
    // An empty maker means that there is no validation host. The save must then stop with a
    // message and leave the bill table empty, not go on unchecked. TearDown ends this state by
    // putting the former maker back.
    TEconomyDk::InstallValidationHostMaker({});
    auto editor = NewBillWithPhoneLine();
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(editor->SaveBill(false), 0);
    EXPECT_EQ(m_dialogs.Texts().last(), "Dll for validation of bill is missing");
    EXPECT_EQ(RowCount(QStringLiteral("edk_bills")), 0);
}

TEST_P(EDkBillEditTest, OurValidationLibrarySavesAValidBillAndRefusesAnInvalidOneWithItsMessage)
{
    const BillValidationResource validation = BuiltBillValidationLibrary();
    ASSERT_FALSE(validation.library.isEmpty());
    // The library is stored together with its signature, and the host made below gets the public
    // key. This replaces the accepting host, so the bill goes through the built library's own
    // rules.
    SqlQuery(Db(), QStringLiteral("INSERT INTO edk_validation_libraries (library, signature) VALUES (:library, "
                                  ":signature)"))
        .Bind(QStringLiteral("library"), validation.library)
        .Bind(QStringLiteral("signature"), validation.signature)
        .Exec();
    QFile keyFile(QStringLiteral(QOR_DEMO_PUBLIC_KEY));
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    const QByteArray key = QByteArray::fromHex(keyFile.readAll().trimmed());
    // The key is captured by copy because the maker stays installed until TearDown, after this
    // test's local variables are gone.
    TEconomyDk::InstallValidationHostMaker(
        [key](const TEconomyDk& economy) { return std::make_unique<TValidationDll>(economy, key); });

    // Two main articles: refused with the library's message, nothing stored.
    auto editor = NewBillWithPhoneLine();
    // The phone line is already on the bill, and the first candidate of 101 becomes the second
    // main article. The same bill without it is saved further down, so the refusal comes from the
    // pair.
    QString visit = QStringLiteral("101");
    EXPECT_FALSE(editor->SearchArticle(G::colNo, 1, visit));
    editor->ChooseFoundArticle(0);
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(editor->SaveBill(false), 0);
    EXPECT_EQ(m_dialogs.Texts().last(), "The bill has 2 main articles; it may have one.");
    EXPECT_EQ(RowCount(QStringLiteral("edk_bills")), 0);

    const int id = NewBillWithPhoneLine()->SaveBill(false);
    EXPECT_GT(id, 0);
    EXPECT_EQ(RowCount(QStringLiteral("edk_bills")), 1);
    EXPECT_EQ(Anna().GetPatientArticles(id)->Rows().RecordCount(), 1);
}

TEST_P(EDkBillEditTest, TheCheckRefusesStatisticValuesOfAnotherLengthAndFutureVisits)
{
    struct Case {
        QString statistic;
        int daysAhead;
        const char* message;
    };
    // The first case has five characters where six are needed, today's date being fine. The second
    // has an empty statistic value, which is allowed, and a visit tomorrow. Each bill thus breaks
    // one rule, and the message shows which.
    const Case cases[] = {
        {QStringLiteral("12345"), 0, "Statistic value must be empty or 6 characters"},
        {QString(), 1, "Date and time in the future is not allowed"},
    };
    for (const Case& c : cases) {
        auto editor = NewBillWithPhoneLine();
        editor->StatisticValueEdit().setText(c.statistic);
        editor->DateEdit().SetDate(QDate::currentDate().addDays(c.daysAhead));
        m_dialogs.AnswerMessage(mrOk);
        EXPECT_FALSE(editor->CheckBill()) << c.message;
        EXPECT_EQ(m_dialogs.Texts().last(), QString::fromLatin1(c.message));
    }
    auto accepted = NewBillWithPhoneLine();
    accepted->StatisticValueEdit().setText(QStringLiteral("123456"));
    EXPECT_TRUE(accepted->CheckBill());
    // The two refused bills did not reach the host: the editor's own checks come first, so only
    // the accepted bill is counted.
    EXPECT_EQ(m_validated, 1);
}

TEST_P(EDkBillEditTest, AnotherSpecialityEmptiesTheLinesOnlyWhenTheUserAgrees)
{
    // With Region these make three agreements, none of them the user's default, so the editor
    // cannot preselect one. Insurer has another speciality and Plain has none, which gives the two
    // ways a change can go.
    AddAgreementUser(m_insurer, m_annaUserId, false, QStringLiteral("A"));
    const int plain = AddAgreement(m_norrby, QStringLiteral("Plain"));
    AddAgreementUser(plain, m_annaUserId, false, QStringLiteral("A"));
    auto editor = OpenEditor(TViewState::vsNew);
    TDataSetCombo& agreements = editor->AgreementCombo();
    EXPECT_EQ(agreements.currentIndex(), -1) << "three agreements and no default";
    // Setting the index in code does not emit activated, the signal of a choice by the user, so it
    // is sent by hand. The index is read again for it, after the combo has taken the new one.
    const auto choose = [&](const QString& name) {
        agreements.setCurrentIndex(agreements.findText(name));
        agreements.activated(agreements.currentIndex());
    };
    choose(QStringLiteral("Region"));
    EXPECT_EQ(editor->UserCombo().currentIndex(), -1) << "no user before the agreement was chosen";
    SelectAgreementUser(editor->UserCombo(), m_annaUserId);
    ChooseCode(*editor, QStringLiteral("A"));
    QString typed = QStringLiteral("102");
    ASSERT_TRUE(editor->SearchArticle(G::colNo, 0, typed));

    // An agreement without a speciality is refused with a message, without the question about the
    // lines, and the combo goes back to Region.
    m_dialogs.AnswerMessage(mrOk);
    choose(QStringLiteral("Plain"));
    EXPECT_EQ(m_dialogs.Texts().last(), "Agreement has no Speciality");
    EXPECT_EQ(agreements.currentText(), "Region");

    // With No, both the agreement and the line of article 102 stay. The same choice answered with
    // Yes takes the new speciality and leaves just the empty entry row.
    m_dialogs.AnswerMessage(mrNo);
    choose(QStringLiteral("Insurer"));
    EXPECT_EQ(agreements.currentText(), "Region");
    EXPECT_EQ(editor->Grid().Code(0), "0102");

    m_dialogs.AnswerMessage(mrYes);
    choose(QStringLiteral("Insurer"));
    EXPECT_EQ(agreements.currentText(), "Insurer");
    EXPECT_EQ(editor->SpecialityEdit().text(), "ABC-12");
    EXPECT_EQ(editor->Grid().DataRowCount(), 1);
    EXPECT_TRUE(editor->Grid().Code(0).isEmpty());
    // An unused answer would mean that one of the three message boxes did not come.
    EXPECT_TRUE(m_dialogs.AllAnswersUsed());
}

TEST_P(EDkBillEditTest, TheCardStatusMenuOffersOnlyTheUsersChoices)
{
    auto editor = OpenEditor(TViewState::vsNew);
    QStringList offered;
    for (QAction* item : editor->PatientCardMenu().actions())
        offered << item->text();
    EXPECT_EQ(offered, (QStringList{"Unknown", "Out of order", "Unreadable", "Forgotten", "No card"}));
    // Ties the rule to the menu: of the statuses 0 to 7, exactly those whose text is offered may
    // count as the user's to select. A status added to one side alone fails here.
    for (const int status : {0, 1, 2, 3, 4, 5, 6, 7})
        EXPECT_EQ(Editor::IsUserSelectableStatus(status), offered.contains(PatientCardStatusText(status))) << status;
}

TEST_P(EDkBillEditTest, ACardReadOfTheBillsPatientRegistersTheCard)
{
    auto editor = OpenEditor(TViewState::vsNew);
    ASSERT_EQ(editor->PatientCardStatus(), 0);
    // The read is stored before the first notice, so the refusals below come from the notices
    // themselves and not from a missing card read. The last notice, with the right sender and card
    // holder, then takes the status from 0 to 1.
    AddCardRead(m_norrby, m_marta, QDateTime::currentDateTime());
    editor->HandleCardRead(Editor::kCardReaderModule, CardRead(m_marta + 1));
    EXPECT_EQ(editor->PatientCardStatus(), 0) << "another card holder, the bill's patient in the reader's party";
    editor->HandleCardRead(Editor::kCardReaderModule,
                           QStringLiteral("<QorModuleDataExchange><Party><Patient><ID>%1</ID></Patient></Party>"
                                          "</QorModuleDataExchange>")
                               .arg(m_marta));
    EXPECT_EQ(editor->PatientCardStatus(), 0) << "no card holder";
    editor->HandleCardRead(ModuleIDToInt(TModuleID::miEconomyDk), CardRead(m_marta));
    EXPECT_EQ(editor->PatientCardStatus(), 0) << "another sender";
    editor->HandleCardRead(Editor::kCardReaderModule, QStringLiteral("no document"));
    EXPECT_EQ(editor->PatientCardStatus(), 0);
    editor->HandleCardRead(Editor::kCardReaderModule, CardRead(m_marta));
    EXPECT_EQ(editor->PatientCardStatus(), 1);
}

TEST_P(EDkBillEditTest, DeletingTheTelephoneLineTakesTheCardStatusBack)
{
    // The pass without a card read has to come first, because the read added in the second stays
    // in the database. Without it, removing the telephone line takes the status from 6 to 0; with
    // it, the status goes to 1, the read card.
    for (const bool cardRead : {false, true}) {
        if (cardRead)
            AddCardRead(m_norrby, m_marta, QDateTime::currentDateTime());
        auto editor = NewBillWithPhoneLine();
        ASSERT_EQ(editor->PatientCardStatus(), 6);
        // No answer is queued yet, so the entry row must be refused without a question. The answer
        // that follows belongs to the deletion of row 0.
        EXPECT_FALSE(editor->DeleteRow(1)) << "the entry row stays";
        m_dialogs.AnswerMessage(mrYes);
        ASSERT_TRUE(editor->DeleteRow(0));
        EXPECT_EQ(m_dialogs.Texts().last(), "Delete row with code 0102?");
        EXPECT_EQ(editor->PatientCardStatus(), cardRead ? 1 : 0);
        EXPECT_EQ(editor->Grid().DataRowCount(), 1);
    }
}

// The columns of the shot (from left) in which something is drawn on the background.
QList<int> InkedColumns(const QImage& shot)
{
    // The columns are gathered from left to right, so the list is ascending and its first and last
    // entries are the edges of the drawing. The top right pixel serves as background and must
    // itself be free of drawing.
    QList<int> inked;
    const QRgb background = shot.pixel(shot.width() - 1, 0);
    for (int x = 0; x < shot.width(); ++x)
        for (int y = 0; y < shot.height(); ++y)
            if (shot.pixel(x, y) != background) {
                inked << x;
                break;
            }
    return inked;
}

// A candidate of the article menu lies under the grid's columns: the number right-aligned under
// No, code and text under theirs, nothing under Benefit to Quantity, the amounts right-aligned
// under Reimbursement and PatientFee, each ending 6 pixels before its column does.
TEST_P(EDkBillEditTest, TheArticleCandidatesLieUnderTheGridsColumns)
{
    // Article 101 gets a reimbursement, so that the column has an amount whose alignment can be
    // measured.
    SqlQuery(Db(), QStringLiteral("UPDATE edk_articles SET reimbursementbase = 1000000, reimbursementfactor = 0 "
                                  "WHERE articlenr = 101"))
        .Exec();
    auto editor = OpenEditor(TViewState::vsNew);
    ChooseCode(*editor, QStringLiteral("A"));
    QString typed = QStringLiteral("101");
    ASSERT_FALSE(editor->SearchArticle(G::colNo, 0, typed));
    QMenu& menu = editor->ArticleMenu();
    ASSERT_EQ(menu.actions().size(), 2);
    // The search has opened the menu. It is closed here, since the item is drawn into an image
    // below, and its actions remain.
    menu.hide();
    const QTableView& grid = editor->Articles();
    // Running sums of the column widths: widths of 40 and 60 give 0, 40 and 100. Column c then
    // lies from lefts[c] up to, but not including, lefts[c + 1], and the last entry is the width
    // of the whole item.
    QList<int> lefts{0};
    for (int column = 0; column <= G::colPatientFee; ++column)
        lefts << lefts.last() + grid.columnWidth(column);

    QStyleOptionMenuItem option;
    option.initFrom(&menu);
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.state |= QStyle::State_Enabled;
    option.text = menu.actions().first()->text();
    const QSize size = menu.style()->sizeFromContents(QStyle::CT_MenuItem, &option, QSize(), &menu);
    EXPECT_EQ(size.width(), lefts.last()) << "as wide as the columns No to PatientFee";
    QStyleOption frame;
    frame.initFrom(&menu);
    // Both margins occur on the left and on the right, hence the doubling. QMenu sets text after a
    // tab apart as a shortcut and widens the menu for it, so the exact width shows that no such
    // space was added.
    const int margins = 2 * (menu.style()->pixelMetric(QStyle::PM_MenuHMargin, &frame, &menu) +
                             menu.style()->pixelMetric(QStyle::PM_MenuPanelWidth, &frame, &menu));
    EXPECT_EQ(menu.sizeHint().width(), lefts.last() + margins) << "no room for the fields as a short cut";
    option.rect = QRect(QPoint(0, 0), QSize(lefts.last(), std::max(size.height(), 20)));
    QImage shot(option.rect.size(), QImage::Format_ARGB32);
    // On a transparent ground, whatever the style draws for the item counts as ink.
    shot.fill(Qt::transparent);
    {
        // The block ends the painter before the image is read.
        QPainter painter(&shot);
        menu.style()->drawControl(QStyle::CE_MenuItem, &option, &painter, &menu);
    }
    const QList<int> inked = InkedColumns(shot);
    const auto inkIn = [&inked](int from, int to) {
        QList<int> within;
        for (const int x : inked)
            if (x >= from && x < to)
                within << x;
        return within;
    };
    for (const int column : {G::colNo, G::colCode, G::colText, G::colReimbursement, G::colPatientFee}) {
        const QList<int> ink = inkIn(lefts[column], lefts[column + 1]);
        ASSERT_FALSE(ink.isEmpty()) << column;
        // For a column ending at 100 the last ink must lie before 95, and for a right-aligned one
        // at 91 or later. The slack of a few pixels covers glyphs that do not fill their own
        // width.
        EXPECT_LT(ink.last(), lefts[column + 1] - 6 + 1) << column;
        if (column == G::colNo || column >= G::colReimbursement)
            EXPECT_GE(ink.last(), lefts[column + 1] - 6 - 3) << "right-aligned " << column;
        else
            EXPECT_LE(ink.first(), lefts[column] + 3) << "left-aligned " << column;
    }
    EXPECT_TRUE(inkIn(lefts[G::colText + 1], lefts[G::colReimbursement]).isEmpty()) << "the empty fields";
}

// A point inside the card's line, once the card has been drawn; (-1, -1) when no point hits it.
QPoint PointOnLine(TZVAddressCard& card, int line)
{
    card.grab();
    // Goes down the middle of the card and returns the topmost point of the line, so a line must
    // reach half the card's width to be found.
    for (int y = 0; y < card.height(); ++y)
        if (const QPoint point(card.width() / 2, y); card.HitTest(point) == line)
            return point;
    return {-1, -1};
}

void ClickAt(TZVAddressCard& card, const QPoint& point)
{
    QTest::mouseMove(&card, point);
    QTest::mouseClick(&card, Qt::LeftButton, Qt::NoModifier, point);
}

// Whether every opaque pixel of the picture appears in the shot at one place.
bool ShowsPicture(const QImage& shot, const QImage& picture)
{
    // Both images are brought to one format, so that their pixels can be compared as numbers.
    // Pixels of the picture that are not fully opaque are passed over, because on the card they
    // are blended with what lies behind them.
    const QImage drawn = shot.convertToFormat(QImage::Format_ARGB32);
    const QImage wanted = picture.convertToFormat(QImage::Format_ARGB32);
    const auto matchesAt = [&](int left, int top) {
        for (int y = 0; y < wanted.height(); ++y)
            for (int x = 0; x < wanted.width(); ++x)
                if (qAlpha(wanted.pixel(x, y)) == 255 && drawn.pixel(left + x, top + y) != wanted.pixel(x, y))
                    return false;
        return true;
    };
    // The last place tried is the one where the picture touches the edge: a picture 16 wide in a
    // shot of 20 is tried at 0 to 4. A picture larger than the shot is tried nowhere and gives
    // false.
    for (int top = 0; top + wanted.height() <= drawn.height(); ++top)
        for (int left = 0; left + wanted.width() <= drawn.width(); ++left)
            if (matchesAt(left, top))
                return true;
    return false;
}

// The card's status line carries the picture of the status, and follows it.
TEST_P(EDkBillEditTest, TheStatusLineShowsThePictureOfTheStatus)
{
    auto editor = OpenEditor(TViewState::vsNew);
    editor->resize(900, 640);
    TZVAddressCard& card = editor->PatientDataCard();
    for (const int status : {0, 2, 6}) {
        editor->SetPatientCardStatus(status);
        const QImage shot = card.grab().toImage();
        EXPECT_TRUE(ShowsPicture(shot, EconomyDkImages().GetPixmap(CardStatusImageIndex(status)).toImage())) << status;
        // Finding the right picture is not enough, as one left from the previous status could
        // still be drawn. Statuses that share an image index are skipped, since their picture is
        // rightly there.
        for (const int other : {0, 2, 6})
            if (CardStatusImageIndex(other) != CardStatusImageIndex(status)) {
                EXPECT_FALSE(ShowsPicture(shot, EconomyDkImages().GetPixmap(CardStatusImageIndex(other)).toImage()))
                    << status << " " << other;
            }
    }
}

// The status line opens the card status menu while the status is the user's to choose; the
// referral's first line is the one that opens the referral.
TEST_P(EDkBillEditTest, TheCardStatusLineAndTheReferralLineAnswerClicks)
{
    // The bill is stored first and then given a referral through the facade, because the referral
    // card needs a bill that has one. It uses code "0101" and not the telephone article, whose
    // status 6 would keep the menu from opening.
    auto created = OpenEditor(TViewState::vsNew);
    ChooseCode(*created, QStringLiteral("A"));
    QString typed = QStringLiteral("0101");
    ASSERT_TRUE(created->SearchArticle(G::colCode, 0, typed));
    const int billId = created->SaveBill(false);
    ASSERT_GT(billId, 0);
    const QDate referred = QDate::currentDate().addDays(-3);
    auto bill = Anna().GetBill(billId);
    bill->Rows().First();
    bill->Rows().Edit();
    bill->Set(TBillSet::ReferralID,
              AddReferral({m_region, m_marta, referred, AddReferralType(1, QStringLiteral("General practice")), {}, {}}));
    bill->Set(TBillSet::ReferralDate, referred.startOfDay());
    bill->Rows().Post();
    Anna().SaveBill(*bill, nullptr);

    auto editor = OpenEditor(TViewState::vsEdit, billId);
    editor->resize(900, 640);
    // isVisible is true only for widgets whose window is shown, so without this the checks on the
    // menu and the referral card could not succeed.
    editor->show();
    TZVAddressCard& dataCard = editor->PatientDataCard();
    const QPoint statusLine = PointOnLine(dataCard, Editor::kStatusItem);
    ASSERT_NE(statusLine, QPoint(-1, -1));
    QSignalSpy dataClicks(&dataCard, &TZVCustomAddressCard::ItemClick);

    ClickAt(dataCard, PointOnLine(dataCard, 0));
    EXPECT_FALSE(editor->PatientCardMenu().isVisible()) << "another line";
    ClickAt(dataCard, statusLine);
    ASSERT_EQ(dataClicks.count(), 2);
    EXPECT_EQ(dataClicks.at(1).at(0).toInt(), Editor::kStatusItem);
    EXPECT_TRUE(editor->PatientCardMenu().isVisible());
    // The menu is closed again, so that the next check sees whether the click opens it and not
    // that it was still open.
    editor->PatientCardMenu().hide();

    // Status 6 comes from the telephone article and is not the user's to choose, so the same point
    // that opened the menu before must now leave it closed.
    editor->SetPatientCardStatus(6);
    ClickAt(dataCard, statusLine);
    EXPECT_FALSE(editor->PatientCardMenu().isVisible()) << "the system's status";

    TZVAddressCard& referralCard = editor->ReferralCard();
    ASSERT_TRUE(referralCard.isVisible());
    QSignalSpy referralClicks(&referralCard, &TZVCustomAddressCard::ItemClick);
    ClickAt(referralCard, PointOnLine(referralCard, 0));
    ASSERT_EQ(referralClicks.count(), 1);
    EXPECT_EQ(referralClicks.at(0).at(0).toInt(), 0);
}

TEST_P(EDkBillEditTest, AStoredBillOpensWithItsLinesAndItsHeader)
{
    const int id = NewBillWithPhoneLine()->SaveBill(false);
    ASSERT_GT(id, 0);
    auto view = OpenEditor(TViewState::vsView, id);
    EXPECT_EQ(view->Caption(), "View Bill (DK)");
    EXPECT_EQ(view->Grid().Code(0), "0102");
    // A viewed bill has its one line and no entry row, while the same bill opened for editing
    // further down has two data rows.
    EXPECT_EQ(view->Grid().DataRowCount(), 1);
    EXPECT_EQ(SelectedInconvenienceCode(view->InconvenienceCombo()), "A");
    EXPECT_FALSE(view->AgreementCombo().isEnabled());
    EXPECT_EQ(view->PatientCardStatus(), 6);

    // Edit in the view tells the host its new caption, so that its tab reads it too.
    QStringList shownCaptions;
    // The callback hears of other state changes too, so it keeps the caption ones. The list must
    // hold exactly one entry, which also rules out a second notice for the same change.
    view->SetOnStateChange([&shownCaptions](TZVFrame& frame, TFrameStates state, bool) {
        if (state == kFrameCaption)
            shownCaptions << static_cast<TZVModuleFrame&>(frame).Caption();
    });
    view->findChild<QToolButton*>(QStringLiteral("btnEdit"))->click();
    EXPECT_EQ(shownCaptions, QStringList{"Edit Bill (DK)"});
    EXPECT_TRUE(view->AgreementCombo().isEnabled());

    auto edit = OpenEditor(TViewState::vsEdit, id);
    EXPECT_EQ(edit->Caption(), "Edit Bill (DK)");
    EXPECT_EQ(edit->Grid().DataRowCount(), 2) << "with its entry row";
    EXPECT_EQ(edit->UserCombo().currentIndex() >= 0, true);
}

TEST_P(EDkBillEditTest, EditedCellsGoThroughTheirChecksInTheGrid)
{
    auto editor = NewBillWithPhoneLine();
    editor->show();
    QTableView& view = editor->Articles();
    // Types into a cell as the user does: the view opens its editor, the text replaces the
    // content, and Return commits it through the checks. It throws when no editor opens, because
    // an ASSERT would leave only the lambda and the test would go on with a cell that was not
    // edited.
    const auto edit = [&](int column, const QString& text) {
        const QModelIndex cell = view.model()->index(0, column);
        view.setCurrentIndex(cell);
        view.edit(cell);
        auto* control = qobject_cast<QLineEdit*>(view.indexWidget(cell));
        if (!control)
            throw std::runtime_error("no editor in the cell");
        control->setText(text);
        QTest::keyClick(control, Qt::Key_Return);
    };
    TBillArticleGrid& grid = editor->Grid();
    edit(G::colQuantity, QStringLiteral("0"));
    EXPECT_EQ(grid.Text(0, G::colQuantity), "1") << "a quantity of 0 is refused";
    edit(G::colQuantity, QStringLiteral("3"));
    EXPECT_EQ(grid.Text(0, G::colQuantity), "3");

    // The fee is raised after the first line was added, so that line keeps its fee of 0 and the
    // new one gets 4.0000. The second line needs a patient fee for its alternative fee cell to
    // open.
    SqlQuery(Db(), QStringLiteral("UPDATE edk_articles SET patientfee = 40000 WHERE articlenr = 102")).Exec();
    QString again = QStringLiteral("102");
    ASSERT_TRUE(editor->SearchArticle(G::colNo, 1, again));
    const QModelIndex fee = view.model()->index(1, G::colAlternativeFee);
    view.setCurrentIndex(fee);
    view.edit(fee);
    auto* control = qobject_cast<QLineEdit*>(view.indexWidget(fee));
    ASSERT_NE(control, nullptr);
    control->setText(QStringLiteral("2"));
    QTest::keyClick(control, Qt::Key_Return);
    EXPECT_EQ(grid.Money(1, G::colAlternativeFee), 2'0000);
    // The charged sum is 3 x 0 for the first line plus 1 x 2 for the second, whose alternative fee
    // replaces the patient fee of 4.
    EXPECT_EQ(grid.CalcTotals().charged, 2'0000) << "3 x 0 and 1 x the alternative fee";

    m_dialogs.AnswerMessage(mrOk);
    const QModelIndex date = view.model()->index(0, G::colDate);
    // Region does not show the line dates here, so the column is given its width before the cell
    // is opened.
    ShowColumnForTest(view, G::colDate);
    view.setCurrentIndex(date);
    view.edit(date);
    auto* calendar = qobject_cast<QLineEdit*>(view.indexWidget(date));
    ASSERT_NE(calendar, nullptr);
    // The date is written in the default locale's short format, the form the cell's editor reads.
    // Two days ahead is refused with the message, and the line keeps today's date.
    calendar->setText(QLocale().toString(QDate::currentDate().addDays(2), QLocale::ShortFormat));
    QTest::keyClick(calendar, Qt::Key_Return);
    EXPECT_EQ(m_dialogs.Texts().last(), "Date and time in the future is not allowed");
    EXPECT_EQ(grid.DataDate(0).date(), QDate::currentDate());
}

TEST_P(EDkBillEditTest, SendInvoiceStoresTheCompletedBillOnANewInvoiceAndSendsIt)
{
    test::EDkBillingReceivers billing;
    billing.Add(Db(), m_norrby, m_region);
    // The receiver has to be in place and its service running before the editor sends, as the bill
    // is posted to it.
    billing.StartService();
    // The phone article has no fee in this test, so the bill comes to 0 and cannot be invoiced.
    // The visit article used next has one, which enables the button.
    auto free = NewBillWithPhoneLine();
    auto& sendButton = *free->findChild<QToolButton*>(QStringLiteral("btnSendInvoice"));
    EXPECT_FALSE(sendButton.isEnabled()) << "nothing to pay";

    auto editor = OpenEditor(TViewState::vsNew);
    ChooseCode(*editor, QStringLiteral("A"));
    QString code = QStringLiteral("0101");
    ASSERT_TRUE(editor->SearchArticle(1, 0, code)) << "by its code";
    EXPECT_TRUE(editor->findChild<QToolButton*>(QStringLiteral("btnSendInvoice"))->isEnabled());
    int invoiceId = 0;
    // SendInvoice opens a modal dialog and does not return until it closes. The timer fires inside
    // the dialog's own event loop, where it is the active modal widget and can be filled in and
    // confirmed.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TfrmEconomyDk_Send_Invoice*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->ReceiverAddressCombo().setCurrentIndex(dialog->ReceiverAddressCombo().findText("Kommune"));
        dialog->RequisitionDateEdit().SetDate(QDate::currentDate());
        dialog->btnOKClick();
        invoiceId = dialog->InvoiceID();
        // When OK did not accept the entries the dialog would stay open and the test would hang,
        // so it is closed here and the failure shows in the checks on the invoice.
        if (dialog->result() != QDialog::Accepted)
            dialog->reject();
    });
    editor->SendInvoice();
    ASSERT_GT(invoiceId, 0);
    auto invoice = Anna().GetInvoice(invoiceId);
    invoice->Rows().First();
    EXPECT_TRUE(invoice->IsSent());
    // Fetches the invoice's bills and their lines together. The bill was not saved beforehand, so
    // finding it here, closed, shows that sending stored and completed it.
    auto [bills, lines] = FacadeProxy::Call(Anna().Session(), EDkClientFacade::GetInvoiceData, QList<int>{invoiceId});
    ASSERT_EQ(bills->RecordCount(), 1);
    bills->First();
    EXPECT_FALSE(bills->FieldByName(QStringLiteral("Closed")).IsNull()) << "completed as it was stored";
    // One document reached the receiver, and its BillNo is the ID the bill got when it was stored.
    ASSERT_EQ(billing.posted.size(), 1);
    EXPECT_TRUE(billing.posted.first().contains(
        QStringLiteral("<BillNo>%1</BillNo>").arg(bills->FieldByName(QStringLiteral("EDkBillID")).AsInteger())));
}

// Runs each test above once per backend, with the backend's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, EDkBillEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
