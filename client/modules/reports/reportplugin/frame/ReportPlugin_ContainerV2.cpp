/*
 * Hosts one plug-in library in a tool frame and turns its output into a print, a layout session or
 * an archive for the view frame. Opening the frame either fetches a library by id and shows its
 * form at once, or waits for the user to choose a file. The library reports back through signals,
 * and its ready signal drives the buttons. A run goes from the parameter check through the main
 * records to the report manager, and the first two stages can end it. The id and report name set
 * while loading are used by later runs.
 */
#include "ReportPlugin_ContainerV2.h"

#include "AppFolders.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "LoadedReportPlugin.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "ParamList.h"
#include "ReportArchiveFiles.h"
#include "ReportPluginLibrary.h"
#include "ReportPluginCommands.h"
#include "ReportPluginFacade.h"
#include "ReportPluginFrames.h"
#include "ReportPluginRun.h"
#include "ZVFrameData.h"
#include "ZVReportManager.h"
#include "ZVShadowPanel.h"
#include "uRunParam.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QToolBar>
#include <QToolButton>

namespace qor {

namespace {

constexpr char kReportItemName[] = "ReportPlugin";

void ShowInformation(const QString& text)
{
    ShowMessageDlg(text, MsgDlgType::mtInformation, mbOK);
}

} // namespace

// The base frame is built first, so its back panel exists when the library is made on it. The
// buttons are built before the signals are connected, because SetReady writes to them through
// UpdateButtons.
TfrmReportPluginContainerV2::TfrmReportPluginContainerV2(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_library(MakeReportPluginLibrary(BackPanel()))
{
    SetCaption(tr("Report"));
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    QToolBar& toolBar = *ToolBar();
    m_btnClose = AddCloseButton(toolBar, QStringLiteral("btnClose"), tr("&Close"));
    m_btnRun = AddTextToolButton(toolBar, QStringLiteral("btnRun"), tr("&Run..."));
    m_btnEdit = AddTextToolButton(toolBar, QStringLiteral("btnEdit"), tr("&Layout..."));
    m_btnLoad = AddTextToolButton(toolBar, QStringLiteral("btnLoad"), tr("Load from file..."));
    m_btnDllInfo = AddTextToolButton(toolBar, QStringLiteral("btnDllInfo"), tr("DllInfo"));
    m_btnClose->setEnabled(false);
    ShowOnToolBar(m_btnLoad, false);
    ShowOnToolBar(m_btnDllInfo, false);
    BackPanel()->setMinimumSize(240, 250);
    BackPanel()->resize(340, 250);

    m_library->SetToolBar(ToolBar());
    connect(m_library.get(), &ReportPluginLibrary::FocusInside, this, &TfrmReportPluginContainerV2::FocusFrame);
    connect(m_library.get(), &ReportPluginLibrary::ActiveChanged, this, &TfrmReportPluginContainerV2::FocusFrame);
    connect(m_library.get(), &ReportPluginLibrary::ReadyChanged, this, &TfrmReportPluginContainerV2::SetReady);
    connect(m_library.get(), &ReportPluginLibrary::CloseReport, this, [this] { CloseFrame(); });
    connect(m_library.get(), &ReportPluginLibrary::Trace, this, &TfrmReportPluginContainerV2::Trace);
    connect(m_btnRun, &QToolButton::clicked, this, [this] { RunReport(TRunMode::Run); });
    connect(m_btnEdit, &QToolButton::clicked, this, [this] { RunReport(TRunMode::Layout); });
    connect(m_btnLoad, &QToolButton::clicked, this, [this] { ReportingFailures([this] { LoadFromFile(); }); });
    connect(m_btnDllInfo, &QToolButton::clicked, this, &TfrmReportPluginContainerV2::ShowDllInfo);
}

// The form is closed before its code is unloaded, and the file is deleted last. m_libraryFile is
// set only for a fetched library, so a file the user chose stays on disk.
TfrmReportPluginContainerV2::~TfrmReportPluginContainerV2()
{
    m_library->CloseForm();
    m_library->UnloadPluginDll();
    if (!m_libraryFile.isEmpty())
        m_library->DeleteFetchedLibrary(m_libraryFile);
}

void TfrmReportPluginContainerV2::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    CollectAccelerators(true, true);
    m_library->SetOwnerWindow(window());
    m_library->SetDebugLog(SessionFrameData().DebugLog());
    TZVModuleParamCommand command(Params());
    const TZVParamList& params = command.ParamList();
    const QString dllId = params.GetParam(QStringLiteral("DllID"));
    m_loadFromFile = dllId == QLatin1String(kLoadFromFileDllId);
    const QString buttonState = params.GetParam(QStringLiteral("BtnState"));
    if (!buttonState.isEmpty())
        m_hiddenButtons = HiddenButtonsOf(buttonState);
    // The buttons are set twice: here for the empty frame, and below for the result of the fetch.
    // A library that loaded but is not ready turns Close from enabled to disabled.
    UpdateButtons();
    if (m_loadFromFile)
        ShowOnToolBar(m_btnLoad, true);
    else
        ReportingFailures([&] { FetchAndShow(dllId, params.GetParam(QStringLiteral("RunParam"))); });
    UpdateButtons();
}

// An invalid id or a failed fetch shows a message and closes the frame. A library that was fetched
// but does not load leaves an empty frame under the report's name; its file name is kept before
// loading, so the destructor deletes that file too.
void TfrmReportPluginContainerV2::FetchAndShow(const QString& dllId, const QString& runParam)
{
    m_guid = QUuid::fromString(dllId);
    ReportPluginRecord record;
    if (m_guid.isNull() || !m_library->FetchLibrary(dllId, record)) {
        ShowInformation(tr("Can´t load Report"));
        CloseFrame();
        return;
    }
    m_libraryFile = record.fileName;
    bool isNumber = false;
    // A numeric RunParam replaces the form number of the record: with 3 in the record, "5" shows
    // form 5, while "five" or an empty text keeps 3.
    const int form = runParam.toInt(&isNumber);
    if (isNumber)
        record.runParam = form;
    m_libraryLoaded = m_library->LoadPluginDll(m_libraryFile);
    if (m_libraryLoaded)
        m_library->ShowForm(record.runParam);
    m_reportName = record.name;
    SetCaption(m_reportName);
    m_formNumber = record.runParam;
}

void TfrmReportPluginContainerV2::LoadFromFile()
{
    FileRequest request;
    request.caption = tr("Load from file...");
    request.filter = QStringLiteral("Rapport dll (*.so);;All files (*)");
    const QStringList chosen = Dialogs().ChooseFiles(request);
    if (chosen.isEmpty())
        return;
    // A cancelled choice returns before this, so the frame stays as it was and the button can be
    // used again.
    m_library->UnloadPluginDll();
    TfrmRunParam runParam(window());
    m_libraryLoaded = m_library->LoadPluginDll(chosen.front());
    if (m_libraryLoaded) {
        runParam.SetItems(m_library->GetRunParamInfo());
        // A single entry is form 0, whatever number its line gives; with none or several the
        // dialog supplies the number.
        if (runParam.GetCount() != 1)
            runParam.exec();
        m_formNumber = runParam.GetCount() == 1 ? 0 : runParam.FormNumber();
        m_library->ShowForm(m_formNumber);
    }
    // An empty name keeps the destructor from deleting the user's own file.
    m_libraryFile.clear();
    m_guid = m_library->GetGUID();
    m_reportName = m_library->QueryName();
    m_btnLoad->setEnabled(false);
    UpdateButtons();
}

void TfrmReportPluginContainerV2::ShowDllInfo()
{
    ShowInformation(QStringLiteral("Interface ver:%1.%2\r\n%3")
                        .arg(m_library->MajorVersion())
                        .arg(m_library->MinorVersion())
                        .arg(m_library->GetFormInfo(m_formNumber)));
}

void TfrmReportPluginContainerV2::Print()
{
    RunReport(TRunMode::Print);
}

// Checks the parameters before any records are fetched, even when the records will come from a
// file. A null main record ends the run here without a further message.
void TfrmReportPluginContainerV2::RunReport(TRunMode mode)
{
    ReportingFailures([this, mode] {
        const QString params = m_library->GetParamList(m_library->QueryName());
        Trace(QStringLiteral("***"));
        Trace(QStringLiteral("Guid=") + m_guid.toString(QUuid::WithBraces).toUpper());
        Trace(QStringLiteral("ReportName=") + m_reportName);
        Trace(params);
        if (!ParamsComplete(params)) {
            ShowInformation(tr("Wrong type of parameters:") + QStringLiteral("\r\n") + params);
            return;
        }
        const std::unique_ptr<DataSet> main = GetMainRecord();
        if (main)
            RunWithData(mode, *main);
    });
}

void TfrmReportPluginContainerV2::RunWithData(TRunMode mode, DataSet& main)
{
    Trace(QStringLiteral("*GetRecord*"));
    TZVReportManager manager;
    manager.Party = Party();
    manager.ReportName = QString::fromLatin1(kReportItemName);
    // The selection and the extra sets are owned by locals of this function, so they stay alive
    // through the template call at its end.
    const std::unique_ptr<DataSet> selection = m_library->GetSelection();
    if (selection) {
        manager.AddXDataset(*selection, QStringLiteral("Selection"));
        Trace(QStringLiteral("*Selection*"));
    }
    const std::vector<NamedRecords> extras = GetXRecords();
    if (!extras.empty())
        Trace(QStringLiteral("*XRecords*"));
    for (const NamedRecords& extra : extras) {
        extra.rows->First();
        manager.AddXDataset(*extra.rows, extra.name);
    }
    manager.AddMainDataSet(main, QString::fromLatin1(kReportItemName));
    const QString templateName = m_library->GetTemplateName();
    Trace(QStringLiteral("Template=") + templateName);
    const QString itemName = QString::fromLatin1(kReportItemName);
    // Joins report and template name, as in "Visits-Standard"; Layout passes the plain report name
    // instead.
    const QString templateText = m_reportName + QLatin1Char('-') + templateName;
    switch (mode) {
    case TRunMode::Print:
        manager.PrintTemplateByGuid(m_guid, itemName, templateName, templateText);
        break;
    case TRunMode::Layout:
        manager.DesignTemplateByGuid(m_guid, itemName, templateName, m_reportName);
        break;
    case TRunMode::Run: {
        const QString archive = NewReportArchiveFile();
        Trace(QStringLiteral("Tempfilename=") + archive);
        // The archive has to be written before the command is executed, because the command passes
        // the file's name and not its content.
        manager.ArchiveTemplateByGuid(m_guid, itemName, templateName, archive);
        ExecuteCommand(this, ReportViewCommand(archive, m_reportName, templateText));
        break;
    }
    }
}

std::unique_ptr<DataSet> TfrmReportPluginContainerV2::RunQuery(const QString& queryName, const QString& params) const
{
    return FacadeProxy::Call(SessionFrameData().Facade(), ReportPluginFacade::RunPluginQuery,
                             m_guid.toString(QUuid::WithBraces).toUpper(), queryName, params);
}

// Picks the source of the main rows. A record file named by the library wins over the query, so a
// library that names both sends no query; with neither, the result is null and no message is
// shown.
std::unique_ptr<DataSet> TfrmReportPluginContainerV2::GetMainRecord()
{
    const QString queryName = m_library->QueryName();
    const QString params = m_library->GetParamList(queryName);
    const std::optional<QString> recordFile = m_library->GetRecordName();
    if (!recordFile || recordFile->isEmpty())
        return queryName.isEmpty() ? nullptr : RunQuery(queryName, params);
    // QFileInfo gives size 0 for a missing file too, so that gets the same message as an empty
    // one.
    if (QFileInfo(*recordFile).size() < 1) {
        ShowInformation(tr("No Main report Record was generated!") + *recordFile);
        QFile::remove(*recordFile);
        return nullptr;
    }
    return m_library->TakeRecordFile(*recordFile);
}

// Asks the library for each named set first and the server second. A name whose parameters are
// incomplete, or that yields no data set, is left out without a message; the others keep their
// order in the list.
std::vector<TfrmReportPluginContainerV2::NamedRecords> TfrmReportPluginContainerV2::GetXRecords()
{
    std::vector<NamedRecords> records;
    for (const QString& name : RecordSetNames(m_library->GetXRecordList())) {
        std::unique_ptr<DataSet> rows = m_library->GetXRecord(name);
        if (!rows) {
            const QString params = m_library->GetParamList(name);
            if (ParamsComplete(params))
                rows = RunQuery(name, params);
        }
        if (rows)
            records.push_back({name, std::move(rows)});
    }
    return records;
}

// Works from the stored flags, so it can be called again after a change to them. Enabled and
// visible are separate: m_hiddenButtons 4 takes Layout off the tool bar, while readiness and admin
// level still set its enabled state.
void TfrmReportPluginContainerV2::UpdateButtons()
{
    m_btnEdit->setEnabled(m_ready && SessionFrameData().AdminLevel() != 0);
    m_btnRun->setEnabled(m_ready);
    // With no library loaded nothing can be lost: the frame may always be closed then.
    m_btnClose->setEnabled(m_ready || !m_libraryLoaded);
    ShowOnToolBar(m_btnRun, !(m_hiddenButtons & kHideRun));
    ShowOnToolBar(m_btnEdit, !(m_hiddenButtons & kHideLayout));
    ShowOnToolBar(m_btnDllInfo, SessionFrameData().DebugStart());
}

void TfrmReportPluginContainerV2::SetReady(bool ready)
{
    m_ready = ready;
    UpdateButtons();
}

// Both FocusInside and ActiveChanged arrive here. A false value is ignored, and a frame that is
// already entered keeps the focus where it is.
void TfrmReportPluginContainerV2::FocusFrame(bool focus)
{
    if (focus && !IsEntered() && isVisible())
        setFocus(Qt::OtherFocusReason);
}

// Writes only in load-from-file mode with debug logging on, and returns quietly if the log can't
// be opened, so a run goes on without its trace.
void TfrmReportPluginContainerV2::Trace(const QString& text) const
{
    if (!m_loadFromFile || !SessionFrameData().DebugLog())
        return;
    QFile file(QDir(GetUserLogDir()).filePath(QStringLiteral("Report.txt")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    // The temporary stream flushes when this statement ends, before the file closes.
    QTextStream(&file) << text << '\n';
}

bool RegisterReportPluginFrame()
{
    UseLoadedReportPlugins();
    ReportPluginFrameMakers::SetClass<TfrmReportPluginContainerV2>(TReportPluginFrame::Report);
    return true;
}

} // namespace qor
