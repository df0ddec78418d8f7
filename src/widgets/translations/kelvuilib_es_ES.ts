<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KelvHistogramWidget</name>
    <message>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
</context>
<context>
    <name>KelvTitleWidget</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Kelvari</source>
        <translation>Kelvari</translation>
    </message>
    <message>
        <source>For viewing the effect before or after the filter</source>
        <translation>Para ver la imagen antes o después del filtro</translation>
    </message>
    <message>
        <source>Preview(CTRL)</source>
        <translation>Vista previa(CTRL)</translation>
    </message>
    <message>
        <source>Normalize</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
</context>
<context>
    <name>KelvWidget</name>
    <message>
        <source>Kelvari</source>
        <translation>Kelvari</translation>
    </message>
</context>
</TS>
