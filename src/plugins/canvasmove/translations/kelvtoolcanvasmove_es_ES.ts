<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KelvToolCanvasMove</name>
    <message>
        <source>This tool is to move canvas</source>
        <translation>Esta herramienta sirve para mover el lienzo</translation>
    </message>
</context>
</TS>
