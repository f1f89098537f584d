#include "ChildDevelop_Data.h"

#include "ChildDevelopExams.h"
#include "ChildDevelop_Edit.h"
#include "ChildDevelop_Settings.h"
#include "ChildDevelopmentFacade.h"
#include "ChildDevelop_ExamTable.h"
#include "ChildDevelop_Mini.h"
#include "ChildDevelop_Print.h"
#include "ChildDevelop_Table.h"
#include "ChildDevelop_View.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "FrameDataWaitScope.h"
#include "IDataRow.h"
#include "ModuleClassRegistration.h"
#include "RichFormats.h"
#include "RichViewStyle.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace qor {

namespace {

using namespace ChildDevelopmentFacade::Fields;

int ExamTypeOf(const DataSet& row)
{
    return row.FieldByName(kExamType).AsInteger();
}

QByteArray DevelopmentOf(const DataSet& row)
{
    return row.FieldByName(kDevelopment).AsString().toUtf8();
}

// The journal's head of an examination: the type name as a title, the comment on one line.
QTextDocumentFragment JournalHead(const DataSet& row, bool deleted)
{
    const RichStyleSheet& sheet = RichViewStyle().RVStyle();
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.setBlockFormat(RichBlockFormat(sheet, RichViewStyles::kJournalTextPara));
    cursor.insertText(TZVChildDevelopData::GetExamTypeName(ExamTypeOf(row)),
                      RichCharFormat(sheet, deleted ? RichViewStyles::kStrikeOutText : RichViewStyles::kTitleText));
    const QString comment = row.FieldByName(kComment).AsString();
    if (!comment.isEmpty()) {
        cursor.insertBlock(RichBlockFormat(sheet, RichViewStyles::kJournalTextPara));
        cursor.insertText(QString(comment).replace(QStringLiteral("\r\n"), QStringLiteral(" ")),
                          RichCharFormat(sheet, deleted ? RichViewStyles::kStrikeOutText : RichViewStyles::kNormalText));
    }
    return QTextDocumentFragment(&document);
}

} // namespace

TZVChildDevelopData::TZVChildDevelopData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus, ChildDevelopmentFacade::ChildDevelopmentModule())
{
    SetCaption(tr("Child development"));
    AddRowActions({QStringLiteral("act07NewChildDevelop"), tr("Child development"), tr("Child development"),
                   QStringLiteral("muNewChildDevelop")},
                  {QStringLiteral("act07ViewChildDevelop"), tr("Child development"), tr("Child development overview"),
                   QStringLiteral("muViewChildDevelop")},
                  kImageIndex);
    AddFrames();
}

void TZVChildDevelopData::AddFrames()
{
    AddPreviewFrame();
    TModuleFrameTable& frames = Frames();
    frames.AddMiniPanel<TfrmChildDevelopMini>(QStringLiteral("0"), tr("Child development"));
    frames.AddFrame<TfrmChildDevelopTable>(TModuleCommand::mcOverView);
    frames.AddFrame<TfrmChildDevelopView>(TModuleCommand::mcView);
    frames.AddFrame<TfrmChildDevelopEdit>(TModuleCommand::mcNew);
    frames.AddFrame<TfrmChildDevelopEdit>(TModuleCommand::mcEdit);
    frames.AddFrame<TZVChildDevelopSettingsFrame>(TModuleCommand::mcSettings);
}

std::unique_ptr<DataSet> TZVChildDevelopData::GetExamination(int dataRowId) const
{
    return FacadeProxy::Call(Session(), ChildDevelopmentFacade::GetExamination, dataRowId);
}

std::unique_ptr<DataSet> TZVChildDevelopData::GetExaminationVersion(int dataRowId, int version) const
{
    return FacadeProxy::Call(Session(), ChildDevelopmentFacade::GetExaminationVersion, dataRowId, version);
}

std::unique_ptr<DataSet> TZVChildDevelopData::GetExaminations() const
{
    return FacadeProxy::Call(Session(), ChildDevelopmentFacade::GetExaminations, PartyPatientID(), Party()->JournalTypeID());
}

std::unique_ptr<DataSet> TZVChildDevelopData::NewExamination()
{
    return Facade().NewDataRow();
}

void TZVChildDevelopData::SaveExamination(DataSet& rows) const
{
    FacadeProxy::Call(Session(), ChildDevelopmentFacade::SaveExamination, rows);
}

void TZVChildDevelopData::SignExamination(int dataRowId, int version) const
{
    FacadeProxy::Call(Session(), ChildDevelopmentFacade::SignExamination, dataRowId, version);
}

QString TZVChildDevelopData::GetExamTypeName(int examType)
{
    return ChildDevelop::ExamTypeName(examType);
}

QString TZVChildDevelopData::GetGroupCaption(int group)
{
    return ChildDevelop::GroupCaption(group);
}

QString TZVChildDevelopData::PreviewCaption() const
{
    return tr("Child development");
}

void TZVChildDevelopData::WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row)
{
    preview.SetTextRow(0, QStringLiteral("Undersökning:"), GetExamTypeName(ExamTypeOf(row)));
    preview.SetTextRow(1, QStringLiteral("Kommentar:"), row.FieldByName(kComment).AsString());
    preview.AddTableRow(QString(), ExaminationTableFragment(
                                       ExaminationTable(DevelopmentOf(row), ExamTypeOf(row), false, TExamTableMode::Preview)));
}

void TZVChildDevelopData::ShowCellPreview(TfrmDataRowPreViewRich& preview, int dataRowId,
                                          const std::array<TCellPreviewRow, 4>& rows)
{
    const TFrameDataWaitScope wait;
    const std::unique_ptr<DataSet> row = GetExamination(dataRowId);
    row->First();
    preview.BeginLoad();
    preview.SetModuleImage(OrgImageIndex());
    preview.SetCaption(PreviewCaption());
    if (!row->IsEmpty())
        preview.LoadHeaderFromDataSet(*row);
    int next = 0;
    for (int index = 0; index < int(rows.size()); ++index)
        if (index == 1 || !rows[index].value.isEmpty())
            preview.SetTextRow(next++, rows[index].caption + u':', rows[index].value);
    preview.EndLoad();
}

bool TZVChildDevelopData::PrintExaminations(const QString& reportName, DataSet& examinations, bool directPrint)
{
    const std::unique_ptr<DataSet> items = ExaminationItemRows(examinations);
    return PrintJournalRows(ReportRunner(), Party(), kChildDevelopPrintouts, reportName, *items, directPrint);
}

bool TZVChildDevelopData::PrintCard(DataSet& row, bool directPrint)
{
    return PrintExaminations(kChildDevelopPrintouts.cardReport, row, directPrint);
}

TZVNavigatorItem* TZVChildDevelopData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType)
{
    return AddCasebookNavigatorItem(navigator, -1);
}

void TZVChildDevelopData::RenderDataRowPreview(IDataRow& target)
{
    const TFrameDataWaitScope wait;
    const std::unique_ptr<DataSet> row = GetExamination(target.GetDataRowID());
    if (row->RecordCount() != 1)
        return;
    row->First();
    const bool deleted = row->FieldByName(QStringLiteral("Deleted")).AsBoolean();
    target.AddRichItem(tr("Child development"), kDataRowHeadLevel, JournalHead(*row, deleted));
    target.AddRichItem(QString(), kDataRowSubKeywordLevel,
                       ExaminationTableFragment(
                           ExaminationTable(DevelopmentOf(*row), ExamTypeOf(*row), deleted, TExamTableMode::Journal)));
}

TZVChildDevelopData& ChildDevelopModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVChildDevelopData>(frame);
}

bool RegisterChildDevelopModule()
{
    return RegisterModule<TZVChildDevelopData>();
}

} // namespace qor
