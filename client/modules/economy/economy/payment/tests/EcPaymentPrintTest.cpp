/*
 * Checks how the printer settings form picks a printer for a payment kind, with and without its
 * dialog, and what it writes to the settings tree. Each test seeds a fresh TRegItem tree and a
 * list of fake printers, runs SelectPrinter through Select, and reads the tree back through
 * Stored. Dialog answers and modal callbacks have to be set up before Select is called, because it
 * returns only once the dialog has ended.
 */
#include "EcPaymentPrint.h"

#include "ModalDialogs.h"
#include "PrinterCatalog.h"
#include "QtPrinters.h"
#include "RegItem.h"
#include "ScriptedDialogs.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Two installed printers, the second the default.
class TestPrinters final : public PrinterCatalog {
public:
    QList<PrinterInfo> printers{{QStringLiteral("Front desk")}, {QStringLiteral("Office")}};

    QList<PrinterInfo> Printers() const override { return printers; }
    QString DefaultPrinterName() const override { return printers.isEmpty() ? QString() : printers.last().name; }
    bool EditProperties(const QString&, QWidget*) const override { return false; }
};

const QString kFolder = QStringLiteral("IniUser\\Module\\miEconomy\\");

class PrinterSettingsTest : public ::testing::Test {
protected:
    QString Stored(const char* key) const
    {
        const TRegItem* item = m_tree.Find(kFolder + QString::fromLatin1(key));
        return item ? item->GetValueText() : QStringLiteral("<none>");
    }
    void Store(const char* key, const QString& printer)
    {
        bool create = true;
        TRegItem* item = m_tree.FindOrAdd(kFolder + QString::fromLatin1(key), create);
        item->SetDataType(TRegDataType::dtString);
        item->SetValue(printer);
    }
    QString Select(int kind, bool showDialog)
    {
        TFormEditPrinterSettings form(m_tree, m_printers);
        // Starting from "old" proves that SelectPrinter overwrites the name, so an expected empty
        // result cannot be an untouched variable.
        QString name = QStringLiteral("old");
        form.SelectPrinter(kind, name, showDialog);
        return name;
    }

    TRegItem m_tree;
    TestPrinters m_printers;
};

TEST_F(PrinterSettingsTest, WithoutPrintersTheUserIsToldAndNoPrinterIsGiven)
{
    m_printers.printers.clear();
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(Select(1, true), QString());
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("No printers installed."));
}

TEST_F(PrinterSettingsTest, WithoutTheDialogTheStoredPrinterOfTheKindIsGiven)
{
    Store("CARD_PRINTER", QStringLiteral("Front desk"));
    const struct Case {
        int kind;
        // Only CARD_PRINTER is stored, so kind 3 alone gives a name. Kind 7 has no stored printer
        // either and gives an empty name.
        const char* printer;
    } cases[] = {{1, ""}, {2, ""}, {3, "Front desk"}, {4, ""}, {7, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(Select(c.kind, false), QString::fromUtf8(c.printer));
    }
}

TEST_F(PrinterSettingsTest, TheConfirmedDialogStoresEveryKindAndGivesTheDefaultForAnUnsetOne)
{
    Store("INVOICE_PRINTER", QStringLiteral("Front desk"));
    // "Gone" is not an installed printer, so list 3 opens with no selection (index -1) and OK
    // replaces the stored name with empty text.
    Store("CARD_PRINTER", QStringLiteral("Gone"));
    test::OnNextModal<TFormEditPrinterSettings>([](TFormEditPrinterSettings& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Printer settings"));
        EXPECT_EQ(form.PrinterList(1).count(), 2);
        EXPECT_EQ(form.PrinterList(1).currentText(), QStringLiteral("Office"));
        EXPECT_EQ(form.PrinterList(2).currentText(), QStringLiteral("Front desk"));
        EXPECT_EQ(form.PrinterList(3).currentIndex(), -1);
        // Index 0 is "Front desk", which OK stores for kind 4.
        form.PrinterList(4).setCurrentIndex(0);
        form.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    EXPECT_EQ(Select(1, true), QStringLiteral("Office"));
    EXPECT_EQ(Stored("CASH_PRINTER"), QStringLiteral("Office"));
    EXPECT_EQ(Stored("INVOICE_PRINTER"), QStringLiteral("Front desk"));
    EXPECT_EQ(Stored("CARD_PRINTER"), QString());
    EXPECT_EQ(Stored("INVOICEBASIS_PRINTER"), QStringLiteral("Front desk"));
}

TEST_F(PrinterSettingsTest, ACancelledDialogStoresNothing)
{
    Store("INVOICE_PRINTER", QStringLiteral("Front desk"));
    test::OnNextModal<TFormEditPrinterSettings>([](TFormEditPrinterSettings& form) {
        // Moves the selection to "Office", which must reach neither the tree nor the returned
        // name.
        form.PrinterList(2).setCurrentIndex(1);
        form.reject();
    });
    EXPECT_EQ(Select(2, true), QStringLiteral("Front desk"));
    EXPECT_EQ(Stored("INVOICE_PRINTER"), QStringLiteral("Front desk"));
    EXPECT_EQ(Stored("CASH_PRINTER"), QStringLiteral("<none>"));
}

} // namespace
} // namespace qor
