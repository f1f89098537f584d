/*
 * Puts the planner code view into the console's result pane, for active codes or, in the child
 * node, inactive ones. The console creates the view and hands it over through OnInitOCX; StartView
 * remembers it and opens it with the node's session. The menu commands then work through that
 * remembered view, which may be gone by the time they run, so they fetch it with View() each time.
 */
#include "TmCodeNodes.h"

#include "AdminImages.h"
#include "AdminViewControl.h"
#include "Error.h"
#include "NodeExchange.h"
#include "RegExport.h"
#include "RegImport.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace qor {

namespace {

// The planner code list of the views library.
constexpr auto kPlannerCodeViewClassId = "{5FA48AC0-290B-47F8-B0DE-D4DFCAEEDB9A}";

// All texts share one translation context, so the "Inactive" node finds its caption under the same
// class name as its parent.
QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVTmCodeRootItem", text);
}

QAction* AddCommand(QMenu& menu, const char* caption, const char* name)
{
    QAction* action = menu.addAction(Translated(caption));
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace

TZVTmCodeRootItem::TZVTmCodeRootItem(TScopeItems& collection, bool inactive) : TZVScopeItem(collection), m_inactive(inactive)
{
    SetText(inactive ? Translated("Inactive") : Translated("Planner codes"));
    const int image = inactive ? kImageInactiveRegister : kImageActiveRegister;
    SetImageIndex(image);
    SetOpenImageIndex(image);
    SetHasChildren(!inactive);
    ViewTypeObject = QString::fromLatin1(kPlannerCodeViewClassId);
    // Set before the early return below, because both kinds of node show the view.
    OnInitOCX = [this](IAdminViewControl& control) { StartView(control); };
    // An inactive node gets no menu, and its three action pointers stay null.
    if (inactive)
        return;
    m_menu = std::make_unique<QMenu>();
    m_menu->setObjectName(QStringLiteral("pmTmCode"));
    m_new = AddCommand(*m_menu, "New planner code", "miNew");
    m_export = AddCommand(*m_menu, "Export", "miExport");
    m_import = AddCommand(*m_menu, "Import", "miImport");
    // The menu is the context object, so the connections end with it, and the node that owns the
    // menu outlives them.
    QObject::connect(m_new, &QAction::triggered, m_menu.get(), [this] { NewCode(); });
    QObject::connect(m_export, &QAction::triggered, m_menu.get(), [this] { Export(); });
    QObject::connect(m_import, &QAction::triggered, m_menu.get(), [this] { Import(); });
    ContextMenu = m_menu.get();
}

TZVTmCodeRootItem::~TZVTmCodeRootItem() = default;

void TZVTmCodeRootItem::Populate()
{
    // The child is of the same class, so without this test each "Inactive" node would get another
    // one below it.
    if (!m_inactive)
        ScopeItems().Add<TZVTmCodeIncativeItem>();
}

IAdminViewCommands* TZVTmCodeRootItem::View() const
{
    // m_view is a plain pointer that nobody resets. The QPointer beside it turns null when the
    // widget is destroyed, so it decides whether m_view may still be used.
    return m_viewWidget ? m_view : nullptr;
}

void TZVTmCodeRootItem::StartView(IAdminViewControl& control)
{
    try {
        // The control arrives through the console's general interface; the cast finds out whether
        // it also takes the commands needed here, and gives null if not.
        auto* view = dynamic_cast<IAdminViewCommands*>(&control);
        if (view == nullptr)
            throw Exception(QStringLiteral("The view is not the one of %1").arg(Text()));
        m_view = view;
        m_viewWidget = control.Widget();
        view->SetAxBorderStyle(0);
        // The single list element tells the view which codes to show: true for the inactive ones.
        view->InitForm(GetSessionTicket(), GetServerName(), QVariantList{m_inactive});
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        // Passed on after being shown, so the caller also learns that the view did not start.
        throw;
    }
}

void TZVTmCodeRootItem::NewCode()
{
    try {
        IAdminViewCommands* view = View();
        if (view == nullptr)
            throw Exception(QStringLiteral("The view of %1 is not open").arg(Text()));
        // The view runs the command by name and reports failure as false, which is turned into an
        // exception here so that both kinds of failure are shown the same way.
        if (!view->Invoke(QStringLiteral("NewCode")))
            throw Exception(QStringLiteral("NewCode failed"));
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

void TZVTmCodeRootItem::Export()
{
    ExportFromNode(*this, [](TFormRegExport& form) { form.ExportPlannerCodes(); });
}

void TZVTmCodeRootItem::Import()
{
    try {
        ImportRegisterFile(GetSessionTicket(), GetServerName(), 0, imNormal, QString());
        // Unlike NewCode, importing does not need an open view; if there is none, the reload is
        // simply left out.
        if (IAdminViewCommands* view = View())
            view->DoRefresh();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

} // namespace qor
