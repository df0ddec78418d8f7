<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KelvBlurSharpenPainter</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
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
    <message>
        <source>KelvBrushSelector</source>
        <translation>KelvBrushSelector</translation>
    </message>
</context>
<context>
    <name>KelvEraserPainter</name>
    <message>
        <source>Brush</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Buntstift</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Quadrat</translation>
    </message>
</context>
<context>
    <name>KelvToolBackgroundBlurWidgetClass</name>
    <message>
        <source>KelvToolBackgroundBlurWidget</source>
        <translation>KelvToolBackgroundBlurWidget</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radiergummi</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Durchmesser:</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
</context>
<context>
    <name>KelvToolBackgroundMonoBrush</name>
    <message>
        <source>Alert</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>You have activated [undo] operation, the layer will be reverted to colourful image again, and this tool will be disactivated.</source>
        <translation>Sie haben [Rückgängig] ausgelöst: Die Ebene wird wieder farbig, und dieses Werkzeug wird deaktiviert.</translation>
    </message>
</context>
<context>
    <name>KelvToolBackgroundMonoWidgetClass</name>
    <message>
        <source>KelvToolBackgroundMonoWidget</source>
        <translation>KelvToolBackgroundMonoWidget</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Deckkraft:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Durchmesser:</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
</context>
<context>
    <name>KelvToolBeautyBrushWidgetClass</name>
    <message>
        <source>KelvToolBeautyBrushWidget</source>
        <translation>KelvToolBeautyBrushWidget</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Blur radial:</source>
        <translation>Weichzeichnungsradius:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Durchmesser:</translation>
    </message>
</context>
<context>
    <name>KelvToolBlurSharpenWidget</name>
    <message>
        <source>Strength:</source>
        <translation>Stärke:</translation>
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
    <message>
        <source>KelvToolBrushWidget</source>
        <translation>KelvToolBrushWidget</translation>
    </message>
</context>
<context>
    <name>KelvToolBucket</name>
    <message>
        <source>Set the threshold in the sidebar</source>
        <translation>Legen Sie den Schwellenwert in der Seitenleiste fest</translation>
    </message>
</context>
<context>
    <name>KelvToolBucketWidgetClass</name>
    <message>
        <source>KelvToolBucketWidget</source>
        <translation>KelvToolBucketWidget</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Deckkraft:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Schwellenwert:</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
</context>
<context>
    <name>KelvToolCloneStamp</name>
    <message>
        <source>Press Ctrl + left button to choose the source.</source>
        <translation>Klicken Sie mit Strg + linker Maustaste, um die Quelle zu wählen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>You have to select the source (Ctrl + Left Button)!</source>
        <translation>Sie müssen zuerst die Quelle wählen (Strg + linke Maustaste)!</translation>
    </message>
</context>
<context>
    <name>KelvToolDodgeBurnWidgetClass</name>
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
        <source>Range:</source>
        <translation>Bereich:</translation>
    </message>
    <message>
        <source>Exposure:</source>
        <translation>Belichtung:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Durchmesser:</translation>
    </message>
</context>
<context>
    <name>KelvToolExifLabel</name>
    <message>
        <source>Exif Text Label</source>
        <translation>Exif-Textbeschriftung</translation>
    </message>
</context>
<context>
    <name>KelvToolExifLabelWidget</name>
    <message>
        <source>top left</source>
        <translation>oben links</translation>
    </message>
    <message>
        <source>top center</source>
        <translation>oben Mitte</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>oben rechts</translation>
    </message>
    <message>
        <source>center left</source>
        <translation>Mitte links</translation>
    </message>
    <message>
        <source>center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>center right</source>
        <translation>Mitte rechts</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>unten links</translation>
    </message>
    <message>
        <source>bottom center</source>
        <translation>unten Mitte</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>unten rechts</translation>
    </message>
    <message>
        <source>Exif Summary (default)</source>
        <translation>Exif-Zusammenfassung (Standard)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>KelvToolExifLabelWidgetClass</name>
    <message>
        <source>Exif Text Label</source>
        <translation>Exif-Textbeschriftung</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Horizontal margin:</source>
        <translation>Horizontaler Rand:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Vertical margin:</source>
        <translation>Vertikaler Rand:</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Anordnung</translation>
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
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Exif Item Selection:</source>
        <translation>Exif-Einträge wählen:</translation>
    </message>
    <message>
        <source>Clear </source>
        <translation>Leeren </translation>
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
    <name>KelvToolGlslPaintBase</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>This tool does not support text layer!</source>
        <translation>Dieses Werkzeug unterstützt keine Textebenen!</translation>
    </message>
</context>
<context>
    <name>KelvToolGradient</name>
    <message>
        <source>Set the threshold in the sidebar</source>
        <translation>Legen Sie den Schwellenwert in der Seitenleiste fest</translation>
    </message>
    <message>
        <source>Foreground to Background</source>
        <translation>Vordergrund zu Hintergrund</translation>
    </message>
    <message>
        <source>Foreground to Transparent</source>
        <translation>Vordergrund zu Transparent</translation>
    </message>
    <message>
        <source>Black to White</source>
        <translation>Schwarz zu Weiß</translation>
    </message>
    <message>
        <source>Red to Green</source>
        <translation>Rot zu Grün</translation>
    </message>
</context>
<context>
    <name>KelvToolGradientWidget</name>
    <message>
        <source>gradient tool</source>
        <translation>gradient tool</translation>
    </message>
</context>
<context>
    <name>KelvToolGradientWidgetClass</name>
    <message>
        <source>KelvToolGradientWidget</source>
        <translation>KelvToolGradientWidget</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Angular</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Reflected</source>
        <translation>Reflektiert</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Deckkraft:</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Umkehren</translation>
    </message>
</context>
<context>
    <name>KelvToolLiquifyBrushWidgetClass</name>
    <message>
        <source>KelvToolLiquifyWidget</source>
        <translation>KelvToolLiquifyWidget</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Durchmesser:</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
</context>
<context>
    <name>KelvToolMosaicBrushWidgetClass</name>
    <message>
        <source>KelvToolMosaicBrushWidget</source>
        <translation>KelvToolMosaicBrushWidget</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radiergummi</translation>
    </message>
    <message>
        <source>Mosaic size:</source>
        <translation>Mosaikgröße:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Durchmesser:</translation>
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
    <name>KelvToolRedEyeWidgetClass</name>
    <message>
        <source>Opacity:</source>
        <translation>Deckkraft:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Durchmesser:</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
</context>
<context>
    <name>KelvToolRepairWidgetClass</name>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Durchmesser:</translation>
    </message>
</context>
</TS>
