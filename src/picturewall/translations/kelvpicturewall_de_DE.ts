<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KelvPictureWall</name>
    <message>
        <location filename="../KelvPictureWall.cpp" line="122"/>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <location filename="../KelvPictureWall.cpp" line="268"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../KelvPictureWall.cpp" line="268"/>
        <source>Fail to load </source>
        <translation>Laden fehlgeschlagen: </translation>
    </message>
    <message>
        <location filename="../KelvPictureWall.cpp" line="268"/>
        <source>, unknown image format, please check it.</source>
        <translation>, unbekanntes Bildformat, bitte überprüfen.</translation>
    </message>
</context>
<context>
    <name>KelvPictureWallScene</name>
    <message>
        <location filename="../KelvPictureWallScene.cpp" line="66"/>
        <source>Open as a new layer</source>
        <translation>Als neue Ebene öffnen</translation>
    </message>
</context>
</TS>
