/*
 * Shows one logged export file of a period summation and lets the user save its text. The
 * constructor takes the ids and the type name from the opening command and builds the widgets, but
 * fetches nothing; InitializeFrame does the first load through LoadFile, and refreshes and row
 * notifications run the same load again. Saving works on the text in the editor, so it writes what
 * was last loaded without asking the server again.
 */
#include "EcExportFileView.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "DialogService.h"
#include "EcSummationFacade.h"
#include "Economy_Data.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "SummationCommands.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"

#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// Text that is not a number gives 0, so a bad parameter does not stop the frame from being built.
int NumberParam(const TZVParamList& params, const char* name)
{
    return params.GetParam(QString::fromLatin1(name)).toInt();
}

// The text's lines, each ended by a line break, in the system's code page.
QByteArray FileLines(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString lines = text;
    // "a" becomes "a" plus a line break, while text that already ends with one is not given a
    // second.
    if (!lines.endsWith(u'\n'))
        lines += u'\n';
    return lines.toLocal8Bit();
}

} // namespace

TfrmEcExportFileView::TfrmEcExportFileView(IFrameDataServices& frameData, const TZVOpenModuleCommand& command, QWidget* owner,
                                           TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_frameData(frameData), m_logFile(std::make_unique<DataSet>()),
      m_text(Named(new QPlainTextEdit, QStringLiteral("Memo1")))
{
    setObjectName(QStringLiteral("frmEcExportFileView"));
    SetModuleId(TModuleID::miEconomy);
    SetCanPrint(false);
    SetCanRefresh(true);
    const TZVParamList& params = command.ParamCommand().ParamList();
    m_trSummationId = NumberParam(params, "TrSummationID");
    m_trFileExportLogId = NumberParam(params, "TrFileExportLogID");
    m_summationTypeName = params.GetParam(QStringLiteral("EcSummationTypeName"));
    AddCloseButton(*ToolBar(), QStringLiteral("btnClose"), tr("Close"));
    QToolButton* save = AddTextToolButton(*ToolBar(), QStringLiteral("btnSaveAsFile"), tr("Save as &file"));
    // SaveAsFile throws when writing fails, and an exception must not leave a Qt slot, so the call
    // is wrapped.
    connect(save, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SaveAsFile(); }); });
    AddSettingsButton(tr("Se&ttings"));
    SlidePanel()->hide();
    // Without wrapping, each line of the file stays one line on screen, and long lines are reached
    // with the horizontal scroll bar.
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* heading = new QFormLayout;
    m_description = AddValue(*heading, tr("Description:"), QStringLiteral("LabelDescription"));
    m_createdBy = AddValue(*heading, tr("Created by:"), QStringLiteral("LabelCreatedBy"));
    m_created = AddValue(*heading, tr("Created:"), QStringLiteral("LabelCreated"));
    m_summation = AddValue(*heading, tr("Summation:"), QStringLiteral("LabelSummation"));
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addLayout(heading);
    back->addWidget(m_text);
}

TfrmEcExportFileView::~TfrmEcExportFileView() = default;

QLabel* TfrmEcExportFileView::AddValue(QFormLayout& layout, const QString& caption, const QString& name)
{
    auto* value = Named(new QLabel, name);
    layout.addRow(caption, value);
    return value;
}

void TfrmEcExportFileView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    ReportingFailures([this] { LoadFile(); });
    // Has to come after the load, because the file's description is read from the label that
    // LoadFile fills.
    SetCaption(tr("Period summation: %1 File: %2").arg(m_trSummationId).arg(m_description->text()));
}

void TfrmEcExportFileView::RefreshData()
{
    ReportingFailures([this] { LoadFile(); });
}

void TfrmEcExportFileView::LoadFile()
{
    BeginBusy();
    // The guard ends the busy state on every way out, including an exception from the facade call
    // or a field lookup.
    const auto end = qScopeGuard([this] { EndBusy(); });
    m_logFile = FacadeProxy::Call(m_frameData.Facade(), EcSummationFacade::GetFileExportLog, m_trFileExportLogId);
    m_logFile->First();
    const int createdBy = m_logFile->FieldByName(QStringLiteral("CreatedBy")).AsInteger();
    m_description->setText(m_logFile->FieldByName(QStringLiteral("Description")).AsString());
    m_created->setText(DateTimeToStr(m_logFile->FieldByName(QStringLiteral("Created")).AsDateTime()));
    m_createdBy->setText(UserNameOfDataId(createdBy));
    m_summation->setText(m_summationTypeName + QStringLiteral(" , # ") + QString::number(m_trSummationId));
    m_text->setPlainText(m_logFile->FieldByName(QStringLiteral("ExportFile")).AsString());
}

void TfrmEcExportFileView::SaveAsFile()
{
    const QStringList chosen = Dialogs().ChooseFiles(
        {FileRequest::Kind::Save, tr("Save as file"), QString(), QString(), QString()});
    // An empty list means that the user cancelled, which is not an error.
    if (chosen.isEmpty())
        return;
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
    // write leaves an existing file as it was. The checks stop at the first failure, and the error
    // text is then that step's. Without the Text flag, line breaks are written as they are.
    QSaveFile file(chosen.first());
    if (!file.open(QIODevice::WriteOnly) || file.write(FileLines(m_text->toPlainText())) < 0 || !file.commit())
        throw Exception(tr("The file %1 could not be written: %2").arg(chosen.first(), file.errorString()));
}

bool RegisterEcExportFileView()
{
    SetEconomyFrameClass<TfrmEcExportFileView>(TEconomyFrame::ExportFileView);
    return true;
}

} // namespace qor
