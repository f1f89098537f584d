/*
 * Supplies the patient card's tests with property frames that log the calls they get, modules that
 * create those frames on command, and two containers plugged into the frame data. A module made
 * through PatientCardModules passes its recipe to the frame it creates, and the frames of such
 * modules write to one shared log, so the order of calls across frames can be checked. Bus traffic
 * is collected apart from that log, by BusRecorder.
 */
#include "CardTestSupport.h"

#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "ZVFrameData.h"

#include <QCoreApplication>

namespace qor::test {

TTestPropertyFrame::TTestPropertyFrame(QWidget* owner, TModuleID moduleId, const TFrameRecipe& recipe, TCallLog& log,
                                       TZVBusDispatcher& bus)
    : TZVPatientPropertyFrame(owner, bus), m_recipe(recipe), m_log(log)
{
    SetCaption(ModuleIDToStr(moduleId));
    SetPageCount(recipe.pages);
}

void TTestPropertyFrame::Log(const QString& call) const
{
    m_log.append(ModuleIDToStr(ModuleId()) + QLatin1Char('.') + call);
}

void TTestPropertyFrame::ChangePage(int page)
{
    // The page is marked before NotifyModified, so a listener that asks IsPageModified at once
    // already gets true.
    m_modifiedPages.insert(page);
    SetModified(true);
    NotifyModified();
}

QString TTestPropertyFrame::GetPageCaption(int pageIndex) const
{
    return QStringLiteral("%1 %2").arg(Caption()).arg(pageIndex);
}

bool TTestPropertyFrame::IsPageModified(int pageIndex) const
{
    return m_modifiedPages.contains(pageIndex);
}

void TTestPropertyFrame::SetPatientID(int patientId)
{
    Log(QStringLiteral("SetPatientID(%1)").arg(patientId));
    TZVPatientPropertyFrame::SetPatientID(patientId);
}

void TTestPropertyFrame::SelectSubPage(int pageIndex)
{
    Log(QStringLiteral("SelectSubPage(%1)").arg(pageIndex));
    TZVPatientPropertyFrame::SelectSubPage(pageIndex);
}

bool TTestPropertyFrame::IsModified()
{
    return !m_modifiedPages.isEmpty();
}

void TTestPropertyFrame::LoadPage()
{
    Log(QStringLiteral("LoadPage"));
    m_modifiedPages.clear();
    SetModified(false);
}

void TTestPropertyFrame::RefreshPage()
{
    Log(QStringLiteral("RefreshPage"));
    // Only the mark of the page in front goes; with pages 0 and 1 changed and page 0 in front, the
    // frame stays modified because of page 1.
    m_modifiedPages.remove(PageIndex());
    SetModified(!m_modifiedPages.isEmpty());
}

bool TTestPropertyFrame::ValidatePage()
{
    Log(QStringLiteral("ValidatePage"));
    if (refuses)
        ShowPage(refusedPage);
    return !refuses;
}

void TTestPropertyFrame::SavePage()
{
    // The id is logged as it was before this save, so a registration shows as SavePage(0) even
    // when the frame gives out 501 below.
    Log(QStringLiteral("SavePage(%1)").arg(PatientID()));
    if (onSave)
        onSave();
    // An exception from onSave leaves before this point, so a throwing frame gives no id. The base
    // method is called directly to keep a SetPatientID entry out of the log.
    if (m_recipe.createsPatient && PatientID() == 0)
        TZVPatientPropertyFrame::SetPatientID(m_recipe.newPatientId);
}

void TTestPropertyFrame::CancelPage()
{
    Log(QStringLiteral("CancelPage"));
}

void TTestPropertyFrame::ActivatePage()
{
    Log(QStringLiteral("ActivatePage"));
    // Cleared first, so an activation without a start command does not keep the text of an earlier
    // one.
    startCommandAtActivation.reset();
    if (StartCommand())
        startCommandAtActivation = StartCommand()->ParamList().GetParam(QStringLiteral("ModuleID"));
    TZVPatientPropertyFrame::ActivatePage();
}

TCardTestModule::TCardTestModule(TModuleID moduleId, ::qor::ModuleContexts contexts, std::optional<TFrameRecipe> recipe,
                                 TCallLog& log, TZVBusDispatcher& bus)
    : TTestDataModule(nullptr, moduleId, contexts, bus), m_recipe(recipe), m_log(log), m_bus(bus)
{
}

void TCardTestModule::CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command)
{
    if (command.GetCommand() != TModuleCommand::mcPatAttributes)
        return;
    if (!m_recipe) {
        frame = new QWidget(owner);
        return;
    }
    m_frame = new TTestPropertyFrame(owner, ModuleID(), *m_recipe, m_log, m_bus);
    frame = m_frame;
}

PatientCardModules::PatientCardModules(TZVFrameData& frameData, TZVBusDispatcher& bus) : m_frameData(frameData), m_bus(bus)
{
    m_frameData.SetOnGetContainers([this] { return QList<IFramesetContainer*>{&myWork, &casebook}; });
    // Index 1 is the casebook in the list above.
    m_frameData.SetOnGetActiveContainerIndex([] { return 1; });
}

PatientCardModules::~PatientCardModules()
{
    // The first handler captures this object, so both are withdrawn before it goes; the frame data
    // therefore has to outlive it.
    m_frameData.SetOnGetContainers(nullptr);
    m_frameData.SetOnGetActiveContainerIndex(nullptr);
}

TCardTestModule& PatientCardModules::Add(TCardTestContainer& container, TModuleID moduleId, std::optional<TFrameRecipe> recipe,
                                         ::qor::ModuleContexts contexts)
{
    m_modules.push_back(std::make_unique<TCardTestModule>(moduleId, contexts, recipe, log, m_bus));
    AddOwn(container, *m_modules.back());
    return *m_modules.back();
}

void PatientCardModules::AddOwn(TCardTestContainer& container, TZVdaModule& module)
{
    module.SetParty(&container.party);
    container.modules.append(&module);
}

BusRecorder::BusRecorder(TZVBusDispatcher& bus)
{
    connect(&bus, &TZVBusDispatcher::WindowMessage, this, [this](uint message, quintptr wParam, qintptr lParam) {
        m_messages.append(BusText(message, TModuleID(wParam), int(lParam)));
    });
}

const QStringList& BusRecorder::Drain()
{
    // Recorded messages are kept after the call, so a second Drain answers the earlier ones again.
    QCoreApplication::sendPostedEvents();
    return m_messages;
}

QString BusText(uint message, TModuleID sender, int lParam)
{
    return QStringLiteral("%1:%2:%3").arg(message).arg(int(sender)).arg(lParam);
}

} // namespace qor::test
