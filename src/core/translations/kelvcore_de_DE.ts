<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KelvActionManager</name>
    <message>
        <source>Critical Error</source>
        <translation>Kritischer Fehler</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Parsing error for file %1</source>
        <translation>Fehler beim Lesen der Datei %1</translation>
    </message>
</context>
<context>
    <name>KelvBatchActionRecord</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Version mismatched, current version is: </source>
        <translation>Die Versionen stimmen nicht überein, aktuelle Version: </translation>
    </message>
    <message>
        <source>, the version of the kba file is: </source>
        <translation>, Version der kba-Datei: </translation>
    </message>
</context>
<context>
    <name>KelvContext</name>
    <message>
        <source>Untitled Document</source>
        <translation>Unbenanntes Dokument</translation>
    </message>
</context>
<context>
    <name>KelvGLTexture</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Nicht genügend Speicher!</translation>
    </message>
</context>
<context>
    <name>KelvMemory</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>Nicht genügend Speicher!</translation>
    </message>
</context>
</TS>
