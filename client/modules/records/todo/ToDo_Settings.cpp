/*
 * Connects the settings page's controls to the stored to-do settings and to the to-do module's
 * categories. The delete choices go through a bound pair of load and save functions and reach the
 * settings in SavePage, while the category commands write through the module at once and refill
 * the list. Both category commands also set a flag that the destructor turns into a notification.
 * The data module must be set before ActivatePage, because filling the list asks for it.
 */
#include "ToDo_Settings.h"

#include "ControlHelpers.h"
#include "DialogService.h"
#include "Error.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "HelpService.h"
#include "ToDoSettings.h"
#include "ToDo_Data.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qor {

TZVToDoSettingsFrame::TZVToDoSettingsFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus),
      m_chkAutoDelete(Named(new QCheckBox(tr("Delete when completed")), QStringLiteral("chkAutoDelete"))),
      m_rdoAlways(Named(new QRadioButton(tr("Always")), QStringLiteral("rdoAlways"))),
      m_rdoQuestion(Named(new QRadioButton(tr("Ask")), QStringLiteral("rdoQuestion"))),
      m_lstCategory(Named(new QListWidget, QStringLiteral("lstCategory"))),
      m_btnNew(Named(new QPushButton(tr("&New")), QStringLiteral("btnNew"))),
      m_btnDelete(Named(new QPushButton(tr("&Delete")), QStringLiteral("btnDelete")))
{
    SetModuleId(TModuleID::miToDo);
    SetCaption(tr("To do"));
    SetHelpContext(this, kHelpContext);
    // These are the page's defaults: loading touches a control only when its setting is stored, so
    // an absent setting leaves the state given here.
    m_chkAutoDelete->setChecked(true);
    m_rdoQuestion->setChecked(true);
    m_btnDelete->setEnabled(false);
    auto* deleting = new QGroupBox(tr("Delete"), this);
    auto* deleteLayout = new QVBoxLayout(deleting);
    for (QWidget* control : std::initializer_list<QWidget*>{m_chkAutoDelete, m_rdoAlways, m_rdoQuestion})
        deleteLayout->addWidget(control);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_btnNew);
    buttons->addWidget(m_btnDelete);
    buttons->addStretch();
    auto* categories = new QHBoxLayout;
    categories->addWidget(m_lstCategory);
    categories->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(deleting);
    layout->addWidget(new QLabel(tr("Categories:"), this));
    layout->addLayout(categories);

    // The binding listens to clicked, which setChecked does not emit, so loading stored values
    // does not count as a change by the user.
    BindSetting(
        [this] {
            const TZVToDoSettings settings = Settings();
            if (const std::optional<bool> autoDelete = settings.AutoDelete())
                m_chkAutoDelete->setChecked(*autoDelete);
            // The two buttons exclude each other: the one that holds is checked.
            if (const std::optional<bool> ask = settings.AutoQuest())
                (*ask ? m_rdoQuestion : m_rdoAlways)->setChecked(true);
            // Called directly because toggled is emitted only when the state really changes, which
            // a stored value equal to the default does not cause.
            UpdateChoices();
        },
        [this] {
            TZVToDoSettings settings = Settings();
            settings.SetAutoDelete(m_chkAutoDelete->isChecked());
            settings.SetAutoQuest(m_rdoQuestion->isChecked());
        })
        .ChangedBy(m_chkAutoDelete, &QCheckBox::clicked)
        .ChangedBy(m_rdoAlways, &QRadioButton::clicked)
        .ChangedBy(m_rdoQuestion, &QRadioButton::clicked);
    connect(m_chkAutoDelete, &QCheckBox::toggled, this, &TZVToDoSettingsFrame::UpdateChoices);
    connect(m_lstCategory, &QListWidget::currentRowChanged, this, [this](int row) { m_btnDelete->setEnabled(row >= 0); });
    connect(m_btnNew, &QPushButton::clicked, this, &TZVToDoSettingsFrame::NewCategory);
    connect(m_btnDelete, &QPushButton::clicked, this, &TZVToDoSettingsFrame::DeleteCategory);
}

TZVToDoSettingsFrame::~TZVToDoSettingsFrame()
{
    // One notification covers any number of category changes, and it is posted after a cancel too,
    // since those changes are already stored.
    if (m_categoriesChanged)
        PostModuleNotify(TZVToDoData::kCategoriesChanged);
}

TZVToDoData& TZVToDoSettingsFrame::Module() const
{
    return RequireDataModule<TZVToDoData>(*this);
}

TZVToDoSettings TZVToDoSettingsFrame::Settings() const
{
    return TZVToDoSettings(ToDoSettingsRoot(*SessionFrameData().Settings()));
}

void TZVToDoSettingsFrame::UpdateChoices()
{
    m_rdoAlways->setEnabled(m_chkAutoDelete->isChecked());
    m_rdoQuestion->setEnabled(m_chkAutoDelete->isChecked());
}

void TZVToDoSettingsFrame::FillCategories()
{
    m_lstCategory->clear();
    for (const TToDoCategoryEntry& entry : Module().CategoryEntries(false)) {
        auto* item = new QListWidgetItem(entry.name, m_lstCategory);
        // The id travels with the list entry, so deleting does not depend on the name, which may
        // be empty or occur twice.
        item->setData(Qt::UserRole, entry.id);
    }
    m_btnDelete->setEnabled(m_lstCategory->currentRow() >= 0);
}

void TZVToDoSettingsFrame::ActivatePage()
{
    // Once the page counts as loaded, coming back to it must not replace unsaved choices with the
    // stored ones.
    if (IsLoaded())
        return;
    FillCategories();
    LoadBoundSettings();
    TZVSettingsFrame::ActivatePage();
}

void TZVToDoSettingsFrame::SavePage()
{
    // An untouched page writes nothing, so defaults that are merely shown do not become stored
    // settings.
    if (IsModified())
        SaveBoundSettings();
}

void TZVToDoSettingsFrame::NewCategory()
{
    const std::optional<QString> name = Dialogs().AskText({tr("New category"), tr("Enter the new category"), QString()});
    // No value means the dialog was cancelled; an empty text is a value and is stored as a name.
    if (!name)
        return;
    TZVToDoData& module = Module();
    FacadeDataSet category = module.NewCategory();
    category->First();
    category->Edit();
    category->FieldByName(ToDoFacade::Fields::kCategoryName).SetAsString(*name);
    category->Post();
    module.SaveCategories(*category);
    m_categoriesChanged = true;
    FillCategories();
}

void TZVToDoSettingsFrame::DeleteCategory()
{
    const QListWidgetItem* selected = m_lstCategory->currentItem();
    if (!selected)
        return;
    Module().DeleteCategory(selected->data(Qt::UserRole).toInt());
    m_categoriesChanged = true;
    FillCategories();
}

} // namespace qor
