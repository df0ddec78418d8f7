<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KelvToolAddNoise</name>
    <message>
        <source>Add gaussian or white noise to a layer</source>
        <translation>Añadir ruido gaussiano o blanco a una capa</translation>
    </message>
</context>
<context>
    <name>KelvToolAddNoiseWidgetClass</name>
    <message>
        <source>Add Noise Settings</source>
        <translation>Ajustes de añadir ruido</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Distribución</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Uniforme</translation>
    </message>
    <message>
        <source>Gaussian</source>
        <translation>Gaussiana</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Monocromático</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolDiffuse</name>
    <message>
        <source>Diffuse style</source>
        <translation>Difusión</translation>
    </message>
</context>
<context>
    <name>KelvToolDiffuseWidgetClass</name>
    <message>
        <source>Diffuse Settings</source>
        <translation>Ajustes de difusión</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Oscurecer</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Aclarar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolEmboss</name>
    <message>
        <source>Emboss style</source>
        <translation>Relieve</translation>
    </message>
</context>
<context>
    <name>KelvToolEmbossWidgetClass</name>
    <message>
        <source>Emboss Settings</source>
        <translation>Ajustes de relieve</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolKNN</name>
    <message>
        <source>Apply K-Nearet Neibors denoisng</source>
        <translation>Reducir el ruido por K vecinos más cercanos (KNN)</translation>
    </message>
</context>
<context>
    <name>KelvToolKNNWidgetClass</name>
    <message>
        <source>KNN Settings</source>
        <translation>Ajustes de KNN</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Treshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Lerp</source>
        <translation>Mezcla</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolLuminanceDenoise</name>
    <message>
        <source>Luminance Denoising</source>
        <translation>Reducción de ruido de luminancia</translation>
    </message>
</context>
<context>
    <name>KelvToolLuminanceDenoiseWidget</name>
    <message>
        <source>Pixels</source>
        <translation>píxeles</translation>
    </message>
</context>
<context>
    <name>KelvToolLuminanceDenoiseWidgetClass</name>
    <message>
        <source>Luminance Denoise Settings</source>
        <translation>Ajustes de reducción de ruido de luminancia</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>Edge Tolerance:</source>
        <translation>Tolerancia de bordes:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolMedian</name>
    <message>
        <source>Median filter</source>
        <translation>Mediana</translation>
    </message>
</context>
<context>
    <name>KelvToolMedianWidgetClass</name>
    <message>
        <source>Median Settings</source>
        <translation>Ajustes de mediana</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Luma</source>
        <translation>Luminancia</translation>
    </message>
    <message>
        <source>Chroma</source>
        <translation>Crominancia</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolMosaic</name>
    <message>
        <source>Mosaic style</source>
        <translation>Mosaico</translation>
    </message>
</context>
<context>
    <name>KelvToolMosaicWidgetClass</name>
    <message>
        <source>Mosaic Settings</source>
        <translation>Ajustes de mosaico</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolMotionBlur</name>
    <message>
        <source>MotionBlur style</source>
        <translation>Desenfoque de movimiento</translation>
    </message>
</context>
<context>
    <name>KelvToolMotionBlurWidgetClass</name>
    <message>
        <source>Motion Blur Settings</source>
        <translation>Ajustes de desenfoque de movimiento</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolNLM</name>
    <message>
        <source>Apply Non-Local Mean denoisng</source>
        <translation>Reducir el ruido con medias no locales (NLM)</translation>
    </message>
</context>
<context>
    <name>KelvToolNLMWidgetClass</name>
    <message>
        <source>NLM Settings</source>
        <translation>Ajustes de NLM</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Treshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Lerp</source>
        <translation>Mezcla</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolPainting</name>
    <message>
        <source>Oil Painting style</source>
        <translation>Pintura al óleo</translation>
    </message>
</context>
<context>
    <name>KelvToolPaintingWidgetClass</name>
    <message>
        <source>Oil Painting Settings</source>
        <translation>Ajustes de pintura al óleo</translation>
    </message>
    <message>
        <source>Sampling</source>
        <translation>Muestreo</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Nivel 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Nivel 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Nivel 3</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolPictureFrame</name>
    <message>
        <source>Classical Picture Frame style</source>
        <translation>Estilo de marco clásico</translation>
    </message>
</context>
<context>
    <name>KelvToolPictureFrameWidgetClass</name>
    <message>
        <source>Classical Picture Frame Settings</source>
        <translation>Ajustes del marco clásico</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Ancho del borde</translation>
    </message>
    <message>
        <source>Inner Edge</source>
        <translation>Borde interior</translation>
    </message>
    <message>
        <source>Outer Edge</source>
        <translation>Borde exterior</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Color del borde</translation>
    </message>
    <message>
        <source>Inner Edge Color</source>
        <translation>Color del borde interior</translation>
    </message>
    <message>
        <source>Outer Edge Color</source>
        <translation>Color del borde exterior</translation>
    </message>
    <message>
        <source>Stereoeffect</source>
        <translation>Efecto 3D</translation>
    </message>
    <message>
        <source>Light Angle</source>
        <translation>Ángulo de la luz</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolRadialBlur</name>
    <message>
        <source>Zoom blur/Spin blur style, drag the graph in the box to move the blur center</source>
        <translation>Desenfoque de zoom o de giro; arrastre el gráfico del cuadro para mover el centro del desenfoque</translation>
    </message>
</context>
<context>
    <name>KelvToolRadialBlurWidgetClass</name>
    <message>
        <source>Radial Blur Settings</source>
        <translation>Ajustes del desenfoque radial</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Blur method:</source>
        <translation>Método:</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Giratorio</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Óptima</translation>
    </message>
    <message>
        <source>Blur center</source>
        <translation>Centro del desenfoque</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolSobel</name>
    <message>
        <source>Detect edge</source>
        <translation>Detectar bordes</translation>
    </message>
</context>
<context>
    <name>KelvToolStainedGlass</name>
    <message>
        <source>Stained Glass style</source>
        <translation>Vidriera</translation>
    </message>
</context>
<context>
    <name>KelvToolStainedGlassWidgetClass</name>
    <message>
        <source>Stained Glass Settings</source>
        <translation>Ajustes de vidriera</translation>
    </message>
    <message>
        <source>Unit Size</source>
        <translation>Tamaño de celda</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Border Thickness</source>
        <translation>Grosor del borde</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Color del borde</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolSurfaceBlur</name>
    <message>
        <source>Surface Blur</source>
        <translation>Desenfoque de superficie</translation>
    </message>
</context>
<context>
    <name>KelvToolSurfaceBlurWidgetClass</name>
    <message>
        <source>Surface Blur Settings</source>
        <translation>Ajustes del desenfoque de superficie</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Treshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolTexturePictureFrame</name>
    <message>
        <source>Textured Picture Frame</source>
        <translation>Marco con textura</translation>
    </message>
    <message>
        <source>The frame texture of %1 x %2 pixels is too large.</source>
        <translation>La textura del marco de %1 x %2 píxeles es demasiado grande.</translation>
    </message>
    <message>
        <source>The frame texture is not a picture.</source>
        <translation>La textura del marco no es una imagen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>KelvToolTexturePictureFrameWidget</name>
    <message>
        <source>Textured Picture Frame</source>
        <translation>Marco con textura</translation>
    </message>
    <message>
        <source>Borders:</source>
        <translation>Bordes:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Izquierda:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Riht:</source>
        <translation>Derecha:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Arriba:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Abajo:</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>Pestaña 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Pestaña 2</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
