<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KelvExivManager</name>
    <message>
        <location filename="../KelvExivManager.cpp" line="22"/>
        <source>Camera maker</source>
        <translation>Kamerahersteller</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="23"/>
        <source>Camera model</source>
        <translation>Kameramodell</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="24"/>
        <source>Date taken</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="25"/>
        <source>Exposure time</source>
        <translation>Belichtungszeit</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="26"/>
        <source>F-number</source>
        <translation>Blendenzahl</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="27"/>
        <source>ISO speed</source>
        <translation>ISO-Empfindlichkeit</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="28"/>
        <source>Exposure bias</source>
        <translation>Belichtungskorrektur</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="29"/>
        <source>Focal length</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="30"/>
        <source>Flash</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="31"/>
        <source>Lens</source>
        <translation>Objektiv</translation>
    </message>
</context>
<context>
    <name>KelvExivTreeView</name>
    <message>
        <location filename="../KelvExivTreeView.cpp" line="31"/>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <location filename="../KelvExivTreeView.cpp" line="31"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
</TS>
