<?xml version="1.0" encoding="UTF-8"?>
<!--
  The report page. Input: the data document "Report.xml" (root VavizuVozuzi). What the user
  chose comes from "ReportVars.xml" beside it: the variant (SanVarNr) and the detail keys
  (Details/Detail/@name), which switch the parts of the page on.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"
              doctype-public="-//W3C//DTD HTML 4.01//EN"/>
  <xsl:decimal-format name="de" decimal-separator="," grouping-separator="." NaN="–"/>

  <xsl:variable name="vars" select="document('ReportVars.xml', /)/ReportVars"/>
  <xsl:variable name="details" select="$vars/Details/Detail/@name"/>
  <xsl:variable name="nrText" select="normalize-space($vars/SanVarNr)"/>
  <xsl:variable name="gewaehlt">
    <xsl:choose>
      <xsl:when test="string(number($nrText)) != 'NaN'"><xsl:value-of select="number($nrText)"/></xsl:when>
      <xsl:otherwise>0</xsl:otherwise>
    </xsl:choose>
  </xsl:variable>
  <!-- The variant shown: 0 (existing building) when the chosen one does not exist. -->
  <xsl:variable name="nr">
    <xsl:choose>
      <xsl:when test="/VavizuVozuzi/Sanierungsvarianten/Sanierungsvariante[@VarianteNr = $gewaehlt]">
        <xsl:value-of select="$gewaehlt"/>
      </xsl:when>
      <xsl:otherwise>0</xsl:otherwise>
    </xsl:choose>
  </xsl:variable>
  <xsl:variable name="variante"
                select="/VavizuVozuzi/Sanierungsvarianten/Sanierungsvariante[@VarianteNr = $nr]"/>
  <xsl:variable name="bestand" select="/VavizuVozuzi/Bestand"/>

  <!-- A number in German notation; a dash for a missing value. -->
  <xsl:template name="zahl">
    <xsl:param name="wert"/>
    <xsl:param name="muster" select="'#.##0,##'"/>
    <xsl:choose>
      <xsl:when test="string(number($wert)) = 'NaN'">–</xsl:when>
      <xsl:otherwise>
        <xsl:variable name="text" select="format-number(number($wert), $muster, 'de')"/>
        <!-- What rounds to nothing has no sign. -->
        <xsl:choose>
          <xsl:when test="starts-with($text, '-') and translate($text, '-0.,', '') = ''">
            <xsl:value-of select="substring($text, 2)"/>
          </xsl:when>
          <xsl:otherwise><xsl:value-of select="$text"/></xsl:otherwise>
        </xsl:choose>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- A text with the user's line breaks (CR LF, LF or CR) kept as breaks of the page. -->
  <xsl:template name="zeilen">
    <xsl:param name="text"/>
    <xsl:variable name="t">
      <xsl:call-template name="crlf"><xsl:with-param name="text" select="$text"/></xsl:call-template>
    </xsl:variable>
    <xsl:call-template name="umbrueche"><xsl:with-param name="text" select="string($t)"/></xsl:call-template>
  </xsl:template>
  <!-- CR LF and a lone CR become LF. -->
  <xsl:template name="crlf">
    <xsl:param name="text"/>
    <xsl:choose>
      <xsl:when test="contains($text, '&#13;&#10;')">
        <xsl:value-of select="translate(substring-before($text, '&#13;&#10;'), '&#13;', '&#10;')"/>
        <xsl:text>&#10;</xsl:text>
        <xsl:call-template name="crlf"><xsl:with-param name="text" select="substring-after($text, '&#13;&#10;')"/></xsl:call-template>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="translate($text, '&#13;', '&#10;')"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>
  <xsl:template name="umbrueche">
    <xsl:param name="text"/>
    <xsl:choose>
      <xsl:when test="contains($text, '&#10;')">
        <xsl:value-of select="substring-before($text, '&#10;')"/><br/>
        <xsl:call-template name="umbrueche"><xsl:with-param name="text" select="substring-after($text, '&#10;')"/></xsl:call-template>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="$text"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- A position code, kept whole at line breaks: a word joiner after each hyphen, as a line may
       break after a hyphen that a letter follows ("Fd-" above "OG-00-00"). -->
  <xsl:template name="code">
    <xsl:param name="text"/>
    <xsl:choose>
      <xsl:when test="contains($text, '-')">
        <xsl:value-of select="substring-before($text, '-')"/><xsl:text>-&#x2060;</xsl:text>
        <xsl:call-template name="code"><xsl:with-param name="text" select="substring-after($text, '-')"/></xsl:call-template>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="$text"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- Storey and side; the ordinal stays with its storey ("1. Obergeschoss"). -->
  <xsl:template name="lage">
    <xsl:param name="text"/>
    <xsl:choose>
      <xsl:when test="contains($text, '. ')">
        <xsl:value-of select="substring-before($text, '. ')"/><xsl:text>.&#160;</xsl:text><xsl:value-of select="substring-after($text, '. ')"/>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="$text"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="/">
    <html>
      <head>
        <meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/>
        <xsl:if test="normalize-space($vars/DocPath) != ''">
          <base href="{concat($vars/DocPath, '/')}"/>
        </xsl:if>
        <title><xsl:value-of select="$vars/Titel"/></title>
        <style type="text/css">
          body { font-family: "Liberation Sans", "DejaVu Sans", sans-serif; font-size: 10pt; margin: 12px; }
          h1 { font-size: 16pt; margin-bottom: 2px; }
          h2 { font-size: 12pt; margin-top: 18px; border-bottom: 1px solid #808080; }
          h3 { font-size: 10pt; margin-top: 12px; }
          .kopf { font-size: 8pt; color: #606060; }
          .untertitel { font-size: 11pt; margin-top: 0; }
          table { border-collapse: collapse; margin-top: 4px; }
          th, td { border: 1px solid #a0a0a0; padding: 2px 6px; vertical-align: top; }
          th { background: #e8e8e8; text-align: left; }
          td.z { text-align: right; }
          tr.summe td { font-weight: bold; }
          p.vorbehalt { color: #a00000; }
        </style>
      </head>
      <body>
        <div class="kopf"><xsl:value-of select="$vars/Header" disable-output-escaping="yes"/></div>
        <h1><xsl:value-of select="$vars/Titel"/></h1>
        <p class="untertitel">
          <xsl:choose>
            <xsl:when test="$nr &gt; 0">Sanierungsvariante <xsl:value-of select="$nr"/></xsl:when>
            <xsl:otherwise>Bestehendes Gebäude</xsl:otherwise>
          </xsl:choose>
        </p>
        <xsl:if test="not($details)">
          <p>Keine Berichtsteile gewählt.</p>
        </xsl:if>
        <xsl:apply-templates select="VavizuVozuzi/Grundlagen"/>
        <xsl:apply-templates select="VavizuVozuzi/ProjektDaten"/>
        <xsl:call-template name="bauteile"/>
        <xsl:call-template name="bilanz"/>
        <xsl:call-template name="sanierung"/>
      </body>
    </html>
  </xsl:template>

  <!-- What every figure rests on, whatever parts are chosen: the method, the climate, the
       prices the fuels of the existing building and of the variant shown were valued at, and
       the day the report was made. -->
  <xsl:template match="Grundlagen">
    <h2>Berechnungsgrundlagen</h2>
    <xsl:if test="Vorbehalt">
      <p class="vorbehalt"><b>Achtung:</b><xsl:text> </xsl:text><xsl:value-of select="Vorbehalt"/></p>
    </xsl:if>
    <table>
      <tr><th>Berechnungsverfahren</th><td><xsl:value-of select="Berechnungsverfahren"/></td></tr>
      <tr><th>Klimaregion</th><td><xsl:value-of select="Klimaregion"/></td></tr>
      <xsl:variable name="bestandPreis" select="Energiepreise/Energiepreis[@VarianteNr = 0]"/>
      <xsl:variable name="variantePreis" select="Energiepreise/Energiepreis[@VarianteNr = $nr and $nr &gt; 0]"/>
      <xsl:for-each select="$bestandPreis | $variantePreis[not(Brennstoff = $bestandPreis/Brennstoff and Preis = $bestandPreis/Preis)]">
        <tr><th>Energiepreis <xsl:value-of select="Brennstoff"/></th><td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="Preis"/><xsl:with-param name="muster" select="'#.##0,0###'"/></xsl:call-template> €/kWh</td></tr>
      </xsl:for-each>
      <tr><th>Erstellt am</th><td><xsl:value-of select="Erstellt"/></td></tr>
    </table>
  </xsl:template>

  <!-- Project -->
  <xsl:template match="ProjektDaten">
    <xsl:if test="$details = 'Projektdaten' or $details = 'Klima' or $details = 'Gebaeude'">
      <h2>Projekt</h2>
      <table>
        <xsl:if test="$details = 'Projektdaten'">
          <tr><th>Beschreibung</th><td><xsl:value-of select="Beschreibung"/></td></tr>
          <tr><th>Straße</th><td><xsl:value-of select="Strasse"/></td></tr>
          <tr><th>Ort</th><td><xsl:value-of select="Ort"/></td></tr>
          <tr><th>Baujahr</th><td><xsl:value-of select="Baujahr"/></td></tr>
          <xsl:if test="normalize-space(Kommentar) != ''">
            <tr><th>Kommentar</th><td><xsl:call-template name="zeilen"><xsl:with-param name="text" select="Kommentar"/></xsl:call-template></td></tr>
          </xsl:if>
        </xsl:if>
        <xsl:if test="$details = 'Klima'">
          <tr><th>Klimaregion</th><td><xsl:value-of select="Klimaregion"/></td></tr>
          <tr><th>Heizgradtage</th><td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="Heizgradtage"/></xsl:call-template> Kd/a</td></tr>
        </xsl:if>
        <xsl:if test="$details = 'Gebaeude'">
          <tr><th>Beheiztes Gebäudebruttovolumen</th><td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="BeheiztesGebaeudebruttovolumen"/></xsl:call-template> m³</td></tr>
          <tr><th>Beheiztes Luftvolumen</th><td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="BeheiztesLuftvolumen"/></xsl:call-template> m³</td></tr>
          <tr><th>Energiebezugsfläche</th><td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="Energiebezugsflaeche"/></xsl:call-template> m²</td></tr>
          <tr><th>Hüllfläche des beheizten Gebäudevolumens</th><td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="Huellflaeche"/></xsl:call-template> m²</td></tr>
          <tr><th>Kompaktheitsgrad</th><td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="Kompaktheitsgrad"/></xsl:call-template> 1/m</td></tr>
        </xsl:if>
      </table>
    </xsl:if>
  </xsl:template>

  <!-- Building elements in their existing state -->
  <xsl:template name="bauteile">
    <xsl:variable name="b" select="/VavizuVozuzi/Bauteile"/>
    <xsl:if test="$details = 'Waende' or $details = 'Daecher' or $details = 'Decken' or
                  $details = 'Boeden' or $details = 'Fenster' or $details = 'Heizungen'">
      <h2>Bauteile</h2>
      <xsl:if test="$details = 'Waende'">
        <xsl:call-template name="bauteilliste">
          <xsl:with-param name="titel" select="'Wände'"/>
          <xsl:with-param name="liste" select="$b/Waende/Wand"/>
        </xsl:call-template>
      </xsl:if>
      <xsl:if test="$details = 'Daecher'">
        <xsl:call-template name="bauteilliste">
          <xsl:with-param name="titel" select="'Flachdächer'"/>
          <xsl:with-param name="liste" select="$b/Flachdaecher/Flachdach"/>
        </xsl:call-template>
        <xsl:call-template name="bauteilliste">
          <xsl:with-param name="titel" select="'Steildächer'"/>
          <xsl:with-param name="liste" select="$b/Steildaecher/Steildach"/>
        </xsl:call-template>
      </xsl:if>
      <xsl:if test="$details = 'Decken'">
        <xsl:call-template name="bauteilliste">
          <xsl:with-param name="titel" select="'Decken'"/>
          <xsl:with-param name="liste" select="$b/Decken/Decke"/>
        </xsl:call-template>
      </xsl:if>
      <xsl:if test="$details = 'Boeden'">
        <xsl:call-template name="bauteilliste">
          <xsl:with-param name="titel" select="'Böden'"/>
          <xsl:with-param name="liste" select="$b/Boeden/Boden"/>
        </xsl:call-template>
      </xsl:if>
      <xsl:if test="$details = 'Fenster'">
        <xsl:call-template name="bauteilliste">
          <xsl:with-param name="titel" select="'Fenster'"/>
          <xsl:with-param name="liste" select="$b/Fenster/Fenster"/>
        </xsl:call-template>
      </xsl:if>
      <xsl:if test="$details = 'Heizungen'">
        <h3>Heizung</h3>
        <xsl:for-each select="$b/Heizungen/Heizung[@VarianteNr = 0]">
          <table>
            <tr><th>Name</th><td><xsl:value-of select="Name"/></td></tr>
            <xsl:if test="Wirkungsgrad">
              <tr><th>Wirkungsgrad</th><td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="Wirkungsgrad"/></xsl:call-template> %</td></tr>
            </xsl:if>
            <xsl:if test="Leistung">
              <tr><th>Leistung</th><td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="Leistung"/></xsl:call-template> kW</td></tr>
              <tr><th>Gesamtnutzungsgrad (Kessel und Verteilung, auf die Verluste vor Abzug der Gewinne)</th><td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="Gesamtnutzungsgrad"/></xsl:call-template> %</td></tr>
            </xsl:if>
          </table>
        </xsl:for-each>
      </xsl:if>
    </xsl:if>
  </xsl:template>

  <xsl:template name="bauteilliste">
    <xsl:param name="titel"/>
    <xsl:param name="liste"/>
    <xsl:if test="$liste">
      <h3><xsl:value-of select="$titel"/></h3>
      <table>
        <!-- What an element borders where it is not outside air: elements of one name and
             U-value can lie inside and outside the envelope. -->
        <xsl:variable name="angrenzung" select="boolean($liste/Angrenzung)"/>
        <thead><tr><th>Nr.</th><th>Name</th><th>Position</th><xsl:if test="$angrenzung"><th>Angrenzung</th></xsl:if><th>Fläche [m²]</th><th>U-Wert [W/(m²K)]</th></tr></thead>
        <xsl:for-each select="$liste">
          <tr>
            <td class="z"><xsl:value-of select="@Nummer"/></td>
            <td><xsl:value-of select="Name"/></td>
            <!-- The storey and side beside the code, as the element dialogs' titles give them. -->
            <td><xsl:call-template name="code"><xsl:with-param name="text" select="Position"/></xsl:call-template><xsl:if test="Lage"><xsl:if test="string(Position)"> (</xsl:if><xsl:call-template name="lage"><xsl:with-param name="text" select="Lage"/></xsl:call-template><xsl:if test="string(Position)">)</xsl:if></xsl:if></td>
            <xsl:if test="$angrenzung"><td><xsl:value-of select="Angrenzung"/></td></xsl:if>
            <td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="Flaeche"/></xsl:call-template></td>
            <td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="kWert"/><xsl:with-param name="muster" select="'#.##0,###'"/></xsl:call-template></td>
          </tr>
        </xsl:for-each>
      </table>
    </xsl:if>
  </xsl:template>

  <!-- Energy balance of the existing building and of the variant shown -->
  <xsl:template name="bilanz">
    <xsl:if test="$details = 'Waermeverluste' or $details = 'Gewinne' or
                  $details = 'Energiebedarf' or $details = 'Brennstoffkosten'">
      <h2>Energiebilanz</h2>
      <xsl:if test="/VavizuVozuzi/Grundlagen/Vorbehalt">
        <p class="vorbehalt"><b>Achtung:</b><xsl:text> </xsl:text><xsl:value-of select="/VavizuVozuzi/Grundlagen/Vorbehalt"/></p>
      </xsl:if>
      <table>
        <thead><tr>
          <th></th><th>Einheit</th><th>Bestand</th>
          <xsl:if test="$variante"><th>Variante <xsl:value-of select="$nr"/></th></xsl:if>
        </tr></thead>
        <xsl:if test="$details = 'Waermeverluste'">
          <xsl:call-template name="bilanzzeile"><xsl:with-param name="titel" select="'Wärmeverluste Dach'"/><xsl:with-param name="pfad" select="'Waermeverluste/Dach'"/></xsl:call-template>
          <xsl:call-template name="bilanzzeile"><xsl:with-param name="titel" select="'Wärmeverluste Decke'"/><xsl:with-param name="pfad" select="'Waermeverluste/Decke'"/></xsl:call-template>
          <xsl:call-template name="bilanzzeile"><xsl:with-param name="titel" select="'Wärmeverluste Wand'"/><xsl:with-param name="pfad" select="'Waermeverluste/Wand'"/></xsl:call-template>
          <xsl:call-template name="bilanzzeile"><xsl:with-param name="titel" select="'Wärmeverluste Boden'"/><xsl:with-param name="pfad" select="'Waermeverluste/Boden'"/></xsl:call-template>
          <xsl:call-template name="bilanzzeile"><xsl:with-param name="titel" select="'Wärmeverluste Fenster'"/><xsl:with-param name="pfad" select="'Waermeverluste/Fenster'"/></xsl:call-template>
          <xsl:call-template name="bilanzzeile"><xsl:with-param name="titel" select="'Lüftungsverluste'"/><xsl:with-param name="pfad" select="'Lueftungsverluste'"/></xsl:call-template>
          <xsl:call-template name="bilanzzeile"><xsl:with-param name="titel" select="'Verluste im Heizungssystem'"/><xsl:with-param name="pfad" select="'VerlusteImHeizungssystem'"/></xsl:call-template>
        </xsl:if>
        <xsl:if test="$details = 'Gewinne'">
          <xsl:call-template name="bilanzzeile"><xsl:with-param name="titel" select="'Interne Gewinne'"/><xsl:with-param name="pfad" select="'InterneGewinne'"/></xsl:call-template>
          <xsl:call-template name="bilanzzeile"><xsl:with-param name="titel" select="'Nutzbare interne Gewinne'"/><xsl:with-param name="pfad" select="'InterneGewinneNutzbar'"/></xsl:call-template>
          <xsl:call-template name="bilanzzeile"><xsl:with-param name="titel" select="'Solare Gewinne'"/><xsl:with-param name="pfad" select="'SolareGewinne'"/></xsl:call-template>
          <xsl:call-template name="bilanzzeile"><xsl:with-param name="titel" select="'Nutzbare solare Gewinne'"/><xsl:with-param name="pfad" select="'SolareGewinneNutzbar'"/></xsl:call-template>
        </xsl:if>
        <xsl:if test="$details = 'Energiebedarf'">
          <xsl:call-template name="bilanzzeile"><xsl:with-param name="titel" select="'Heizwärmebedarf'"/><xsl:with-param name="pfad" select="'Heizwaermebedarf'"/></xsl:call-template>
          <xsl:call-template name="bilanzzeile"><xsl:with-param name="titel" select="'Heizenergiebedarf'"/><xsl:with-param name="pfad" select="'Heizenergiebedarf'"/></xsl:call-template>
          <xsl:call-template name="bilanzzeile"><xsl:with-param name="titel" select="'Brennstoffbedarf'"/><xsl:with-param name="pfad" select="'Brennstoffbedarf/ProA'"/><xsl:with-param name="einheit" select="'kWh/a'"/></xsl:call-template>
        </xsl:if>
        <xsl:if test="$details = 'Brennstoffkosten'">
          <xsl:call-template name="bilanzzeile"><xsl:with-param name="titel" select="'Brennstoffkosten'"/><xsl:with-param name="pfad" select="'Brennstoffkosten/ProA'"/><xsl:with-param name="einheit" select="'€/a'"/></xsl:call-template>
          <xsl:call-template name="bilanzzeile"><xsl:with-param name="titel" select="'Brennstoffkosten je m²'"/><xsl:with-param name="pfad" select="'Brennstoffkosten/ProQmA'"/><xsl:with-param name="einheit" select="'€/(m²a)'"/><xsl:with-param name="muster" select="'#.##0,00'"/></xsl:call-template>
        </xsl:if>
      </table>
    </xsl:if>
  </xsl:template>

  <!-- One row of the balance; pfad names the value below Bestand and Sanierungsvariante. -->
  <xsl:template name="bilanzzeile">
    <xsl:param name="titel"/>
    <xsl:param name="pfad"/>
    <xsl:param name="einheit" select="'kWh/(m²a)'"/>
    <xsl:param name="muster" select="'#.##0,##'"/>
    <tr>
      <td><xsl:value-of select="$titel"/></td>
      <td><xsl:value-of select="$einheit"/></td>
      <td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert"><xsl:call-template name="wert"><xsl:with-param name="knoten" select="$bestand"/><xsl:with-param name="pfad" select="$pfad"/></xsl:call-template></xsl:with-param><xsl:with-param name="muster" select="$muster"/></xsl:call-template></td>
      <xsl:if test="$variante">
        <td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert"><xsl:call-template name="wert"><xsl:with-param name="knoten" select="$variante"/><xsl:with-param name="pfad" select="$pfad"/></xsl:call-template></xsl:with-param><xsl:with-param name="muster" select="$muster"/></xsl:call-template></td>
      </xsl:if>
    </tr>
  </xsl:template>

  <!-- The text of a child (one step or "parent/child") of the node. -->
  <xsl:template name="wert">
    <xsl:param name="knoten"/>
    <xsl:param name="pfad"/>
    <xsl:choose>
      <xsl:when test="contains($pfad, '/')">
        <xsl:value-of select="$knoten/*[name() = substring-before($pfad, '/')]/*[name() = substring-after($pfad, '/')]"/>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="$knoten/*[name() = $pfad]"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- Renovation -->
  <xsl:template name="sanierung">
    <xsl:if test="$details = 'Massnahmen' or $details = 'Kosten' or $details = 'Energieeinsparungen' or
                  $details = 'Heizkosteneinsparungen' or $details = 'Variantenvergleich' or $details = 'Legende'">
      <h2>Sanierung</h2>
      <xsl:if test="not($variante) and ($details = 'Massnahmen' or $details = 'Kosten' or
                    $details = 'Energieeinsparungen' or $details = 'Heizkosteneinsparungen')">
        <p>Keine Sanierungsvariante gewählt.</p>
      </xsl:if>
      <xsl:if test="$variante">
        <xsl:if test="$details = 'Massnahmen'">
          <xsl:variable name="b" select="/VavizuVozuzi/Bauteile"/>
          <h3>Maßnahmen der Variante <xsl:value-of select="$nr"/></h3>
          <table>
            <thead><tr><th>Bauteil</th><th>Nr.</th><th>Bestand</th><th>Maßnahme</th><th>U-Wert neu [W/(m²K)]</th><th>Preis [€]</th></tr></thead>
            <xsl:for-each select="$b/Waende/Wand | $b/Flachdaecher/Flachdach | $b/Steildaecher/Steildach |
                                  $b/Decken/Decke | $b/Boeden/Boden | $b/Fenster/Fenster">
              <xsl:variable name="m" select="Sanierung[@VarianteNr = $nr]"/>
              <xsl:if test="$m">
                <tr>
                  <td><xsl:value-of select="name()"/></td>
                  <td class="z"><xsl:value-of select="@Nummer"/></td>
                  <td><xsl:value-of select="Name"/></td>
                  <td><xsl:value-of select="$m/Name"/></td>
                  <td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="$m/kWert"/><xsl:with-param name="muster" select="'#.##0,###'"/></xsl:call-template></td>
                  <td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="$m/Preis"/></xsl:call-template></td>
                </tr>
              </xsl:if>
            </xsl:for-each>
            <xsl:for-each select="$b/Heizungen/Heizung[@VarianteNr = $nr]">
              <tr>
                <td>Heizung</td><td></td>
                <td><xsl:value-of select="$b/Heizungen/Heizung[@VarianteNr = 0]/Name"/></td>
                <td><xsl:value-of select="Name"/></td>
                <td></td>
                <td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="Preis"/></xsl:call-template></td>
              </tr>
            </xsl:for-each>
          </table>
        </xsl:if>
        <xsl:if test="$details = 'Kosten'">
          <h3>Investitionskosten</h3>
          <table>
            <tr><th>Gesamtkosten der Variante <xsl:value-of select="$nr"/></th>
              <td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="$variante/Gesamtkosten"/></xsl:call-template> €</td></tr>
          </table>
        </xsl:if>
        <xsl:if test="$details = 'Energieeinsparungen'">
          <xsl:call-template name="einsparungen">
            <xsl:with-param name="titel" select="'Energieeinsparungen'"/>
            <xsl:with-param name="knoten" select="$variante/Energieeinsparungen"/>
            <xsl:with-param name="einheit" select="'kWh/a'"/>
          </xsl:call-template>
        </xsl:if>
        <xsl:if test="$details = 'Heizkosteneinsparungen'">
          <xsl:call-template name="einsparungen">
            <xsl:with-param name="titel" select="'Heizkosteneinsparungen'"/>
            <xsl:with-param name="knoten" select="$variante/Heizkosteneinsparungen"/>
            <xsl:with-param name="einheit" select="'€/a'"/>
          </xsl:call-template>
        </xsl:if>
      </xsl:if>
      <xsl:if test="$details = 'Variantenvergleich'">
        <h3>Variantenvergleich</h3>
        <table>
          <thead><tr><th>Variante</th><th>Heizenergiebedarf [kWh/(m²a)]</th><th>Brennstoffkosten [€/a]</th><th>Gesamtkosten [€]</th></tr></thead>
          <tr>
            <td>Bestand</td>
            <td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="$bestand/Heizenergiebedarf"/></xsl:call-template></td>
            <td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="$bestand/Brennstoffkosten/ProA"/></xsl:call-template></td>
            <td></td>
          </tr>
          <xsl:for-each select="/VavizuVozuzi/Sanierungsvarianten/Sanierungsvariante">
            <tr>
              <td><xsl:value-of select="@VarianteNr"/></td>
              <td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="Heizenergiebedarf"/></xsl:call-template></td>
              <td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="Brennstoffkosten/ProA"/></xsl:call-template></td>
              <td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="Gesamtkosten"/></xsl:call-template></td>
            </tr>
          </xsl:for-each>
        </table>
      </xsl:if>
      <!-- The legend of the variant shown: the measures and the heating of that variant. -->
      <xsl:variable name="b" select="/VavizuVozuzi/Bauteile"/>
      <xsl:variable name="eigene"
                    select="/VavizuVozuzi/Legenden/Legende[Name = $b/*/*/Sanierung[@VarianteNr = $nr]/Name or
                                                            Name = $b/Heizungen/Heizung[@VarianteNr = $nr and @VarianteNr &gt; 0]/Name]"/>
      <xsl:if test="$details = 'Legende' and $eigene">
        <h3>Legende</h3>
        <table>
          <thead><tr><th>Bauteilgruppe</th><th>Name</th><th>Beschreibung</th></tr></thead>
          <xsl:for-each select="$eigene">
            <tr>
              <td><xsl:value-of select="Bauteilgruppe"/></td>
              <td><xsl:value-of select="Name"/></td>
              <td><xsl:value-of select="Langtext"/></td>
            </tr>
          </xsl:for-each>
        </table>
      </xsl:if>
    </xsl:if>
  </xsl:template>

  <xsl:template name="einsparungen">
    <xsl:param name="titel"/>
    <xsl:param name="knoten"/>
    <xsl:param name="einheit"/>
    <h3><xsl:value-of select="$titel"/> [<xsl:value-of select="$einheit"/>]</h3>
    <table>
      <!-- The element groups by the names and in the order of the detail view. -->
      <tr><th>Dach</th><td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="$knoten/Daecher"/></xsl:call-template></td></tr>
      <tr><th>Decke</th><td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="$knoten/Decken"/></xsl:call-template></td></tr>
      <tr><th>Wand</th><td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="$knoten/Waende"/></xsl:call-template></td></tr>
      <tr><th>Fenster</th><td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="$knoten/Fenster"/></xsl:call-template></td></tr>
      <tr><th>Boden</th><td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="$knoten/Boeden"/></xsl:call-template></td></tr>
      <tr><th>Heizung</th><td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="$knoten/Heizung"/></xsl:call-template></td></tr>
      <xsl:if test="$knoten/Wechselwirkungen">
        <tr><th>Wechselwirkungen</th><td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="$knoten/Wechselwirkungen"/></xsl:call-template></td></tr>
      </xsl:if>
      <tr class="summe"><td>Summe</td><td class="z"><xsl:call-template name="zahl"><xsl:with-param name="wert" select="sum($knoten/*[string(number(.)) != 'NaN'])"/></xsl:call-template></td></tr>
    </table>
  </xsl:template>
</xsl:stylesheet>
