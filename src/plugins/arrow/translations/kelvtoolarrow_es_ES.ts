<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KelvToolArrow</name>
    <message>
        <source>This tool is to move the current layer</source>
        <translation>Esta herramienta sirve para mover la capa actual</translation>
    </message>
</context>
</TS>
