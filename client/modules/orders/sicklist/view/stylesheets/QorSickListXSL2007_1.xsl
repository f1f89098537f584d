<?xml version="1.0" encoding="UTF-8"?>
<!-- The certificate (sicklist_2007, or the older sicklist) as an HTML page, point by point, with
     the titles and choices of the editor's form.
     With the parameter compressed = '1' only the points that hold something are shown. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="no"/>
  <xsl:param name="compressed" select="'0'"/>

  <xsl:template match="/">
    <html>
      <head>
        <title>MEDICINSKT UNDERLAG</title>
        <style type="text/css">
          body { font-family: sans-serif; font-size: 10pt; }
          .title { font-size: 14pt; font-weight: bold; }
          .part { border-style: solid; border-width: 1px; width: 100%; margin-bottom: 4px; }
          .header { font-weight: bold; }
          .header250 { font-weight: bold; width: 250px; }
          .header400 { font-weight: bold; width: 400px; }
          .text { white-space: pre-wrap; }
        </style>
      </head>
      <body>
        <p class="title">MEDICINSKT UNDERLAG – för bedömning av rätt till sjukpenning</p>
        <xsl:apply-templates select="sicklist_2007 | sicklist"/>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="sicklist_2007 | sicklist">
    <xsl:call-template name="part">
      <xsl:with-param name="title">1. Avstängning enligt SmL på grund av smitta</xsl:with-param>
      <xsl:with-param name="filled" select="sml = '1'"/>
      <xsl:with-param name="body"><xsl:call-template name="check"><xsl:with-param name="on" select="sml = '1'"/></xsl:call-template></xsl:with-param>
    </xsl:call-template>
    <xsl:call-template name="part">
      <xsl:with-param name="title">2. Diagnos/diagnoser för sjukdom/symtom som orsakar nedsatt arbetsförmåga</xsl:with-param>
      <xsl:with-param name="filled" select="normalize-space(diagnos/text) != '' or normalize-space(diagnos/@nr) != ''"/>
      <xsl:with-param name="body">
        <xsl:value-of select="diagnos/text"/>
        <xsl:if test="normalize-space(diagnos/@nr) != ''"><br/>Diagnoskod enligt ICD 10 (Huvuddiagnos): <xsl:value-of select="diagnos/@nr"/></xsl:if>
      </xsl:with-param>
    </xsl:call-template>
    <xsl:call-template name="textpart">
      <xsl:with-param name="title">3. Anamnes för aktuell sjukdom</xsl:with-param>
      <xsl:with-param name="text" select="anamnes"/>
    </xsl:call-template>
    <xsl:call-template name="part">
      <xsl:with-param name="title">4. Status och objektiva undersökningsfynd på organnivå (funktionsnedsättning)</xsl:with-param>
      <xsl:with-param name="filled" select="normalize-space(status/text) != '' or status/uppgifterbaseras/*[normalize-space(.) != '']"/>
      <xsl:with-param name="body">
        <xsl:value-of select="status/text"/>
        <xsl:for-each select="status/uppgifterbaseras/*[normalize-space(.) != '']">
          <br/><xsl:call-template name="basis"/>: <xsl:value-of select="."/>
        </xsl:for-each>
      </xsl:with-param>
    </xsl:call-template>
    <xsl:call-template name="textpart">
      <xsl:with-param name="title">5. Hur begränsar sjukdomen patientens förmåga/aktivitet på individnivå? (aktivitetsbegränsning)</xsl:with-param>
      <xsl:with-param name="text" select="begransning"/>
    </xsl:call-template>
    <xsl:call-template name="part">
      <xsl:with-param name="title">6. Föreskrift - behandling eller åtgärd som är nödvändig för att förmågan ska kunna återställas</xsl:with-param>
      <xsl:with-param name="filled" select="foreskrift/*[@checked = '1']"/>
      <xsl:with-param name="body">
        <xsl:for-each select="foreskrift/*[@checked = '1']">
          <xsl:call-template name="measure"/>
          <xsl:if test="normalize-space(text) != ''">: <xsl:value-of select="text"/></xsl:if>
          <br/>
        </xsl:for-each>
      </xsl:with-param>
    </xsl:call-template>
    <xsl:call-template name="part">
      <xsl:with-param name="title">7. Är arbetslivsinriktad rehabilitering aktuell?</xsl:with-param>
      <xsl:with-param name="filled" select="rehab != '0' or companyhealthcare = '1'"/>
      <xsl:with-param name="body">
        <xsl:choose>
          <xsl:when test="rehab = '1'">Ja</xsl:when>
          <xsl:when test="rehab = '2'">Nej</xsl:when>
          <xsl:when test="rehab = '3'">Går inte att bedöma</xsl:when>
        </xsl:choose>
        <xsl:if test="companyhealthcare = '1'"><br/>Patienten behöver få kontakt med företagshälsovård</xsl:if>
      </xsl:with-param>
    </xsl:call-template>
    <xsl:call-template name="part">
      <xsl:with-param name="title">8. Jag bedömer patientens arbetsförmåga i förhållande till</xsl:with-param>
      <xsl:with-param name="filled" select="medbed/arbetsstatus != '0' or medbed/formaga/*"/>
      <xsl:with-param name="body">
        <xsl:choose>
          <xsl:when test="medbed/arbetsstatus = '1'">nuvarande arbete<xsl:if test="normalize-space(medbed/text) != ''">: <xsl:value-of select="medbed/text"/></xsl:if></xsl:when>
          <xsl:when test="medbed/arbetsstatus = '2'">arbetslöshet</xsl:when>
          <xsl:when test="medbed/arbetsstatus = '3'">föräldraledighet med föräldrapenning</xsl:when>
        </xsl:choose>
        <xsl:for-each select="medbed/formaga/*">
          <br/><xsl:call-template name="degree"/>: fr.o.m. <xsl:value-of select="@datefrom"/> längst t.o.m. <xsl:value-of select="@datetom"/>
        </xsl:for-each>
      </xsl:with-param>
    </xsl:call-template>
    <xsl:if test="self::sicklist_2007">
      <xsl:call-template name="textpart">
        <xsl:with-param name="title">9. Jag bedömer att patientens arbetsförmåga är nedsatt längre tid än den som de försäkringsmedicinska riktlinjerna anger</xsl:with-param>
        <xsl:with-param name="text" select="workcapacity"/>
      </xsl:call-template>
    </xsl:if>
    <xsl:call-template name="part">
      <xsl:with-param name="title">10. Prognos - kommer patienten att få tillbaka sin arbetsförmåga i nuvarande arbete? (Gäller inte arbetslösa)</xsl:with-param>
      <xsl:with-param name="filled" select="prognos != '0'"/>
      <xsl:with-param name="body">
        <xsl:choose>
          <xsl:when test="prognos = '1'">Ja</xsl:when>
          <xsl:when test="prognos = '2'">Ja, delvis</xsl:when>
          <xsl:when test="prognos = '3'">Nej</xsl:when>
          <xsl:when test="prognos = '4'">Går inte att bedöma (motivera i punkt 13)</xsl:when>
        </xsl:choose>
      </xsl:with-param>
    </xsl:call-template>
    <xsl:call-template name="choicepart">
      <xsl:with-param name="title">11. Kan resor till och från arbetet med annat färdsätt än det patienten normalt använder göra det möjligt för patienten att återgå i arbete?</xsl:with-param>
      <xsl:with-param name="code" select="resor"/>
    </xsl:call-template>
    <xsl:call-template name="choicepart">
      <xsl:with-param name="title">12. Jag vill ha kontakt med Försäkringskassan</xsl:with-param>
      <xsl:with-param name="code" select="kontakt"/>
    </xsl:call-template>
    <xsl:call-template name="textpart">
      <xsl:with-param name="title">13. Övriga upplysningar</xsl:with-param>
      <xsl:with-param name="text" select="ovrigt"/>
    </xsl:call-template>
  </xsl:template>

  <!-- One point: its title and body, left out in compressed mode when it holds nothing. -->
  <xsl:template name="part">
    <xsl:param name="title"/>
    <xsl:param name="filled"/>
    <xsl:param name="body"/>
    <xsl:if test="$compressed != '1' or $filled">
      <table border="0" class="part" width="100%">
        <tr><td class="header"><xsl:value-of select="$title"/></td></tr>
        <tr><td class="text"><xsl:copy-of select="$body"/></td></tr>
      </table>
    </xsl:if>
  </xsl:template>

  <xsl:template name="textpart">
    <xsl:param name="title"/>
    <xsl:param name="text"/>
    <xsl:call-template name="part">
      <xsl:with-param name="title" select="$title"/>
      <xsl:with-param name="filled" select="normalize-space($text) != ''"/>
      <xsl:with-param name="body"><xsl:value-of select="$text"/></xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template name="choicepart">
    <xsl:param name="title"/>
    <xsl:param name="code"/>
    <xsl:call-template name="part">
      <xsl:with-param name="title" select="$title"/>
      <xsl:with-param name="filled" select="$code = '1' or $code = '2'"/>
      <xsl:with-param name="body">
        <xsl:choose>
          <xsl:when test="$code = '1'">Ja</xsl:when>
          <xsl:when test="$code = '2'">Nej</xsl:when>
        </xsl:choose>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template name="check">
    <xsl:param name="on"/>
    <xsl:choose>
      <xsl:when test="$on">Ja</xsl:when>
      <xsl:otherwise>Nej</xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="basis">
    <xsl:choose>
      <xsl:when test="local-name() = 'personligkontakt'">Personlig kontakt</xsl:when>
      <xsl:when test="local-name() = 'telefonkontakt'">Telefonkontakt</xsl:when>
      <xsl:when test="local-name() = 'journaluppgifter'">Journaluppgifter</xsl:when>
      <xsl:otherwise>Annat se p. 13</xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="degree">
    <xsl:choose>
      <xsl:when test="local-name() = 'nedsatt25'">nedsatt med 1/4</xsl:when>
      <xsl:when test="local-name() = 'nedsatt50'">nedsatt med hälften</xsl:when>
      <xsl:when test="local-name() = 'nedsatt75'">nedsatt med 3/4</xsl:when>
      <xsl:otherwise>helt nedsatt</xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="measure">
    <xsl:choose>
      <xsl:when test="local-name() = 'foljaordination'">Given ordination</xsl:when>
      <xsl:when test="local-name() = 'polikliniskkontakt'">Fortsatt poliklinisk kontakt</xsl:when>
      <xsl:when test="local-name() = 'undvikabelastning'">Undvika viss belastning</xsl:when>
      <xsl:when test="local-name() = 'besokaarbetsplats'">Besöka arbetsplatsen</xsl:when>
      <xsl:when test="local-name() = 'atgardsjukvard'">Väntar på åtgärd inom sjukvården</xsl:when>
      <xsl:when test="local-name() = 'atgardannan'">Väntar på annan åtgärd</xsl:when>
      <xsl:otherwise>Övrigt</xsl:otherwise>
    </xsl:choose>
  </xsl:template>
</xsl:stylesheet>
