/*
 * Supplies test doubles for slide frames and the fixture that wires them together. The doubles
 * answer from public fields that a test sets beforehand and log what reaches them in other fields.
 * The fixture's constructor prepares settings, party and a visible window, and NewFrame then puts
 * a module and a frame on the same bus and binds them. The fixture owns the modules; the window
 * owns the frames.
 */
#include "FrameTestSupport.h"

#include "RegItem.h"
#include "ZVCustomSettings.h"

#include <QHBoxLayout>

namespace qor::test {

TTestModule::TTestModule(TModuleID moduleId, qor::ModuleContexts contexts, TZVBusDispatcher& bus)
    : TTestDataModule(nullptr, moduleId, contexts, bus)
{
    SetOnExecuteCommand([this](QObject* sender, const QString& text) { commands.append({sender, text}); });
}

TZVNavigatorItem* TTestModule::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context)
{
    return nullptr;
}

bool TTestContainer::ConfirmWorkingDate(TZVParty& party)
{
    ++questions;
    return confirms;
}

TTestFrame::TTestFrame(TZVBusDispatcher& bus, QWidget* owner, bool keepsPreviewState) : TZVSlideFrame(owner, bus)
{
    if (keepsPreviewState)
        KeepPreviewState();
}

void TTestFrame::LoadUserSettings(TRegItem& item)
{
    userItemLoaded = true;
    const TZVCustomSettings settings(&item);
    // A missing key reads as -1, which leaves loadedWidth empty, while a stored 0 still counts as
    // loaded. The full key here is "Lab_Width".
    const int stored = settings.ReadInteger(GetSettingsPrefix() + QStringLiteral("Width"), -1);
    if (stored >= 0)
        loadedWidth = stored;
}

void TTestFrame::SaveUserSettings(TRegItem& item)
{
    if (width) {
        TZVCustomSettings settings(&item);
        settings.WriteInteger(GetSettingsPrefix() + QStringLiteral("Width"), *width);
    }
}

void TTestFrame::LoadLocalSettings(TRegItem& item)
{
    localItemLoaded = true;
    TZVSlideFrame::LoadLocalSettings(item);
}

void TTestFrame::HandleEscape(bool& handled)
{
    ++escapes;
    handled = handlesEscape;
}

bool TTestFrame::CanCopy(bool& decided)
{
    decided = decidesClipboard;
    return decidesClipboard;
}

bool TTestFrame::CanPaste(bool& decided)
{
    decided = decidesClipboard;
    // decided can be true while the answer is false, namely when CanPasteRows refuses.
    return decidesClipboard && CanPasteRows();
}

QString TTestFrame::FillModuleMessage(ModuleDataExchange::TXMLQorModuleDataExchange& document)
{
    return requestIdent;
}

int TTestFrame::PasteDataRows(const ModuleDataExchange::TXMLQorDataRowTypeList& rows)
{
    if (!takesRows)
        return 0;
    for (int i = 0; i < rows.Count(); ++i)
        pastedRowIds.append(rows.Items(i).RowID());
    return rows.Count();
}

void TTestFrame::DoDataRowChanged(TModuleID senderModuleID, int dataRowID)
{
    received.append(QStringLiteral("changed %1 %2").arg(ModuleIDToStr(senderModuleID)).arg(dataRowID));
}

void TTestFrame::DoModuleNotify(int value)
{
    received.append(QStringLiteral("notify %1").arg(value));
}

FrameFixture::FrameFixture()
{
    m_frameData.SetSettings(std::make_unique<TRegItem>());
    m_party.SetFrameData(&m_frameData);
    // NewFrame adds its frames through this layout, so it has to be set before the first call.
    m_window.setLayout(new QHBoxLayout);
    m_window.resize(640, 480);
    m_window.show();
}

TTestFrame* FrameFixture::NewFrame(TModuleID moduleId, qor::ModuleContexts contexts, bool keepsPreviewState)
{
    m_modules.push_back(std::make_unique<TTestModule>(moduleId, contexts, m_bus));
    TTestModule& module = *m_modules.back();
    module.SetParty(&m_party);
    auto* frame = new TTestFrame(m_bus, &m_window, keepsPreviewState);
    // The new module is already counted here, so the first frame is named frmLab1.
    frame->setObjectName(QStringLiteral("frmLab%1").arg(m_modules.size()));
    m_window.layout()->addWidget(frame);
    frame->BindToModule(TModuleFrameBinding{&m_party, QStringLiteral("vsEdit:12:"), QStringLiteral("miLab;mcEdit;vsEdit:12:"),
                                            TModuleCommand::mcEdit, &module, moduleId});
    return frame;
}

TTestModule& FrameFixture::ModuleOf(const TTestFrame& frame)
{
    // The cast holds only for a frame bound to a TTestModule, as NewFrame does it; an unbound
    // frame has no module to refer to.
    return *static_cast<TTestModule*>(frame.DataModule());
}

} // namespace qor::test
