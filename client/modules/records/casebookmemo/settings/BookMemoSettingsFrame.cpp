/*
 * Puts the casebook note's settings into two sub-pages of widgets and writes them back on OK. The
 * constructor builds the widgets and reads just the autocorrection flag; the rest is read at the
 * first activation. Edits by the user reach MarkModified through signals that filling from code
 * does not fire, and without that mark SavePage and CancelPage do nothing. The title page keeps
 * its edits in its widgets until SavePage. The font page changes the shared style set at once, so
 * OK copies that set into the settings and Cancel has to undo it.
 */
#include "BookMemoSettingsFrame.h"

#include "BookMemoFontPage.h"
#include "HelpService.h"
#include "RichViewStyle.h"

#include "BookMemoSettings.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace qor {

namespace {

// The module's settings of the signed-on user; Exception without a settings tree.
TZVBookMemoSettings ModuleSettings()
{
    // Looked up anew at each call, so load and save both work on the settings tree that is current
    // at that moment.
    TZVFrameData* frameData = FrameData();
    return TZVBookMemoSettings(frameData ? frameData->Settings() : nullptr);
}

QLineEdit* DigitsEdit(QWidget* parent, const char* name, const char* pattern)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    // The pattern has to match the whole text, but a beginning that could still match is let
    // through while typing. With "[0-9]{2,3}" a lone 2 can stand in the field, while a letter or a
    // fourth digit is refused. Text set from code is not held back.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(pattern)), edit));
    return edit;
}

template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

TZVBookMemoSettingsFrame::TZVBookMemoSettingsFrame(QWidget* owner, TZVBusDispatcher& bus) : TZVSettingsFrame(owner, bus)
{
    SetCaption(tr("Casebook note"));
    SetSubPageCount(2);
    BuildControls();
    // Read here and not in FillTitlePage, since SavePage stores this box for a modified page even
    // if the title page was not filled; an unread box would overwrite the stored flag with false.
    m_autoCorr->setChecked(ModuleSettings().DoAutoCorr());
}

void TZVBookMemoSettingsFrame::BuildControls()
{
    m_fontPage = Named(new TBookMemoFontPage(RichViewStyle(), this), "TabSheet2");
    m_fontPage->SetOnChanged([this] { MarkModified(); });
    SetHelpContext(m_fontPage, kFontHelpContext);
    m_titlePage = BuildTitlePage();
    m_titlePage->setObjectName(QStringLiteral("TabSheet4"));
    SetHelpContext(m_titlePage, kTitleHelpContext);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_fontPage);
    layout->addWidget(m_titlePage);
    // Both sub-pages sit in the same layout and share its space by visibility, so one has to be
    // hidden from the start.
    SelectSubPage(0);
}

QWidget* TZVBookMemoSettingsFrame::BuildTitlePage()
{
    auto* page = new QWidget(this);
    auto* titleBox = new QGroupBox(tr("Title"), page);
    // The array index is the stored title type, not the row on screen: rows 0, 1 and 2 hold types
    // 1, 2 and 0. FillTitlePage and the click handlers count on this numbering.
    m_titleButtons[1] = Named(new QRadioButton(tr("Use the template-name"), titleBox), "RadioButton1");
    m_titleButtons[2] = Named(new QRadioButton(tr("Default"), titleBox), "RadioButton2");
    m_titleButtons[0] = Named(new QRadioButton(tr("None"), titleBox), "RadioButton3");
    m_defaultCaption = Named(new QLineEdit(titleBox), "DefaultCaption");
    auto* titleLayout = new QGridLayout(titleBox);
    titleLayout->addWidget(m_titleButtons[1], 0, 0);
    titleLayout->addWidget(m_titleButtons[2], 1, 0);
    titleLayout->addWidget(m_defaultCaption, 1, 1);
    titleLayout->addWidget(m_titleButtons[0], 2, 0);

    // Radio buttons exclude each other among children of the same parent. The group boxes as
    // parents keep the title choice and the template choice independent.
    auto* templateBox = new QGroupBox(tr("Template dialogue"), page);
    m_showDialog = Named(new QRadioButton(tr("Show template dialogue"), templateBox), "rbtnRememberLastTemplate");
    m_lastDirectly = Named(new QRadioButton(tr("Use last template directly without dialogue"), templateBox),
                           "rbtnImidiateTemplateGrab");
    m_noTemplate = Named(new QRadioButton(tr("No template"), templateBox), "RadioButton6");
    auto* templateLayout = new QVBoxLayout(templateBox);
    for (QRadioButton* button : {m_showDialog, m_lastDirectly, m_noTemplate})
        templateLayout->addWidget(button);

    auto* keywordBox = new QGroupBox(tr("Keyword"), page);
    m_keyWordIndent = DigitsEdit(keywordBox, "edtKeyWordIndent", "[0-9]{1,2}");
    m_keyWordValueIndent = DigitsEdit(keywordBox, "edtKeyWordValueIndent", "[0-9]{2,3}");
    auto* keywordLayout = new QFormLayout(keywordBox);
    keywordLayout->addRow(tr("Indenting subkeywords:"), m_keyWordIndent);
    keywordLayout->addRow(tr("Keyword column-width:"), m_keyWordValueIndent);

    m_autoCorr = Named(new QCheckBox(tr("&Autocorrection"), page), "cbAutoCorr");
    auto* buttonBox = new QGroupBox(tr("Show input control button for"), page);
    m_buttonKeywords = Named(new QCheckBox(tr("Keywords"), buttonBox), "cbInputControlButtonKeywords");
    m_buttonValues = Named(new QCheckBox(tr("Values"), buttonBox), "cbInputControlButtonValues");
    auto* buttonLayout = new QHBoxLayout(buttonBox);
    buttonLayout->addWidget(m_buttonKeywords);
    buttonLayout->addWidget(m_buttonValues);

    auto* layout = new QVBoxLayout(page);
    for (QWidget* part : std::initializer_list<QWidget*>{titleBox, templateBox, keywordBox, m_autoCorr, buttonBox})
        layout->addWidget(part);
    layout->addStretch();

    // The signal clicked comes from a click and not from setChecked, so filling the page does not
    // mark it modified. The type is captured by value because the handler outlives the loop.
    for (int type = 0; type < 3; ++type)
        connect(m_titleButtons[type], &QRadioButton::clicked, this, [this, type] { ChooseTitleType(type); });
    for (QRadioButton* button : {m_showDialog, m_lastDirectly, m_noTemplate})
        connect(button, &QRadioButton::clicked, this, &TZVBookMemoSettingsFrame::MarkModified);
    // For the same reason textEdited is used here: it stays silent when FillTitlePage calls
    // setText, where textChanged would fire.
    for (QLineEdit* edit : {m_keyWordIndent, m_keyWordValueIndent, m_defaultCaption})
        connect(edit, &QLineEdit::textEdited, this, &TZVBookMemoSettingsFrame::MarkModified);
    for (QCheckBox* box : {m_autoCorr, m_buttonKeywords, m_buttonValues})
        connect(box, &QCheckBox::clicked, this, &TZVBookMemoSettingsFrame::MarkModified);
    return page;
}

QString TZVBookMemoSettingsFrame::GetPageCaption(int index) const
{
    switch (index) {
    case 0:
        return tr("Font");
    case 1:
        return tr("Title etc.");
    default:
        return QString();
    }
}

// An index other than 0 or 1 hides both sub-pages and leaves the help context as it was.
void TZVBookMemoSettingsFrame::SelectSubPage(int index)
{
    m_fontPage->setVisible(index == 0);
    m_titlePage->setVisible(index == 1);
    if (index == 0 || index == 1)
        SetHelpContext(this, index == 0 ? kFontHelpContext : kTitleHelpContext);
}

// Expects radio buttons that are still unchecked: the checked button of an exclusive set ignores
// setChecked(false), so a second run with other values could leave the old choice standing.
void TZVBookMemoSettingsFrame::FillTitlePage()
{
    const TZVBookMemoSettings settings = ModuleSettings();
    // Clamped because it indexes m_titleButtons below: a stored 7 becomes 2, a stored -1 becomes
    // 0.
    m_titleType = std::clamp(int(settings.TitleType()), 0, 2);
    m_defaultCaption->setText(settings.DefaultCaption());
    const int behaviour = settings.TemplateDialogBehaviour();
    // Odd values from 1 to 9 show the dialogue and those above 9 take the last template directly.
    // So 3 shows it, 11 skips it, and 0, 4 or a negative number ends at "No template".
    m_showDialog->setChecked(behaviour > 0 && behaviour % 2 == 1 && behaviour <= 9);
    m_lastDirectly->setChecked(behaviour > 9);
    m_noTemplate->setChecked(!m_showDialog->isChecked() && !m_lastDirectly->isChecked());
    m_keyWordIndent->setText(QString::number(settings.KeyWordIndent()));
    m_keyWordValueIndent->setText(QString::number(settings.KeyWordValueIndent()));
    m_buttonKeywords->setChecked(settings.ShowInputControlButtonKeywords());
    m_buttonValues->setChecked(settings.ShowInputControlButtonValues());
    m_titleButtons[m_titleType]->setChecked(true);
    m_defaultCaption->setEnabled(m_titleType == 2);
    // From here on the widgets hold real values: SavePage may store them, and a later activation
    // must not overwrite the user's edits.
    m_titlePageFilled = true;
}

void TZVBookMemoSettingsFrame::ChooseTitleType(int type)
{
    m_titleType = type;
    m_defaultCaption->setEnabled(type == 2);
    // The field is enabled first because a disabled widget cannot take the focus. While the
    // sub-page is not on screen the focus stays where it is.
    if (type == 2 && m_defaultCaption->isVisible())
        m_defaultCaption->setFocus();
    MarkModified();
}

void TZVBookMemoSettingsFrame::ActivatePage()
{
    m_fontPage->Fill();
    if (!m_titlePageFilled)
        FillTitlePage();
    TZVSettingsFrame::ActivatePage();
}

void TZVBookMemoSettingsFrame::SavePage()
{
    // Leaving here keeps mere defaults out of the settings tree when the user only looked at the
    // page.
    if (!IsModified())
        return;
    TZVBookMemoSettings settings = ModuleSettings();
    settings.SetDoAutoCorr(m_autoCorr->isChecked());
    // Both sub-pages are stored only once filled; until then the title page's widgets hold blanks
    // that would replace the stored values.
    if (m_fontPage->IsFilled())
        settings.SaveFontStyles(RichViewStyle().RVStyle());
    if (m_titlePageFilled) {
        settings.SetTitleType(DefaultTitleType(m_titleType));
        settings.SetDefaultCaption(m_defaultCaption->text());
        // The buttons exclude each other, so at most one term counts and "No template" is stored
        // as 0. The earlier number is not kept: a loaded 3 goes back as kShowDialog.
        settings.SetTemplateDialogBehaviour((m_showDialog->isChecked() ? TemplateBehaviour::kShowDialog : 0) +
                                            (m_lastDirectly->isChecked() ? TemplateBehaviour::kLastTemplateDirectly : 0));
        // An emptied field gives 0, as toInt does for text without a number.
        settings.SetKeyWordIndent(m_keyWordIndent->text().trimmed().toInt());
        settings.SetKeyWordValueIndent(m_keyWordValueIndent->text().trimmed().toInt());
        settings.SetShowInputControlButtonKeywords(m_buttonKeywords->isChecked());
        settings.SetShowInputControlButtonValues(m_buttonValues->isChecked());
    }
    // Sent after all the writes, so a receiver that reads the settings finds the new values.
    PostModuleNotify(-7);
    PostStyleChanged();
}

// The font sub-page edits the shared styles live; nothing else is stored before OK.
void TZVBookMemoSettingsFrame::CancelPage()
{
    // Fill makes the copy that Undo puts back, so an unfilled font page has nothing to restore.
    // Title page edits live in widgets alone and need no undo.
    if (IsModified() && m_fontPage->IsFilled())
        m_fontPage->Undo();
}

} // namespace qor
