<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KelvActionManager</name>
    <message>
        <source>Critical Error</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Parsing error for file %1</source>
        <translation>Erreur d&apos;analyse du fichier %1</translation>
    </message>
</context>
<context>
    <name>KelvBatchActionRecord</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Version mismatched, current version is: </source>
        <translation>Les versions ne correspondent pas, la version actuelle est : </translation>
    </message>
    <message>
        <source>, the version of the kba file is: </source>
        <translation>, la version du fichier kba est : </translation>
    </message>
</context>
<context>
    <name>KelvContext</name>
    <message>
        <source>Untitled Document</source>
        <translation>Document sans titre</translation>
    </message>
</context>
<context>
    <name>KelvGLTexture</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Mémoire insuffisante !</translation>
    </message>
</context>
<context>
    <name>KelvMemory</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>Mémoire insuffisante !</translation>
    </message>
</context>
</TS>
