#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "ModuleCommandList.h"
#include "OpenModuleCommand.h"
#include "PreviewRecording.h"
#include "RichFormats.h"
#include "RichViewStyle.h"
#include "StatusCasebookTest.h"
#include "StatusCheckFacade.h"
#include "StatusFrames.h"
#include "QtPrinters.h"
#include "StatusMiniParams.h"
#include "ZVActionManager.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QMenu>

#include <QLabel>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace StatusCheckFacade;
using test::CellText;

// The first table of a fragment, in a document the caller keeps.
QTextTable* TableOf(QTextDocument& document, const QTextDocumentFragment& fragment)
{
    QTextCursor(&document).insertFragment(fragment);
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            return table;
    return nullptr;
}

// The text style number of the shared style set a cell's text is written in.
int CellStyle(QTextTable& table, int row, int column)
{
    QTextCursor cursor = table.cellAt(row, column).firstCursorPosition();
    cursor.movePosition(QTextCursor::NextCharacter);
    const RichStyleSheet& sheet = RichViewStyle().RVStyle();
    for (int style : {RichViewStyles::kNormalText, RichViewStyles::kHighlightText, RichViewStyles::kStrikeOutText,
                      RichViewStyles::kTitleText})
        if (cursor.charFormat() == RichCharFormat(sheet, style))
            return style;
    return -1;
}

class StatusDataTest : public test::StatusCasebookTest {
protected:
    QString Command(const QList<std::pair<QString, QString>>& params) const
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(20);
        command.SetCommand(TModuleCommand::mcNew);
        command.ParamCommand().SetViewState(TViewState::vsNew);
        for (const auto& [name, value] : params)
            command.ParamCommand().ParamList().AddParam(name, value);
        return command.ToString();
    }

    const QList<test::StatusItemValue> m_values = {{QStringLiteral("Breath sounds"), QStringLiteral("Absent"),
                                                    QStringLiteral("left\r\nbase"), true},
                                                   {QStringLiteral("Respiratory rate"), QStringLiteral("18")}};
};

TEST_P(StatusDataTest, CommandCaptionsNameTheTemplateTheCasebookTypeOffers)
{
    const QString lung = QString::number(m_lung);
    const QString primary = QString::number(m_primary);
    const struct {
        QString text;
        QString caption;
    } cases[] = {
        {Command({{kStatusTemplateParam, lung}, {kStatusJournalTypeParam, primary}}), "Status check - Lung status"},
        {Command({{kStatusTemplateParam, lung}, {kStatusJournalTypeParam, "0"}}), "Status check"},
        {Command({{kStatusTemplateParam, lung}}), "Status check"},
        {Command({{kStatusTemplateParam, lung}, {kStatusJournalTypeParam, QString::number(m_school)}}), "Status check"},
        {Command({}), "Status check"},
        {TStatusMiniParams{m_lung, "1", "Lung", m_primary}.ToString(), "Lung status"},
        {TStatusMiniParams{m_heart, "2", "Heart", m_school}.ToString(), "Heart status"},
        {TStatusMiniParams{m_lung, "1", "Lung", m_school}.ToString(), "Status check"},
    };
    for (const auto& [text, caption] : cases)
        EXPECT_EQ(m_module->GetCommandCaption(text), caption) << text.toStdString();
}

TEST_P(StatusDataTest, ModuleCommandsOfferANewCheckPerTemplateOfTheCasebookType)
{
    TZVOpenModuleCommandList list(20);
    m_module->GetModuleCommands(ContainerType::ctCasebook, list);
    QStringList captions;
    for (int i = 0; i < list.Count(); ++i)
        captions << list.GetItem(i).caption + QLatin1Char('=') + list.GetItem(i).command->ToString();
    const QString primary = QString::number(m_primary);
    EXPECT_EQ(
        captions,
        (QStringList{QStringLiteral("Overview=miStatus;mcOverView;-1:"), QStringLiteral("New=miStatus;mcNew;vsNew:-1:"),
                     QStringLiteral("Table=miStatus;mcCustom1;vsCustom1:-1:"),
                     QString::fromUtf8("Lung status=miStatus;mcNew;vsNew:-1:TermName|Lung¤20status:Templateid|%1:JTypeid|%2")
                         .arg(m_lung)
                         .arg(primary),
                     QString::fromUtf8("Heart status=miStatus;mcNew;vsNew:-1:TermName|Heart¤20status:Templateid|%1:JTypeid|%2")
                         .arg(m_heart)
                         .arg(primary)}));

    m_party.SetJournalTypeID(0);
    TZVOpenModuleCommandList withoutCasebook(20);
    m_module->GetModuleCommands(ContainerType::ctCasebook, withoutCasebook);
    EXPECT_EQ(withoutCasebook.Count(), 3);
}

TEST_P(StatusDataTest, ThePreviewShowsTheTemplateTheCommentOnOneLineAndTheItems)
{
    const int check = AddLungCheck(m_values, QStringLiteral("cough\r\nfor weeks"));
    TfrmDataRowPreViewRich preview;
    for (int fill = 0; fill < 2; ++fill) {
        const std::unique_ptr<DataSet> row = m_module->FillPreview(preview, check, -1);
        EXPECT_EQ(row->FieldByName(QStringLiteral("DataRowID")).AsInteger(), check);
        QTextTable& layout = *preview.LayoutTable();
        ASSERT_EQ(layout.rows(), 4) << "fill " << fill;
        EXPECT_EQ(CellText(layout, 0, TfrmPreViewRich::CaptionColumn), QStringLiteral("Template:"));
        EXPECT_EQ(CellText(layout, 0, TfrmPreViewRich::ValueColumn), QStringLiteral("Lung status"));
        EXPECT_EQ(CellText(layout, 1, TfrmPreViewRich::CaptionColumn), QStringLiteral("Comment:"));
        EXPECT_EQ(CellText(layout, 1, TfrmPreViewRich::ValueColumn), QStringLiteral("cough for weeks"));
    }
}

TEST_P(StatusDataTest, TheItemTableMarksRemarksAndStrikesOutADeletedCheck)
{
    const int check = AddLungCheck(m_values);
    auto [row, items] = FacadeProxy::Call(Anna(), GetStatusCheck, check);
    for (const bool deleted : {false, true}) {
        QTextDocument document;
        QTextTable* table = TableOf(document, TZVStatusData::BuildItemTable(*items, deleted));
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->rows(), 2);
        ASSERT_EQ(table->columns(), 3);
        EXPECT_EQ(CellText(*table, 0, 0), QStringLiteral("*Breath sounds"));
        EXPECT_EQ(CellText(*table, 0, 1), QStringLiteral("Absent"));
        EXPECT_EQ(CellText(*table, 0, 2), QStringLiteral("left base"));
        EXPECT_EQ(CellText(*table, 1, 0), QStringLiteral("Respiratory rate"));
        EXPECT_EQ(CellStyle(*table, 0, 0), deleted ? RichViewStyles::kStrikeOutText : RichViewStyles::kHighlightText);
        EXPECT_EQ(CellStyle(*table, 1, 1), deleted ? RichViewStyles::kStrikeOutText : RichViewStyles::kNormalText);
    }
    auto [none, noItems] = FacadeProxy::Call(Anna(), GetNewStatusCheck);
    QTextDocument empty;
    EXPECT_EQ(TableOf(empty, TZVStatusData::BuildItemTable(*noItems)), nullptr) << "no items, no table rows";
}

TEST_P(StatusDataTest, TheJournalShowsTheTitleTheCommentAndTheItems)
{
    const int check = AddLungCheck(m_values, QStringLiteral("cough"));
    test::RecordedLines lines(check);
    m_module->RenderDataRowPreview(lines);
    ASSERT_EQ(lines.lines.size(), 2);
    EXPECT_EQ(std::get<0>(lines.lines[0]), QStringLiteral("Status check"));
    EXPECT_EQ(std::get<2>(lines.lines[0]), QStringLiteral("Lung status\ncough"));
    EXPECT_EQ(std::get<1>(lines.lines[1]), 1);
    EXPECT_TRUE(std::get<2>(lines.lines[1]).contains(QStringLiteral("*Breath sounds")));

    test::RecordedLines unknown(check + 100);
    m_module->RenderDataRowPreview(unknown);
    EXPECT_TRUE(unknown.lines.isEmpty());
}

TEST_P(StatusDataTest, ListsPrintOneRecordPerItemByCheckAndItemOrder)
{
    const int first = AddLungCheck(m_values, QStringLiteral("first"));
    const int second = AddLungCheck({{QStringLiteral("Respiratory rate"), QStringLiteral("22")}}, QStringLiteral("second"));
    AddLungCheck({}, QStringLiteral("no items"));
    const FacadeDataSet rows = FacadeProxy::Call(Anna(), GetPatientStatusChecks, kPatient, m_primary);
    const FacadeDataSet items = FacadeProxy::Call(Anna(), GetPatientStatusItems, kPatient, m_primary);
    m_printAnswer = false;

    EXPECT_TRUE(m_module->PrintStatusChecks(kStatusListReport, true, *items, *rows)) << "a list answers true";

    ASSERT_EQ(m_printed.size(), 1);
    const test::TStatusReport& printed = m_printed.first();
    EXPECT_EQ(printed.name, kStatusListReport);
    EXPECT_FALSE(printed.directPrint);
    EXPECT_EQ(printed.mainName, QStringLiteral("StatusCheck"));
    QStringList records;
    for (const auto& record : printed.rows)
        records << record.value("RowID") + QLatin1Char('/') + record.value("SortOrder") + QLatin1Char('/') +
                       record.value("ItemName") + QLatin1Char('/') + record.value("Rowcomment") + QLatin1Char('/') +
                       record.value("RemarkItem");
    EXPECT_EQ(records, (QStringList{QStringLiteral("%1/0/Breath sounds/first/True").arg(first),
                                    QStringLiteral("%1/1/Respiratory rate/first/False").arg(first),
                                    QStringLiteral("%1/0/Respiratory rate/second/False").arg(second)}));
    EXPECT_EQ(printed.rows.first().value("Template"), QStringLiteral("Lung status"));
    EXPECT_EQ(printed.rows.first().value("OwnedByName"), QStringLiteral("Anna Berg"));
}

// A check given an earlier working date than an older one still prints after it.
TEST_P(StatusDataTest, ListsPrintByCheckEvenWhenAWorkingDateIsEarlierThanAnOlderChecks)
{
    const int older = AddLungCheck({{QStringLiteral("Respiratory rate"), QStringLiteral("18")}}, QStringLiteral("older"));
    const int newer = AddLungCheck({{QStringLiteral("Respiratory rate"), QStringLiteral("22")}}, QStringLiteral("newer"));
    const FacadeDataSet rows = FacadeProxy::Call(Anna(), GetPatientStatusChecks, kPatient, m_primary);
    const FacadeDataSet items = FacadeProxy::Call(Anna(), GetPatientStatusItems, kPatient, m_primary);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        if (rows->FieldByName(QStringLiteral("DataRowID")).AsInteger() != newer)
            continue;
        rows->Edit();
        rows->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(QDateTime(QDate(2001, 1, 1), QTime(8, 0)));
        rows->Post();
    }

    m_module->PrintStatusChecks(kStatusListReport, false, *items, *rows);

    ASSERT_EQ(m_printed.size(), 1);
    QStringList order;
    for (const auto& record : m_printed.first().rows)
        order << record.value("RowID") + QLatin1Char('/') + record.value("ItemValue");
    EXPECT_EQ(order, (QStringList{QStringLiteral("%1/18").arg(older), QStringLiteral("%1/22").arg(newer)}));
}

TEST_P(StatusDataTest, ACardKeepsTheChosenPrintoutAndAnswersThePrint)
{
    const int check = AddLungCheck(m_values, QStringLiteral("card"));
    auto [row, items] = FacadeProxy::Call(Anna(), GetStatusCheck, check);
    for (const bool answer : {true, false}) {
        m_printAnswer = answer;
        EXPECT_EQ(m_module->PrintStatusChecks(kStatusCardReport, !answer, *items, *row), answer);
        EXPECT_EQ(m_printed.last().directPrint, !answer);
        EXPECT_EQ(m_printed.last().rows.first().value("Rowcomment"), QStringLiteral("card"));
    }
}

TEST_P(StatusDataTest, MiniParametersComeFromTheInstalledDialog)
{
    TMiniParams result{QStringLiteral("kept"), QStringLiteral("kept")};
    EXPECT_FALSE(m_module->EditMiniParams(ContainerType::ctCasebook, {QStringLiteral("Template"), QStringLiteral("2")}, result));
    SetStatusMiniDialog([this](TZVStatusData& module, QWidget*) -> std::optional<TStatusMiniChoice> {
        EXPECT_EQ(&module, m_module.get());
        return TStatusMiniChoice{m_lung, QStringLiteral("Lung status"), m_primary};
    });
    EXPECT_TRUE(m_module->EditMiniParams(ContainerType::ctCasebook, {QStringLiteral("Template"), QStringLiteral("2")}, result));
    SetStatusMiniDialog({});
    EXPECT_EQ(result.caption, QStringLiteral("Lung status"));
    EXPECT_EQ(result.parameter, QString::fromUtf8("Mini-%1:2+Lung status¤%2").arg(m_lung).arg(m_primary));
}

TEST_P(StatusDataTest, FramesAreMadeByTheInstalledMakersOnly)
{
    TZVOpenModuleCommand view;
    view.Parse(QStringLiteral("miStatus;mcView;vsView:1:"));
    QWidget* frame = nullptr;
    m_module->CreateFrame(nullptr, frame, view);
    EXPECT_EQ(frame, nullptr);
    StatusFrameMakers::Set(TStatusFrame::View, [](TZVStatusData&, QWidget* owner, const TZVOpenModuleCommand&) {
        auto* made = new QWidget(owner);
        made->setObjectName(QStringLiteral("made"));
        return made;
    });
    m_module->CreateFrame(nullptr, frame, view);
    StatusFrameMakers::Set(TStatusFrame::View, {});
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->objectName(), QStringLiteral("made"));
    delete frame;
}

TEST_P(StatusDataTest, TheActionsMenusAndNavigatorItemRunTheModulesCommands)
{
    const struct {
        const char* action;
        QString caption;
        QString hint;
        QString category;
        QString command;
    } cases[] = {
        {"act07NewStatus", "Status check", "New status check", "catNew", "miStatus;mcNew;vsNew:-1:"},
        {"act07ViewStatus", "Overview", "Status check overview", "catOverView", "miStatus;mcOverView;-1:"},
        {"act07StatusTable", "Table", "Status check table", "catOverView", "miStatus;mcCustom1;-1:"},
    };
    for (const auto& [name, caption, hint, category, command] : cases) {
        auto* action = m_module->ModuleActions().findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->text(), caption) << name;
        EXPECT_EQ(action->toolTip(), hint) << name;
        EXPECT_EQ(action->property("Category").toString(), category) << name;
        m_executed.clear();
        action->trigger();
        EXPECT_EQ(m_executed, QStringList{command}) << name;
    }

    m_executed.clear();
    m_module->MainMenu().findChild<QAction*>(QStringLiteral("able1"))->trigger();
    bool useDefault = true;
    QMenu* popup = m_module->GetNavigatorPopup(nullptr, useDefault);
    ASSERT_NE(popup, nullptr);
    popup->findChild<QAction*>(QStringLiteral("Table"))->trigger();
    EXPECT_TRUE(useDefault) << "left as the caller set it";
    EXPECT_EQ(m_executed, (QStringList{"miStatus;mcCustom1;-1:", "miStatus;mcCustom1;-1:"}));

    TZVCustomTreeNavigator navigator;
    navigator.AddGroup(ngCasebook);
    TZVNavigatorItem* item = m_module->AddNavigatorItems(&navigator, ContainerType::ctCasebook);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetGroupID(), int(ngCasebook));
    EXPECT_EQ(item->GetOverviewAction(), m_module->ModuleActions().findChild<QAction*>("act07ViewStatus"));
    EXPECT_EQ(item->GetNewAction(), m_module->ModuleActions().findChild<QAction*>("act07NewStatus"));
    EXPECT_EQ(item->text(0), QStringLiteral("Status check"));
    EXPECT_EQ(m_module->GetModuleImage(QStringLiteral("New")).index, TZVStatusData::kImageIndex);
    QString caption;
    bool visible = false;
    QStringList variants;
    m_module->GetMiniFrameList(ContainerType::ctCasebook, caption, visible, variants);
    EXPECT_EQ(variants, (QStringList{"1;Template", "2;Template only remark"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, StatusDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
