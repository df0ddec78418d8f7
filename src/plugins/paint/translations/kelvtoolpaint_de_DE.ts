<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KelvBrushPainter</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Sprenkeln</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>Weiches Licht</translation>
    </message>
</context>
<context>
    <name>KelvToolPaintBase</name>
    <message>
        <source>Shift + Wheel to change brush radius.</source>
        <translation>Umschalt + Mausrad ändert den Pinselradius.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>This tool doesn&apos;t support text layer, please choose an image layer on the layer manager.</source>
        <translation>Dieses Werkzeug unterstützt keine Textebenen. Bitte wählen Sie in der Ebenenverwaltung eine Bildebene.</translation>
    </message>
</context>
<context>
    <name>KelvBrushPicker</name>
    <message>
        <source>Brush:</source>
        <translation>Pinsel:</translation>
    </message>
</context>
<context>
    <name>KelvBrushSelectorClass</name>
    <message>
        <source>Hardness:</source>
        <translation>Härte:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KelvToolBrushWidgetClass</name>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Deckkraft:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Durchmesser:</translation>
    </message>
</context>
</TS>
