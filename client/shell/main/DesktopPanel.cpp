#include "DesktopPanel.h"

#include "RegItem.h"
#include "SettingsPaths.h"
#include "ToolbarArea.h"
#include "ZVShortCutList.h"

#include <QAction>
#include <QHBoxLayout>
#include <QToolButton>

namespace qor {

const QString TDesktopPanel::kStandardDesktop = QStringLiteral("Standard");

namespace {

// Decides in BuildToolbars whether an entry becomes an empty host widget or a button.
const QString kHostPrefix = QStringLiteral("comp_");

struct ToolbarLayout {
    const char* name;
    int tag;
    const char* buttons;
};

const ToolbarLayout kStandardToolbars[] = {
    {"tbMain", TToolbarArea::kAlwaysTag, "act03GetPatient;act03ClosePatient;act03Refresh;act02Print;act00Help"},
    {"tbMyWork", TToolbarArea::kMyWorkTag, "act01Macro;act03MakeRunList;comp_act3AMediaPLayer"},
    {"tbCasebook", TToolbarArea::kCasebookTag,
     "comp_act13SelectCareSupply;act03NoSplit;act03SplitH;act03SplitV;act03SendCaseBook;comp_act36MediaPLayer"},
};

// A missing item gives an empty text, so callers treat an absent "name" or "Active" like an empty
// one.
QString Text(const TRegItem& parent, const QString& path)
{
    const TRegItem* item = parent.Find(path);
    return item ? item->GetValueText() : QString();
}

void AddValue(TRegItem& parent, const QString& name, TRegDataType type, const QVariant& value)
{
    parent.Add(std::make_unique<TRegItem>(name, type, value));
}

void AddToolbarItem(TRegItem& desktop, const QString& name, int tag, const QStringList& buttons)
{
    TRegItem* toolbar = desktop.Add(std::make_unique<TRegItem>(QStringLiteral("Toolbar[]")));
    AddValue(*toolbar, QStringLiteral("name"), TRegDataType::dtString, name);
    AddValue(*toolbar, QStringLiteral("tag"), TRegDataType::dtInteger, tag);
    AddValue(*toolbar, QStringLiteral("buttons"), TRegDataType::dtString, buttons.join(u';'));
}

std::unique_ptr<TRegItem> StandardDesktop()
{
    auto desktop = std::make_unique<TRegItem>(QStringLiteral("Desktop[]"));
    AddValue(*desktop, QStringLiteral("name"), TRegDataType::dtString, TDesktopPanel::kStandardDesktop);
    for (const ToolbarLayout& layout : kStandardToolbars)
        AddToolbarItem(*desktop, QString::fromLatin1(layout.name), layout.tag, QString::fromLatin1(layout.buttons).split(u';'));
    return desktop;
}

// The bracket is part of the compared prefix: "Toolbar[0]" and "toolbar[2]" pass for "Toolbar",
// while "Toolbar" and "ToolbarX[0]" do not.
bool IsIndexed(const TRegItem& item, const QString& baseName)
{
    return item.Name().startsWith(baseName + u'[', Qt::CaseInsensitive) && GetItemNameIndex(item.Name()) >= 0;
}

// The pointers lead into the parent's own children, in its order, and hold only as long as those
// items stay in the tree.
QList<const TRegItem*> Children(const TRegItem& parent, const QString& baseName)
{
    QList<const TRegItem*> children;
    for (int index = 0; index < parent.Count(); ++index) {
        if (IsIndexed(*parent.GetChild(index), baseName))
            children.append(parent.GetChild(index));
    }
    return children;
}

void ReplaceToolbarItems(TRegItem& desktop, const QList<TToolbarLayout>& toolbars)
{
    // Children collects the items before the first one is deleted, so removals cannot shift the
    // positions it walks. Deleting inside a loop over positions would skip the neighbour of each
    // removed item.
    for (const TRegItem* layout : Children(desktop, QStringLiteral("Toolbar")))
        desktop.DeletePath(layout->Name());
    for (const TToolbarLayout& toolbar : toolbars)
        AddToolbarItem(desktop, toolbar.Name, toolbar.Tag, toolbar.Entries);
}

// Looks for a main action whose object name equals the entry exactly, case included, and lets the
// button take its text, icon and trigger from it.
QToolButton* NewButton(const QString& actionName, const TZVShortCutList& mainActions)
{
    auto* button = new QToolButton;
    button->setObjectName(kToolButtonPrefix + actionName);
    for (int index = 0; index < mainActions.Count(); ++index) {
        QAction* action = mainActions.GetItem(index).Action();
        if (action && action->objectName() == actionName) {
            button->setDefaultAction(action);
            return button;
        }
    }
    // Hidden explicitly, because a child widget that was merely never shown would appear together
    // with its tool bar.
    button->hide();
    return button;
}

// The name keeps its "comp_" prefix, and the layout without margins lets a control placed in it
// fill the whole host.
QWidget* NewHost(const QString& name)
{
    auto* host = new QWidget;
    host->setObjectName(name);
    auto* row = new QHBoxLayout(host);
    row->setContentsMargins(0, 0, 0, 0);
    return host;
}

} // namespace

TDesktopPanel::TDesktopPanel(TRegItem* settingsRoot) : m_settingsRoot(settingsRoot), m_standard(StandardDesktop()) {}

// Defined here because the header only declares TRegItem, and the unique_ptr needs the complete
// type to delete it.
TDesktopPanel::~TDesktopPanel() = default;

// Null without a root or while the path does not exist; reading does not create it.
TRegItem* TDesktopPanel::Settings() const
{
    return m_settingsRoot ? m_settingsRoot->Find(FramesetSettingsPath() + QStringLiteral("\\Settings")) : nullptr;
}

QStringList TDesktopPanel::DesktopNames() const
{
    QStringList names;
    if (const TRegItem* settings = Settings()) {
        for (const TRegItem* desktop : Children(*settings, QStringLiteral("Desktop")))
            names.append(Text(*desktop, QStringLiteral("name")));
    }
    // Desktops without a name cannot be chosen and are left out. The result is never empty, which
    // ActiveDesktop relies on when it takes the first name.
    names.removeAll(QString());
    return names.isEmpty() ? QStringList{kStandardDesktop} : names;
}

QString TDesktopPanel::ActiveDesktop() const
{
    const QStringList names = DesktopNames();
    const TRegItem* settings = Settings();
    const QString active = settings ? Text(*settings, QStringLiteral("Active")) : QString();
    // A stored name that no longer fits falls back on the first desktop: with "A" and "B" stored
    // and "C" as active, the answer is "A".
    return names.contains(active) ? active : names.first();
}

// Returns the first stored desktop of exactly this name. The result can also be m_standard, so a
// method that changes it must compare with that pointer first.
TRegItem* TDesktopPanel::FindDesktop(const QString& name) const
{
    if (const TRegItem* settings = Settings()) {
        for (const TRegItem* desktop : Children(*settings, QStringLiteral("Desktop"))) {
            if (Text(*desktop, QStringLiteral("name")) == name)
                return const_cast<TRegItem*>(desktop);
        }
    }
    return DesktopNames() == QStringList{kStandardDesktop} && name == kStandardDesktop ? m_standard.get() : nullptr;
}

void TDesktopPanel::BuildToolbars(TToolbarArea& host, const TZVShortCutList& mainActions)
{
    // At this point the old tool bars still exist and m_builtDesktop still names their desktop, so
    // a handler that calls StoreLayout saves them to the right place, even when the active name
    // has already changed.
    if (m_onBeforeRebuild)
        m_onBeforeRebuild();
    host.RemoveToolbars();
    // Remembered apart from the active name, because SetActiveDesktop can change that without a
    // rebuild.
    m_builtDesktop = ActiveDesktop();
    for (const TToolbarLayout& layout : ToolbarsOf(m_builtDesktop)) {
        TAreaToolbar* toolbar = host.AddToolbar(layout.Name, layout.Tag);
        for (const QString& actionName : layout.Entries) {
            if (actionName.startsWith(kHostPrefix))
                toolbar->AddHost(*NewHost(actionName));
            else if (!actionName.isEmpty())
                toolbar->AddButton(*NewButton(actionName, mainActions));
        }
    }
}

void TDesktopPanel::ApplyShortCuts(TZVShortCutList& list) const
{
    const TRegItem* shortCuts = FindDesktop(ActiveDesktop())->Find(QStringLiteral("ShortCuts"));
    for (int index = 0; shortCuts && index < shortCuts->Count(); ++index) {
        const TRegItem& entry = *shortCuts->GetChild(index);
        // Entries for actions the list does not have are skipped. The key text is read in the
        // portable form, the same one the settings page writes.
        if (TZVShortCutItem* item = list.Find(entry.Name()))
            item->SetShortCut(QKeySequence(entry.GetValueText(), QKeySequence::PortableText));
    }
}

bool TDesktopPanel::ActivateDesktop(const QString& name, TToolbarArea& host, const TZVShortCutList& mainActions)
{
    // The name has to be stored before the build, because BuildToolbars asks ActiveDesktop what to
    // build.
    if (!SetActiveDesktop(name))
        return false;
    BuildToolbars(host, mainActions);
    return true;
}

bool TDesktopPanel::SetActiveDesktop(const QString& name)
{
    if (!DesktopNames().contains(name))
        return false;
    bool create = true;
    SettingsForWriting().FindOrAdd(QStringLiteral("Active"), create)->SetValue(name);
    return true;
}

// Creates the settings path if needed and requires a settings root. Callers come here only after
// their checks, so a refused call leaves no new items behind.
TRegItem& TDesktopPanel::SettingsForWriting()
{
    bool create = true;
    TRegItem* settings = m_settingsRoot->FindOrAdd(FramesetSettingsPath() + QStringLiteral("\\Settings"), create);
    settings->SetDataType(TRegDataType::dtKey);
    return *settings;
}

bool TDesktopPanel::AddDesktop(const QString& name)
{
    // The trimmed text serves only the test for emptiness; the name is stored as given, and names
    // differing in case count as different.
    if (name.trimmed().isEmpty() || DesktopNames().contains(name))
        return false;
    std::unique_ptr<TRegItem> copy = FindDesktop(ActiveDesktop())->Clone();
    // The clone still carries the item name and the desktop name of its source. Both are replaced,
    // as FindDesktop would otherwise meet the source's name twice and return the first.
    copy->SetName(QStringLiteral("Desktop[]"));
    copy->SetChanged(true);
    bool create = true;
    copy->FindOrAdd(QStringLiteral("name"), create)->SetValue(name);
    const bool standardOnly = FindDesktop(kStandardDesktop) == m_standard.get();
    TRegItem& settings = SettingsForWriting();
    if (standardOnly)
        settings.Add(StandardDesktop());
    settings.Add(std::move(copy));
    return true;
}

bool TDesktopPanel::DeleteDesktop(const QString& name)
{
    TRegItem* desktop = FindDesktop(name);
    if (!desktop || desktop == m_standard.get() || DesktopNames().size() < 2)
        return false;
    // Settings is not null here, since the desktop was found below it. The path is the item's
    // name, not the desktop's.
    return Settings()->DeletePath(desktop->Name());
}

QList<TToolbarLayout> TDesktopPanel::ToolbarsOf(const QString& name) const
{
    QList<TToolbarLayout> toolbars;
    const TRegItem* desktop = FindDesktop(name);
    for (const TRegItem* layout : desktop ? Children(*desktop, QStringLiteral("Toolbar")) : QList<const TRegItem*>()) {
        const TRegItem* tag = layout->Find(QStringLiteral("tag"));
        const TRegItem* buttons = layout->Find(QStringLiteral("buttons"));
        // A tool bar without a "tag" gets 0 and one without "buttons" gets no entries, so an
        // incomplete item is still listed.
        toolbars.append({Text(*layout, QStringLiteral("name")), tag ? tag->Value().toInt() : 0,
                         buttons ? buttons->ReadArray() : QStringList()});
    }
    return toolbars;
}

bool TDesktopPanel::SetToolbars(const QString& name, const QList<TToolbarLayout>& toolbars)
{
    TRegItem* desktop = FindDesktop(name);
    if (!desktop)
        return false;
    // The change goes to a newly stored standard desktop, and the pointer moves on to it.
    if (desktop == m_standard.get())
        desktop = SettingsForWriting().Add(StandardDesktop());
    ReplaceToolbarItems(*desktop, toolbars);
    return true;
}

QMap<QString, QString> TDesktopPanel::ShortCutsOf(const QString& name) const
{
    QMap<QString, QString> keys;
    const TRegItem* desktop = FindDesktop(name);
    const TRegItem* shortCuts = desktop ? desktop->Find(QStringLiteral("ShortCuts")) : nullptr;
    for (int index = 0; shortCuts && index < shortCuts->Count(); ++index)
        keys.insert(shortCuts->GetChild(index)->Name(), shortCuts->GetChild(index)->GetValueText());
    return keys;
}

// The standard stand-in is stored first, as when its layout is.
bool TDesktopPanel::SetShortCuts(const QString& name, const QMap<QString, QString>& keys)
{
    TRegItem* desktop = FindDesktop(name);
    if (!desktop)
        return false;
    if (desktop == m_standard.get())
        desktop = SettingsForWriting().Add(StandardDesktop());
    // The old set is removed as a whole, so actions missing from the new map lose their short cuts
    // too.
    desktop->DeletePath(QStringLiteral("ShortCuts"));
    bool create = true;
    TRegItem* shortCuts = desktop->FindOrAdd(QStringLiteral("ShortCuts"), create);
    shortCuts->SetDataType(TRegDataType::dtKey);
    for (auto key = keys.begin(); key != keys.end(); ++key) {
        if (!key.value().isEmpty())
            shortCuts->FindOrAdd(key.key(), create)->SetValue(key.value());
    }
    desktop->SetChanged(true);
    return true;
}

// The standard desktop is stored the first time its layout is.
TRegItem* TDesktopPanel::StoredBuiltDesktop()
{
    TRegItem* desktop = m_builtDesktop.isEmpty() ? nullptr : FindDesktop(m_builtDesktop);
    if (desktop != m_standard.get())
        return desktop;
    return SettingsForWriting().Add(StandardDesktop());
}

void TDesktopPanel::StoreLayout(const TToolbarArea& host)
{
    TRegItem* desktop = StoredBuiltDesktop();
    if (!desktop)
        return;
    // Reverses BuildToolbars: the object name, Tag and entries of each tool bar become the layout
    // that ToolbarsOf reads again.
    QList<TToolbarLayout> toolbars;
    for (const TAreaToolbar* toolbar : host.Toolbars())
        toolbars.append({toolbar->objectName(), TToolbarArea::TagOf(*toolbar), toolbar->Entries()});
    ReplaceToolbarItems(*desktop, toolbars);
}

} // namespace qor
