<?xml version="1.0" encoding="UTF-8"?>
<!-- The certificate with only the points that hold something. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:import href="QorSickListXSL2007_1.xsl"/>
  <xsl:param name="compressed" select="'1'"/>
</xsl:stylesheet>
