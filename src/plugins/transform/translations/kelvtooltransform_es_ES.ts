<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KelvToolRotate</name>
    <message>
        <source>Do you want to apply the rotation?</source>
        <translation>¿Desea aplicar la rotación?</translation>
    </message>
</context>
<context>
    <name>KelvToolTransform</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>This tool doesn't support text layer, please choose an image layer on the layer manager.</source>
        <translation>Esta herramienta no admite capas de texto; elija una capa de imagen en el gestor de capas.</translation>
    </message>
    <message>
        <source>Transformed out of canvas</source>
        <translation>Transformado fuera del lienzo</translation>
    </message>
    <message>
        <source>Do you want to apply the transformation?</source>
        <translation>¿Desea aplicar la transformación?</translation>
    </message>
</context>
<context>
    <name>KelvTransformSupport</name>
    <message>
        <source>Alert</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Press Yes to apply, or No to cancel this operation</source>
        <translation>Pulse Sí para aplicar o No para cancelar esta operación</translation>
    </message>
</context>
<context>
    <name>KelvToolRotateWidgetClass</name>
    <message>
        <source>Rotate</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Ángulo:</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grados</translation>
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
    <name>KelvToolTransformWidgetClass</name>
    <message>
        <source>KelvToolTransformWidget</source>
        <translation>KelvToolTransformWidget</translation>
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
