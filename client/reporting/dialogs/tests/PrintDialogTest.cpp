/*
 * Tests the print dialog by operating its controls and checking three results: the PrintJob it
 * fills, the process-wide PrintDialogState, and the messages it raises. A test first sets up job,
 * printers and state, then calls Open, since the dialog reads them when it opens. Message and file
 * dialogs are answered by a script, so an answer has to be queued before the click that needs it.
 * The last test covers the registration that installs the dialog's factory.
 */
#include "ChildControls.h"
#include "PrintDialogRegistration.h"
#include "PrintDialogState.h"
#include "PrintJob.h"
#include "PrinterCatalog.h"
#include "PreviewContainer.h"
#include "PageView.h"
#include "ScriptedDialogs.h"
#include "ZVPreview.h"
#include "ZVppPrintDialog.h"

#include "QtPrinters.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QPointer>
#include <gtest/gtest.h>

namespace qor {
namespace {

// The data members are public so that a test can change the list before opening the dialog.
// EditProperties opens nothing and just notes the printer name, which is why edited is mutable in
// a const method.
class FakePrinters final : public PrinterCatalog {
public:
    QList<PrinterInfo> Printers() const override { return printers; }
    QString DefaultPrinterName() const override { return defaultName; }
    bool EditProperties(const QString& printerName, QWidget*) const override
    {
        edited << printerName;
        return true;
    }

    // The list is unsorted on purpose of the sorting test, and Screen and Default are entries the
    // dialog leaves out, so two of the four remain.
    QList<PrinterInfo> printers{{QStringLiteral("Reception"), QStringLiteral("Laser 5"), QStringLiteral("Hall"), false},
                                {QStringLiteral("Screen"), {}, {}, false},
                                {QStringLiteral("Archive"), QStringLiteral("Ink 2"), QStringLiteral("Cellar"), true},
                                {QStringLiteral("Default"), {}, {}, false}};
    QString defaultName = QStringLiteral("Reception");
    mutable QStringList edited;
};

PageList TwoPages()
{
    PageList pages;
    pages.Pages().resize(2, Page{QSizeF(794, 1123), {}});
    return pages;
}

// Each Open hands the dialog the fixture's own job, so a test sees what the dialog writes there,
// partly even before OK is pressed.
class PrintDialogTest : public testing::Test {
protected:
    // The state belongs to the process, not to the dialog. It is reset on both sides so that no
    // test sees flags or a remembered printer from another.
    void SetUp() override { ProcessPrintDialogState() = PrintDialogState(); }
    void TearDown() override { ProcessPrintDialogState() = PrintDialogState(); }

    // The dialog, shown so that it fills its controls.
    TZVppPrintDialog& Open()
    {
        // On a repeated Open the new dialog is constructed before the assignment destroys the old
        // one.
        dialog = std::make_unique<TZVppPrintDialog>(job, printers);
        dialog->show();
        return *dialog;
    }

    template <typename W>
    W* Child(const char* name) const
    {
        return test::Control<W>(*dialog, name);
    }

    void PressOK() { Child<QPushButton>("btnOK")->click(); }
    bool Closed() const { return !dialog->isVisible(); }
    // Collects the text of each recorded dialog call, file requests included, so comparing the
    // whole list also proves that no further dialog came up.
    QStringList Messages() const
    {
        QStringList texts;
        for (const test::DialogCall& call : dialogs.Calls())
            texts << call.text;
        return texts;
    }

    FakePrinters printers;
    PrintJob job;
    test::ScriptedDialogs dialogs;
    // Declared last and so destroyed first, while the job, the printers and the scripted dialogs
    // it was used with still exist.
    std::unique_ptr<TZVppPrintDialog> dialog;
};

TEST_F(PrintDialogTest, ListsThePrintersSortedWithoutScreenAndDefault)
{
    Open();
    auto* combo = Child<QComboBox>("cbxPrinters");
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), "Archive");
    EXPECT_EQ(combo->itemText(1), "Reception");
    // Nothing is remembered here, so the selection falls on defaultName although Archive comes
    // first in the sorted list.
    EXPECT_EQ(combo->currentText(), "Reception");
    EXPECT_EQ(Child<QLabel>("lblPrinterTypeDesc")->text(), "Laser 5");
    EXPECT_EQ(Child<QLabel>("lblPrinterWhereDesc")->text(), "Hall");
    EXPECT_FALSE(Child<QLabel>("lblNoPrintersInstalled")->isVisible());
    // Index 0 is Archive after sorting. The choice reaches the job at once, without OK.
    combo->setCurrentIndex(0);
    EXPECT_EQ(Child<QLabel>("lblPrinterWhereDesc")->text(), "Cellar");
    EXPECT_EQ(job.printerName, "Archive");
}

// An empty string stands for no name given. The expected name is checked in the combo box and in
// the job.
struct PreselectCase {
    const char* lastPrinter;
    const char* jobPrinter;
    const char* selected;
};

class PrinterPreselection : public PrintDialogTest, public testing::WithParamInterface<PreselectCase> {};

TEST_P(PrinterPreselection, TakesTheRememberedPrinterElseTheJobsElseTheFirst)
{
    ProcessPrintDialogState().lastPrinterName = QString::fromUtf8(GetParam().lastPrinter);
    job.printerName = QString::fromUtf8(GetParam().jobPrinter);
    Open();
    EXPECT_EQ(Child<QComboBox>("cbxPrinters")->currentText(), GetParam().selected);
    EXPECT_EQ(job.printerName, GetParam().selected);
}

// Default as the job's printer is not listed, so the default printer Reception is taken. A
// remembered name that is gone does not fall back to the job's printer: with Gone and Reception
// the result is Archive, the first in the sorted list.
INSTANTIATE_TEST_SUITE_P(Table, PrinterPreselection,
                         testing::Values(PreselectCase{"Archive", "Reception", "Archive"},
                                         PreselectCase{"", "Archive", "Archive"}, PreselectCase{"", "Default", "Reception"},
                                         PreselectCase{"", "", "Reception"}, PreselectCase{"Gone", "Reception", "Archive"}));

TEST_F(PrintDialogTest, WithoutPrintersSaysSoAndStaysOpen)
{
    printers.printers.clear();
    Open();
    EXPECT_FALSE(Child<QComboBox>("cbxPrinters")->isVisible());
    EXPECT_FALSE(Child<QPushButton>("btnPrinterProperties")->isVisible());
    EXPECT_TRUE(Child<QLabel>("lblNoPrintersInstalled")->isVisible());
    EXPECT_EQ(Child<QLabel>("lblNoPrintersInstalled")->text(), "No printers installed !");
    // Queued before the click, because the message is raised and answered while the click is still
    // being handled.
    dialogs.AnswerMessage(mrOk);
    PressOK();
    EXPECT_EQ(Messages(), QStringList{"No printers installed !"});
    EXPECT_EQ(dialogs.Calls().front().type, MsgDlgType::mtWarning);
    EXPECT_FALSE(Closed());
}

TEST_F(PrintDialogTest, OnlyScreenAndDefaultIsAPrinterSetupProblem)
{
    // The list is not empty, but nothing selectable is left in it. This gives a different message
    // from having no printers at all.
    printers.printers = {{QStringLiteral("Screen"), {}, {}, false}, {QStringLiteral("Default"), {}, {}, false}};
    Open();
    dialogs.AnswerMessage(mrOk);
    PressOK();
    EXPECT_EQ(Messages(), QStringList{"Windows cannot print due to a problem with the current printer setup."});
    EXPECT_FALSE(Closed());
}

TEST_F(PrintDialogTest, ShowsThePageRequestOfTheJob)
{
    const std::pair<PageRequest, const char*> cases[] = {
        {{PageRequest::Kind::All, 1, {}}, "rdbAll"},
        {{PageRequest::Kind::Current, 2, {}}, "rdbCurrentPage"},
        {{PageRequest::Kind::List, 1, {{1, 1}, {3, 3}, {5, 12}}}, "rdbPages"},
    };
    for (const auto& [request, button] : cases) {
        job.pages = request;
        Open();
        EXPECT_TRUE(Child<QRadioButton>(button)->isChecked()) << button;
        // A span with equal ends is written as one number, so {1,1}, {3,3}, {5,12} reads 1,3,5-12.
        // The other kinds leave the field empty.
        EXPECT_EQ(Child<QLineEdit>("edtPageRange")->text(), request.kind == PageRequest::Kind::List ? "1,3,5-12" : "");
    }
}

TEST_F(PrintDialogTest, PageRangeEditAndRadioButtonsGoTogether)
{
    job.pages = {PageRequest::Kind::List, 1, {{2, 4}}};
    Open();
    // The two controls act on each other: choosing another button clears the range, and typing a
    // range checks rdbPages.
    Child<QRadioButton>("rdbCurrentPage")->click();
    EXPECT_EQ(Child<QLineEdit>("edtPageRange")->text(), "");
    QTest::keyClicks(Child<QLineEdit>("edtPageRange"), "7");
    EXPECT_TRUE(Child<QRadioButton>("rdbPages")->isChecked());
}

TEST_F(PrintDialogTest, APageRangeWithoutPagesKeepsTheDialogOpen)
{
    Open();
    Child<QRadioButton>("rdbPages")->setChecked(true);
    // A range running backwards contains no page, so it is treated like an empty entry.
    Child<QLineEdit>("edtPageRange")->setText("3-1");
    dialogs.AnswerMessage(mrOk);
    PressOK();
    EXPECT_EQ(Messages(), QStringList{"No pages entered."});
    EXPECT_FALSE(Closed());
}

TEST_F(PrintDialogTest, AValidPageRangePrintsWithoutThePrintedFlag)
{
    Open();
    Child<QRadioButton>("rdbPages")->setChecked(true);
    Child<QLineEdit>("edtPageRange")->setText("1,3-4");
    PressOK();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(job.pages.kind, PageRequest::Kind::List);
    // The text 1,3-4 becomes the spans {1,1} and {3,4}; a single page is a span with equal ends.
    EXPECT_EQ(job.pages.spans, (std::vector<PageSpan>{{1, 1}, {3, 4}}));
    // Printing a list of pages leaves printedFlag unset even though the dialog was accepted,
    // whereas printing the current page sets it.
    EXPECT_FALSE(ProcessPrintDialogState().printedFlag);
    EXPECT_FALSE(ProcessPrintDialogState().printCancelled);
}

TEST_F(PrintDialogTest, OKTakesOverPrinterCopiesCollationAndPage)
{
    // The job starts with values that OK has to replace: a page list and a file device. The
    // current page 2 is carried along in the list request and must survive the switch to the
    // current page.
    job.pages = {PageRequest::Kind::List, 2, {{1, 2}}};
    job.deviceType = DeviceType::PdfFile;
    Open();
    Child<QComboBox>("cbxPrinters")->setCurrentIndex(0);
    Child<QSpinBox>("edtCopies")->setValue(3);
    Child<QCheckBox>("cbxCollate")->setChecked(true);
    Child<QRadioButton>("rdbCurrentPage")->click();
    PressOK();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(job.printerName, "Archive");
    EXPECT_EQ(ProcessPrintDialogState().lastPrinterName, "Archive");
    EXPECT_EQ(job.copies, 3);
    EXPECT_TRUE(job.collate);
    EXPECT_EQ(job.pages.kind, PageRequest::Kind::Current);
    EXPECT_EQ(job.pages.currentPage, 2);
    // The file box was not ticked, so the device goes back from PdfFile to Printer.
    EXPECT_EQ(job.deviceType, DeviceType::Printer);
    EXPECT_TRUE(ProcessPrintDialogState().printedFlag);
}

TEST_F(PrintDialogTest, CopiesStayBetweenOneAnd999)
{
    job.copies = 999;
    Open();
    auto* copies = Child<QSpinBox>("edtCopies");
    EXPECT_EQ(copies->value(), 999);
    // A step beyond either end must leave the value alone, without wrapping from 999 to 1 or back.
    copies->stepUp();
    EXPECT_EQ(copies->value(), 999);
    copies->setValue(1);
    copies->stepDown();
    EXPECT_EQ(copies->value(), 1);
    EXPECT_EQ(copies->text(), "1");
}

TEST_F(PrintDialogTest, CollationPictureFollowsTheSortBox)
{
    Open();
    auto* sort = Child<QCheckBox>("cbxCollate");
    auto* picture = Child<QLabel>("imgCollate");
    sort->setChecked(true);
    // The picture is taken as an image before the box changes, since the label shows another one
    // afterwards. Equal sizes alone would not tell the two apart, so the contents are compared.
    const QImage collated = picture->pixmap().toImage();
    sort->setChecked(false);
    const QImage uncollated = picture->pixmap().toImage();
    EXPECT_EQ(collated.size(), QSize(102, 53));
    EXPECT_NE(collated, uncollated);
}

TEST_F(PrintDialogTest, PrintToFileIsHiddenWhenNeitherFileNorArchiveIsAllowed)
{
    // Relies on a fresh PrintJob allowing neither file nor archive output.
    Open();
    EXPECT_FALSE(Child<QWidget>("pnlPrintToFile")->isVisible());
}

TEST_F(PrintDialogTest, FileDevicesListTheArchiveFirst)
{
    job.allowPrintToFile = true;
    job.allowPrintToArchive = true;
    Open();
    auto* types = Child<QComboBox>("cbxPrintToFileTypes");
    ASSERT_EQ(types->count(), 2);
    // The item data holds the DeviceType as a number, so the check does not depend on the
    // displayed text. Other tests use these positions: 0 for the archive, 1 for PDF.
    EXPECT_EQ(DeviceType(types->itemData(0).toInt()), DeviceType::ArchiveFile);
    EXPECT_EQ(DeviceType(types->itemData(1).toInt()), DeviceType::PdfFile);
    EXPECT_FALSE(Child<QCheckBox>("cbxPrintToFile")->isChecked());
    EXPECT_FALSE(types->isEnabled());
}

TEST_F(PrintDialogTest, OnlyTheArchiveWhenOnlyArchivingIsAllowed)
{
    job.allowPrintToArchive = true;
    // A job that already has a file device opens with the box ticked and with the file name kept
    // for that device.
    job.deviceType = DeviceType::ArchiveFile;
    job.archiveFileName = QStringLiteral("/tmp/card.raf");
    Open();
    EXPECT_EQ(Child<QComboBox>("cbxPrintToFileTypes")->count(), 1);
    EXPECT_TRUE(Child<QCheckBox>("cbxPrintToFile")->isChecked());
    EXPECT_EQ(Child<QLineEdit>("edtPrintToFileName")->text(), "/tmp/card.raf");
}

TEST_F(PrintDialogTest, PrintToFileNeedsAFileName)
{
    job.allowPrintToFile = true;
    Open();
    Child<QCheckBox>("cbxPrintToFile")->setChecked(true);
    dialogs.AnswerMessage(mrOk);
    PressOK();
    EXPECT_EQ(Messages(), QStringList{"Please specify file name before continuing."});
    EXPECT_FALSE(Closed());
}

TEST_F(PrintDialogTest, PrintToFileCompletesTheExtensionAndChoosesTheDevice)
{
    // A name without an extension gets .pdf, a trailing dot is completed and not doubled, and an
    // extension the user typed is kept even if it is not pdf.
    const std::pair<const char*, const char*> cases[] = {{"/tmp/out", "/tmp/out.pdf"},
                                                         {"/tmp/out.", "/tmp/out.pdf"},
                                                         {"/tmp/out.txt", "/tmp/out.txt"}};
    job.allowPrintToFile = true;
    // With no printers listed, an accepted dialog also shows that printing to a file does not need
    // one.
    printers.printers.clear();
    for (const auto& [typed, stored] : cases) {
        Open();
        Child<QCheckBox>("cbxPrintToFile")->setChecked(true);
        QLineEdit* name = Child<QLineEdit>("edtPrintToFileName");
        // The job keeps the name from the previous round, so the field may open filled and has to
        // be emptied before typing.
        name->clear();
        QTest::keyClicks(name, QString::fromUtf8(typed));
        PressOK();
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << typed;
        EXPECT_EQ(job.textFileName, stored);
        EXPECT_EQ(job.deviceType, DeviceType::PdfFile);
        EXPECT_TRUE(ProcessPrintDialogState().printedFlag);
    }
}

TEST_F(PrintDialogTest, ChoosingAFileKeepsItPerKind)
{
    job.allowPrintToFile = true;
    job.allowPrintToArchive = true;
    Open();
    Child<QCheckBox>("cbxPrintToFile")->setChecked(true);
    // The archive is the selected type at this point, so the chosen file lands in archiveFileName.
    dialogs.AnswerFiles({QStringLiteral("/tmp/a.raf")});
    Child<QPushButton>("spbPrintToFile")->click();
    EXPECT_EQ(job.archiveFileName, "/tmp/a.raf");
    EXPECT_EQ(dialogs.Calls().front().fileKind, FileRequest::Kind::Save);
    // The PDF type has its own name, still empty here. Switching back must bring the archive's
    // name up again, so neither may overwrite the other.
    Child<QComboBox>("cbxPrintToFileTypes")->setCurrentIndex(1);
    EXPECT_EQ(Child<QLineEdit>("edtPrintToFileName")->text(), "");
    Child<QComboBox>("cbxPrintToFileTypes")->setCurrentIndex(0);
    EXPECT_EQ(Child<QLineEdit>("edtPrintToFileName")->text(), "/tmp/a.raf");
}

struct ButtonsCase {
    bool designAllowed;
    bool hidePreview;
};

class PrintDialogButtons : public PrintDialogTest, public testing::WithParamInterface<ButtonsCase> {};

TEST_P(PrintDialogButtons, DesignOnlyWhenAllowedAndPreviewUnlessHidden)
{
    // Both settings are static and are made before the dialog exists, as the visibility is checked
    // right after opening.
    TZVppPrintDialog::SetDesignAllowed(GetParam().designAllowed);
    TZVppPrintDialog::SetHidePreview(GetParam().hidePreview);
    Open();
    EXPECT_EQ(Child<QPushButton>("btnDesign")->isVisible(), GetParam().designAllowed);
    EXPECT_EQ(Child<QPushButton>("btnPrev")->isVisible(), !GetParam().hidePreview);
}

// All four combinations are listed, which shows that each button follows its own setting and not
// the other's.
INSTANTIATE_TEST_SUITE_P(Table, PrintDialogButtons,
                         testing::Values(ButtonsCase{false, false}, ButtonsCase{true, false}, ButtonsCase{true, true},
                                         ButtonsCase{false, true}));

TEST_F(PrintDialogTest, DesignClosesAsCancelledWithDesignRequested)
{
    // Set beforehand to see that opening clears an old request; otherwise the check after the
    // click could pass on a leftover value.
    ProcessPrintDialogState().designRequested = true;
    TZVppPrintDialog::SetDesignAllowed(true);
    Open();
    EXPECT_FALSE(ProcessPrintDialogState().designRequested);
    Child<QPushButton>("btnDesign")->click();
    EXPECT_TRUE(Closed());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(ProcessPrintDialogState().designRequested);
    EXPECT_TRUE(ProcessPrintDialogState().printCancelled);
}

TEST_F(PrintDialogTest, CancelAndTheCloseBoxSetPrintCancelled)
{
    Open();
    Child<QPushButton>("btnCancel")->click();
    EXPECT_TRUE(ProcessPrintDialogState().printCancelled);
    // Cleared so that the second half proves the close box sets the flag by itself.
    ProcessPrintDialogState().printCancelled = false;
    Open();
    dialog->close();
    EXPECT_TRUE(ProcessPrintDialogState().printCancelled);
}

TEST_F(PrintDialogTest, ActivationClearsThePrintedFlag)
{
    // Set as if an earlier print had succeeded; showing the dialog has to clear it.
    ProcessPrintDialogState().printedFlag = true;
    Open();
    EXPECT_FALSE(ProcessPrintDialogState().printedFlag);
}

TEST_F(PrintDialogTest, OptionsFrameFillsItsPanelAndGoesBackToItsOwner)
{
    // The height without a frame is measured first, so that the 80 pixels of the frame can be
    // checked as an increase.
    const int plainHeight = Open().sizeHint().height();
    QWidget owner;
    // QPointer turns null when its widget is deleted, which makes it visible if the dialog
    // destroyed the frame along with its panel.
    QPointer<QWidget> frame = new QWidget(&owner);
    frame->setMinimumHeight(80);
    TZVppPrintDialog::SetOptionsFrame(frame);
    Open();
    EXPECT_TRUE(Child<QWidget>("pnlModulOptions")->isVisible());
    EXPECT_EQ(frame->parentWidget(), Child<QWidget>("pnlModulOptions"));
    EXPECT_GE(dialog->sizeHint().height(), plainHeight + 80);
    // Destroying the dialog must hand the frame back to its first parent. Being a child of owner
    // again, it is deleted with owner at the end of the test.
    dialog.reset();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->parentWidget(), &owner);
}

TEST_F(PrintDialogTest, PropertiesEditsTheSelectedPrinter)
{
    Open();
    // A printer other than the preselected one is chosen, so the recorded name shows that the
    // current selection is used.
    Child<QComboBox>("cbxPrinters")->setCurrentIndex(0);
    Child<QPushButton>("btnPrinterProperties")->click();
    EXPECT_EQ(printers.edited, QStringList{"Archive"});
}

TEST_F(PrintDialogTest, PreviewShowsTheReportWhileTheButtonsRest)
{
    int generated = 0;
    job.preview = [&generated] {
        ++generated;
        return TwoPages();
    };
    Open();
    // The starting values are ones the checks below reject, so the test fails if the timer's
    // lambda does not get as far as reading the preview.
    int shownPages = -1;
    bool okEnabled = true;
    // The click on btnPrev does not return until the modal preview closes, so the inspection is
    // queued beforehand and runs inside the preview's event loop. The reject at its end closes the
    // preview and lets the click return.
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<TfrmPreviewContainer*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->windowTitle(), "Preview");
        shownPages = preview->Preview()->View()->PageCount();
        okEnabled = Child<QPushButton>("btnOK")->isEnabled();
        preview->reject();
    });
    Child<QPushButton>("btnPrev")->click();
    EXPECT_EQ(generated, 1);
    EXPECT_EQ(shownPages, 2);
    EXPECT_FALSE(okEnabled);
    EXPECT_TRUE(Child<QPushButton>("btnOK")->isEnabled());
}

TEST_F(PrintDialogTest, APreviewThatFailsIsReportedAndTheButtonsComeBack)
{
    // The generator throws before there are any pages. The exception's text has to arrive as the
    // message, and the buttons disabled for the preview have to be enabled again on this path too.
    job.preview = []() -> PageList { throw Exception(QStringLiteral("Unknown pipeline \"Rows\".")); };
    Open();
    dialogs.AnswerMessage(mrOk);
    Child<QPushButton>("btnPrev")->click();
    EXPECT_EQ(Messages(), QStringList{"Unknown pipeline \"Rows\"."});
    for (const char* name : {"btnOK", "btnPrev", "btnCancel", "btnHelp"})
        EXPECT_TRUE(Child<QPushButton>(name)->isEnabled()) << name;
    EXPECT_FALSE(Closed());
}

// The registration test compares this object by address; Execute does no work.
class CountingFactory final : public PrintDialogFactory {
public:
    bool Execute(PrintJob&, QWidget*) override { return false; }
};

TEST(PrintDialogRegistrationTest, InstallsTheDialogWhileItLives)
{
    CountingFactory earlier;
    // The installed factory is shared by the process, so the one found here is kept and put back
    // at the end.
    PrintDialogFactory* before = InstallPrintDialog(&earlier);
    {
        // The inner scope ends the registration's life, after which the factory installed before
        // it, earlier, must be in place again.
        PrintDialogRegistration registration;
        EXPECT_NE(dynamic_cast<TZVppPrintDialogFactory*>(InstalledPrintDialog()), nullptr);
    }
    EXPECT_EQ(InstalledPrintDialog(), &earlier);
    InstallPrintDialog(before);
}

} // namespace
} // namespace qor
