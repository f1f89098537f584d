/*
 * Edits the user's default method and default acuity, which the edit frame's two default check
 * boxes fill in. Both inputs are bound to a load and a save function; ActivatePage runs the
 * loading and SavePage the saving.
 */
#include "Optometry_Settings.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "HelpService.h"
#include "OptometrySettings.h"
#include "Optometry_Data.h"
#include "ZVFrameData.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace qor {

TZVOptometrySettingsFrame::TZVOptometrySettingsFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus), m_cbDefaultMethod(Named(new QComboBox(this), QStringLiteral("cbDefaultMethod"))),
      m_txtDefaultValue(Named(new QLineEdit(this), QStringLiteral("txtDefaultValue")))
{
    SetCaption(tr("Optometry"));
    SetModuleId(TModuleID::miOptometry);
    SetHelpContext(this, kHelpContext);
    m_txtDefaultValue->setValidator(NewAcuityValidator(m_txtDefaultValue));
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Default method:"), m_cbDefaultMethod);
    layout->addRow(tr("Default value:"), m_txtDefaultValue);

    BindSetting(
        [this] {
            // The list has to be filled before findText can find anything. The method is stored by
            // name, so one renamed or removed from the term list leaves the box without a
            // selection.
            FillMethods();
            m_cbDefaultMethod->setCurrentIndex(m_cbDefaultMethod->findText(Settings().GetDefaultMethod()));
        },
        [this] { Settings().SetDefaultMethod(m_cbDefaultMethod->currentText()); })
        .ChangedBy(m_cbDefaultMethod, &QComboBox::currentIndexChanged);
    // setText doesn't emit textEdited, so loading the value doesn't count as a change; typing
    // does.
    BindSetting([this] { m_txtDefaultValue->setText(Settings().GetDefaultValue()); },
                [this] { Settings().SetDefaultValue(m_txtDefaultValue->text()); })
        .ChangedBy(m_txtDefaultValue, &QLineEdit::textEdited);
}

TZVOptometrySettings TZVOptometrySettingsFrame::Settings() const
{
    return TZVOptometrySettings(OptometrySettingsRoot(*SessionFrameData().Settings()));
}

void TZVOptometrySettingsFrame::FillMethods()
{
    // Clearing first keeps a second load from doubling the items. If the data module is absent or
    // of another class, the list stays empty.
    m_cbDefaultMethod->clear();
    const TZVOptometryData* module = qobject_cast<TZVOptometryData*>(DataModule());
    if (!module)
        return;
    const std::unique_ptr<DataSet> terms = module->GetMethodTerms();
    for (terms->First(); !terms->Eof(); terms->Next())
        m_cbDefaultMethod->addItem(terms->FieldByName(QStringLiteral("TermName")).AsString(),
                                   terms->FieldByName(QStringLiteral("TermID")).AsInteger());
}

void TZVOptometrySettingsFrame::ActivatePage()
{
    // A page already loaded is left alone, so coming back to it doesn't overwrite edits not yet
    // saved.
    if (IsLoaded())
        return;
    LoadBoundSettings();
    TZVSettingsFrame::ActivatePage();
}

void TZVOptometrySettingsFrame::SavePage()
{
    if (IsModified())
        SaveBoundSettings();
}

} // namespace qor
