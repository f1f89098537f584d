/*
 * Builds the named image lists of a module and adds marked copies of module pictures on demand.
 * The base constructor picks the definitions of its kind, fills a list with placeholders, puts the
 * fixed pictures over them and renders each name at the list's size. ApplyModuleOverlay later
 * appends marked pictures to the three module lists, so these grow while existing indexes stay
 * put.
 */
#include "ImageModules.h"

#include "ActionImage.h"
#include "Error.h"
#include "ModuleOverlay.h"
#include "Pictures.h"

#include <QAction>

namespace qor {

namespace {

const QString kPlaceholder = QStringLiteral("placeholder");

QVector<QString> PictureNames(const ImageListDefinition& definition)
{
    // Starting from placeholders gives the list its full count even where no fixed picture is
    // given. If two fixed pictures name the same place, the later one stays.
    QVector<QString> names(definition.count, kPlaceholder);
    for (const FixedImage& image : FixedImages()) {
        if (qstrcmp(image.list, definition.name) != 0)
            continue;
        if (image.index < 0 || image.index >= definition.count)
            throw Exception(QStringLiteral("Image %1 lies outside the image list %2").arg(image.index).arg(image.list));
        names[image.index] = QString::fromLatin1(image.picture);
    }
    return names;
}

[[noreturn]] void ThrowNoList(const QString& name)
{
    throw Exception(QStringLiteral("No image list %1").arg(name));
}

ImageList BuildList(const ImageListDefinition& definition)
{
    ImageList list(QString::fromLatin1(definition.name), definition.size);
    for (const QString& name : PictureNames(definition)) {
        const QPixmap picture = RenderPicture(name, definition.size);
        list.Add(definition.greyed ? GreyedPicture(picture) : picture);
    }
    return list;
}

} // namespace

ImageModuleBase::ImageModuleBase(ImageModuleKind kind)
{
    for (const ImageListDefinition& definition : ImageListDefinitions()) {
        if (definition.module == kind)
            m_lists.insert(QString::fromLatin1(definition.name), BuildList(definition));
    }
}

const ImageList* ImageModuleBase::FindList(const QString& name) const
{
    const auto it = m_lists.constFind(name);
    return it == m_lists.constEnd() ? nullptr : &it.value();
}

QList<const ImageList*> ImageModuleBase::Lists() const
{
    QList<const ImageList*> lists;
    for (const ImageList& list : m_lists)
        lists << &list;
    return lists;
}

const ImageList& ImageModuleBase::List(const QString& name) const
{
    const ImageList* list = FindList(name);
    if (!list)
        ThrowNoList(name);
    return *list;
}

ImageList& ImageModuleBase::MutableList(const QString& name)
{
    const auto it = m_lists.find(name);
    if (it == m_lists.end())
        ThrowNoList(name);
    return it.value();
}

TZVImageModule2::TZVImageModule2() : ImageModuleBase(ImageModuleKind::Second) {}

void TZVImageModule2::ApplyModuleOverlay(QAction& action, int& orgImageIndex, TModuleID moduleId)
{
    const int current = ActionImageIndex(action);
    // An action marked earlier carries the index of a marked picture, so it is led back to the
    // plain one first; otherwise a second call would draw a mark over a mark. An index not in the
    // map stands for itself.
    orgImageIndex = m_plainOfOverlaid.value(current, current);
    if (!cxModules_16().IsValidIndex(orgImageIndex))
        return;
    const QPair<int, int> key(orgImageIndex, static_cast<int>(moduleId));
    auto it = m_overlaid.constFind(key);
    if (it == m_overlaid.constEnd())
        it = m_overlaid.insert(key, AddOverlaid(orgImageIndex, moduleId));
    action.setIcon(it->icon);
    SetActionImageIndex(action, it->index);
}

// The three lists must have equal counts on entry, since one index is kept for all of them. With
// 76 pictures in each, the first marked picture gets index 76 in every list, and 76 then maps back
// to plainIndex.
TZVImageModule2::Overlaid TZVImageModule2::AddOverlaid(int plainIndex, TModuleID moduleId)
{
    const QString mark = ModuleOverlayPicture(moduleId);
    Overlaid overlaid{-1, QIcon()};
    for (const char* name : {"cxModules_16", "cxModules_24", "cxModules_32"}) {
        ImageList& list = MutableList(QString::fromLatin1(name));
        // The mark is rendered at the size it is drawn at, 8 pixels for a 16-pixel list.
        const QPixmap picture = DrawModuleOverlay(list.GetPixmap(plainIndex), RenderPicture(mark, list.Size() / 2));
        overlaid.index = list.Add(picture);
        overlaid.icon.addPixmap(picture);
    }
    m_plainOfOverlaid.insert(overlaid.index, plainIndex);
    return overlaid;
}

TZVImageModule::TZVImageModule() : ImageModuleBase(ImageModuleKind::First) {}

TZVImageModule2& ImageModule2()
{
    static TZVImageModule2 module;
    return module;
}

TZVImageModule& ImageModule()
{
    static TZVImageModule module;
    return module;
}

} // namespace qor
