<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KelvToolClip</name>
    <message>
        <source>Double click to apply</source>
        <translation>Doble clic para aplicar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>No region selected, or the region is too small.</source>
        <translation>No hay ninguna región seleccionada o la región es demasiado pequeña.</translation>
    </message>
</context>
<context>
    <name>KelvToolClipWidgetClass</name>
    <message>
        <source>KelvToolClipWidget</source>
        <translation>KelvToolClipWidget</translation>
    </message>
    <message>
        <source>Proportion:</source>
        <translation>Proporción:</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Golden X</source>
        <translation>Proporción áurea X</translation>
    </message>
    <message>
        <source>Golden Y</source>
        <translation>Proporción áurea Y</translation>
    </message>
</context>
</TS>
