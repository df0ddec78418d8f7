<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KelvBrushPainter</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>Lumière tamisée</translation>
    </message>
</context>
<context>
    <name>KelvToolPaintBase</name>
    <message>
        <source>Shift + Wheel to change brush radius.</source>
        <translation>Maj + molette pour changer le rayon du pinceau.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>This tool doesn&apos;t support text layer, please choose an image layer on the layer manager.</source>
        <translation>Cet outil ne prend pas en charge les calques de texte. Choisissez un calque d&apos;image dans le gestionnaire de calques.</translation>
    </message>
</context>
<context>
    <name>KelvBrushPicker</name>
    <message>
        <source>Brush:</source>
        <translation>Pinceau :</translation>
    </message>
</context>
<context>
    <name>KelvBrushSelectorClass</name>
    <message>
        <source>Hardness:</source>
        <translation>Dureté :</translation>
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
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacité :</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diamètre :</translation>
    </message>
</context>
</TS>
