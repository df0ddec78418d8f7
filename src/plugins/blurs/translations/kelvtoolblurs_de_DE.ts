<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KelvToolAddNoise</name>
    <message>
        <source>Add gaussian or white noise to a layer</source>
        <translation>Gaußsches oder weißes Rauschen zu einer Ebene hinzufügen</translation>
    </message>
</context>
<context>
    <name>KelvToolAddNoiseWidgetClass</name>
    <message>
        <source>Add Noise Settings</source>
        <translation>Einstellungen für Rauschen hinzufügen</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Verteilung</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gleichmäßig</translation>
    </message>
    <message>
        <source>Gaussian</source>
        <translation>Gaußsche Normalverteilung</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Monochromatisch</translation>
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
    <name>KelvToolDiffuse</name>
    <message>
        <source>Diffuse style</source>
        <translation>Streuen</translation>
    </message>
</context>
<context>
    <name>KelvToolDiffuseWidgetClass</name>
    <message>
        <source>Diffuse Settings</source>
        <translation>Streuen-Einstellungen</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Aufhellen</translation>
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
    <name>KelvToolEmboss</name>
    <message>
        <source>Emboss style</source>
        <translation>Relief</translation>
    </message>
</context>
<context>
    <name>KelvToolEmbossWidgetClass</name>
    <message>
        <source>Emboss Settings</source>
        <translation>Relief-Einstellungen</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>Abstand</translation>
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
    <name>KelvToolKNN</name>
    <message>
        <source>Apply K-Nearet Neibors denoisng</source>
        <translation>Rauschen nach K nächsten Nachbarn (KNN) entfernen</translation>
    </message>
</context>
<context>
    <name>KelvToolKNNWidgetClass</name>
    <message>
        <source>KNN Settings</source>
        <translation>KNN-Einstellungen</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Treshold</source>
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>Lerp</source>
        <translation>Mischung</translation>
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
    <name>KelvToolLuminanceDenoise</name>
    <message>
        <source>Luminance Denoising</source>
        <translation>Luminanzrauschen entfernen</translation>
    </message>
</context>
<context>
    <name>KelvToolLuminanceDenoiseWidget</name>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
</context>
<context>
    <name>KelvToolLuminanceDenoiseWidgetClass</name>
    <message>
        <source>Luminance Denoise Settings</source>
        <translation>Einstellungen für Luminanzrauschen entfernen</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Edge Tolerance:</source>
        <translation>Kantentoleranz:</translation>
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
    <name>KelvToolMedian</name>
    <message>
        <source>Median filter</source>
        <translation>Median</translation>
    </message>
</context>
<context>
    <name>KelvToolMedianWidgetClass</name>
    <message>
        <source>Median Settings</source>
        <translation>Median-Einstellungen</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Luma</source>
        <translation>Luminanz</translation>
    </message>
    <message>
        <source>Chroma</source>
        <translation>Chrominanz</translation>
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
    <name>KelvToolMosaic</name>
    <message>
        <source>Mosaic style</source>
        <translation>Mosaik</translation>
    </message>
</context>
<context>
    <name>KelvToolMosaicWidgetClass</name>
    <message>
        <source>Mosaic Settings</source>
        <translation>Mosaik-Einstellungen</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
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
    <name>KelvToolMotionBlur</name>
    <message>
        <source>MotionBlur style</source>
        <translation>Bewegungsunschärfe</translation>
    </message>
</context>
<context>
    <name>KelvToolMotionBlurWidgetClass</name>
    <message>
        <source>Motion Blur Settings</source>
        <translation>Einstellungen Bewegungsunschärfe</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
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
    <name>KelvToolNLM</name>
    <message>
        <source>Apply Non-Local Mean denoisng</source>
        <translation>Rauschen mit Non-Local Means (NLM) entfernen</translation>
    </message>
</context>
<context>
    <name>KelvToolNLMWidgetClass</name>
    <message>
        <source>NLM Settings</source>
        <translation>NLM-Einstellungen</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Treshold</source>
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>Lerp</source>
        <translation>Mischung</translation>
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
    <name>KelvToolPainting</name>
    <message>
        <source>Oil Painting style</source>
        <translation>Ölgemälde</translation>
    </message>
</context>
<context>
    <name>KelvToolPaintingWidgetClass</name>
    <message>
        <source>Oil Painting Settings</source>
        <translation>Ölgemälde-Einstellungen</translation>
    </message>
    <message>
        <source>Sampling</source>
        <translation>Abtastung</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Stufe 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Stufe 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Stufe 3</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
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
    <name>KelvToolPictureFrame</name>
    <message>
        <source>Classical Picture Frame style</source>
        <translation>Klassischer Bilderrahmen</translation>
    </message>
</context>
<context>
    <name>KelvToolPictureFrameWidgetClass</name>
    <message>
        <source>Classical Picture Frame Settings</source>
        <translation>Einstellungen für klassischen Bilderrahmen</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Randbreite</translation>
    </message>
    <message>
        <source>Inner Edge</source>
        <translation>Innenkante</translation>
    </message>
    <message>
        <source>Outer Edge</source>
        <translation>Außenkante</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Randfarbe</translation>
    </message>
    <message>
        <source>Inner Edge Color</source>
        <translation>Farbe der Innenkante</translation>
    </message>
    <message>
        <source>Outer Edge Color</source>
        <translation>Farbe der Außenkante</translation>
    </message>
    <message>
        <source>Stereoeffect</source>
        <translation>3D-Effekt</translation>
    </message>
    <message>
        <source>Light Angle</source>
        <translation>Lichtwinkel</translation>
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
    <name>KelvToolRadialBlur</name>
    <message>
        <source>Zoom blur/Spin blur style, drag the graph in the box to move the blur center</source>
        <translation>Zoom- oder Drehunschärfe; ziehen Sie die Grafik im Feld, um die Mitte der Unschärfe zu verschieben</translation>
    </message>
</context>
<context>
    <name>KelvToolRadialBlurWidgetClass</name>
    <message>
        <source>Radial Blur Settings</source>
        <translation>Einstellungen für radialen Weichzeichner</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Blur method:</source>
        <translation>Methode:</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Kreisförmig</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Strahlenförmig</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Sehr gut</translation>
    </message>
    <message>
        <source>Blur center</source>
        <translation>Mittelpunkt</translation>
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
    <name>KelvToolSobel</name>
    <message>
        <source>Detect edge</source>
        <translation>Kanten finden</translation>
    </message>
</context>
<context>
    <name>KelvToolStainedGlass</name>
    <message>
        <source>Stained Glass style</source>
        <translation>Buntglas</translation>
    </message>
</context>
<context>
    <name>KelvToolStainedGlassWidgetClass</name>
    <message>
        <source>Stained Glass Settings</source>
        <translation>Buntglas-Einstellungen</translation>
    </message>
    <message>
        <source>Unit Size</source>
        <translation>Zellengröße</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Border Thickness</source>
        <translation>Randstärke</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Randfarbe</translation>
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
    <name>KelvToolSurfaceBlur</name>
    <message>
        <source>Surface Blur</source>
        <translation>Matter machen</translation>
    </message>
</context>
<context>
    <name>KelvToolSurfaceBlurWidgetClass</name>
    <message>
        <source>Surface Blur Settings</source>
        <translation>Einstellungen für Matter machen</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Treshold</source>
        <translation>Schwellenwert</translation>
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
    <name>KelvToolTexturePictureFrame</name>
    <message>
        <source>Textured Picture Frame</source>
        <translation>Bilderrahmen mit Textur</translation>
    </message>
    <message>
        <source>The frame texture of %1 x %2 pixels is too large.</source>
        <translation>Die Rahmentextur mit %1 x %2 Pixeln ist zu groß.</translation>
    </message>
    <message>
        <source>The frame texture is not a picture.</source>
        <translation>Die Rahmentextur ist kein Bild.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>KelvToolTexturePictureFrameWidget</name>
    <message>
        <source>Textured Picture Frame</source>
        <translation>Bilderrahmen mit Textur</translation>
    </message>
    <message>
        <source>Borders:</source>
        <translation>Ränder:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Riht:</source>
        <translation>Rechts:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Unten:</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>Reiter 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Reiter 2</translation>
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
</TS>
