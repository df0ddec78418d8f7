<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
</context>
<context>
    <name>KelvToolTexturePictureFrame</name>
    <message>
        <source>Textured Picture Frame</source>
        <translation>Marco con textura</translation>
    </message>
</context>
<context>
    <name>KelvToolTexturePictureFrameWidget</name>
    <message>
        <source>Textured Picture Frame</source>
        <translation>Marco con textura</translation>
    </message>
</context>
</TS>
