#include "FormFassItem.h"
#include "FramePrescriptionFass.h"

#include "ChildControls.h"
#include "LoopbackPorts.h"
#include "ScriptedDialogs.h"
#include "SilStandIn.h"
#include "SilWire.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTextBrowser>
#include <QTextTable>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace sil;

// The named anchor is the section the reload test asks for, and "Å" lies outside ASCII, so a wrong
// encoding on the way to the view would show.
const QString kHtml = QStringLiteral("<html><body><p>Top</p><h2><a name=\"rubrik-GRA\"></a>Graviditet</h2>"
                                     "<p>Å text</p></body></html>");

FassText TextOf(int id, const QString& tradeName, const QString& form = QStringLiteral("Tablett"))
{
    FassText text;
    text.fassTextId = id;
    text.tradeName = tradeName;
    text.drugForm = form;
    // The maker's name carries the id, so lines of different texts stay distinct.
    text.manufacturerCompanyName = QStringLiteral("Maker %1").arg(id);
    text.characteristic = QStringLiteral("Vit");
    text.atcCode = QStringLiteral("N02BE01");
    text.isPrescriptionRequired = true;
    text.text = kHtml;
    return text;
}

// "one" has one text with break marks in both cases, "three" three texts, "none" no text.
SilCatalogue FassCatalogue()
{
    SilCatalogue catalogue;
    catalogue.AddFassText(QStringLiteral("one"), TextOf(1, QStringLiteral("A<br>b<BR>c"), QStringLiteral("X<BR>y<br>z")));
    // Ids 2 to 4 sit at indexes 0 to 2, so a test that mixed up index and id would fail.
    for (int id = 2; id <= 4; ++id)
        catalogue.AddFassText(QStringLiteral("three"), TextOf(id, QStringLiteral("Name %1").arg(id)));
    return catalogue;
}

QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    // The fallback is not empty, so a file that cannot be opened fails the empty-file test instead
    // of passing it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
}

class DrugInfoTest : public ::testing::Test {
protected:
    DrugInfoTest()
    {
        m_frame.SetProxy(std::make_shared<SilDB2>(std::make_unique<SoapClient>(m_server.EndpointUrl(), kSilNamespace)));
        // m_offered stays 0 unless the frame really asks, which lets a test prove that no choice
        // was offered.
        m_frame.SetTextChooser([this](const QList<FassText>& texts, QWidget*) {
            m_offered = int(texts.size());
            return m_choice;
        });
    }

    QString Head() const { return test::Control<QTextBrowser>(m_frame, "RichView1")->toPlainText(); }
    QTextBrowser* Browser() const { return test::Control<QTextBrowser>(m_frame, "WebBrowser1"); }

    // Declared before m_frame, so it is destroyed after the frame and the proxy the frame holds.
    SilStandInServer m_server{FassCatalogue()};
    TZVPrescriptionFass m_frame;
    int m_offered = 0;
    int m_choice = 0;
};

TEST_F(DrugInfoTest, HeadReplacesEachBreakMarkOnlyInItsOwnCase)
{
    m_frame.SetDrugID(QStringLiteral("one"));
    m_frame.ShowFassText();

    const QStringList lines = Head().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // In the trade name only the lowercase mark becomes a comma, in the form only the uppercase
    // one: "A<br>b<BR>c" gives "A, b<BR>c", while "X<BR>y<br>z" gives "X, y<br>z".
    EXPECT_EQ(lines.value(0), QStringLiteral("A, b<BR>c"));
    EXPECT_TRUE(lines.contains(QStringLiteral("X, y<br>z"))) << Head().toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Prescription required")));
    EXPECT_EQ(m_offered, 0);
    EXPECT_EQ(m_frame.ShownTextID(), 1);
    EXPECT_TRUE(Browser()->toPlainText().contains(QStringLiteral("Å text")));
}

TEST_F(DrugInfoTest, HeadTableKeepsItsFirstColumn400PixelsWide)
{
    m_frame.SetDrugID(QStringLiteral("one"));
    m_frame.ShowFassText();

    QTextTable* table = nullptr;
    // A QTextTable is itself a QTextFrame, so the table turns up among the root frame's children
    // and is told apart by its object name.
    for (QTextFrame* frame : test::Control<QTextBrowser>(m_frame, "RichView1")->document()->rootFrame()->childFrames())
        if (frame->objectName() == QStringLiteral("FassTable"))
            table = qobject_cast<QTextTable*>(frame);
    ASSERT_NE(table, nullptr);
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 2);
    EXPECT_EQ(widths[0], QTextLength(QTextLength::FixedLength, 400));
    EXPECT_EQ(widths[1].type(), QTextLength::VariableLength);
    EXPECT_EQ(table->format().cellSpacing(), 0);
    EXPECT_EQ(table->format().cellPadding(), 0);
}

TEST_F(DrugInfoTest, TextFileHoldsUtf16LittleEndianWithoutByteOrderMark)
{
    m_frame.SetDrugID(QStringLiteral("one"));
    m_frame.ShowFassText();

    const QByteArray bytes = FileBytes(m_frame.ShownFileName());
    // Exactly two bytes for each UTF-16 unit leaves no room for a byte-order mark. The check must
    // also stop the test on a mismatch, because the conversion below reads kHtml.size() units from
    // the buffer.
    ASSERT_EQ(bytes.size(), kHtml.size() * 2);
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), kHtml.size()), kHtml);
    EXPECT_TRUE(m_frame.ShownFileName().endsWith(QStringLiteral(".html")));
}

TEST_F(DrugInfoTest, SameTextIsNotReloadedUntilAnAnchorIsPending)
{
    m_frame.SetDrugID(QStringLiteral("one"));
    m_frame.ShowFassText();
    const QString first = m_frame.ShownFileName();
    m_frame.ShowFassText();
    // A reload writes a new file under another name, so an unchanged name shows that nothing was
    // loaded again.
    EXPECT_EQ(m_frame.ShownFileName(), first);

    m_frame.SetAnchor(QStringLiteral("rubrik-GRA"));
    m_frame.ShowFassText();
    const QString reloaded = m_frame.ShownFileName();
    EXPECT_NE(reloaded, first);
    // The earlier file is gone once the next text has replaced it.
    EXPECT_FALSE(QFile::exists(first));
    // The reload used up the anchor, so this call stops at the same-text check again.
    m_frame.ShowFassText();
    EXPECT_EQ(m_frame.ShownFileName(), reloaded);
}

TEST_F(DrugInfoTest, SeveralTextsAreOfferedAndTheChosenOneShown)
{
    m_choice = 2;
    m_frame.SetDrugID(QStringLiteral("three"));
    m_frame.ShowFassText();

    EXPECT_EQ(m_offered, 3);
    // Index 2 among the ids 2, 3 and 4 is text 4.
    EXPECT_EQ(m_frame.ShownTextID(), 4);
    EXPECT_TRUE(Head().startsWith(QStringLiteral("Name 4")));
}

TEST_F(DrugInfoTest, DrugWithoutTextSaysSoWithAnEmptyFile)
{
    m_frame.SetDrugID(QStringLiteral("none"));
    m_frame.ShowFassText();

    EXPECT_EQ(Head(), QStringLiteral("No items found in FASS."));
    // -1 is set by the lookup that found nothing; a frame that has not shown anything yet reports
    // 0.
    EXPECT_EQ(m_frame.ShownTextID(), -1);
    EXPECT_TRUE(FileBytes(m_frame.ShownFileName()).isEmpty());
}

TEST_F(DrugInfoTest, BrowserLoadsNothingTheTextRefersTo)
{
    m_frame.SetDrugID(QStringLiteral("one"));
    m_frame.ShowFassText();
    // The file asked for is the one just written, so the invalid result comes from the browser's
    // refusal and not from a missing file.
    EXPECT_FALSE(Browser()->loadResource(QTextDocument::HtmlResource, QUrl::fromLocalFile(m_frame.ShownFileName())).isValid());
}

TEST(FormFassItemTest, ListsEveryTextWithTheFirstSelectedAndNeedsASelection)
{
    QStringList items;
    for (const FassText& text : {TextOf(1, QStringLiteral("A")), TextOf(2, QStringLiteral("B")), TextOf(3, QStringLiteral("C"))})
        items.append(FassItemText(text.tradeName, text.manufacturerCompanyName));
    TZVFormFassItem dialog(items);
    auto* list = test::Control<QListWidget>(dialog, "ListBox1");

    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("B, Maker 2"));
    EXPECT_EQ(dialog.SelectedIndex(), 0);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("FASS description items"));

    // show() is used because exec() would block the test until the dialog closed.
    dialog.show();
    // This leaves the current row at 0, so the click proves that Select goes by the selection and
    // not by the current row.
    list->clearSelection();
    test::Control<QPushButton>(dialog, "Button1")->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// Closing the choice without "Select" still takes the selected line: the page never keeps
// showing another drug's text.
TEST(FormFassItemTest, ClosingTheChoiceTakesTheSelectedLine)
{
    const QStringList items{QStringLiteral("A, Maker 1"), QStringLiteral("B, Maker 2")};
    struct Case {
        int pick;
        int chosen;
    };
    // Pick -1 leaves the preselected row 0 alone, and pick 1 moves to the second line before
    // closing.
    for (const Case c : {Case{-1, 0}, Case{1, 1}}) {
        SCOPED_TRACE(c.pick);
        // ChooseFassItem blocks in the dialog's own event loop, so the action is queued first and
        // runs inside that loop. Capturing by reference works because the call returns within the
        // same pass.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TZVFormFassItem*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (c.pick >= 0)
                test::Control<QListWidget>(*dialog, "ListBox1")->setCurrentRow(c.pick);
            dialog->reject();
        });
        EXPECT_EQ(ChooseFassItem(items, TZVFormFassItem::kHelpContext, nullptr), c.chosen);
    }
}

TEST_F(DrugInfoTest, ShowingThePageWhileTheDrugDatabaseIsUnreachableIsToldAndEndsNothing)
{
    const QString unreachable = QStringLiteral("http://127.0.0.1:%1/sil").arg(test::FreeLoopbackPort());
    m_frame.SetProxy(std::make_shared<SilDB2>(std::make_unique<SoapClient>(unreachable, kSilNamespace)));
    m_frame.SetDrugID(QStringLiteral("one"));
    test::ScriptedDialogs dialogs;
    // The answer is queued before show(), since the message appears during that call.
    dialogs.AnswerMessage(mrOk);
    // show() delivers the show event before it returns, so the failed lookup has already been
    // reported when the calls are counted.
    EXPECT_NO_THROW(m_frame.show());
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtError);
    EXPECT_TRUE(m_frame.ShownFileName().isEmpty()) << "no text shown";
}

} // namespace
} // namespace qor
