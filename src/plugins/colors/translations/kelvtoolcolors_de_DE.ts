<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KelvToolABColor</name>
    <message>
        <source>ABColor Style</source>
        <translation>ABColor-Stil</translation>
    </message>
</context>
<context>
    <name>KelvToolABColorWidgetClass</name>
    <message>
        <source>ABColor Settings</source>
        <translation>ABColor-Einstellungen</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolAutoContrast</name>
    <message>
        <source>Auto Contrast</source>
        <translation>Auto-Kontrast</translation>
    </message>
</context>
<context>
    <name>KelvToolBW</name>
    <message>
        <source>Black and White Style, drag the silde to adjust contrast</source>
        <translation>Schwarzweiß-Stil, Schieberegler ziehen, um den Kontrast anzupassen</translation>
    </message>
</context>
<context>
    <name>KelvToolBWWidgetClass</name>
    <message>
        <source>BW Settings</source>
        <translation>Schwarzweiß-Einstellungen</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolBrightnessContrast</name>
    <message>
        <source>Brightness and Contrast adjustment</source>
        <translation>Helligkeits- und Kontrastanpassung</translation>
    </message>
</context>
<context>
    <name>KelvToolBrightnessContrastWidgetClass</name>
    <message>
        <source>Brightness Contrast Settings</source>
        <translation>Einstellungen für Helligkeit und Kontrast</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Helligkeit:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolChannelMixer</name>
    <message>
        <source>Channel Mixer</source>
        <translation>Kanalmixer</translation>
    </message>
</context>
<context>
    <name>KelvToolChannelMixerWidget</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
</context>
<context>
    <name>KelvToolChannelMixerWidgetClass</name>
    <message>
        <source>Channel Mixer Settings</source>
        <translation>Kanalmixer-Einstellungen</translation>
    </message>
    <message>
        <source>Output Channel:</source>
        <translation>Ausgabekanal:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Source Channels</source>
        <translation>Quellkanäle</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rot:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Grün:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Blau:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Constant:</source>
        <translation>Konstante:</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monochrom</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>red</source>
        <translation>red</translation>
    </message>
    <message>
        <source>green</source>
        <translation>green</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
</context>
<context>
    <name>KelvToolColorBalance</name>
    <message>
        <source>Color Balance adjustment</source>
        <translation>Farbbalance-Korrektur</translation>
    </message>
</context>
<context>
    <name>KelvToolColorBalanceWidgetClass</name>
    <message>
        <source>Color Balance Settings</source>
        <translation>Farbbalance-Einstellungen</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <source>Color Levels:</source>
        <translation>Farbwerte:</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Tone Balance</source>
        <translation>Tonbalance</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Tiefen</translation>
    </message>
    <message>
        <source>Midtones</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Preseve Luminsity</source>
        <translation>Luminanz erhalten</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolCurves</name>
    <message>
        <source>Curves adjustment</source>
        <translation>Gradationskurven anpassen</translation>
    </message>
</context>
<context>
    <name>KelvToolCurvesWidgetClass</name>
    <message>
        <source>Curves Settings</source>
        <translation>Einstellungen der Gradationskurven</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanal:</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolDarkCorner</name>
    <message>
        <source>Add a dark corner/white corner</source>
        <translation>Dunkle oder helle Ecken hinzufügen</translation>
    </message>
</context>
<context>
    <name>KelvToolDarkCornerWidgetClass</name>
    <message>
        <source>Dark Corner Settings</source>
        <translation>Vignette-Einstellungen</translation>
    </message>
    <message>
        <source>FOV Angle</source>
        <translation>Bildwinkel</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolDefog</name>
    <message>
        <source>Defog Filter</source>
        <translation>Dunst entfernen</translation>
    </message>
</context>
<context>
    <name>KelvToolDigitalColorFilter</name>
    <message>
        <source>Digital color filter, select a filter or configure an custom filter</source>
        <translation>Digitaler Farbfilter: einen Filter wählen oder einen eigenen einstellen</translation>
    </message>
</context>
<context>
    <name>KelvToolDigitalColorFilterWidget</name>
    <message>
        <source>no_image</source>
        <translation>no_image</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Dark color:</source>
        <translation>Dunkle Farbe:</translation>
    </message>
</context>
<context>
    <name>KelvToolDigitalColorFilterWidgetClass</name>
    <message>
        <source>Digital Color Filter Settings</source>
        <translation>Einstellungen des digitalen Farbfilters</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Transparent:</source>
        <translation>Deckkraft:</translation>
    </message>
    <message>
        <source>Mono color</source>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <source>Superposition method:</source>
        <translation>Überlagerungsmethode:</translation>
    </message>
    <message>
        <source>Thicken colors</source>
        <translation>Farben verstärken</translation>
    </message>
    <message>
        <source>Dyeing colors</source>
        <translation>Farben einfärben</translation>
    </message>
    <message>
        <source>Filter colors</source>
        <translation>Farben filtern</translation>
    </message>
    <message>
        <source>Filter type:</source>
        <translation>Filtertyp:</translation>
    </message>
    <message>
        <source>Monocolor</source>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <source>Bicolor</source>
        <translation>Zweifarbig</translation>
    </message>
    <message>
        <source>Tricolor</source>
        <translation>Dreifarbig</translation>
    </message>
    <message>
        <source>Dark color:</source>
        <translation>Dunkle Farbe:</translation>
    </message>
    <message>
        <source>Middle color:</source>
        <translation>Mittlere Farbe:</translation>
    </message>
    <message>
        <source>Bright color:</source>
        <translation>Helle Farbe:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolEnhanceColor</name>
    <message>
        <source>transform from Adobe RGB color space to Standard RGB space</source>
        <translation>Vom Adobe-RGB-Farbraum in den Standard-RGB-Farbraum umwandeln</translation>
    </message>
</context>
<context>
    <name>KelvToolExposure</name>
    <message>
        <source>Exposure adjustment</source>
        <translation>Belichtungskorrektur</translation>
    </message>
</context>
<context>
    <name>KelvToolExposureWidgetClass</name>
    <message>
        <source>Exposure Settings</source>
        <translation>Belichtungseinstellungen</translation>
    </message>
    <message>
        <source>Exposure:</source>
        <translation>Belichtung:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Versatz:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolFillLight</name>
    <message>
        <source>Fill Color</source>
        <translation>Aufhelllicht</translation>
    </message>
</context>
<context>
    <name>KelvToolFillLightWidgetClass</name>
    <message>
        <source>Fill Light</source>
        <translation>Aufhelllicht</translation>
    </message>
    <message>
        <source>Highlight Details:</source>
        <translation>Lichterdetails:</translation>
    </message>
    <message>
        <source>Shadow Details:</source>
        <translation>Schattendetails:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolHDRBlow</name>
    <message>
        <source>HDR/BLOW Style</source>
        <translation>HDR/BLOW-Stil</translation>
    </message>
</context>
<context>
    <name>KelvToolHDRBlowWidgetClass</name>
    <message>
        <source>HDR/Blow Setting</source>
        <translation>HDR/Blow-Einstellung</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolHDRHalo</name>
    <message>
        <source>HDR/HALO Style</source>
        <translation>HDR/HALO-Stil</translation>
    </message>
</context>
<context>
    <name>KelvToolHDRHaloWidgetClass</name>
    <message>
        <source>HDR/Halo Setting</source>
        <translation>HDR/Halo-Einstellung</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolHighlightdark</name>
    <message>
        <source>Highlight/Shadow Enhancement</source>
        <translation>Lichter/Tiefen verbessern</translation>
    </message>
</context>
<context>
    <name>KelvToolHighlightdarkWidgetClass</name>
    <message>
        <source>Highlight/Shadow Settings</source>
        <translation>Lichter/Tiefen-Einstellungen</translation>
    </message>
    <message>
        <source>Highlight Details:</source>
        <translation>Lichterdetails:</translation>
    </message>
    <message>
        <source>Shadow Details:</source>
        <translation>Schattendetails:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolHslAdjust</name>
    <message>
        <source>Hue, Saturation and Lightness adjustment</source>
        <translation>Anpassung von Farbton, Sättigung und Helligkeit</translation>
    </message>
</context>
<context>
    <name>KelvToolHslWidgetClass</name>
    <message>
        <source>HSL Settings</source>
        <translation>Farbton/Sättigung-Einstellungen</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Farbton:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Sättigung:</translation>
    </message>
    <message>
        <source>Lightness:</source>
        <translation>Helligkeit:</translation>
    </message>
    <message>
        <source>Overlap:</source>
        <translation>Überlappung:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolInvert</name>
    <message>
        <source>Invert the color</source>
        <translation>Farben umkehren</translation>
    </message>
</context>
<context>
    <name>KelvToolLevels</name>
    <message>
        <source>Levels adjustment</source>
        <translation>Tonwertkorrektur</translation>
    </message>
</context>
<context>
    <name>KelvToolLevelsWidgetClass</name>
    <message>
        <source>Levels Settings</source>
        <translation>Einstellungen der Tonwertkorrektur</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanal:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Input Levels:</source>
        <translation>Eingangswerte:</translation>
    </message>
    <message>
        <source>Output Levels:</source>
        <translation>Ausgangswerte:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolMonochrome</name>
    <message>
        <source>Monochromize the selection or the current layer</source>
        <translation>Auswahl oder aktuelle Ebene einfärben</translation>
    </message>
</context>
<context>
    <name>KelvToolMonochromeWidgetClass</name>
    <message>
        <source>Monochrome Settings</source>
        <translation>Monochrom-Einstellungen</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Farbton:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Sättigung:</translation>
    </message>
    <message>
        <source>Lightness Gain:</source>
        <translation>Helligkeitsverstärkung:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolNegative</name>
    <message>
        <source>Negative style</source>
        <translation>Negativ-Stil</translation>
    </message>
</context>
<context>
    <name>KelvToolNegativeWidgetClass</name>
    <message>
        <source>Negative Settings</source>
        <translation>Negativ-Einstellungen</translation>
    </message>
    <message>
        <source>Highlight Details:</source>
        <translation>Lichterdetails:</translation>
    </message>
    <message>
        <source>Shadow Details:</source>
        <translation>Schattendetails:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolNewHighLight</name>
    <message>
        <source>New Highlight/Shadow</source>
        <translation>Neue Lichter/Tiefen</translation>
    </message>
</context>
<context>
    <name>KelvToolNewHighLightWidgetClass</name>
    <message>
        <source>HightLight and Shadow</source>
        <translation>Lichter und Tiefen</translation>
    </message>
    <message>
        <source>Highlight Details:</source>
        <translation>Lichterdetails:</translation>
    </message>
    <message>
        <source>Shadow Details:</source>
        <translation>Schattendetails:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolPosterize</name>
    <message>
        <source>Posterize adjustment</source>
        <translation>Tontrennung</translation>
    </message>
</context>
<context>
    <name>KelvToolPosterizeWidgetClass</name>
    <message>
        <source>Posterize Settings</source>
        <translation>Tontrennung-Einstellungen</translation>
    </message>
    <message>
        <source>Levels:</source>
        <translation>Stufen:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolReversalFilm</name>
    <message>
        <source>Reversal Film style</source>
        <translation>Diafilm-Stil</translation>
    </message>
</context>
<context>
    <name>KelvToolReversalFilmWidgetClass</name>
    <message>
        <source>Reversal Film Settings</source>
        <translation>Diafilm-Einstellungen</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolRuddySkin</name>
    <message>
        <source>Ruddy Skin Effect</source>
        <translation>Rosige Haut</translation>
    </message>
</context>
<context>
    <name>KelvToolRuddySkinWidgetClass</name>
    <message>
        <source>Ruddy Skin Effect</source>
        <translation>Rosige Haut</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolSelectiveColor</name>
    <message>
        <source>Adjust color based on selective color</source>
        <translation>Farbe über selektive Farbkorrektur anpassen</translation>
    </message>
</context>
<context>
    <name>KelvToolSelectiveColorWidgetClass</name>
    <message>
        <source>Selective Color</source>
        <translation>Selektive Farbkorrektur</translation>
    </message>
    <message>
        <source>Choose Target:</source>
        <translation>Ziel wählen:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Middle Tone</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source> Relative</source>
        <translation> Relativ</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolut</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolShadowHighLight</name>
    <message>
        <source>Shadow/Highlight</source>
        <translation>Tiefen/Lichter</translation>
    </message>
</context>
<context>
    <name>KelvToolShadowHighLightWidget</name>
    <message>
        <source>KelvToolShadowHighLightWidget</source>
        <translation>Tiefen/Lichter</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Tiefen</translation>
    </message>
    <message>
        <source>High Light</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolSlideToNegative</name>
    <message>
        <source>Postive Film Cross Processing Style</source>
        <translation>Crossentwicklung von Positivfilm</translation>
    </message>
</context>
<context>
    <name>KelvToolSlideToNegativeWidgetClass</name>
    <message>
        <source>Slide To Negative Settings</source>
        <translation>Einstellungen Dia zu Negativ</translation>
    </message>
    <message>
        <source>Dark details:</source>
        <translation>Dunkle Details:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolSunsetGlow</name>
    <message>
        <source>Sunset glow Style</source>
        <translation>Abendrot-Stil</translation>
    </message>
</context>
<context>
    <name>KelvToolSunsetGlowWidgetClass</name>
    <message>
        <source>Sunset Glow Settings</source>
        <translation>Abendrot-Einstellungen</translation>
    </message>
    <message>
        <source>Treshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Übergang</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolTemptint</name>
    <message>
        <source>Temperature/Green Adjust</source>
        <translation>Farbtemperatur/Grün anpassen</translation>
    </message>
</context>
<context>
    <name>KelvToolTemptintWidgetClass</name>
    <message>
        <source>White Balance Settings</source>
        <translation>Weißabgleich-Einstellungen</translation>
    </message>
    <message>
        <source>Spot White Balance</source>
        <translation>Weißpunkt aufnehmen</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Farbtemperatur:</translation>
    </message>
    <message>
        <source>Tint:</source>
        <translation>Tönung:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolWhiteBalance</name>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatischer Weißabgleich</translation>
    </message>
    <message>
        <source>No neutral area was found in the picture: its colours are kept.</source>
        <translation>Im Bild wurde kein neutraler Bereich gefunden: Die Farben bleiben erhalten.</translation>
    </message>
</context>
</TS>
