/*
 * Builds console nodes that show a register in an editor view and exchange it with files. A
 * constant TRegisterView holds what differs between the registers, and TZVRegisterViewItem turns
 * it into caption, pictures, view class and menu. OnInitOCX hands the view to StartView, which
 * prepares it, binds it to the session and keeps it for RefreshView. The ATC node can also refill
 * its register from a web service: it changes a fetched data set locally and sends the changes as
 * one delta at the end, so leaving earlier changes nothing on the server.
 */
#include "RegisterViewNodes.h"

#include "ATCCodeFacade.h"
#include "AdminATCCodeFacade.h"
#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminSILFacade.h"
#include "AdminViewControl.h"
#include "CatalogueNodes.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "MessageDialogs.h"
#include "NodeExchange.h"
#include "RegExport.h"
#include "RegImport.h"
#include "SilDB2.h"
#include "SilWire.h"
#include "SnapinData.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <stdexcept>

namespace qor {

namespace {

// The context has to equal the one in the QT_TRANSLATE_NOOP marks below, or the captions of the
// constants would not be found among the translations.
QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVRegisterViewItem", text);
}

// The ATC code register's facade, which the refresh from the drug-information service uses.
const TAdminCoClass kAtcCodeRegister{"CoAdminATCCode", AdminATCCodeFacade::kClassId, AdminATCCodeFacade::kCoClass};

// Both drawing registers open this one view class; ChooseDrawRegister tells the view which
// pictures to list.
constexpr auto kDrawImageListClassId = "{05F03008-DFE8-42E4-AC90-A10BF1B488B3}";

// The drawing image view on the backgrounds or on the drawing symbols.
template <bool editImages>
void ChooseDrawRegister(IAdminViewControl& control)
{
    // This casts from one interface to another and gives null when the control does not implement
    // the picture view. StartView makes the call inside its try block, so the exception is shown
    // before it passes on.
    auto* view = dynamic_cast<IAdminDrawImageView*>(&control);
    if (!view)
        throw std::runtime_error("The view does not list drawing pictures.");
    view->SetEditImages(editImages);
}

// These constants are initialised by position, so the values must follow the member order of
// TRegisterView. They live as long as the program, which the nodes need because they keep a
// reference. QT_TRANSLATE_NOOP just marks a caption for extraction; it is translated when a node
// is built.
constexpr TRegisterView kZipCodes{QT_TRANSLATE_NOOP("TZVRegisterViewItem", "Zip code register"),
                                  "{358582E9-9800-4529-81A4-272CEDFD3882}",
                                  &TFormRegExport::ExportZipCodes,
                                  false,
                                  kImageActiveRegister,
                                  nullptr,
                                  "miExport",
                                  "miImport"};
constexpr TRegisterView kAtcCodes{QT_TRANSLATE_NOOP("TZVRegisterViewItem", "ATC code register"),
                                  "{5FB331B9-4A52-42E0-B545-C2449A30BF96}",
                                  &TFormRegExport::ExportAtcCodes,
                                  true,
                                  kImageActiveRegister,
                                  nullptr,
                                  "Export1",
                                  "Nydeladmodul1"};
constexpr TRegisterView kSymbols{QT_TRANSLATE_NOOP("TZVRegisterViewItem", "Symbols"),
                                 "{3789E404-57D0-482A-9ADC-E8B6DC162AFB}",
                                 &TFormRegExport::ExportSymbols,
                                 false,
                                 kImageSymbols,
                                 nullptr,
                                 "Export1",
                                 "Import1"};
// The two drawing registers need a prepareView function because their class id alone does not tell
// them apart.
constexpr TRegisterView kDrawImages{QT_TRANSLATE_NOOP("TZVRegisterViewItem", "Backgrounds"),
                                    kDrawImageListClassId,
                                    &TFormRegExport::ExportDrawImages,
                                    false,
                                    -1,
                                    ChooseDrawRegister<true>,
                                    "ExportImage",
                                    "ImportImage"};
constexpr TRegisterView kDrawSymbols{QT_TRANSLATE_NOOP("TZVRegisterViewItem", "Symbols"),
                                     kDrawImageListClassId,
                                     &TFormRegExport::ExportDrawSymbols,
                                     false,
                                     -1,
                                     ChooseDrawRegister<false>,
                                     "ExportSymbol",
                                     "ImportSymbol"};

} // namespace

// The description is kept by reference and must outlive the node. Both actions have the menu as
// parent and are deleted with it.
TZVRegisterViewItem::TZVRegisterViewItem(TScopeItems& collection, const TRegisterView& view)
    : TZVScopeItem(collection), m_view(view), m_menu(std::make_unique<QMenu>())
{
    SetText(Translated(view.caption));
    SetImageIndex(view.imageIndex);
    SetOpenImageIndex(view.imageIndex);
    ViewTypeObject = QString::fromLatin1(view.classId);
    OnInitOCX = [this](IAdminViewControl& control) { StartView(control); };
    m_export = new QAction(Translated("Export"), m_menu.get());
    m_export->setObjectName(QLatin1String(view.exportName));
    m_import = new QAction(Translated("Import"), m_menu.get());
    m_import->setObjectName(QLatin1String(view.importName));
    m_menu->addActions(view.importFirst ? QList<QAction*>{m_import, m_export} : QList<QAction*>{m_export, m_import});
    // The menu is the context object of both connections, so they end when it is destroyed. As the
    // node owns the menu, the captured this stays valid for as long as they exist.
    QObject::connect(m_export, &QAction::triggered, m_menu.get(), [this] { Export(); });
    QObject::connect(m_import, &QAction::triggered, m_menu.get(), [this] { Import(); });
    ContextMenu = m_menu.get();
}

// Defined here because the header merely forward-declares QMenu, and unique_ptr needs the complete
// type to delete it.
TZVRegisterViewItem::~TZVRegisterViewItem() = default;

// prepareView has to run before InitForm, so that the view knows its register when it is bound to
// the session and server. A failure is shown to the user and then rethrown, so the caller learns
// of it too.
void TZVRegisterViewItem::StartView(IAdminViewControl& control)
{
    m_control = &control;
    // The interface pointer cannot tell when the view is gone. The QPointer to its widget turns
    // null on destruction and so serves as the validity test for m_control.
    m_controlWidget = control.Widget();
    try {
        control.SetAxBorderStyle(0);
        if (m_view.prepareView)
            m_view.prepareView(control);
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

// A view that fails to reload is shown as the import's failure.
void TZVRegisterViewItem::Import()
{
    RunShowingFailure([this] {
        ImportRegisterFile(GetSessionTicket(), GetServerName(), 0, imNormal, QString());
        RefreshView();
    });
}

void TZVRegisterViewItem::RefreshView()
{
    // The widget is null before a view was made and again after it was destroyed; in both cases
    // there is nothing to reload.
    if (m_controlWidget)
        m_control->DoRefresh();
}

TZVZipCodeRootItem::TZVZipCodeRootItem(TScopeItems& collection) : TZVRegisterViewItem(collection, kZipCodes) {}

TZVATCCodeRootItem::TZVATCCodeRootItem(TScopeItems& collection) : TZVRegisterViewItem(collection, kAtcCodes)
{
    ActionImport()->setStatusTip(Translated("Import new ATC code register"));
    ActionExport()->setStatusTip(Translated("Exports ATC code register"));
    // The drug-information service is the prescription module's.
    if (!HasModule({TModuleID::miPrescription}))
        return;
    // Without the prescription module this point is not reached, so ActionRefreshFromSil() returns
    // null and callers have to test for it.
    m_refreshFromSil = AddMenuAction(Menu(), Translated("Refresh from S.I.L."), "RefreshfromSIL1");
    QObject::connect(m_refreshFromSil, &QAction::triggered, &Menu(), [this] { RunShowingFailure([this] { RefreshFromSil(); }); });
}

// The return inside the try ends the loop at the first answer and drops the failures collected so
// far. An answer without codes counts as an answer too, so no further address is asked. An empty
// address list throws an Exception without text, which RefreshFromSil avoids by testing the list
// first.
QList<sil::Atc> DownloadAtcCodes(const QStringList& addresses)
{
    QString failures;
    for (const QString& address : addresses) {
        try {
            return SilDB2(std::make_unique<SoapClient>(address, sil::kSilNamespace)).getAtcsByAtcCode(QStringLiteral("%"));
        } catch (const std::exception& failure) {
            failures += QLatin1Char(' ') + QString::fromUtf8(failure.what()) + QStringLiteral("\r\n");
        }
    }
    throw Exception(failures);
}

// Runs in a fixed order: read the addresses, mark the old codes deleted in the local data set,
// download, append, then send the delta. An exception or Cancel before the last call leaves the
// server's register untouched.
void TZVATCCodeRootItem::RefreshFromSil()
{
    const TRemoteFacade remote(kAtcCodeRegister, GetServerName());
    const FacadeDataSet settings = remote.Call(GetSessionTicket(), AdminATCCodeFacade::GetSILSettings, AdminSILFacade::kSILType);
    QStringList addresses;
    // The stored text has one address per line. Splitting at LF and trimming also removes the CR
    // of a CR LF pair and skips blank lines: "a\r\n\r\nb" gives the two addresses a and b.
    if (!settings->IsEmpty())
        for (const QString& line : settings->FieldByName(QStringLiteral("URLList")).AsString().split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                addresses << line.trimmed();
    if (addresses.isEmpty()) {
        ShowMessageDlg(Translated("SIL url settings not specified."), MsgDlgType::mtCustom, mbOK);
        return;
    }
    TFormRegExport progress(Snapin().MainWindow());
    progress.setWindowTitle(Translated("ATC code register"));
    progress.show();
    progress.ShowProgress(Translated("Fetches atc code data"));
    const FacadeDataSet codes = remote.Call(GetSessionTicket(), AdminATCCodeFacade::GetATCCodes);
    progress.ShowProgress(Translated("Deletes old atc code data"));
    // Each pass removes the last row until none is left. The deletions stay in the local data set
    // and reach the server with the delta below.
    while (!codes->IsEmpty()) {
        codes->Last();
        codes->Delete();
    }
    // Cancel is tested here because the download that follows does not look at it.
    if (progress.Cancelled())
        return;
    progress.ShowProgress(Translated("Fetches atc code data"));
    const QList<sil::Atc> downloaded = DownloadAtcCodes(addresses);
    // Used as the loop bound and as the total in the progress text. With 25 codes it is 24, and
    // the text appears at positions 0, 10 and 20, the last as "20 of 24". With no codes it is -1
    // and the loop does not run.
    const int last = int(downloaded.size()) - 1;
    int appended = 0;
    for (int position = 0; position <= last; ++position) {
        if (position % 10 == 0)
            progress.ShowProgress(Translated("Refresh ATC code from S.I.L. Now processing: %1 of %2").arg(position).arg(last));
        if (progress.Cancelled())
            break;
        const sil::Atc& atc = downloaded[position];
        // Codes that start with "@" are left out of the register and not counted in appended, so
        // an answer holding just such codes is refused below like an empty one.
        if (atc.atcCode.startsWith(QLatin1Char('@')))
            continue;
        codes->Append();
        codes->FieldByName(ATCCodeFacade::Fields::kAtcCode).SetAsString(atc.atcCode);
        codes->FieldByName(ATCCodeFacade::Fields::kDescription).SetAsString(atc.textSv);
        codes->Post();
        ++appended;
    }
    // An answer without codes would empty the register.
    if (appended == 0 && !progress.Cancelled())
        throw Exception(Translated("The drug-information service answered no ATC codes; the register is left as it was."));
    // Cancel is tested once more after this, since the loop also ends by break and would otherwise
    // send a partly filled register.
    progress.ShowProgress(Translated("Saves atc code data"));
    if (progress.Cancelled())
        return;
    // The delta carries deletions and additions together. The view is reloaded after the call has
    // returned, so it reads the new codes.
    remote.Call(GetSessionTicket(), AdminATCCodeFacade::UpdateATCCodes, FacadeDelta(*codes));
    RefreshView();
}

TZVSymbolListItem::TZVSymbolListItem(TScopeItems& collection) : TZVRegisterViewItem(collection, kSymbols) {}

TZVDrawRootItem::TZVDrawRootItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    SetText(Translated("Drawing"));
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    SetHasChildren(true);
}

// Adds two nodes that open the same view class, the first on the backgrounds and the second on the
// symbols.
void TZVDrawRootItem::Populate()
{
    ScopeItems().Add<TZVDrawImageRootItem>();
    ScopeItems().Add<TZVDrawSymbolRootItem>();
}

TZVDrawImageRootItem::TZVDrawImageRootItem(TScopeItems& collection) : TZVRegisterViewItem(collection, kDrawImages) {}

TZVDrawSymbolRootItem::TZVDrawSymbolRootItem(TScopeItems& collection) : TZVRegisterViewItem(collection, kDrawSymbols) {}

} // namespace qor
