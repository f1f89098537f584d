/*
 * Runs the child development module against the casebook test server, once per backend, and checks
 * its frames, actions, facade calls, previews, journal items and printouts. Examinations are
 * mostly put in with AddExamination, often with the document made by Remarked, and then fetched
 * through the module by the row id it returns. What the module would send to the application or
 * the printer is recorded by the fixture, in m_executed and m_printed, and journal output is
 * caught by RecordingRow. Deleting goes straight to the facade, after which the same id is
 * rendered again to see how a deleted examination looks.
 */
#include "ChildDevelopCasebookTest.h"
#include "ChildDevelopmentFacade.h"
#include "ChildDevelopmentXSD.h"
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "PreviewRecording.h"
#include "RichFormats.h"
#include "RichViewStyle.h"
#include "ScopedDefaultLocale.h"
#include "ZVActionManager.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QMenuBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ChildDevelopmentFacade;
using namespace ChildDevelopmentFacade::Fields;

// What the module rendered for the casebook journal, with the rich content kept.
class RecordingRow : public IDataRow {
public:
    explicit RecordingRow(int id) : m_id(id) {}
    int GetDataRowID() const override { return m_id; }
    void AddRichItem(const QString& caption, int level, const QTextDocumentFragment& view) override
    {
        // Rich items are noted as caption and level, text items with the text as a third part, so
        // the expected captions also tell which of the two calls was made.
        captions << QStringLiteral("%1|%2").arg(caption).arg(level);
        auto document = std::make_shared<QTextDocument>();
        // The fragment is copied into a document of its own, which lets a test search its text and
        // formats after rendering has finished.
        QTextCursor(document.get()).insertFragment(view);
        documents << document;
    }
    void AddTextItem(const QString& caption, int level, const QString& text) override
    {
        captions << QStringLiteral("%1|%2|%3").arg(caption).arg(level).arg(text);
    }

    QStringList captions;
    // Filled by rich items alone, so an index here matches the one in captions just as long as no
    // text item has been added.
    QList<std::shared_ptr<QTextDocument>> documents;

private:
    int m_id;
};

// Whether the text at the start of the document's block holding `text` is struck out.
bool StruckOut(QTextDocument& document, const QString& text)
{
    const QTextCursor found = document.find(text);
    // A text that is not found also answers false, so expecting false means something only where
    // the text is known to be there.
    return !found.isNull() && found.charFormat().fontStrikeOut();
}

class ChildDevelopDataTest : public test::ChildDevelopCasebookTest {
protected:
    // Removes an examination by loading its row, deleting it in the data set and saving that data
    // set as Anna. First must come before Delete, to put the cursor on the row. The examination
    // can still be rendered by its id afterwards, which the tests of deleted rows build on.
    void Delete(int id)
    {
        const FacadeDataSet row = FacadeProxy::Call(Anna(), GetExamination, id);
        row->First();
        row->Delete();
        FacadeProxy::Call(Anna(), SaveExamination, *row);
    }

    // The examination's document with one remarked item.
    static QByteArray Remarked(int examType)
    {
        TXMLChildDevelopmentXSD document = NewExaminationDocument(examType);
        // The first hearing item is the one shown as "Höger". With the value X and the remark set,
        // the previews write it as "*X Höger".
        TXMLCheckupItem item = document.Audio().Items(0);
        item.SetValue(QStringLiteral("X"));
        item.SetComment(QStringLiteral("vaxpropp"));
        item.SetRemark(true);
        return document.ToBytes();
    }
};

TEST_P(ChildDevelopDataTest, TheModuleMakesItsFramesByCommandKind)
{
    const struct {
        TModuleCommand command;
        const char* frameClass; // empty: no frame
    } cases[] = {{TModuleCommand::mcNew, "qor::TfrmChildDevelopEdit"},
                 {TModuleCommand::mcEdit, "qor::TfrmChildDevelopEdit"},
                 {TModuleCommand::mcSettings, "qor::TZVChildDevelopSettingsFrame"},
                 {TModuleCommand::mcPopUp, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(FrameFor(c.command).className, QString::fromLatin1(c.frameClass)) << int(c.command);

    // The preview is made apart from the table above because its command has to carry the id of an
    // existing examination.
    const int id = AddExamination({.examType = 2});
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miChildDevelop));
    command.SetCommand(TModuleCommand::mcPreView);
    command.ParamCommand().SetDataRowID(id);
    QWidget owner;
    QWidget* frame = nullptr;
    m_module->CreateFrame(&owner, frame, command);
    // The cast gives null when the module made no frame or one of another class, so the assertion
    // below covers both.
    auto* preview = qobject_cast<TfrmDataRowPreViewRich*>(frame);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->RichView()->toPlainText().contains(QStringLiteral("6-8 veckor")));
}

TEST_P(ChildDevelopDataTest, TheModuleIsTheChildDevelopmentModule)
{
    EXPECT_EQ(m_module->ModuleID(), TModuleID::miChildDevelop);
    EXPECT_EQ(int(m_module->ModuleContexts()), 38);
    EXPECT_EQ(m_module->GetMiniDefaultSize(QStringLiteral("0")), QSize(300, 100)) << "the panel is placed at the base size";
    EXPECT_EQ(m_module->GetModuleImage(QString()).index, TZVChildDevelopData::kImageIndex);
    EXPECT_EQ(TZVChildDevelopData::GetExamTypeName(7), QStringLiteral("2,5-3 år"));
    // Numbers outside the known types or groups give an empty string, not an error: type 0 here,
    // and group 9 just after the last caption.
    EXPECT_EQ(TZVChildDevelopData::GetExamTypeName(0), QString());
    EXPECT_EQ(TZVChildDevelopData::GetGroupCaption(8), QStringLiteral("R/U"));
    EXPECT_EQ(TZVChildDevelopData::GetGroupCaption(9), QString());
}

TEST_P(ChildDevelopDataTest, TheActionsRunTheModulesCommandsAndTheNavigatorOffersThem)
{
    QAction* newAction = m_module->ModuleActions().findChild<QAction*>("act07NewChildDevelop");
    QAction* viewAction = m_module->ModuleActions().findChild<QAction*>("act07ViewChildDevelop");
    ASSERT_NE(newAction, nullptr);
    ASSERT_NE(viewAction, nullptr);
    EXPECT_EQ(newAction->text(), QStringLiteral("Child development"));
    EXPECT_EQ(viewAction->toolTip(), QStringLiteral("Child development overview"));
    // Triggering does not open anything here; the command texts land in m_executed in the order of
    // the calls, new first and then the overview.
    newAction->trigger();
    viewAction->trigger();
    EXPECT_EQ(m_executed, (QStringList{"miChildDevelop;mcNew;vsNew:-1:", "miChildDevelop;mcOverView;-1:"}));

    TZVCustomTreeNavigator navigator;
    navigator.AddGroup(ngCasebook);
    TZVNavigatorItem* item = m_module->AddNavigatorItems(&navigator, ContainerType::ctCasebook);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetModuleID(), 25);
    // The navigator holds the very same action object, not a copy, so a change to the action's
    // text or state shows in both places.
    EXPECT_EQ(item->GetNewAction(), newAction);
    EXPECT_EQ(item->GetTag(), -1);
    EXPECT_NE(m_module->GetMainMenu()->findChild<QAction*>("muNewChildDevelop"), nullptr);
    EXPECT_NE(m_module->GetMainMenu()->findChild<QAction*>("muViewChildDevelop"), nullptr);
}

TEST_P(ChildDevelopDataTest, TheFacadeCallsStoreReadAndSignExaminationsOfTheParty)
{
    // Makes an unsaved examination of the given type. The module delivers one row with patient and
    // journal type already filled in, and the type and a document made for that same type are
    // added here. First has to come before the fields are read, and Edit and Post must enclose the
    // changes.
    const auto newExamination = [this](int examType) {
        std::unique_ptr<DataSet> row = m_module->NewExamination();
        EXPECT_EQ(row->RecordCount(), 1);
        row->First();
        EXPECT_EQ(row->FieldByName(QStringLiteral("PatientID")).AsInteger(), kPatient);
        EXPECT_EQ(row->FieldByName(QStringLiteral("JournalTypeID")).AsInteger(), m_primary);
        row->Edit();
        row->FieldByName(kExamType).SetAsInteger(examType);
        row->FieldByName(kDevelopment).SetAsString(QString::fromUtf8(NewExaminationDocument(examType).ToBytes()));
        row->Post();
        return row;
    };
    m_module->SaveExamination(*newExamination(5));
    const std::unique_ptr<DataSet> rows = m_module->GetExaminations();
    ASSERT_EQ(rows->RecordCount(), 1);
    rows->First();
    const int id = rows->FieldByName(QStringLiteral("DataRowID")).AsInteger();
    // The first save creates version 1. Asking for version 2, which does not exist yet, gives an
    // empty data set instead of an error.
    EXPECT_EQ(m_module->GetExaminationVersion(id, 1)->FieldByName(kExamType).AsInteger(), 5);
    EXPECT_TRUE(m_module->GetExaminationVersion(id, 2)->IsEmpty());

    // Making the second row succeeds; the refusal comes when it is saved, as a facade error with
    // its own code.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { m_module->SaveExamination(*newExamination(5)); }), kExamTypeTakenCode)
        << "a second examination of the type is refused";

    // Signing names both the row and its version, here the sole version 1. The row is then fetched
    // anew, since the signature is set in the stored data.
    m_module->SignExamination(id, 1);
    const std::unique_ptr<DataSet> signedRow = m_module->GetExamination(id);
    signedRow->First();
    EXPECT_EQ(signedRow->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
}

TEST_P(ChildDevelopDataTest, ThePreviewShowsTypeCommentAndTheTable)
{
    const int id = AddExamination({.examType = 8, .comment = QStringLiteral("rad ett\r\nrad två"), .development = Remarked(8)});
    TfrmDataRowPreViewRich preview;
    const std::unique_ptr<DataSet> row = m_module->FillPreview(preview, id, -1);
    ASSERT_EQ(row->RecordCount(), 1);

    const QList<QPair<QString, QString>> rows = test::PreviewTableRows(preview);
    // At least three rows: type, comment and something from the examination's table. The two
    // checks below rely on this for their indexes.
    ASSERT_GE(rows.size(), 3);
    EXPECT_EQ(rows[0], (QPair<QString, QString>{QStringLiteral("Undersökning:"), QStringLiteral("4 år")}));
    // The full preview keeps the line break of the comment, with CR LF turned into a single line
    // feed. The journal joins the lines with a space instead.
    EXPECT_EQ(rows[1], (QPair<QString, QString>{QStringLiteral("Kommentar:"), QStringLiteral("rad ett\nrad två")}));
    const QString text = preview.RichView()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("*X Höger"))) << text.toStdString();
    // This item was not touched by Remarked, so the table lists more than the remarked items.
    EXPECT_TRUE(text.contains(QStringLiteral("Ritar huvudfoting")));

    Delete(id);
    // The deleted examination is filled into the same preview again, so this also covers replacing
    // earlier content.
    m_module->FillPreview(preview, id, -1);
    EXPECT_FALSE(StruckOut(*preview.RichView()->document(), QStringLiteral("Ritar huvudfoting")))
        << "the full preview never strikes the table out";
}

TEST_P(ChildDevelopDataTest, AnEmptyCommentIsShownAsAnEmptyRow)
{
    const int id = AddExamination({.examType = 1});
    TfrmDataRowPreViewRich preview;
    m_module->FillPreview(preview, id, -1);
    // If the second row were missing, value(1) would return a pair with an empty caption, and the
    // comparison would still fail.
    EXPECT_EQ(test::PreviewTableRows(preview).value(1), (QPair<QString, QString>{QStringLiteral("Kommentar:"), QString()}));
}

TEST_P(ChildDevelopDataTest, TheCellPreviewWritesTheGivenRowsLeavingOutEmptyValues)
{
    const int id = AddExamination({.examType = 3});
    // Rows with an empty value are left out, except the category, which is written even when
    // empty: the third case shows "Kategori:" with nothing after it. "0" is a value and stays. The
    // module adds the colon to the captions.
    const struct {
        std::array<TZVChildDevelopData::TCellPreviewRow, 4> rows;
        QList<QPair<QString, QString>> shown;
    } cases[] = {
        {{{{"Undersökning", "6 månader"}, {"Kategori", "Hörsel"}, {"Värde", "X Höger"}, {"Kommentar", "ny koll"}}},
         {{"Undersökning:", "6 månader"}, {"Kategori:", "Hörsel"}, {"Värde:", "X Höger"}, {"Kommentar:", "ny koll"}}},
        {{{{"Undersökning", ""}, {"Kategori", "Syn"}, {"Värde", ""}, {"Kommentar", ""}}}, {{"Kategori:", "Syn"}}},
        {{{{"Undersökning", ""}, {"Kategori", ""}, {"Värde", "0"}, {"Kommentar", ""}}}, {{"Kategori:", ""}, {"Värde:", "0"}}},
    };
    for (const auto& c : cases) {
        // A new preview for each case, so that rows from the case before cannot be mistaken for
        // its output.
        TfrmDataRowPreViewRich preview;
        m_module->ShowCellPreview(preview, id, c.rows);
        EXPECT_EQ(test::PreviewTableRows(preview), c.shown);
    }
}

TEST_P(ChildDevelopDataTest, TheJournalShowsTheTypeTheCommentOnOneLineAndTheTable)
{
    const int id = AddExamination({.examType = 4, .comment = QStringLiteral("rad ett\r\nrad två"), .development = Remarked(4)});
    RecordingRow journal(id);
    m_module->RenderDataRowPreview(journal);
    // Two rich items are expected: type and comment under the module's caption at level 0, then
    // the table without a caption at level 1.
    ASSERT_EQ(journal.captions, (QStringList{QStringLiteral("Child development|0"), QStringLiteral("|1")}));
    // The CR LF in the comment becomes one space, so the comment takes a single line below the
    // type.
    EXPECT_EQ(journal.documents[0]->toPlainText(), QStringLiteral("8 månader\nrad ett rad två"));
    EXPECT_FALSE(StruckOut(*journal.documents[0], QStringLiteral("8 månader")));
    EXPECT_TRUE(journal.documents[1]->toPlainText().contains(QStringLiteral("*X Höger")));

    Delete(id);
    RecordingRow deleted(id);
    m_module->RenderDataRowPreview(deleted);
    // A deleted examination is still written to the journal, with the same two items, but type,
    // comment and table are all struck out.
    ASSERT_EQ(deleted.documents.size(), 2);
    EXPECT_TRUE(StruckOut(*deleted.documents[0], QStringLiteral("8 månader")));
    EXPECT_TRUE(StruckOut(*deleted.documents[0], QStringLiteral("rad ett")));
    EXPECT_TRUE(StruckOut(*deleted.documents[1], QStringLiteral("Höger")));

    // No examination has this id, and then nothing at all is added, not even a caption.
    RecordingRow none(id + 100);
    m_module->RenderDataRowPreview(none);
    EXPECT_TRUE(none.captions.isEmpty());
}

// The examination's date prints whole, also where the short date is longer than ten characters.
TEST_P(ChildDevelopDataTest, AnExaminationPrintsOneRecordPerItem)
{
    // Under the C locale Qt writes this day as "24 Nov 2026", eleven characters, which is one more
    // than ten. The day needs two digits for that. The locale is fixed so that the result does not
    // depend on the machine.
    const test::ScopedDefaultLocale locale("C");
    const QDate kExaminationDay(2026, 11, 24);
    const int id = AddExamination({.examType = 4,
                                   .comment = QStringLiteral("hela"),
                                   .dataDate = QDateTime(kExaminationDay, QTime(9, 30)),
                                   .development = Remarked(4)});
    const std::unique_ptr<DataSet> row = m_module->GetExamination(id);
    row->First();
    EXPECT_TRUE(m_module->PrintCard(*row, true));
    ASSERT_EQ(m_printed.size(), 1);
    const test::TRecordedReport& card = m_printed[0];
    EXPECT_EQ(card.name, QStringLiteral("ChildDevelop_Card1"));
    EXPECT_EQ(card.mainName, QStringLiteral("ChildDevelop"));
    EXPECT_TRUE(card.directPrint);
    // One record per checkup item, with the data of the examination beside that of the item. The
    // remarked hearing item is the second record, as an item of another group comes first.
    ASSERT_EQ(card.rows.size(), 6);
    EXPECT_EQ(card.rows[1].value(QStringLiteral("ExamCategory")), QStringLiteral("Hörsel"));
    EXPECT_EQ(card.rows[1].value(QStringLiteral("ItemName")), QStringLiteral("Höger"));
    EXPECT_EQ(card.rows[1].value(QStringLiteral("ItemValue")), QStringLiteral("X"));
    EXPECT_EQ(card.rows[1].value(QStringLiteral("ItemComment")), QStringLiteral("vaxpropp"));
    EXPECT_EQ(card.rows[1].value(QStringLiteral("ExamType")), QStringLiteral("8 månader"));
    EXPECT_EQ(card.rows[0].value(QStringLiteral("Comment")), QStringLiteral("hela"));
    EXPECT_EQ(card.rows[0].value(QStringLiteral("Date")), DateToShortStr(kExaminationDay));
    EXPECT_EQ(card.rows[0].value(QStringLiteral("DataRowId")), QString::number(id));
    // Compares the marks of a remarked and an unremarked item with each other, without tying the
    // test to the values used for them.
    EXPECT_NE(card.rows[1].value(QStringLiteral("RemarkItem")), card.rows[0].value(QStringLiteral("RemarkItem")));

    // Makes the recorded print dialog answer no. PrintCard passes that answer on to its caller,
    // while PrintExaminations does not.
    m_printAnswer = false;
    EXPECT_FALSE(m_module->PrintCard(*row, false)) << "a cancelled card is not printed";
    EXPECT_TRUE(m_module->PrintExaminations(QStringLiteral("ChildDevelop_List1"), *row, false))
        << "the list answers true whatever the dialog did";
}

// Runs the tests above once for each backend. Without an instantiation the TEST_P bodies would not
// be run at all.
INSTANTIATE_TEST_SUITE_P(Backends, ChildDevelopDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
