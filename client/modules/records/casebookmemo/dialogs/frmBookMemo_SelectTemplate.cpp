/*
 * Lets the user pick one of a journal type's templates and remembers the pick by name in the
 * settings tree. The constructor builds the controls, loads the list and looks up the remembered
 * name, so TemplateName and TemplateID can be used without showing the dialog. Showing it carries
 * that choice over to the list, or falls back to the first row, and from then on each selection
 * change updates the choice. Only OK writes it to the settings.
 */
#include "frmBookMemo_SelectTemplate.h"

#include "CaseBookTemplates.h"
#include "DataSet.h"
#include "ZVCustomSettings.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace qor {

namespace {

const auto kSettingsPath = QStringLiteral("dbUser\\Module\\miBookMemo");
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

// Relies on FillList having put the id under Qt::UserRole.
int TemplateIdOf(const QListWidgetItem& item)
{
    return item.data(Qt::UserRole).toInt();
}

} // namespace

TemplateDialogDefault::TemplateDialogDefault(TRegItem* settingsRoot, int journalTypeId)
    : m_settingsRoot(settingsRoot), m_path(QStringLiteral("TemplateDialogDefault_%1").arg(journalTypeId))
{
}

QString TemplateDialogDefault::Read() const
{
    // The empty default means that nothing is remembered for this journal type.
    return TZVCustomSettings(m_settingsRoot, kSettingsPath).ReadString(m_path, QString());
}

void TemplateDialogDefault::Write(const QString& templateName) const
{
    TZVCustomSettings(m_settingsRoot, kSettingsPath).WriteString(m_path, templateName);
}

TfrmBookMemo_SelectTemplate::TfrmBookMemo_SelectTemplate(QWidget* owner, const FacadeSession& session, int journalTypeId,
                                                         TemplateDialogDefault lastChoice)
    : TZVStoredPosForm(owner, QStringLiteral("frmBookMemo_SelectTemplate")), m_lastChoice(std::move(lastChoice))
{
    setWindowTitle(tr("Choose template"));
    SetHelpContext(kHelpContext);
    setFixedSize(318, 283);
    // The order is fixed: FillList adds to the list that BuildControls creates, and Preselect
    // searches the items that FillList added.
    BuildControls();
    FillList(session, journalTypeId);
    Preselect();
}

void TfrmBookMemo_SelectTemplate::BuildControls()
{
    auto* label = new QLabel(tr("&Templates:"), this);
    label->setObjectName(QStringLiteral("lblSelectList"));
    label->setGeometry(8, 8, 300, 16);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("ListBox1"));
    m_list->setGeometry(8, 26, 302, 214);
    label->setBuddy(m_list);
    // Connected to the selection rather than to a mouse click, so arrow keys and the selection
    // made in showEvent update the choice as well.
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] { ListBox1Click(); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });

    m_btnOk = new QPushButton(tr("OK"), this);
    m_btnOk->setObjectName(QStringLiteral("btn_OK"));
    m_btnOk->setGeometry(75, 250, kButtonWidth, kButtonHeight);
    m_btnOk->setDefault(true);
    // Stays off until an item is chosen, so an empty list cannot be confirmed.
    m_btnOk->setEnabled(false);
    connect(m_btnOk, &QPushButton::clicked, this, [this] { btn_OKClick(); });

    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setGeometry(155, 250, kButtonWidth, kButtonHeight);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* help = new QPushButton(tr("Help"), this);
    help->setObjectName(QStringLiteral("btnHelp"));
    help->setGeometry(235, 250, kButtonWidth, kButtonHeight);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
}

void TfrmBookMemo_SelectTemplate::FillList(const FacadeSession& session, int journalTypeId)
{
    TCBMTemplate templates;
    templates.Load(session, journalTypeId);
    for (templates.Rows().First(); !templates.Rows().Eof(); templates.Rows().Next()) {
        // Naming the list as parent both appends the item and makes the list its owner.
        auto* item = new QListWidgetItem(templates.TemplateName(), m_list);
        item->setData(Qt::UserRole, templates.TemplateID());
    }
}

// Sets only the two members and leaves the list's selection to showEvent. If no name matches they
// stay empty and -1.
void TfrmBookMemo_SelectTemplate::Preselect()
{
    const QString remembered = m_lastChoice.Read();
    for (int row = 0; row < m_list->count(); ++row) {
        const QListWidgetItem& item = *m_list->item(row);
        // The comparison tells upper from lower case, so "standard visit" does not pick "Standard
        // visit". The first match wins.
        if (QString::localeAwareCompare(item.text(), remembered) == 0) {
            m_templateName = item.text();
            m_templateId = TemplateIdOf(item);
            return;
        }
    }
}

void TfrmBookMemo_SelectTemplate::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    QListWidgetItem* chosen = nullptr;
    // Looks for the id instead of the name. If it is still -1, the first row gets selected
    // instead, and ListBox1Click makes that row the choice through the selection signal.
    for (int row = 0; row < m_list->count() && !chosen; ++row) {
        if (TemplateIdOf(*m_list->item(row)) == m_templateId)
            chosen = m_list->item(row);
    }
    if (chosen)
        m_list->setCurrentItem(chosen);
    else if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    m_btnOk->setEnabled(m_list->currentItem() != nullptr);
    m_list->setFocus();
}

void TfrmBookMemo_SelectTemplate::ListBox1Click()
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    // A cleared selection keeps the previous choice.
    if (selected.isEmpty())
        return;
    m_templateName = selected.first()->text();
    m_templateId = TemplateIdOf(*selected.first());
    m_btnOk->setEnabled(true);
}

void TfrmBookMemo_SelectTemplate::ListBox1DblClick()
{
    // Takes the item over before the button's handler stores the name. Going through the button
    // means that a double click remembers the choice just as OK does, and does nothing while OK is
    // disabled.
    ListBox1Click();
    m_btnOk->click();
}

void TfrmBookMemo_SelectTemplate::btn_OKClick()
{
    m_lastChoice.Write(m_templateName);
    accept();
}

} // namespace qor
