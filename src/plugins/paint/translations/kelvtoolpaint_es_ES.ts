<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <translation>Disolver</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>Luz suave</translation>
    </message>
</context>
<context>
    <name>KelvBrushPicker</name>
    <message>
        <source>Brush:</source>
        <translation>Pincel:</translation>
    </message>
</context>
<context>
    <name>KelvBrushSelectorClass</name>
    <message>
        <source>Hardness:</source>
        <translation>Dureza:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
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
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloque</translation>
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
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diámetro:</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>píxeles</translation>
    </message>
</context>
<context>
    <name>KelvToolBackgroundMonoBrush</name>
    <message>
        <source>Alert</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>You have activated [undo] operation, the layer will be reverted to colourful image again, and this tool will be disactivated.</source>
        <translation>Ha usado [Deshacer]: la capa volverá a ser una imagen en color y esta herramienta se desactivará.</translation>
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
        <translation>Opacidad:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diámetro:</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>píxeles</translation>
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
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Intensidad:</translation>
    </message>
    <message>
        <source>Blur radial:</source>
        <translation>Radio de desenfoque:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diámetro:</translation>
    </message>
</context>
<context>
    <name>KelvToolBlurSharpenWidget</name>
    <message>
        <source>Strength:</source>
        <translation>Intensidad:</translation>
    </message>
</context>
<context>
    <name>KelvToolBrushWidgetClass</name>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacidad:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diámetro:</translation>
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
        <translation>Ajuste el umbral en la barra lateral</translation>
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
        <translation>Opacidad:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Umbral:</translation>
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
        <translation>Pulse Ctrl + botón izquierdo para elegir el origen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>You have to select the source (Ctrl + Left Button)!</source>
        <translation>¡Debe seleccionar el origen (Ctrl + botón izquierdo)!</translation>
    </message>
</context>
<context>
    <name>KelvToolDodgeBurnWidgetClass</name>
    <message>
        <source>Shadows</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Midtones</source>
        <translation>Medios tonos</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Iluminaciones</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Rango:</translation>
    </message>
    <message>
        <source>Exposure:</source>
        <translation>Exposición:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diámetro:</translation>
    </message>
</context>
<context>
    <name>KelvToolExifLabel</name>
    <message>
        <source>Exif Text Label</source>
        <translation>Etiqueta de texto Exif</translation>
    </message>
</context>
<context>
    <name>KelvToolExifLabelWidget</name>
    <message>
        <source>top left</source>
        <translation>arriba a la izquierda</translation>
    </message>
    <message>
        <source>top center</source>
        <translation>arriba en el centro</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>arriba a la derecha</translation>
    </message>
    <message>
        <source>center left</source>
        <translation>centro a la izquierda</translation>
    </message>
    <message>
        <source>center</source>
        <translation>centro</translation>
    </message>
    <message>
        <source>center right</source>
        <translation>centro a la derecha</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>abajo a la izquierda</translation>
    </message>
    <message>
        <source>bottom center</source>
        <translation>abajo en el centro</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>abajo a la derecha</translation>
    </message>
    <message>
        <source>Exif Summary (default)</source>
        <translation>Resumen Exif (predeterminado)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>KelvToolExifLabelWidgetClass</name>
    <message>
        <source>Exif Text Label</source>
        <translation>Etiqueta de texto Exif</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>Horizontal margin:</source>
        <translation>Margen horizontal:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Vertical margin:</source>
        <translation>Margen vertical:</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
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
        <translation>Selección de elementos Exif:</translation>
    </message>
    <message>
        <source>Clear </source>
        <translation>Borrar </translation>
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
    <name>KelvToolGlslPaintBase</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>This tool does not support text layer!</source>
        <translation>¡Esta herramienta no admite capas de texto!</translation>
    </message>
</context>
<context>
    <name>KelvToolGradient</name>
    <message>
        <source>Set the threshold in the sidebar</source>
        <translation>Ajuste el umbral en la barra lateral</translation>
    </message>
    <message>
        <source>Foreground to Background</source>
        <translation>Frontal a fondo</translation>
    </message>
    <message>
        <source>Foreground to Transparent</source>
        <translation>Frontal a transparente</translation>
    </message>
    <message>
        <source>Black to White</source>
        <translation>Negro a blanco</translation>
    </message>
    <message>
        <source>Red to Green</source>
        <translation>Rojo a verde</translation>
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
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Angular</source>
        <translation>Angular</translation>
    </message>
    <message>
        <source>Reflected</source>
        <translation>Reflejado</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamante</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacidad:</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Invertir</translation>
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
        <translation>Intensidad:</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diámetro:</translation>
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
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Mosaic size:</source>
        <translation>Tamaño del mosaico:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diámetro:</translation>
    </message>
</context>
<context>
    <name>KelvToolPaintBase</name>
    <message>
        <source>Shift + Wheel to change brush radius.</source>
        <translation>Mayús + rueda para cambiar el radio del pincel.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>This tool doesn&apos;t support text layer, please choose an image layer on the layer manager.</source>
        <translation>Esta herramienta no admite capas de texto. Elija una capa de imagen en el administrador de capas.</translation>
    </message>
</context>
<context>
    <name>KelvToolRedEyeWidgetClass</name>
    <message>
        <source>Opacity:</source>
        <translation>Opacidad:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diámetro:</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>píxeles</translation>
    </message>
</context>
<context>
    <name>KelvToolRepairWidgetClass</name>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Intensidad:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diámetro:</translation>
    </message>
</context>
</TS>
