/*
 * Tests what the symbol module does apart from its frames' behaviour: which frame it makes for a
 * command, how it fills the preview, what it writes to the journal and what it answers after
 * printing. RecordingRow takes the place of a journal row and notes what the module adds, and
 * PictureOf gets the picture back out of the recorded HTML so that single pixels can be checked.
 * The tests on the SymbolDataTest fixture run once per backend; the one for crossing out needs no
 * server and runs once.
 */
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "IDataRow.h"
#include "SymbolCasebookTest.h"
#include "SymbolFacade.h"

#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace SymbolFacade;
using namespace SymbolFacade::Fields;

// What the module rendered for the casebook journal.
class RecordingRow : public IDataRow {
public:
    explicit RecordingRow(int id) : m_id(id) {}
    int GetDataRowID() const override { return m_id; }
    // The picture goes to html and not to items, which only notes that a rich item came. html has
    // no entry for text items, so its indexes do not match those of items.
    void AddRichItem(const QString& caption, int level, const QTextDocumentFragment& view) override
    {
        items << QStringLiteral("%1|%2|rich").arg(caption).arg(level);
        html << view.toHtml();
    }
    void AddTextItem(const QString& caption, int level, const QString& text) override
    {
        // An item without a caption at level 1 with the text "Allergy" is noted as "|1|Allergy".
        items << QStringLiteral("%1|%2|%3").arg(caption).arg(level).arg(text);
    }

    QStringList items;
    QStringList html;

private:
    int m_id;
};

// The picture a rendered fragment carries in its image's data URL.
QImage PictureOf(const QString& html)
{
    // The base64 text runs up to the closing quote of the attribute. HTML without a PNG data URL
    // gives a null image.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("src=\"data:image/png;base64,([^\"]+)\"")).match(html);
    return match.hasMatch() ? QImage::fromData(QByteArray::fromBase64(match.captured(1).toLatin1())) : QImage();
}

class SymbolDataTest : public test::SymbolCasebookTest {
protected:
    // Deletes the row as a client does: Delete takes it out of the fetched set, and SaveRecordset
    // sends that change to the server. The row can still be fetched by its id afterwards, which
    // the tests for crossed-out symbols depend on.
    void Delete(int id)
    {
        const FacadeDataSet row = FacadeProxy::Call(Anna(), kRows.GetDataRow, id);
        row->First();
        row->Delete();
        FacadeProxy::Call(Anna(), kRows.SaveRecordset, *row);
    }
};

TEST_P(SymbolDataTest, TheModuleMakesItsFrameForEachCommandKind)
{
    // The help contexts repeat the kHelpContext values of the frame classes as plain numbers, so a
    // changed constant fails here. Settings and pop-up make no frame, which gives an empty class
    // name and context 0.
    const struct {
        TModuleCommand command;
        const char* frameClass; // empty: no frame
        int helpContext;
    } cases[] = {{TModuleCommand::mcNew, "qor::TfrmSymbolNew", 11003},
                 {TModuleCommand::mcEdit, "qor::TfrmSymbolEdit", 11002},
                 {TModuleCommand::mcView, "qor::TfrmSymbolView", 11004},
                 {TModuleCommand::mcOverView, "qor::TfrmSymbolOverView", 11001},
                 {TModuleCommand::mcSettings, "", 0},
                 {TModuleCommand::mcPopUp, "", 0}};
    for (const auto& c : cases) {
        const TMadeFrame made = FrameFor(c.command);
        EXPECT_EQ(made.className, QString::fromLatin1(c.frameClass)) << int(c.command);
        EXPECT_EQ(made.helpContext, c.helpContext) << int(c.command);
    }
}

TEST(SymbolPictureTest, CrossingOutDrawsTwoRedDiagonalsOverThePicture)
{
    QImage white(32, 32, QImage::Format_RGB32);
    white.fill(Qt::white);
    const QImage crossed = CrossedOut(white);
    // In a picture 32 pixels wide the falling diagonal has x equal to y, and the rising one has x
    // + y = 31, as at (30, 1) and (1, 30).
    for (const QPoint& on : {QPoint(1, 1), QPoint(16, 16), QPoint(30, 1), QPoint(1, 30), QPoint(30, 30)})
        EXPECT_EQ(QColor(crossed.pixel(on)), QColor(Qt::red)) << on.x() << "," << on.y();
    // These points lie at least 13 pixels from both lines along their row. In row 2, for example,
    // the lines pass x = 2 and x = 29, and the point is at 16.
    for (const QPoint& off : {QPoint(16, 2), QPoint(2, 16), QPoint(29, 16)})
        EXPECT_EQ(QColor(crossed.pixel(off)), QColor(Qt::white)) << off.x() << "," << off.y();
    EXPECT_EQ(QColor(white.pixel(16, 16)), QColor(Qt::white)) << "the original stays as it is";
}

TEST_P(SymbolDataTest, ThePreviewShowsThePictureAndOnlyTheTextsThatAreNotBlank)
{
    // The two rows mirror each other: the first has a blank comment, the second a blank name. Both
    // blanks are spaces and not empty strings, so a plain test for emptiness would let their
    // captions through.
    const int named = AddSymbolId(
        {.name = QStringLiteral("Allergy"), .image = Picture(qRgb(200, 0, 0)), .comment = QStringLiteral("  ")});
    const int commented = AddSymbolId({.name = QStringLiteral(" "), .comment = QStringLiteral("Penicillin")});
    TfrmDataRowPreViewRich preview;

    const std::unique_ptr<DataSet> row = m_module->FillPreview(preview, named, -1);
    ASSERT_EQ(row->RecordCount(), 1);
    QString text = preview.RichView()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Symbol:")));
    EXPECT_TRUE(text.contains(QStringLiteral("Allergy")));
    EXPECT_FALSE(text.contains(QStringLiteral("Comment:")));
    EXPECT_FALSE(preview.IsDeleted());

    // The same preview is filled again, so this also shows that nothing of the first symbol is
    // left in it.
    m_module->FillPreview(preview, commented, -1);
    text = preview.RichView()->toPlainText();
    EXPECT_FALSE(text.contains(QStringLiteral("Name:")));
    EXPECT_TRUE(text.contains(QStringLiteral("Penicillin")));

    Delete(named);
    m_module->FillPreview(preview, named, -1);
    EXPECT_TRUE(preview.IsDeleted()) << "the preview frame crosses a deleted row out";
}

TEST_P(SymbolDataTest, TheJournalGetsThePictureCrossedOutWhenDeletedAndTheTexts)
{
    const int id = AddSymbolId({.name = QStringLiteral("Allergy"), .image = Picture(qRgb(0, 0, 255)), .comment = QString()});
    RecordingRow first(id);
    m_module->RenderDataRowPreview(first);
    ASSERT_EQ(first.items.size(), 3) << first.items.join(QStringLiteral("; ")).toStdString();
    // The picture is the heading at level 0; name and comment follow at level 1 without captions.
    EXPECT_EQ(first.items[0], QStringLiteral("Symbol|0|rich"));
    EXPECT_EQ(first.items[1], QStringLiteral("|1|Allergy"));
    EXPECT_EQ(first.items[2], QStringLiteral("|1|")) << "an empty comment still gives its line";
    // The picture is blue all over. Its middle is checked because the two red lines cross there
    // once the row is deleted.
    EXPECT_EQ(QColor(PictureOf(first.html[0]).pixel(16, 16)), QColor(0, 0, 255));

    Delete(id);
    RecordingRow deleted(id);
    m_module->RenderDataRowPreview(deleted);
    ASSERT_FALSE(deleted.html.isEmpty());
    const QImage crossed = PictureOf(deleted.html[0]);
    EXPECT_EQ(QColor(crossed.pixel(16, 16)), QColor(Qt::red));
    // In row 3 the lines pass x = 3 and x = 28, far from 16, so this pixel shows that the picture
    // is still there under the cross.
    EXPECT_EQ(QColor(crossed.pixel(16, 3)), QColor(0, 0, 255));

    RecordingRow missing(id + 100);
    m_module->RenderDataRowPreview(missing);
    EXPECT_TRUE(missing.items.isEmpty()) << "nothing for a row that is not found";
}

TEST_P(SymbolDataTest, ACardAnswersThePrintAndAListAlwaysTrue)
{
    AddSymbolId({.name = QStringLiteral("Allergy"), .comment = QStringLiteral("Penicillin")});
    AddSymbolId({.name = QStringLiteral("Diabetes")});
    const FacadeDataSet rows = FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_primary);
    const struct {
        const char* report;
        // What the print is made to answer, against what PrintSymbols returns: a cancelled card
        // gives false, while a list gives true even then.
        bool answer;
        bool expected;
    } cases[] = {{"Symbol_Card1", true, true}, {"Symbol_Card1", false, false}, {"Symbol_List1", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.report) + (c.answer ? " printed" : " cancelled"));
        // Emptied for each case, so that the size check below counts this case's printout alone.
        m_printed.clear();
        m_printAnswer = c.answer;
        EXPECT_EQ(m_module->PrintSymbols(QString::fromLatin1(c.report), *rows, true), c.expected);
        ASSERT_EQ(m_printed.size(), 1);
        EXPECT_EQ(m_printed[0].name, QString::fromLatin1(c.report));
        EXPECT_EQ(m_printed[0].mainName, QStringLiteral("Symbols"));
        ASSERT_EQ(m_printed[0].rows.size(), 2);
        QStringList names;
        for (const auto& row : m_printed[0].rows)
            names << row.value(kName) + QLatin1Char('/') + row.value(kComment);
        // The order of the printed rows is not under test, so the names are sorted before they are
        // compared. "Diabetes/" ends at the slash because that symbol has no comment.
        names.sort();
        EXPECT_EQ(names, (QStringList{"Allergy/Penicillin", "Diabetes/"}));
        EXPECT_TRUE(m_printed[0].rows[0].contains(QStringLiteral("OwnedByName"))) << "with the journal-row fields";
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, SymbolDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
