#include "RegisterViewNodes.h"

#include "AdminImages.h"
#include "AdminViewControl.h"
#include "NodeExchange.h"
#include "RegExport.h"
#include "RegImport.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace qor {

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVRegisterViewItem", text);
}

constexpr TRegisterView kZipCodes{QT_TRANSLATE_NOOP("TZVRegisterViewItem", "Zip code register"),
                                  "{358582E9-9800-4529-81A4-272CEDFD3882}", &TFormRegExport::ExportZipCodes, false};
constexpr TRegisterView kAtcCodes{QT_TRANSLATE_NOOP("TZVRegisterViewItem", "ATC code register"),
                                  "{5FB331B9-4A52-42E0-B545-C2449A30BF96}", &TFormRegExport::ExportAtcCodes, true};

} // namespace

TZVRegisterViewItem::TZVRegisterViewItem(TScopeItems& collection, const TRegisterView& view)
    : TZVScopeItem(collection), m_view(view), m_menu(std::make_unique<QMenu>())
{
    SetText(Translated(view.caption));
    SetImageIndex(kImageActiveRegister);
    SetOpenImageIndex(kImageActiveRegister);
    ViewTypeObject = QString::fromLatin1(view.classId);
    OnInitOCX = [this](IAdminViewControl& control) { StartView(control); };
    m_export = new QAction(Translated("Export"), m_menu.get());
    m_export->setObjectName(QStringLiteral("miExport"));
    m_import = new QAction(Translated("Import"), m_menu.get());
    m_import->setObjectName(QStringLiteral("miImport"));
    m_menu->addActions(view.importFirst ? QList<QAction*>{m_import, m_export} : QList<QAction*>{m_export, m_import});
    QObject::connect(m_export, &QAction::triggered, m_menu.get(), [this] { Export(); });
    QObject::connect(m_import, &QAction::triggered, m_menu.get(), [this] { Import(); });
    ContextMenu = m_menu.get();
}

TZVRegisterViewItem::~TZVRegisterViewItem() = default;

void TZVRegisterViewItem::StartView(IAdminViewControl& control)
{
    m_control = &control;
    m_controlWidget = control.Widget();
    try {
        control.SetAxBorderStyle(0);
        control.InitForm(GetSessionTicket(), GetServerName());
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        throw;
    }
}

void TZVRegisterViewItem::Export()
{
    ExportFromNode(*this, [export_ = m_view.exportRegister](TFormRegExport& form) { (form.*export_)(); });
}

// The import shows its own failures; a view that fails to reload reaches the console.
void TZVRegisterViewItem::Import()
{
    ImportRegisterFile(GetSessionTicket(), GetServerName(), 0, imNormal, QString());
    if (m_controlWidget)
        m_control->DoRefresh();
}

TZVZipCodeRootItem::TZVZipCodeRootItem(TScopeItems& collection) : TZVRegisterViewItem(collection, kZipCodes) {}

TZVATCCodeRootItem::TZVATCCodeRootItem(TScopeItems& collection) : TZVRegisterViewItem(collection, kAtcCodes) {}

} // namespace qor
