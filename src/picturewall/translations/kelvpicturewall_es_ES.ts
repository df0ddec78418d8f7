<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KelvPictureWall</name>
    <message>
        <location filename="../KelvPictureWall.cpp" line="122"/>
        <source>Open Directory</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <location filename="../KelvPictureWall.cpp" line="268"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../KelvPictureWall.cpp" line="268"/>
        <source>Fail to load </source>
        <translation>No se pudo cargar </translation>
    </message>
    <message>
        <location filename="../KelvPictureWall.cpp" line="268"/>
        <source>, unknown image format, please check it.</source>
        <translation>, formato de imagen desconocido; compruébelo.</translation>
    </message>
</context>
<context>
    <name>KelvPictureWallScene</name>
    <message>
        <location filename="../KelvPictureWallScene.cpp" line="66"/>
        <source>Open as a new layer</source>
        <translation>Abrir como nueva capa</translation>
    </message>
</context>
</TS>
