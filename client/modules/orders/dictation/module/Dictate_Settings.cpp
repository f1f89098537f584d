/*
 * Settings page for dictation: whether to remember the last used template, and which dictation
 * system to use. The page is filled on its first activation, and only clicks after that mark it as
 * modified. SavePage writes nothing unless the page is modified, and tells the user to restart if
 * a server is already in use.
 */
#include "Dictate_Settings.h"

#include "ControlHelpers.h"
#include "Dictate_Data.h"
#include "DictationClient.h"
#include "DictationSession.h"
#include "Error.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "RegItem.h"
#include "ZVFrameData.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// The spelling is part of the stored key; changing it would lose the users' saved choices.
const QString kRememberSetting = QStringLiteral("RemeberTemplateType");

// Throws instead of returning null, so callers can use the result directly.
TRegItem& Settings()
{
    TRegItem* settings = SessionFrameData().Settings();
    if (!settings)
        throw Exception(QStringLiteral("The session has no settings"));
    return *settings;
}

} // namespace

TZVDictateSettingsFrame::TZVDictateSettingsFrame(TZVDictateData& module, QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus), m_module(module),
      m_cboxRemeberTemplateType(
          Named(new QCheckBox(tr("Remember and suggest the last used template in each casebook type."), this),
                QStringLiteral("cboxRemeberTemplateType"))),
      m_radgrpDictServers(Named(new QGroupBox(tr("Dictation systems "), this), QStringLiteral("radgrpDictServers"))),
      m_servers(new QButtonGroup(this))
{
    SetCaption(tr("Dictation"));
    SetHelpContext(this, kHelpContext);
    auto* templates = new QGroupBox(tr("Templates"), this);
    (new QVBoxLayout(templates))->addWidget(m_cboxRemeberTemplateType);
    // Left empty here; LoadPage adds a radio button for each server name.
    new QVBoxLayout(m_radgrpDictServers);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(templates);
    layout->addWidget(m_radgrpDictServers);
    layout->addStretch();
    // Changes made while loading do not count.
    connect(m_servers, &QButtonGroup::idClicked, this, [this] {
        if (!m_loaded)
            return;
        SetModified(true);
        m_serverChanged = true;
    });
    connect(m_cboxRemeberTemplateType, &QCheckBox::clicked, this, [this] {
        if (m_loaded)
            SetModified(true);
    });
}

void TZVDictateSettingsFrame::ActivatePage()
{
    // Loading twice would add the server buttons a second time.
    if (!m_loaded)
        LoadPage();
    TZVSettingsFrame::ActivatePage();
}

void TZVDictateSettingsFrame::LoadPage()
{
    const TRegItem* stored = Settings().Find(QString::fromLatin1(kDictationServerNameSetting));
    const QString storedName = stored ? stored->GetValueText() : QString();
    // The entry for no hardware comes first, so button 0 exists even when the client reports no
    // servers.
    QStringList names{kNoHardware};
    m_module.Client().GetServerNames(names);
    int index = 0;
    for (const QString& name : std::as_const(names)) {
        auto* item = new QRadioButton(name, m_radgrpDictServers);
        m_servers->addButton(item, index++);
        m_radgrpDictServers->layout()->addWidget(item);
    }
    // The default when no name is stored or the stored server is no longer offered. The group is
    // exclusive, so a match below replaces it.
    m_servers->button(0)->setChecked(true);
    for (QAbstractButton* item : m_servers->buttons())
        if (item->text() == storedName)
            item->setChecked(true);
    // With only the no-hardware entry there is nothing to choose.
    m_radgrpDictServers->setVisible(names.size() > 1);
    m_cboxRemeberTemplateType->setChecked(m_module.ReadBoolSetting(kRememberSetting, false));
    m_loaded = true;
}

void TZVDictateSettingsFrame::SavePage()
{
    if (!IsModified())
        return;
    m_module.WriteBoolSetting(kRememberSetting, m_cboxRemeberTemplateType->isChecked());
    bool create = true;
    TRegItem* server = Settings().FindOrAdd(QString::fromLatin1(kDictationServerNameSetting), create);
    server->SetDataType(TRegDataType::dtString);
    server->SetValue(m_servers->checkedButton() ? m_servers->checkedButton()->text() : QString());
    // A server that is already running is not exchanged here; the new name is stored and the user
    // is told to restart. Changing only the template option gives no message.
    if (m_serverChanged && m_module.Client().GetServer())
        ShowMessageDlg(tr("The Dictation Server is already initiated. You need\r\nto restart Qor for a change/removal of the "
                          "Server."),
                       MsgDlgType::mtInformation, mbOK);
}

} // namespace qor
