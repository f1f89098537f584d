/*
 * Shows and edits a list of program paths that the server keeps as one text, a path per line.
 * Adding and removing both read the whole list, change it and write it back, so Stored() and
 * Store() must agree on the separator. The node holds no copy of the list: Populate() asks the
 * server again, and a change becomes visible through Refresh().
 */
#include "AllowedProgramNodes.h"

#include "AdminFacades.h"
#include "AdminImages.h"
#include "MessageDialogs.h"
#include "SnapinData.h"
#include "WebBrowserFacade.h"

#include <QAction>
#include <QCoreApplication>
#include <QInputDialog>
#include <QMenu>

namespace qor {

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVAllowedProgram", text);
}

} // namespace

TZVAllowedProgram::TZVAllowedProgram(TZVAllowedProgramRootItem& node) : PopupMenuNew(std::make_unique<QMenu>())
{
    PopupMenuNew->setObjectName(QStringLiteral("PopupMenuNew"));
    ActionAddProgram = PopupMenuNew->addAction(Translated("&Add program..."));
    ActionAddProgram->setObjectName(QStringLiteral("ActionAddProgram"));
    // The reference stays valid because the node owns this object, and the connection ends with
    // it.
    connect(ActionAddProgram, &QAction::triggered, this, [&node] { node.AddProgram(); });
}

TZVAllowedProgram::~TZVAllowedProgram() = default;

TZVAllowedProgramRootItem::TZVAllowedProgramRootItem(TScopeItems& collection)
    : TZVScopeItem(collection), m_module(std::make_unique<TZVAllowedProgram>(*this))
{
    SetText(Translated("Allowed programs"));
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    Columns = {{Translated("Program"), 400}};
    ContextMenu = m_module->PopupMenuNew.get();
    // A declined question or a failure gives false and leaves the shown rows alone.
    OnResultDelete = [this](TResultItem& row) {
        if (Remove(row))
            Refresh();
    };
}

TZVAllowedProgramRootItem::~TZVAllowedProgramRootItem() = default;

QStringList TZVAllowedProgramRootItem::Stored() const
{
    // Skipping empty parts makes an empty text an empty list; otherwise it would split into one
    // empty string and show a blank row.
    return CoWebBrowser::CreateRemote(GetServerName())
        .Call(GetSessionTicket(), WebBrowserFacade::GetAllowedPrograms)
        .split(u'\n', Qt::SkipEmptyParts);
}

void TZVAllowedProgramRootItem::Store(const QStringList& programs)
{
    CoWebBrowser::CreateRemote(GetServerName())
        .Call(GetSessionTicket(), WebBrowserFacade::SaveAllowedPrograms, programs.join(u'\n'));
}

void TZVAllowedProgramRootItem::Populate()
{
    for (const QString& program : Stored())
        ResultItems().Add<TZVResultItem>().SetText(program);
}

void TZVAllowedProgramRootItem::AddProgram()
{
    QInputDialog dialog(Snapin().MainWindow());
    dialog.setObjectName(QStringLiteral("frmAllowedProgram"));
    dialog.setWindowTitle(Translated("Allowed programs"));
    dialog.setLabelText(Translated("Program (the whole path):"));
    // A path of blanks only counts as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.textValue().trimmed().isEmpty())
        return;
    try {
        Store(Stored() << dialog.textValue().trimmed());
        Refresh();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

bool TZVAllowedProgramRootItem::Remove(const TResultItem& row)
{
    if (ShowMessageDlg(Translated("Do you want to remove the program %1 from the allowed programs?").arg(row.Text()),
                       MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return false;
    try {
        QStringList programs = Stored();
        // The row's text is the only key, compared with case. If a path was added twice, both
        // entries go.
        programs.removeAll(row.Text());
        Store(programs);
        return true;
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
}

} // namespace qor
