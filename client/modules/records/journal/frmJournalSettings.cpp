/*
 * Builds the journal's settings page and ties its controls to the stored values. BindSettings
 * gives each value a load step, a save step and the signal that reports a change; the steps reach
 * the store through ModuleSettings. ActivatePage fills the module list before it loads the values,
 * because stored module ids appear as check marks on rows that must already exist. SavePage writes
 * only when the page was modified, and a new choice of modules is also announced with a module
 * notification.
 */
#include "frmJournalSettings.h"

#include "Captions.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "JourSettings.h"
#include "JournalFacade.h"
#include "Journal_Data.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kHelpContext = 109006;
// Upper end of the month control's range; the lower end, 0, stands for no limit.
constexpr int kMaxMonths = 1000;

// Builds a settings object for each call and does not keep one, so the steps of BindSettings work
// on the frame data present when they run.
TZVJourSettings ModuleSettings()
{
    TZVFrameData* frameData = FrameData();
    return TZVJourSettings(frameData ? frameData->Settings() : nullptr);
}

// An up-down control working on an edit of the page.
class TUpDown final : public QSpinBox {
public:
    // setLineEdit is protected in Qt's spin box, hence the subclass. The spin box takes the edit
    // over as its child, which is why the page's layout receives only the spin box.
    TUpDown(QLineEdit* edit, QWidget* parent) : QSpinBox(parent) { setLineEdit(edit); }
};

// Lets only the digits and Backspace through; beeps at anything else typed.
class TDigitKeys final : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning false lets the event go on to the watched object, returning true ends it here.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Keys without text, such as the arrows, and control characters, such as the one from
        // Ctrl+V, pass along with Backspace. Of printable text a single digit from 0 to 9 passes:
        // "7" goes through, "a" and "-" do not.
        if (key->key() == Qt::Key_Backspace || text.isEmpty() || !text[0].isPrint() ||
            (text.size() == 1 && text[0] >= u'0' && text[0] <= u'9'))
            return false;
        QApplication::beep();
        return true;
    }
};

QCheckBox* NewCheckBox(QWidget* owner, const QString& name, const QString& caption)
{
    auto* box = new QCheckBox(caption, owner);
    box->setObjectName(name);
    return box;
}

QRadioButton* NewRadio(QWidget* owner, const QString& name, const QString& caption)
{
    auto* button = new QRadioButton(caption, owner);
    button->setObjectName(name);
    return button;
}

} // namespace

TZVJournalSettingsFrame::TZVJournalSettingsFrame(QWidget* owner, TZVBusDispatcher& bus) : TZVSettingsFrame(owner, bus)
{
    SetCaption(tr("Chronological records"));
    SetHelpContext(this, kHelpContext);
    m_cbDeleted = NewCheckBox(this, QStringLiteral("cbDeleted"), tr("Show deleted records"));
    m_cbSelectedCasebook = NewCheckBox(this, QStringLiteral("cbSelectedCasebook"), tr("Show records in current casebook only"));
    m_editMonth = new QLineEdit(QStringLiteral("0"), this);
    m_editMonth->setObjectName(QStringLiteral("EditMonth"));
    // The filter is a child of the edit and is deleted with it.
    m_editMonth->installEventFilter(new TDigitKeys(m_editMonth));
    m_upDown = new TUpDown(m_editMonth, this);
    m_upDown->setObjectName(QStringLiteral("UpDown1"));
    m_upDown->setRange(0, kMaxMonths);
    // 1000 has to read "1000" and not "1,000", because the save step parses the text with toInt,
    // which takes no group separators.
    m_upDown->setGroupSeparatorShown(false);
    // Radio buttons with the same parent exclude one another. Without the two groups all four
    // would form one set, and choosing a view would clear the sort order.
    auto* sortGroup = new QButtonGroup(this);
    m_rdoDescending = NewRadio(this, QStringLiteral("rdoDescending"), tr("Date descending"));
    m_rdoAscending = NewRadio(this, QStringLiteral("rdoAscending"), tr("Date ascending"));
    sortGroup->addButton(m_rdoDescending);
    sortGroup->addButton(m_rdoAscending);
    m_rdoDescending->setChecked(true);
    auto* viewGroup = new QButtonGroup(this);
    m_rbDate = NewRadio(this, QStringLiteral("rbDate"), tr("Date"));
    m_rbTime = NewRadio(this, QStringLiteral("rbTime"), tr("Time"));
    viewGroup->addButton(m_rbDate);
    viewGroup->addButton(m_rbTime);
    m_rbDate->setChecked(true);
    m_cbShowAge = NewCheckBox(this, QStringLiteral("cbShowAge"), tr("Show age"));
    m_clbModule = new QListWidget(this);
    m_clbModule->setObjectName(QStringLiteral("clbModule"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Selection:"), this), 0, 0, 1, 3);
    layout->addWidget(m_cbDeleted, 1, 0, 1, 3);
    layout->addWidget(m_cbSelectedCasebook, 2, 0, 1, 3);
    layout->addWidget(new QLabel(tr("Show"), this), 3, 0);
    layout->addWidget(m_upDown, 3, 1);
    layout->addWidget(new QLabel(tr("months back (0 shows everything)"), this), 3, 2);
    layout->addWidget(new QLabel(tr("Sort order:"), this), 4, 0, 1, 3);
    layout->addWidget(m_rdoDescending, 5, 0, 1, 3);
    layout->addWidget(m_rdoAscending, 6, 0, 1, 3);
    layout->addWidget(new QLabel(tr("View:"), this), 7, 0, 1, 3);
    layout->addWidget(m_rbDate, 8, 0, 1, 3);
    layout->addWidget(m_rbTime, 9, 0, 1, 3);
    layout->addWidget(m_cbShowAge, 10, 0, 1, 3);
    layout->addWidget(new QLabel(tr("Hide content:"), this), 11, 0, 1, 3);
    layout->addWidget(m_clbModule, 12, 0, 1, 3);
    layout->setRowStretch(12, 1);
    // Comes last, because ChangedBy is given the controls themselves and they must have been
    // created.
    BindSettings();
}

// Pairs each load step with its save step. The steps run later, when the page is loaded or saved,
// and capture only this, so they read the controls as they are then.
void TZVJournalSettingsFrame::BindSettings()
{
    BindSetting([this] { m_cbDeleted->setChecked(ModuleSettings().GetShowDeleted()); },
                [this] { ModuleSettings().SetShowDeleted(m_cbDeleted->isChecked()); })
        .ChangedBy(m_cbDeleted, &QCheckBox::toggled);
    BindSetting([this] { m_cbSelectedCasebook->setChecked(ModuleSettings().GetShowSelectedCasebook()); },
                [this] { ModuleSettings().SetShowSelectedCasebook(m_cbSelectedCasebook->isChecked()); })
        .ChangedBy(m_cbSelectedCasebook, &QCheckBox::toggled);
    // A text that is not a number (pasted) leaves the stored value as it is.
    BindSetting([this] { m_editMonth->setText(QString::number(ModuleSettings().GetMonthFilter())); },
                [this] {
                    // An empty text fails to parse as well and keeps the stored number; a typed
                    // "0" is a number and is stored.
                    bool ok = false;
                    const int months = m_editMonth->text().trimmed().toInt(&ok);
                    if (ok)
                        ModuleSettings().SetMonthFilter(months);
                })
        .ChangedBy(m_editMonth, &QLineEdit::textChanged);
    // Listening to one button of the pair is enough: choosing "descending" unchecks "ascending",
    // which emits toggled too. The view pair below works the same way.
    BindSetting([this] { (ModuleSettings().GetDateAsc() ? m_rdoAscending : m_rdoDescending)->setChecked(true); },
                [this] { ModuleSettings().SetDateAsc(m_rdoAscending->isChecked()); })
        .ChangedBy(m_rdoAscending, &QRadioButton::toggled);
    // A stored 1 means the time view; any other number is shown as the date view, and saving
    // writes 1 or 0.
    BindSetting([this] { (ModuleSettings().GetCBView() == 1 ? m_rbTime : m_rbDate)->setChecked(true); },
                [this] { ModuleSettings().SetCBView(m_rbTime->isChecked() ? 1 : 0); })
        .ChangedBy(m_rbTime, &QRadioButton::toggled);
    BindSetting([this] { m_cbShowAge->setChecked(ModuleSettings().GetShowAge()); },
                [this] { ModuleSettings().SetShowAge(m_cbShowAge->isChecked()); })
        .ChangedBy(m_cbShowAge, &QCheckBox::toggled);
    BindSetting(
        [this] {
            // A check mark means that the module's content is hidden. Ids are compared as text, so
            // each row's number is converted in the same way as when it is saved.
            const QStringList hidden = ModuleSettings().GetCompressedModules();
            for (int row = 0; row < m_clbModule->count(); ++row) {
                QListWidgetItem* item = m_clbModule->item(row);
                item->setCheckState(hidden.contains(QString::number(item->data(Qt::UserRole).toInt())) ? Qt::Checked
                                                                                                       : Qt::Unchecked);
            }
        },
        [this] {
            // Ids are gathered in the order of the rows, which is by caption: with modules 12 and
            // 7 checked and 12 listed first, the text is "12,7".
            QStringList hidden;
            for (int row = 0; row < m_clbModule->count(); ++row) {
                if (m_clbModule->item(row)->checkState() == Qt::Checked)
                    hidden << QString::number(m_clbModule->item(row)->data(Qt::UserRole).toInt());
            }
            TZVJourSettings settings = ModuleSettings();
            // An unchanged list is neither written nor announced, so saving another setting does
            // not set off the notification.
            if (hidden.join(u',') == settings.GetCompressedView())
                return;
            settings.SetCompressedView(hidden.join(u','));
            // Sent after the new list is stored, so that a receiver rereading the settings finds
            // it there.
            PostModuleNotify(kJournalCompressedViewChanged);
        })
        .ChangedBy(m_clbModule, &QListWidget::itemChanged);
}

// Lists the modules that have a journal caption, all unchecked; the marks are set afterwards by
// the load step.
void TZVJournalSettingsFrame::FillModuleList()
{
    m_clbModule->clear();
    FacadeSession session;
    // A party with frame data supplies the journal session. Otherwise the frame's own facade is
    // used if it is in session, and with neither the list stays empty.
    if (Party() && Party()->FrameData())
        session = JournalSession(*Party());
    else if (TZVFrameData* frameData = FrameData(); frameData && frameData->InSession())
        session = frameData->Facade();
    else
        return;
    std::unique_ptr<DataSet> modules = FacadeProxy::Call(session, JournalFacade::GetModuleList, 0);
    for (modules->First(); !modules->Eof(); modules->Next()) {
        const int moduleId = modules->FieldByName(QStringLiteral("ModuleID")).AsInteger();
        // A module without a caption would give a row the user could not recognise, so it is
        // passed over.
        if (!HasJournalCaption(moduleId))
            continue;
        auto* item = new QListWidgetItem(JournalModuleCaption(moduleId), m_clbModule);
        item->setData(Qt::UserRole, moduleId);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws the check box only once an item has a check state; the flag alone does not show
        // it.
        item->setCheckState(Qt::Unchecked);
    }
    // Sorted once, after the last row is in. The module id moves with its item.
    m_clbModule->sortItems();
}

void TZVJournalSettingsFrame::ActivatePage()
{
    // Filling and loading are skipped for a page that is already loaded, so returning to it does
    // not overwrite choices not yet saved.
    if (!IsLoaded()) {
        FillModuleList();
        LoadBoundSettings();
    }
    TZVSettingsFrame::ActivatePage();
}

void TZVJournalSettingsFrame::SavePage()
{
    if (IsModified())
        SaveBoundSettings();
}

} // namespace qor
