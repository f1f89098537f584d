#include "LayoutSchema.h"

#include "XmlSchema.h"

namespace qor {

namespace {

const char kLayoutXsd[] = R"xsd(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" elementFormDefault="unqualified">

  <xs:simpleType name="colour">
    <xs:restriction base="xs:string">
      <xs:pattern value="#([0-9a-f]{6}|[0-9a-f]{8})"/>
    </xs:restriction>
  </xs:simpleType>

  <xs:simpleType name="margins">
    <xs:restriction base="xs:string">
      <xs:pattern value="\d{1,4} \d{1,4} \d{1,4} \d{1,4}"/>
    </xs:restriction>
  </xs:simpleType>

  <xs:simpleType name="length">
    <xs:restriction base="xs:int">
      <xs:minInclusive value="-20000"/>
      <xs:maxInclusive value="20000"/>
    </xs:restriction>
  </xs:simpleType>

  <xs:simpleType name="size">
    <xs:restriction base="xs:int">
      <xs:minInclusive value="0"/>
      <xs:maxInclusive value="20000"/>
    </xs:restriction>
  </xs:simpleType>

  <xs:simpleType name="penWidth">
    <xs:restriction base="xs:decimal">
      <xs:minInclusive value="0"/>
      <xs:maxInclusive value="100"/>
    </xs:restriction>
  </xs:simpleType>

  <xs:simpleType name="font">
    <xs:restriction base="xs:string">
      <xs:pattern value="[^,]+,\d{1,3}(\.\d+)?(,bold)?(,italic)?(,underline)?(,strikeout)?"/>
    </xs:restriction>
  </xs:simpleType>

  <xs:attributeGroup name="common">
    <xs:attribute name="name" type="xs:string" use="required"/>
    <xs:attribute name="userName" type="xs:string"/>
    <xs:attribute name="tag" type="xs:int"/>
    <xs:attribute name="left" type="length" use="required"/>
    <xs:attribute name="top" type="length" use="required"/>
    <xs:attribute name="width" type="size" use="required"/>
    <xs:attribute name="height" type="size" use="required"/>
    <xs:attribute name="visible" type="xs:boolean"/>
    <xs:attribute name="visibleWhen" type="xs:string"/>
    <xs:attribute name="font" type="font"/>
    <xs:attribute name="color" type="colour"/>
    <xs:attribute name="transparent" type="xs:boolean"/>
    <xs:attribute name="wordWrap" type="xs:boolean"/>
    <xs:attribute name="align">
      <xs:simpleType>
        <xs:restriction base="xs:string">
          <xs:enumeration value="left"/>
          <xs:enumeration value="center"/>
          <xs:enumeration value="right"/>
        </xs:restriction>
      </xs:simpleType>
    </xs:attribute>
    <xs:attribute name="autoSize" type="xs:boolean"/>
    <xs:attribute name="shiftWithParent" type="xs:boolean"/>
  </xs:attributeGroup>

  <xs:attributeGroup name="data">
    <xs:attribute name="pipeline" type="xs:string" use="required"/>
    <xs:attribute name="field" type="xs:string" use="required"/>
  </xs:attributeGroup>

  <xs:complexType name="text">
    <xs:simpleContent>
      <xs:extension base="xs:string">
        <xs:attributeGroup ref="common"/>
      </xs:extension>
    </xs:simpleContent>
  </xs:complexType>

  <xs:complexType name="memo">
    <xs:simpleContent>
      <xs:extension base="xs:string">
        <xs:attributeGroup ref="common"/>
        <xs:attribute name="stretch" type="xs:boolean"/>
      </xs:extension>
    </xs:simpleContent>
  </xs:complexType>

  <xs:complexType name="dbText">
    <xs:attributeGroup ref="common"/>
    <xs:attributeGroup ref="data"/>
    <xs:attribute name="format" type="xs:string"/>
  </xs:complexType>

  <xs:complexType name="dbMemo">
    <xs:attributeGroup ref="common"/>
    <xs:attributeGroup ref="data"/>
    <xs:attribute name="stretch" type="xs:boolean"/>
  </xs:complexType>

  <xs:complexType name="variable">
    <xs:attributeGroup ref="common"/>
    <xs:attribute name="expr" type="xs:string" use="required"/>
    <xs:attribute name="format" type="xs:string"/>
  </xs:complexType>

  <xs:complexType name="line">
    <xs:attributeGroup ref="common"/>
    <xs:attribute name="position">
      <xs:simpleType>
        <xs:restriction base="xs:string">
          <xs:enumeration value="top"/>
          <xs:enumeration value="bottom"/>
          <xs:enumeration value="left"/>
          <xs:enumeration value="right"/>
          <xs:enumeration value="diagLeft"/>
          <xs:enumeration value="diagRight"/>
        </xs:restriction>
      </xs:simpleType>
    </xs:attribute>
    <xs:attribute name="style">
      <xs:simpleType>
        <xs:restriction base="xs:string">
          <xs:enumeration value="single"/>
          <xs:enumeration value="double"/>
        </xs:restriction>
      </xs:simpleType>
    </xs:attribute>
    <xs:attribute name="weight" type="penWidth"/>
  </xs:complexType>

  <xs:complexType name="shape">
    <xs:attributeGroup ref="common"/>
    <xs:attribute name="shape">
      <xs:simpleType>
        <xs:restriction base="xs:string">
          <xs:enumeration value="rectangle"/>
          <xs:enumeration value="ellipse"/>
        </xs:restriction>
      </xs:simpleType>
    </xs:attribute>
    <xs:attribute name="penWidth" type="penWidth"/>
    <xs:attribute name="fill" type="colour"/>
  </xs:complexType>

  <xs:complexType name="image">
    <xs:simpleContent>
      <xs:extension base="xs:base64Binary">
        <xs:attributeGroup ref="common"/>
        <xs:attribute name="pipeline" type="xs:string"/>
        <xs:attribute name="field" type="xs:string"/>
      </xs:extension>
    </xs:simpleContent>
  </xs:complexType>

  <xs:complexType name="subReport">
    <xs:sequence>
      <xs:element name="report" type="report"/>
    </xs:sequence>
    <xs:attributeGroup ref="common"/>
    <xs:attribute name="pipeline" type="xs:string"/>
    <xs:attribute name="mode">
      <xs:simpleType>
        <xs:restriction base="xs:string">
          <xs:enumeration value="child"/>
          <xs:enumeration value="section"/>
        </xs:restriction>
      </xs:simpleType>
    </xs:attribute>
  </xs:complexType>

  <xs:complexType name="input">
    <xs:simpleContent>
      <xs:extension base="xs:string">
        <xs:attributeGroup ref="common"/>
        <xs:attribute name="kind" use="required">
          <xs:simpleType>
            <xs:restriction base="xs:string">
              <xs:enumeration value="edit"/>
              <xs:enumeration value="date"/>
              <xs:enumeration value="memo"/>
              <xs:enumeration value="fixMemo"/>
              <xs:enumeration value="diagnosis"/>
            </xs:restriction>
          </xs:simpleType>
        </xs:attribute>
        <xs:attribute name="mask" type="xs:string"/>
        <xs:attribute name="hint" type="xs:string"/>
        <xs:attribute name="showCode" type="xs:boolean"/>
      </xs:extension>
    </xs:simpleContent>
  </xs:complexType>

  <xs:complexType name="checkBox">
    <xs:attributeGroup ref="common"/>
    <xs:attribute name="checked" type="xs:boolean"/>
    <xs:attribute name="style">
      <xs:simpleType>
        <xs:restriction base="xs:string">
          <xs:enumeration value="checkInBox"/>
          <xs:enumeration value="xInBox"/>
          <xs:enumeration value="checkMark"/>
          <xs:enumeration value="xMark"/>
        </xs:restriction>
      </xs:simpleType>
    </xs:attribute>
    <xs:attribute name="hint" type="xs:string"/>
    <xs:attribute name="pipeline" type="xs:string"/>
    <xs:attribute name="field" type="xs:string"/>
    <xs:attribute name="booleanTrue" type="xs:string"/>
    <xs:attribute name="booleanFalse" type="xs:string"/>
  </xs:complexType>

  <xs:complexType name="band">
    <xs:choice minOccurs="0" maxOccurs="unbounded">
      <xs:element name="label" type="text"/>
      <xs:element name="memo" type="memo"/>
      <xs:element name="dbText" type="dbText"/>
      <xs:element name="dbMemo" type="dbMemo"/>
      <xs:element name="richText" type="memo"/>
      <xs:element name="dbRichText" type="dbMemo"/>
      <xs:element name="variable" type="variable"/>
      <xs:element name="line" type="line"/>
      <xs:element name="shape" type="shape"/>
      <xs:element name="image" type="image"/>
      <xs:element name="subReport" type="subReport"/>
      <xs:element name="input" type="input"/>
      <xs:element name="checkBox" type="checkBox"/>
    </xs:choice>
    <xs:attribute name="kind" use="required">
      <xs:simpleType>
        <xs:restriction base="xs:string">
          <xs:enumeration value="title"/>
          <xs:enumeration value="pageHeader"/>
          <xs:enumeration value="groupHeader"/>
          <xs:enumeration value="groupFooter"/>
          <xs:enumeration value="detail"/>
          <xs:enumeration value="summary"/>
          <xs:enumeration value="pageFooter"/>
        </xs:restriction>
      </xs:simpleType>
    </xs:attribute>
    <xs:attribute name="height" type="size" use="required"/>
    <xs:attribute name="field" type="xs:string"/>
    <xs:attribute name="newPage" type="xs:boolean"/>
  </xs:complexType>

  <xs:complexType name="report">
    <xs:sequence>
      <xs:element name="band" type="band" minOccurs="0" maxOccurs="unbounded"/>
    </xs:sequence>
    <xs:attribute name="mainPipeline" type="xs:string"/>
  </xs:complexType>

  <xs:element name="qor-layout">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="page">
          <xs:complexType>
            <xs:attribute name="paper" use="required">
              <xs:simpleType>
                <xs:restriction base="xs:string">
                  <xs:enumeration value="A3"/>
                  <xs:enumeration value="A4"/>
                  <xs:enumeration value="A5"/>
                  <xs:enumeration value="Letter"/>
                  <xs:enumeration value="Legal"/>
                </xs:restriction>
              </xs:simpleType>
            </xs:attribute>
            <xs:attribute name="orientation" use="required">
              <xs:simpleType>
                <xs:restriction base="xs:string">
                  <xs:enumeration value="portrait"/>
                  <xs:enumeration value="landscape"/>
                </xs:restriction>
              </xs:simpleType>
            </xs:attribute>
            <xs:attribute name="margins" type="margins" use="required"/>
          </xs:complexType>
        </xs:element>
        <xs:element name="report" type="report"/>
      </xs:sequence>
      <xs:attribute name="version" type="xs:string" fixed="1" use="required"/>
      <xs:attribute name="unit" type="xs:string" fixed="px96" use="required"/>
    </xs:complexType>
  </xs:element>
</xs:schema>
)xsd";

} // namespace

const XmlSchema& LayoutSchema()
{
    static const XmlSchema schema{QByteArray(kLayoutXsd)};
    return schema;
}

} // namespace qor
