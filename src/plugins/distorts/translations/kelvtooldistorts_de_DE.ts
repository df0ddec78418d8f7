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
</TS>
