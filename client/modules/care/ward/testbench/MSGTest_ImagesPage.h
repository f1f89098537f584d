#pragma once

#include "PartyServices.h"

#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class ImageList;
class TZVdaModule;

// The page "Images": the image lists of the image modules with their pictures, the 16, 24 and 32
// pixel lists side by side, which pictures the modules' actions and module images use, and the
// export of the pictures into folders.
class TMSGTestImagesPage : public QWidget {
    Q_OBJECT

public:
    // The modules whose actions and module images "Chk Used" looks at, and their container's kind.
    using TModulesSource = std::function<std::pair<QList<TZVdaModule*>, ContainerType>()>;

    explicit TMSGTestImagesPage(TModulesSource modules, QWidget* owner = nullptr);

    QTreeWidget& List() const { return *m_list; }

    // "View Images": a row per list with a child row per picture.
    void ViewImages();
    // "16 24 32": per list whose name holds "16", a row per index with its 24 and 32 pixel twins.
    void CompareSizes();
    // "Chk Used": every picture, marked "X" with its uses, or "." when none uses it.
    void CheckUsed();
    // The uses of one picture as "Chk Used" lists them.
    QStringList UsesOf(const QString& listName, int index) const;
    // The hidden button: where picture 55 of "cxModules_24" is used.
    void ShowUsesOfModulePicture();
    // "Export images": a folder per list of the first image module beside the chosen file.
    void ExportImages();

private:
    QTreeWidget* m_list;
    TModulesSource m_modules;
};

// Writes every picture of the list as "<index>.bmp" on white into folder, which must not exist.
void ExportImageList(const ImageList& list, const QString& folder);

} // namespace qor
