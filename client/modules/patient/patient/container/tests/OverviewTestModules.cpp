/*
 * Test doubles for the patient card: a module that answers the preview and print commands, and a
 * catcher for mail links. CreateFrame picks the helper by the command's kind, ignores other kinds,
 * and each helper first notes its call in the log list the caller owns.
 */
#include "OverviewTestModules.h"

#include "OpenModuleCommand.h"
#include "PatientCardPrintPanel.h"
#include "PatientCardView.h"
#include "ZVReportManager.h"

#include <QDesktopServices>

#include <gtest/gtest.h>

namespace qor::test {

TTestPrintPart::TTestPrintPart(QObject* owner) : QObject(owner)
{
    data.AddFieldDef({QStringLiteral("Line"), FieldType::String, 40});
}

TOverviewTestModule::TOverviewTestModule(TModuleID moduleId, const QString& caption, ::qor::ModuleContexts contexts,
                                         QStringList& log, TZVBusDispatcher& bus)
    : TTestDataModule(nullptr, moduleId, contexts, bus), m_log(log)
{
    SetCaption(caption);
}

void TOverviewTestModule::CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command)
{
    EXPECT_EQ(command.GetModuleID(), ModuleIDToInt(ModuleID()));
    if (command.GetCommand() == TModuleCommand::mcPatientPreView)
        WritePreview(frame);
    else if (command.GetCommand() == TModuleCommand::mcPatAttribPrint)
        AddPrintPart(owner, frame);
}

void TOverviewTestModule::WritePreview(QWidget* frame)
{
    m_log.append(Caption() + QStringLiteral(".Preview"));
    auto* view = qobject_cast<TPatientCardView*>(frame);
    // ASSERT_NE returns from this void function, so a null or foreign frame fails the test instead
    // of being dereferenced.
    ASSERT_NE(view, nullptr) << "the preview writes into the card view";
    view->Writer().AddParagraph(Caption(), PatientCardStyles::kNormalText, PatientCardStyles::kNormalPara);
}

void TOverviewTestModule::AddPrintPart(QWidget* owner, QWidget* frame)
{
    m_log.append(Caption() + QStringLiteral(".Print"));
    auto* panel = qobject_cast<TPatientCardPrintPanel*>(frame);
    ASSERT_NE(panel, nullptr) << "the print hands the panel in";
    printPanelWasOwner = owner == panel && panel->isHidden();
    printReportName = panel->ReportManager().ReportName;
    // The panel is the parent and frees the part; the QPointer then turns null by itself.
    printPart = new TTestPrintPart(panel);
    panel->ReportManager().AddXDataset(printPart->data, Caption());
    // Runs last, so a callback that throws leaves the dataset already added.
    if (onPrint)
        onPrint();
}

TMailCatcher::TMailCatcher()
{
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "Open");
}

TMailCatcher::~TMailCatcher()
{
    // The handler table is process-wide and must not keep pointing at a destroyed object.
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

} // namespace qor::test
