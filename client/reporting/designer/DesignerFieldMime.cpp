/*
 * Carries a data source through drag and drop as UTF-8 text, pipeline and field parted by a
 * newline, under a MIME type of its own.
 */
#include "DesignerFieldMime.h"

#include "DesignerItems.h"

#include <QMimeData>

namespace qor {

QString FieldMimeType()
{
    return QStringLiteral("application/x-qor-report-field");
}

QMimeData* NewFieldMimeData(const DataSource& source)
{
    auto* data = new QMimeData;
    data->setData(FieldMimeType(), (source.pipeline + u'\n' + source.field).toUtf8());
    data->setText(DataFieldText(source));
    return data;
}

std::optional<DataSource> FieldFromMimeData(const QMimeData* data)
{
    if (!data || !data->hasFormat(FieldMimeType()))
        return std::nullopt;
    const QStringList parts = QString::fromUtf8(data->data(FieldMimeType())).split(u'\n');
    // A name that itself holds a newline gives three parts and is refused, like a pair with an
    // empty half.
    if (parts.size() != 2 || parts[0].isEmpty() || parts[1].isEmpty())
        return std::nullopt;
    return DataSource{parts[0], parts[1]};
}

} // namespace qor
