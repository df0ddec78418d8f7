<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KelvToolLens</name>
    <message>
        <source>Lens distortion adjustment</source>
        <translation>Korrektur der Objektivverzerrung</translation>
    </message>
</context>
<context>
    <name>KelvToolLensWidgetClass</name>
    <message>
        <source>Lens Settings</source>
        <translation>Objektiveinstellungen</translation>
    </message>
    <message>
        <source>Remove Distortion</source>
        <translation>Verzerrung entfernen</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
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
    <name>KelvToolOffset</name>
    <message>
        <source>Add an Offset to the image</source>
        <translation>Bild verschieben</translation>
    </message>
</context>
<context>
    <name>KelvToolOffsetWidgetClass</name>
    <message>
        <source>Offset Settings</source>
        <translation>Verschiebungseinstellungen</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>Umlaufend</translation>
    </message>
    <message>
        <source>Clamp</source>
        <translation>Kante wiederholen</translation>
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
    <name>KelvToolPToR</name>
    <message>
        <source>polar coordinate system to rectangular coordinate system</source>
        <translation>Polarkoordinaten in kartesische Koordinaten</translation>
    </message>
</context>
<context>
    <name>KelvToolPerspective</name>
    <message>
        <source>Perspective distortion adjustment</source>
        <translation>Korrektur der perspektivischen Verzerrung</translation>
    </message>
</context>
<context>
    <name>KelvToolPerspectiveWidgetClass</name>
    <message>
        <source>Perspective Settings</source>
        <translation>Perspektiveinstellungen</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Vertical Perspective</source>
        <translation>Vertikale Perspektive</translation>
    </message>
    <message>
        <source>Horizontal Perspective</source>
        <translation>Horizontale Perspektive</translation>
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
    <name>KelvToolPinch</name>
    <message>
        <source>Pinch distortion</source>
        <translation>Zusammenziehen</translation>
    </message>
</context>
<context>
    <name>KelvToolPinchWidgetClass</name>
    <message>
        <source>Pinch Settings</source>
        <translation>Einstellungen für Zusammenziehen</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Stärke</translation>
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
    <name>KelvToolRToP</name>
    <message>
        <source>rectangular coordinate system to polar coordinate system</source>
        <translation>Kartesische Koordinaten in Polarkoordinaten</translation>
    </message>
</context>
<context>
    <name>KelvToolRipple</name>
    <message>
        <source>Ripple distortion</source>
        <translation>Kräuselungsverzerrung</translation>
    </message>
</context>
<context>
    <name>KelvToolRippleWidgetClass</name>
    <message>
        <source>Ripple Settings</source>
        <translation>Einstellungen für Kräuseln</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>Brechung</translation>
    </message>
    <message>
        <source>Decay</source>
        <translation>Abklingen</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>Winkel XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>Winkel Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Ripple center</source>
        <translation>Kräuselungsmitte</translation>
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
    <name>KelvToolSpherize</name>
    <message>
        <source>Spherize distortion</source>
        <translation>Kugelverzerrung</translation>
    </message>
</context>
<context>
    <name>KelvToolSpherizeWidgetClass</name>
    <message>
        <source>Spherize Settings</source>
        <translation>Einstellungen für Kugel</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Horizontal only</source>
        <translation>Nur horizontal</translation>
    </message>
    <message>
        <source>Vertical only</source>
        <translation>Nur vertikal</translation>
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
    <name>KelvToolTwirl</name>
    <message>
        <source>Twirl distortion</source>
        <translation>Strudelverzerrung</translation>
    </message>
</context>
<context>
    <name>KelvToolTwirlWidget</name>
    <message>
        <source>dg</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>KelvToolTwirlWidgetClass</name>
    <message>
        <source>Twirl Settings</source>
        <translation>Einstellungen für Strudel</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Winkel:</translation>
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
    <name>KelvToolWave</name>
    <message>
        <source>Wave distortion</source>
        <translation>Wellenverzerrung</translation>
    </message>
</context>
<context>
    <name>KelvToolWaveWidgetClass</name>
    <message>
        <source>Wave Settings</source>
        <translation>Einstellungen für Wellen</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>Brechung</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>Winkel XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>Winkel Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Helligkeit</translation>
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
    <name>KelvToolGlass</name>
    <message>
        <source>Glass distortion style</source>
        <translation>Glasverzerrung</translation>
    </message>
</context>
<context>
    <name>KelvToolGlassWidget</name>
    <message>
        <source>Frosted</source>
        <translation>Mattiert</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Quadrate</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>Kreise</translation>
    </message>
</context>
<context>
    <name>KelvToolGlassWidgetClass</name>
    <message>
        <source>Glass Settings</source>
        <translation>Einstellungen für Glas</translation>
    </message>
    <message>
        <source>Surface Shape</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Roughness</source>
        <translation>Rauheit</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>Brechung</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>Winkel XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>Winkel Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Helligkeit</translation>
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
    <name>KelvToolFlood</name>
    <message>
        <source>Flood effect</source>
        <translation>Überflutungseffekt</translation>
    </message>
</context>
<context>
    <name>KelvToolFloodWidgetClass</name>
    <message>
        <source>Flood Settings</source>
        <translation>Einstellungen für Überflutung</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Spiegelung</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>Streuung</translation>
    </message>
    <message>
        <source>Diffuse Quality</source>
        <translation>Streuqualität</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Very Low</source>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>Winkel XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>Winkel Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Helligkeit</translation>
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
    <name>KelvToolRaindrops</name>
    <message>
        <source>Add rain drops</source>
        <translation>Regentropfen hinzufügen</translation>
    </message>
</context>
<context>
    <name>KelvToolRaindropsWidgetClass</name>
    <message>
        <source>Raindrops Settings</source>
        <translation>Einstellungen für Regentropfen</translation>
    </message>
    <message>
        <source>Water Amount</source>
        <translation>Wassermenge</translation>
    </message>
    <message>
        <source>Size Spread</source>
        <translation>Größenstreuung</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>Brechung</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>Winkel XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>Winkel Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Helligkeit</translation>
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
    <name>KelvToolShear</name>
    <message>
        <source>Shear distortion</source>
        <translation>Scherung</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Scherung</translation>
    </message>
    <message>
        <source>The shear step was not used: %1.</source>
        <translation>Der Scherungsschritt wurde nicht verwendet: %1.</translation>
    </message>
    <message>
        <source>the stored shear curve is cut short</source>
        <translation>die gespeicherte Scherkurve ist unvollständig</translation>
    </message>
    <message>
        <source>the stored shear curve has %1 key points out of order or out of range</source>
        <translation>die gespeicherte Scherkurve hat %1 Stützpunkte in falscher Reihenfolge oder außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>the stored shear table holds a value out of range</source>
        <translation>die gespeicherte Schertabelle enthält einen Wert außerhalb des Bereichs</translation>
    </message>
</context>
<context>
    <name>KelvToolShearWidgetClass</name>
    <message>
        <source>Shear Settings</source>
        <translation>Einstellungen für Scherung</translation>
    </message>
    <message>
        <source>Undefined Areas:</source>
        <translation>Undefinierte Bereiche:</translation>
    </message>
    <message>
        <source>Wrap Around</source>
        <translation>Durch verschobenen Teil ersetzen</translation>
    </message>
    <message>
        <source>Repeat Edge Pixels</source>
        <translation>Kantenpixel wiederholen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolWatermarks</name>
    <message>
        <source>Add Water Marks</source>
        <translation>Wasserflecken hinzufügen</translation>
    </message>
</context>
<context>
    <name>KelvToolWatermarksWidgetClass</name>
    <message>
        <source>Watermarks Settings</source>
        <translation>Einstellungen für Wasserflecken</translation>
    </message>
    <message>
        <source>Water Amount</source>
        <translation>Wassermenge</translation>
    </message>
    <message>
        <source>Chaos</source>
        <translation>Chaos</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>Brechung</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>Winkel XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>Winkel Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Helligkeit</translation>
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
</TS>
