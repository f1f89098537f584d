#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace qor {

// A qualified XML Schema type name: namespace URI and local name.
struct SoapType {
    QString namespaceUri;
    QString name;

    bool IsNull() const { return name.isEmpty(); }
    bool operator==(const SoapType& other) const = default;
};

inline const QString kXsdNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema");
inline const QString kSoapEncodingNamespace = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");

// One value of SOAP encoding: a text (simple types), a nil, or an element with members (a
// record, or an array whose members are its items). Read values carry their element name and
// the local part of their xsi:type; written values carry what the writer puts on the wire.
class SoapValue {
public:
    SoapValue() = default;

    static SoapValue Text(const QString& name, const QString& text);
    static SoapValue Int(const QString& name, int value);
    static SoapValue Bool(const QString& name, bool value);
    static SoapValue Float(const QString& name, float value);
    static SoapValue Nil(const QString& name);
    static SoapValue Record(const QString& name, const SoapType& type, QList<SoapValue> members = {});
    // Items are written as elements named "item" of itemType.
    static SoapValue Array(const QString& name, const SoapType& itemType, QList<SoapValue> items = {});
    static SoapValue TextArray(const QString& name, const QStringList& texts);
    static SoapValue IntArray(const QString& name, const QList<int>& values);

    const QString& Name() const { return m_name; }
    const SoapType& Type() const { return m_type; }
    const SoapType& ArrayItemType() const { return m_itemType; }
    bool IsArray() const { return !m_itemType.IsNull(); }
    bool IsNil() const { return m_nil; }
    const QString& TextValue() const { return m_text; }
    const QList<SoapValue>& Members() const { return m_members; }

    // The first member of that name, or nullptr.
    const SoapValue* Member(const QString& name) const;

    // Simple values read leniently: a missing or nil member gives the type's empty value; a text
    // that is no number or Boolean raises SoapProtocolError.
    QString TextOf(const QString& member) const;
    int IntOf(const QString& member) const;
    bool BoolOf(const QString& member) const;
    float FloatOf(const QString& member) const;
    QStringList TextsOf(const QString& member) const;
    QList<int> IntsOf(const QString& member) const;

    int ToInt() const;
    bool ToBool() const;
    float ToFloat() const;

    // For the reader.
    void SetName(const QString& name) { m_name = name; }
    void SetType(const SoapType& type) { m_type = type; }
    void SetNil(bool nil) { m_nil = nil; }
    void SetTextValue(const QString& text) { m_text = text; }
    void AddMember(SoapValue member) { m_members.append(std::move(member)); }

private:
    static SoapValue Simple(const QString& name, const QString& xsdType, const QString& text);

    QString m_name;
    SoapType m_type;
    SoapType m_itemType;
    bool m_nil = false;
    QString m_text;
    QList<SoapValue> m_members;
};

} // namespace qor
