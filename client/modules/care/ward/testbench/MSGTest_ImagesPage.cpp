/*
 * Fills one tree with the pictures of the image lists and writes such lists to disk. The three
 * methods that fill the tree clear it first, so each result replaces the last. CheckUsed relies on
 * UsesOf, which looks a picture up among the actions, module images and mini frames of the modules
 * that the m_modules callback supplies. The export does not touch the tree: it draws each picture
 * into a bitmap file of its own.
 */
#include "MSGTest_ImagesPage.h"

#include "ActionImage.h"
#include "Error.h"
#include "ImageModules.h"
#include "MSGTest_Controls.h"
#include "MessageDialogs.h"
#include "ZVActionManager.h"
#include "ZVdaModule.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

// The order must match the header labels set in the constructor. The last two columns have blank
// headers and take the larger twins in CompareSizes.
enum Column { colPicture, colIndex, colList, colUsed, colSecond, colThird };

// The lists module actions take their pictures from, and the picture "Button11" asks for.
const QString kModuleActionList = QStringLiteral("cxModules_16");
const QString kAskedList = QStringLiteral("cxModules_24");
constexpr int kAskedIndex = 55;

// With a parent the row becomes its child and list is ignored; list may be null only in that case.
QTreeWidgetItem* AddPictureRow(QTreeWidgetItem* parent, QTreeWidget* list, const ImageList& images, int index)
{
    auto* row = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(list);
    row->setIcon(colPicture, images.GetIcon(index));
    row->setText(colIndex, QString::number(index));
    row->setText(colList, images.Name());
    return row;
}

void PaintRow(QTreeWidgetItem& row, const QBrush& background)
{
    // An item's columnCount covers just the columns that hold data, so cells must be filled before
    // painting. A row filled up to colUsed gets its first four columns coloured.
    for (int column = 0; column < row.columnCount(); ++column)
        row.setBackground(column, background);
}

} // namespace

void ExportImageList(const ImageList& list, const QString& folder)
{
    // mkdir creates a single level, so the parent folder must exist already. The last path element
    // becomes the new folder's name, so the path must not end in a slash.
    QDir parent = QFileInfo(folder).dir();
    if (QFileInfo::exists(folder) || !parent.mkdir(QFileInfo(folder).fileName()))
        throw Exception(QStringLiteral("I/O error: the folder %1 cannot be created").arg(QDir::toNativeSeparators(folder)));
    for (int index = 0; index < list.Count(); ++index) {
        // This format has no transparency; the white fill is what shows through the transparent
        // parts of a picture.
        QImage image(list.Size(), list.Size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawPixmap(0, 0, list.GetPixmap(index));
        // The painter has to release the image before it is saved.
        painter.end();
        const QString file = QDir(folder).filePath(QString::number(index) + QStringLiteral(".bmp"));
        // A failure here stops the export and leaves the folder with the pictures written so far.
        if (!image.save(file, "BMP"))
            throw Exception(QStringLiteral("I/O error: %1 cannot be written").arg(QDir::toNativeSeparators(file)));
    }
}

TMSGTestImagesPage::TMSGTestImagesPage(TModulesSource modules, QWidget* owner) : QWidget(owner), m_modules(std::move(modules))
{
    setObjectName(QStringLiteral("tsImages"));
    m_list = Named(new QTreeWidget(this), QStringLiteral("treeImages"));
    m_list->setHeaderLabels(
        {QString(), QStringLiteral("Index"), QStringLiteral("List"), QStringLiteral("Used"), QString(), QString()});
    // Sized for the 32 pixel lists, so that their pictures are not scaled down beside the smaller
    // ones.
    m_list->setIconSize(QSize(32, 32));
    m_list->setUniformRowHeights(true);
    auto* buttons = new QHBoxLayout;
    const std::pair<QPushButton*, void (TMSGTestImagesPage::*)()> actions[] = {
        {BenchButton(this, "btnViewImages", "View Images"), &TMSGTestImagesPage::ViewImages},
        {BenchButton(this, "btnExportImages", "Export images"), &TMSGTestImagesPage::ExportImages},
        {BenchButton(this, "btnCompareSizes", "16 24 32"), &TMSGTestImagesPage::CompareSizes},
        {BenchButton(this, "btnChkUsed", "Chk Used"), &TMSGTestImagesPage::CheckUsed},
        {BenchButton(this, "Button11", "Button11"), &TMSGTestImagesPage::ShowUsesOfModulePicture},
    };
    for (const auto& [button, action] : actions) {
        buttons->addWidget(button);
        // The member pointer is captured by value because the actions array is gone once the
        // constructor returns.
        OnClicked(button, this, [this, action] { (this->*action)(); });
    }
    // Index 4 is "Button11"; an entry inserted before it in the array would make this hide another
    // button.
    actions[4].first->hide();
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_list, 1);
}

void TMSGTestImagesPage::ViewImages()
{
    m_list->clear();
    for (const ImageModuleBase* module : std::initializer_list<const ImageModuleBase*>{&ImageModule(), &ImageModule2()})
        for (const ImageList* images : module->Lists()) {
            auto* listRow = new QTreeWidgetItem(m_list, {QString(), QString(), images->Name()});
            for (int index = 0; index < images->Count(); ++index)
                AddPictureRow(listRow, nullptr, *images, index);
        }
}

void TMSGTestImagesPage::CompareSizes()
{
    m_list->clear();
    const TZVImageModule2& module = ImageModule2();
    for (const ImageList* small : module.Lists()) {
        if (!small->Name().contains(QLatin1String("16")))
            continue;
        // The twin is found by name alone: "cxModules_16" leads to "cxModules_24" and
        // "cxModules_32". A list that is not found gives null, and its column stays blank.
        const ImageList* medium = module.FindList(QString(small->Name()).replace(QStringLiteral("16"), QStringLiteral("24")));
        const ImageList* large = module.FindList(QString(small->Name()).replace(QStringLiteral("16"), QStringLiteral("32")));
        for (int index = 0; index < small->Count(); ++index) {
            QTreeWidgetItem* row = AddPictureRow(nullptr, m_list, *small, index);
            const std::pair<const ImageList*, int> twins[] = {{medium, colSecond}, {large, colThird}};
            for (const auto& [twin, column] : twins)
                if (twin) {
                    // Twins are paired by index, so the comparison holds only if the lists keep
                    // the same picture at the same position.
                    row->setIcon(column, twin->GetIcon(index));
                    row->setText(column, twin->Name());
                }
        }
    }
}

QStringList TMSGTestImagesPage::UsesOf(const QString& listName, int index) const
{
    // Only the second image module is searched. An unknown list name gives the same empty result
    // as an unused picture.
    const ImageList* images = ImageModule2().FindList(listName);
    if (!images)
        return {};
    // The callback runs on each call, so the answer follows the current modules; CheckUsed
    // therefore asks for them once per picture.
    const auto [modules, kind] = m_modules();
    QStringList uses;
    for (TZVdaModule* module : modules) {
        const QString moduleText = ModuleIDToStr(module->ModuleID());
        // Actions yield only an index, which is meaningful for this one list; for other lists they
        // are skipped. Action act1 with text Open in module M is listed as "M/act1/Open;".
        if (listName == kModuleActionList)
            if (const TZVActionManager* actions = module->GetActionManager(kind))
                for (const QAction* action : actions->Actions())
                    if (ActionImageIndex(*action) == index)
                        uses << moduleText + u'/' + action->objectName() + u'/' + action->text() + u';';
        // The list is compared by address, not by name, so the module must refer to the very icon
        // list held by this ImageList.
        const auto usesPicture = [&](const QString& command) {
            const TModuleImage image = module->GetModuleImage(command);
            return image.list == &images->Icons() && image.index == index;
        };
        if (usesPicture(QString()))
            uses << u'+' + moduleText;
        // The call needs caption and visible, but only the names in minis are read. A module's own
        // picture is listed as "+M", that of its mini frame F as "+M~F".
        QString caption;
        bool visible = false;
        QStringList minis;
        module->GetMiniFrameList(kind, caption, visible, minis);
        for (const QString& mini : minis)
            if (usesPicture(mini))
                uses << u'+' + moduleText + u'~' + mini;
    }
    return uses;
}

void TMSGTestImagesPage::CheckUsed()
{
    m_list->clear();
    for (const ImageList* images : ImageModule2().Lists())
        for (int index = 0; index < images->Count(); ++index) {
            QTreeWidgetItem* row = AddPictureRow(nullptr, m_list, *images, index);
            const QStringList uses = UsesOf(images->Name(), index);
            row->setText(colUsed, uses.isEmpty() ? QStringLiteral(".") : QStringLiteral("X"));
            for (const QString& use : uses)
                new QTreeWidgetItem(row, {QString(), QString(), QString(), use});
            // The colour shows the number of uses: none is pink, one takes the tooltip colour and
            // two or more are yellow, which points out shared pictures.
            if (uses.isEmpty())
                PaintRow(*row, QColor(0xFF, 0xC0, 0xC0));
            else
                PaintRow(*row, uses.size() > 1 ? QBrush(Qt::yellow) : palette().toolTipBase());
        }
}

void TMSGTestImagesPage::ShowUsesOfModulePicture()
{
    // For this list UsesOf does not look at actions, so only module and mini frame pictures can
    // appear; with no uses the box has no text.
    ShowMessageDlg(UsesOf(kAskedList, kAskedIndex).join(u'\n'), MsgDlgType::mtInformation, mbOK);
}

void TMSGTestImagesPage::ExportImages()
{
    const QString chosen = ChooseSaveFile(QStringLiteral("x.bmp"), QStringLiteral("Bitmaps (*.bmp)"));
    if (chosen.isEmpty())
        return;
    // Only the folder of the chosen file matters; nothing is written under the chosen name.
    // Picking /out/x.bmp puts a list named L into /out/L.
    const QDir beside = QFileInfo(chosen).dir();
    // A folder that already exists makes ExportImageList throw, which ends the loop with the
    // earlier lists already written.
    for (const ImageList* images : ImageModule().Lists())
        ExportImageList(*images, beside.filePath(images->Name()));
}

} // namespace qor
