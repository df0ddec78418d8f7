<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KelvActionManager</name>
    <message>
        <source>Critical Error</source>
        <translation>Error crítico</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Parsing error for file %1</source>
        <translation>Error al analizar el archivo %1</translation>
    </message>
</context>
<context>
    <name>KelvBatchActionRecord</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Version mismatched, current version is: </source>
        <translation>Las versiones no coinciden, la versión actual es: </translation>
    </message>
    <message>
        <source>, the version of the kba file is: </source>
        <translation>, la versión del archivo kba es: </translation>
    </message>
</context>
<context>
    <name>KelvContext</name>
    <message>
        <source>Untitled Document</source>
        <translation>Documento sin título</translation>
    </message>
</context>
<context>
    <name>KelvGLTexture</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>¡Memoria insuficiente!</translation>
    </message>
</context>
<context>
    <name>KelvMemory</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>¡Memoria insuficiente!</translation>
    </message>
</context>
</TS>
