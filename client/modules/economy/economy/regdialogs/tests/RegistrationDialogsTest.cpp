/*
 * Tests four registration dialogs: refund type, new article, printing of payments and patient
 * rebates. Payments and Rebates build small in-memory datasets that the dialogs are filled from;
 * the tests then click, type or change grid cells and check the grid, the dialog result and the
 * rows in the dataset. The rebate dialog writes to the dataset it is given, so those tests read
 * the same object afterwards, while the payment dialog hands out a new dataset of the ticked rows.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "EcEditPatientRebate.h"
#include "EcPrintPaymentList.h"
#include "EconomyRefundType.h"
#include "EconomySaveNewEcArt.h"
#include "ScopedDefaultLocale.h"
#include "ScriptedDialogs.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The numbers 3 and 1 are written out instead of the form's constants, so a changed constant makes
// the test fail. The form has no close button in its title bar, and its type stays 0 until one of
// the two buttons is pressed.
TEST(RefundTypeTest, EachButtonClosesWithItsRefundType)
{
    const struct Case {
        const char* what;
        // Points to the accessor, not to a button, because each case makes its own form.
        QPushButton& (TFormRefundType::*button)() const;
        int refundType;
    } cases[] = {
        {"card", &TFormRefundType::CardButton, 3},
        {"cash", &TFormRefundType::CashButton, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TFormRefundType form;
        EXPECT_EQ(form.RefundType(), 0);
        EXPECT_TRUE(form.CardButton().isDefault());
        EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
        (form.*c.button)().click();
        EXPECT_EQ(form.result(), QDialog::Accepted);
        EXPECT_EQ(form.RefundType(), c.refundType);
    }
}

TEST(NewEcArticleTest, OkNeedsANameAndTheCodesTakeTenLettersOrDigits)
{
    test::ScriptedDialogs dialogs;
    // Prepares the answer to the one message the test expects; AllAnswersUsed at the end proves
    // that it was shown.
    dialogs.AnswerMessage(mrOk);
    TFormNewEcArticle form;
    // A dialog passes Enter on to its default button only while that button is visible, so the
    // form has to be shown first.
    form.show();
    form.NameEdit().setText(QStringLiteral("   "));
    QTest::keyClick(&form.NameEdit(), Qt::Key_Return);
    EXPECT_EQ(form.result(), 0) << "the dialog stays";
    EXPECT_EQ(dialogs.Texts(), QStringList({"Article name must be entered before saving"}));
    // The hyphen and the blank are refused, which leaves the twelve characters AB1234567890; the
    // length limit then stops the typing at AB12345678.
    QTest::keyClicks(&form.ArticleNoEdit(), QStringLiteral("AB-12 34567890"));
    EXPECT_EQ(form.ArticleNoEdit().text(), QStringLiteral("AB1234567890").left(10));
    form.NameEdit().setText(QStringLiteral("Besök med provtagning"));
    form.OkButton().click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(dialogs.AllAnswersUsed());
}

// One receipt row of the previous payments.
struct PaymentRow {
    const char* article;
    int paymentType;
    // The first two mark a row that is itself a cancellation or a refund, the last two a payment
    // that was later cancelled or refunded. 0 stands for none.
    int canceled, refunded, canceledBy, refundedBy;
};

// Builds rows that differ only in the given values: all have the same visit time and a fee of 200.
// The number fields are set on each row, so "none" reaches the dialog as 0, not as an empty value.
std::unique_ptr<DataSet> Payments(std::initializer_list<PaymentRow> rows)
{
    auto payments = std::make_unique<DataSet>();
    payments->AddFieldDef({QStringLiteral("Visitdate"), FieldType::DateTime});
    payments->AddFieldDef({QStringLiteral("ArticleName"), FieldType::String, 50});
    payments->AddFieldDef({QStringLiteral("SubFee"), FieldType::Currency});
    for (const char* name : {"EcPaymentType", "CancellationTypeID_Canceled", "RefundTypeID_Refunded",
                             "CancellationTypeID_CanceledBy", "RefundTypeID_RefundedBy"})
        payments->AddFieldDef({QString::fromLatin1(name), FieldType::Integer});
    for (const PaymentRow& row : rows) {
        payments->Append();
        payments->FieldByName(QStringLiteral("Visitdate")).SetAsDateTime(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
        payments->FieldByName(QStringLiteral("ArticleName")).SetAsString(QString::fromUtf8(row.article));
        payments->FieldByName(QStringLiteral("SubFee")).SetValue(200);
        payments->FieldByName(QStringLiteral("EcPaymentType")).SetAsInteger(row.paymentType);
        payments->FieldByName(QStringLiteral("CancellationTypeID_Canceled")).SetAsInteger(row.canceled);
        payments->FieldByName(QStringLiteral("RefundTypeID_Refunded")).SetAsInteger(row.refunded);
        payments->FieldByName(QStringLiteral("CancellationTypeID_CanceledBy")).SetAsInteger(row.canceledBy);
        payments->FieldByName(QStringLiteral("RefundTypeID_RefundedBy")).SetAsInteger(row.refundedBy);
        payments->Post();
    }
    return payments;
}

// Of the five rows the refund and the cancellation drop out, as their own type is set. Payment
// type 1 shows as Cash and 3 as Card, and 7 leaves the cell empty. The refunded visit and the
// cancelled X-ray stay, with their status.
TEST(EcPrintPaymentsTest, PaymentsAreListedWithTheirStatusRefundsAndCancellationsLeftOut)
{
    auto payments = Payments({{"Besök", 1, 0, 0, 0, 2},
                              {"Återbetalning", 1, 0, 2, 0, 0},
                              {"Röntgen", 3, 0, 0, 1, 0},
                              {"Makulering", 3, 1, 0, 0, 0},
                              {"Intyg", 7, 0, 0, 0, 0}});
    TFormEcPrintPayments form;
    form.Fill(*payments);
    const QTreeWidget& grid = form.Grid();
    ASSERT_EQ(grid.topLevelItemCount(), 3);
    const QStringList expected[] = {{"Besök", "Cash", "Refunded"}, {"Röntgen", "Card", "Cancelled"}, {"Intyg", "", ""}};
    for (int i = 0; i < 3; ++i) {
        const QTreeWidgetItem* row = grid.topLevelItem(i);
        EXPECT_EQ(QStringList({row->text(TFormEcPrintPayments::colArticle), row->text(TFormEcPrintPayments::colType),
                               row->text(TFormEcPrintPayments::colStatus)}),
                  expected[i]);
        EXPECT_EQ(row->checkState(TFormEcPrintPayments::colCheck), Qt::Checked);
        EXPECT_EQ(row->data(TFormEcPrintPayments::colVisitDate, Qt::DisplayRole).toDate(), QDate(2026, 3, 2));
    }
    // All rows start ticked, so the button first offers to untick them. Each click changes all
    // rows and swaps the caption.
    EXPECT_EQ(form.SelectAllButton().text(), QStringLiteral("Deselect all"));
    form.SelectAllButton().click();
    EXPECT_EQ(form.SelectAllButton().text(), QStringLiteral("&Select all"));
    EXPECT_EQ(grid.topLevelItem(2)->checkState(TFormEcPrintPayments::colCheck), Qt::Unchecked);
    form.SelectAllButton().click();
    EXPECT_EQ(grid.topLevelItem(0)->checkState(TFormEcPrintPayments::colCheck), Qt::Checked);

    // The ticked rows are printed as they stand, an edited article text too.
    grid.topLevelItem(1)->setCheckState(TFormEcPrintPayments::colCheck, Qt::Unchecked);
    grid.topLevelItem(2)->setText(TFormEcPrintPayments::colArticle, QStringLiteral("Intyg A"));
    payments->First();
    // The raw fee is read from the source rows, so the expected text does not depend on how a
    // currency value is scaled.
    const QString fee = QString::number(payments->FieldByName(QStringLiteral("SubFee")).AsCurrencyRaw());
    // The printed rows come in a dataset of their own with other field names: SubFee becomes Fee,
    // and type and status are the texts shown in the grid.
    const std::unique_ptr<DataSet> printed = form.CheckedPayments();
    QStringList rows;
    for (printed->First(); !printed->Eof(); printed->Next())
        rows << QStringList{printed->FieldByName(QStringLiteral("VisitDate")).AsDateTime().date().toString(Qt::ISODate),
                            printed->FieldByName(QStringLiteral("PaymentType")).AsString(),
                            printed->FieldByName(QStringLiteral("ArticleName")).AsString(),
                            QString::number(printed->FieldByName(QStringLiteral("Fee")).AsCurrencyRaw()),
                            printed->FieldByName(QStringLiteral("Status")).AsString()}
                    .join(QLatin1Char('|'));
    // Row 1 was unticked, so the visit and the renamed third row remain. The third has neither
    // type nor status, which gives the empty part after the date and the one at the end.
    EXPECT_EQ(rows, QStringList({QStringLiteral("2026-03-02|Cash|Besök|") + fee + QStringLiteral("|Refunded"),
                                 QStringLiteral("2026-03-02||Intyg A|") + fee + QStringLiteral("|")}));
}

// A long article name is the hard case: it must not push the later columns out of view. For each
// column before the filler, the left edge plus the width has to stay within the viewport, and the
// width must be enough for the caption.
TEST(EcPrintPaymentsTest, EveryColumnButTheFillerStandsInView)
{
    auto payments = Payments({{"Sjuksköterskebesök med provtagning", 4, 0, 0, 1, 0}, {"Besök", 1, 0, 0, 0, 0}});
    TFormEcPrintPayments form;
    form.Fill(*payments);
    form.show();
    // Column positions are measured only once the window is on screen, when the layout has its
    // real size.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QTreeWidget& grid = form.Grid();
    for (int column = TFormEcPrintPayments::colCheck; column < TFormEcPrintPayments::colFiller; ++column) {
        SCOPED_TRACE(grid.headerItem()->text(column).toStdString());
        EXPECT_LE(grid.header()->sectionViewportPosition(column) + grid.columnWidth(column), grid.viewport()->width());
        EXPECT_GE(grid.columnWidth(column), grid.header()->sectionSizeHint(column)) << "the caption whole";
    }
}

// ValidTo, New and Created are left empty, so the tests also cover how the dialog shows missing
// values.
std::unique_ptr<DataSet> Rebates()
{
    auto rebates = std::make_unique<DataSet>();
    for (const char* name : {"EcItemName", "Data", "CreatedByName"})
        rebates->AddFieldDef({QString::fromLatin1(name), FieldType::String, 50});
    rebates->AddFieldDef({QStringLiteral("ValidTo"), FieldType::DateTime});
    rebates->AddFieldDef({QStringLiteral("New"), FieldType::Boolean});
    rebates->AddFieldDef({QStringLiteral("Created"), FieldType::DateTime});
    for (const char* item : {"Frikort", "Pensionär"}) {
        rebates->Append();
        rebates->FieldByName(QStringLiteral("EcItemName")).SetAsString(QString::fromUtf8(item));
        rebates->FieldByName(QStringLiteral("Data")).SetAsString(QStringLiteral("A1"));
        rebates->Post();
    }
    // Makes the appended rows count as unchanged, so a Modified status later can only come from
    // the dialog.
    rebates->AcceptChanges();
    return rebates;
}

// Runs the same edit twice, ended once with OK and once with Cancel. After Cancel the second row
// must still hold "A1", no date and an unset New; the first row has to stay Unchanged both times.
TEST(EditPatientRebateTest, OkPostsTheCurrentRowsEditCancelDropsIt)
{
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        auto rebates = Rebates();
        TFormEditPatientRebate form(*rebates);
        QTreeWidget& grid = form.Grid();
        ASSERT_EQ(grid.topLevelItemCount(), 2);
        EXPECT_EQ(grid.topLevelItem(0)->checkState(TFormEditPatientRebate::colNew), Qt::Unchecked)
            << "an empty value shows unchecked";
        // The row is made current before it is changed, because the dialog edits the current row
        // and posts it when another one is selected.
        grid.setCurrentItem(grid.topLevelItem(1));
        QTreeWidgetItem* row = grid.topLevelItem(1);
        row->setText(TFormEditPatientRebate::colData, QStringLiteral("B2"));
        row->setData(TFormEditPatientRebate::colValidTo, Qt::EditRole, QDate(2026, 12, 31));
        row->setCheckState(TFormEditPatientRebate::colNew, Qt::Checked);
        if (ok)
            form.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        else
            form.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        rebates->First();
        EXPECT_EQ(rebates->UpdateStatus(), RowStatus::Unchanged) << "the row not edited";
        rebates->Next();
        EXPECT_EQ(rebates->FieldByName(QStringLiteral("Data")).AsString(), ok ? "B2" : "A1");
        EXPECT_EQ(rebates->FieldByName(QStringLiteral("ValidTo")).AsDateTime().date(), ok ? QDate(2026, 12, 31) : QDate());
        EXPECT_EQ(rebates->FieldByName(QStringLiteral("New")).AsBoolean(), ok);
    }
}

// Cancel drops only the edit still open on the current row. Here the first row was posted when the
// second became current, so "C3" survives the Cancel.
TEST(EditPatientRebateTest, LeavingARowPostsIt)
{
    auto rebates = Rebates();
    TFormEditPatientRebate form(*rebates);
    QTreeWidget& grid = form.Grid();
    grid.topLevelItem(0)->setText(TFormEditPatientRebate::colData, QStringLiteral("C3"));
    grid.setCurrentItem(grid.topLevelItem(1));
    form.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    rebates->First();
    EXPECT_EQ(rebates->FieldByName(QStringLiteral("Data")).AsString(), QStringLiteral("C3"));
    EXPECT_EQ(rebates->UpdateStatus(), RowStatus::Modified);
}

// F2 and typing open the number or text and the valid-to date for editing; the other columns never
// open a text editor. A typed number replaces the cell and OK stores it.
TEST(EditPatientRebateTest, TheEditableCellsOpenFromTheKeyboard)
{
    auto rebates = Rebates();
    TFormEditPatientRebate form(*rebates);
    form.show();
    QTreeWidget& grid = form.Grid();
    // Sends the key straight to the given widget and returns once it is handled, so the test does
    // not depend on which window has the focus.
    const auto press = [](QWidget& target, Qt::Key key, const QString& text = {}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&target, &event);
    };
    const struct Case {
        int column;
        bool opens;
    } cases[] = {{TFormEditPatientRebate::colName, false},      {TFormEditPatientRebate::colData, true},
                 {TFormEditPatientRebate::colValidTo, true},    {TFormEditPatientRebate::colNew, false},
                 {TFormEditPatientRebate::colCreatedBy, false}, {TFormEditPatientRebate::colCreated, false}};
    EXPECT_EQ(grid.currentColumn(), int(TFormEditPatientRebate::colData)) << "the dialog opens on the first editable cell";
    // From the first row's Data cell, Down leads to row 1 and Right to its ValidTo cell, which the
    // checks below confirm.
    press(grid, Qt::Key_Down);
    press(grid, Qt::Key_Right);
    EXPECT_EQ(grid.currentColumn(), int(TFormEditPatientRebate::colValidTo)) << "the arrow keys move from cell to cell";
    QTreeWidgetItem& row = *grid.topLevelItem(1);
    EXPECT_EQ(grid.currentItem(), &row);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        grid.setCurrentItem(&row, c.column);
        press(grid, Qt::Key_F2);
        // For a cell being edited itemWidget returns the open editor, so null means that F2 did
        // not open the cell.
        QWidget* editor = grid.itemWidget(&row, c.column);
        EXPECT_EQ(editor != nullptr, c.opens);
        // Escape closes the editor without storing anything, so the next column starts with no
        // cell open.
        if (editor)
            press(*editor, Qt::Key_Escape);
    }
    EXPECT_EQ(row.checkState(TFormEditPatientRebate::colNew), Qt::Unchecked);
    grid.setCurrentItem(&row, TFormEditPatientRebate::colValidTo);
    press(grid, Qt::Key_F2);
    ASSERT_NE(grid.itemWidget(&row, TFormEditPatientRebate::colValidTo), nullptr);
    press(*grid.itemWidget(&row, TFormEditPatientRebate::colValidTo), Qt::Key_Return);
    // Qt's delegate stores the value and closes the editor through a queued call after Enter, so
    // the events must run before the cell is read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(row.data(TFormEditPatientRebate::colValidTo, Qt::EditRole).toDate().isValid())
        << "an empty valid-to date opened and left stays empty";

    grid.setCurrentItem(&row, TFormEditPatientRebate::colData);
    // The typed character both opens the cell and replaces its content: "A1" becomes "7", not
    // "A17".
    press(grid, Qt::Key_7, QStringLiteral("7"));
    QWidget* editor = grid.itemWidget(&row, TFormEditPatientRebate::colData);
    ASSERT_NE(editor, nullptr) << "typing opens the cell";
    press(*editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    form.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    // The edit was made on grid row 1, which is the dataset's second record.
    rebates->First();
    rebates->Next();
    EXPECT_EQ(rebates->FieldByName(QStringLiteral("Data")).AsString(), QStringLiteral("7"));
}

// The text a list shows in a cell.
QString ShownText(const QTreeWidget& grid, const QTreeWidgetItem& row, int column)
{
    // A column without a delegate of its own is drawn by the grid's. The delegate is asked because
    // the item holds a date, and its display text is made only when the cell is drawn.
    QAbstractItemDelegate* delegate = grid.itemDelegateForColumn(column);
    const auto* styled = qobject_cast<const QStyledItemDelegate*>(delegate ? delegate : grid.itemDelegate());
    return styled ? styled->displayText(row.data(column, Qt::DisplayRole), QLocale()) : QString();
}

// The locale's own short format writes two-digit years; the lists write dates as the program does.
TEST(RegistrationDialogDatesTest, TheDateColumnsShowTheirDatesInTheProgramsFormat)
{
    // Set before the forms are built, so they work under a locale whose short dates differ from
    // the program's.
    const test::ScopedDefaultLocale locale("en_US");
    auto payments = Payments({{"Besök", 1, 0, 0, 0, 0}});
    TFormEcPrintPayments print;
    print.Fill(*payments);
    ASSERT_EQ(print.Grid().topLevelItemCount(), 1);
    EXPECT_EQ(ShownText(print.Grid(), *print.Grid().topLevelItem(0), TFormEcPrintPayments::colVisitDate),
              DateToShortStr(QDate(2026, 3, 2)));

    auto rebates = Rebates();
    const QDateTime created(QDate(2026, 3, 2), QTime(10, 15));
    rebates->First();
    // Only the first record gets dates; the second stays empty for the last check, where a missing
    // date has to show as no text.
    rebates->Edit();
    rebates->FieldByName(QStringLiteral("ValidTo")).SetAsDateTime(QDate(2026, 12, 31).startOfDay());
    rebates->FieldByName(QStringLiteral("Created")).SetAsDateTime(created);
    rebates->Post();
    TFormEditPatientRebate form(*rebates);
    const QTreeWidgetItem& row = *form.Grid().topLevelItem(0);
    EXPECT_EQ(ShownText(form.Grid(), row, TFormEditPatientRebate::colValidTo), DateToShortStr(QDate(2026, 12, 31)));
    // Created is shown with its time, 10:15, whereas ValidTo shows the date alone.
    EXPECT_EQ(ShownText(form.Grid(), row, TFormEditPatientRebate::colCreated), DateTimeToStr(created));
    EXPECT_EQ(ShownText(form.Grid(), *form.Grid().topLevelItem(1), TFormEditPatientRebate::colValidTo), QString())
        << "no date, no text";
}

} // namespace
} // namespace qor
