#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qor {

// The common system setting "Frameset": name=value lines, stored zlib-compressed in the setting's
// blob. The administration console writes the same setting.
class TSystemSettingFrameset {
public:
    // Throws DataError for a blob that is not one zlib stream.
    void LoadFromBlob(const QByteArray& blob);
    QByteArray SaveToBlob() const;

    void SetHelpURL(const QString& value);
    // Empty when absent.
    QString GetHelpURL() const;

private:
    QString Value(const QString& name) const;
    void SetValue(const QString& name, const QString& value);

    QStringList m_lines;
};

} // namespace qor
